#include "model/CrosswordFile.h"
#include "model/QuestionText.h"
#include "tests/support/QtPrinters.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace crossword;
using namespace Qt::StringLiterals;

namespace {

QByteArray emptyRecords() {
    QByteArray bytes;
    for (int i = 0; i < kCellCount; ++i)
        bytes += "\"\",\"\"\r\n";
    return bytes;
}

// What the question text of a file shows in the box, and the bytes that box
// gives back when it is saved unchanged.
QByteArray afterOpenAndSave(const QByteArray& questionBytes) {
    const ReadResult read = parseCrosswordBytes(emptyRecords() + questionBytes);
    EXPECT_TRUE(read.complete());
    CrosswordDocument saved = read.document;
    saved.questionText = questionTextFromDisplay(questionTextForDisplay(read.document.questionText));
    QByteArray bytes;
    EXPECT_TRUE(encodeCrosswordFile(saved, bytes).written());
    return bytes.mid(emptyRecords().size());
}

} // namespace

TEST(QuestionText, OpenAndSaveGiveTheSameBytes) {
    const QByteArray cases[] = {
        "\r\n",                                   // an empty editor's file
        "1. \xCA\xEE\xF2\r\n",                    // one line
        "1. \xCA\xEE\xF2\r\n2. \xC4\xEE\xEC\r\n", // two lines
        "1.\xA0\xEA\xEE\xF2\r\n\r\n\r\n\r\n",     // a no-break space and trailing empty lines
        "\r\n\r\n\r\n",                           // nothing but empty lines
        "\t\xC2\xEE\xEF\xF0\xEE\xF1  \r\n",       // a tab and trailing spaces
    };
    for (const QByteArray& bytes : cases)
        EXPECT_EQ(afterOpenAndSave(bytes), bytes) << bytes.toStdString();
}

TEST(QuestionText, BoxShowsWhatTheAuthorTyped) {
    // The file's last CR LF is the writer's, not the author's.
    EXPECT_EQ(questionTextForDisplay(u"1. Кот\r\n2. Дом\r\n"_s), u"1. Кот\n2. Дом"_s);
    EXPECT_EQ(questionTextForDisplay(u"1. Кот\r\n\r\n"_s), u"1. Кот\n"_s);
    EXPECT_EQ(questionTextForDisplay(u"\r\n"_s), QString());
    EXPECT_EQ(questionTextForDisplay(QString()), QString());
}

TEST(QuestionText, RawTextOfTheBoxKeepsNoBreakSpacesAndEndsLinesWithLineFeeds) {
    const QString raw = u"1.\u00A0Кот"_s + QChar(QChar::ParagraphSeparator) + u"2. Дом"_s +
                        QChar(QChar::LineSeparator) + u"конец"_s;
    EXPECT_EQ(plainTextFromRaw(raw), u"1.\u00A0Кот\n2. Дом\nконец"_s);
}
