/*
 * Converts the question text between the file's line ends and those of a text box.
 */
#include "model/QuestionText.h"

namespace crossword {

using namespace Qt::StringLiterals;

QString questionTextForDisplay(const QString& questionText) {
    QString shown = questionText;
    // Only one line end is dropped, so blank lines typed at the end stay: two CR LF show as one
    // LF.
    if (shown.endsWith(u"\r\n"_s))
        shown.chop(2);
    shown.replace(u"\r\n"_s, u"\n"_s);
    return shown;
}

QString questionTextFromDisplay(const QString& shown) {
    QString text = shown;
    // Expects plain LF; a CR LF already present would become CR CR LF.
    text.replace(u"\n"_s, u"\r\n"_s);
    return text;
}

QString plainTextFromRaw(const QString& raw) {
    QString text = raw;
    for (QChar& c : text) {
        switch (c.unicode()) {
        case 0xfdd0: // start of a frame
        case 0xfdd1: // end of a frame
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
            c = u'\n';
            break;
        default:
            break;
        }
    }
    return text;
}

} // namespace crossword
