// Names of the files made of a crossword: the extension a typed name gets,
// the name the Save dialog suggests.

#include "model/WindowTexts.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace crossword;
using namespace Qt::StringLiterals;

// The extension is passed without its dot. A name that already has some extension is left alone,
// even if it is another one: "лист.txt" doesn't become "лист.txt.pdf". "PDF" in capitals stays as
// typed too.
TEST(FileNames, ANameWithoutExtensionGetsOneAndAnyOtherIsKept) {
    struct Row {
        const char16_t* typed;
        const char16_t* written;
    };
    const Row rows[] = {
        {u"/дом/школа-учёба-лист", u"/дом/школа-учёба-лист.pdf"},
        {u"/дом/лист.pdf", u"/дом/лист.pdf"},
        {u"/дом/лист.PDF", u"/дом/лист.PDF"},
        {u"/дом/лист.txt", u"/дом/лист.txt"},
        // A dot in a folder's name is not the file's extension.
        {u"/дом/5.б класс/лист", u"/дом/5.б класс/лист.pdf"},
        {u"лист", u"лист.pdf"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(withExtension(QString::fromUtf16(r.typed), u"pdf"_s), QString::fromUtf16(r.written));
}

// The folder and the old extension are dropped, then the ending and the new extension are added:
// "/дом/школа.crs" with "-ответы" and "pdf" gives "школа-ответы.pdf". The ending brings its own
// hyphen.
TEST(FileNames, SuggestedFromTheCrosswordsFile) {
    struct Row {
        const char16_t* crossword;
        const char16_t* ending;
        const char16_t* extension;
        const char16_t* suggested;
    };
    // The dot in the folder "5.б" doesn't cut the name short, and a file without an extension
    // keeps its whole name. With no file yet, "кроссворд" stands in for it.
    const Row rows[] = {
        {u"/дом/школа.crs", u"", u"pdf", u"школа.pdf"},
        {u"/дом/школа.crs", u"-ответы", u"pdf", u"школа-ответы.pdf"},
        {u"/дом/5.б/урок 3.crs", u"", u"ipuz", u"урок 3.ipuz"},
        {u"/дом/без расширения", u"", u"pdf", u"без расширения.pdf"},
        {u"", u"", u"pdf", u"кроссворд.pdf"},
        {u"", u"-ответы", u"pdf", u"кроссворд-ответы.pdf"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(suggestedFileName(QString::fromUtf16(r.crossword), QString::fromUtf16(r.ending),
                                    QString::fromUtf16(r.extension)),
                  QString::fromUtf16(r.suggested));
}
