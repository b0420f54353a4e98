#include "QuestionText.h"

namespace crossword {

using namespace Qt::StringLiterals;

QString questionTextForDisplay(const QString& questionText) {
    QString shown = questionText;
    shown.replace(u"\r\n"_s, u"\n"_s);
    return shown;
}

QString questionTextFromDisplay(const QString& shown) {
    QString text = shown;
    text.replace(u"\n"_s, u"\r\n"_s);
    return text;
}

} // namespace crossword
