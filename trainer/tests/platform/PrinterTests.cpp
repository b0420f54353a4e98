/*
 * Prints through QtPrinter into a PDF in a temporary folder and reads the text and page size back
 * with the PDF tools. Output and paper are set first, then lines are added, and finish comes
 * before the file is looked for.
 */
#include "platform/RealPorts.h"
#include "tests/support/PdfPages.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace fingrel;
using namespace Qt::StringLiterals;

TEST(Printer, WritesAnA5PageWhoseCyrillicTextReadsBack) {
    // Fails instead of skipping, so a machine without the tool can't pass for one where the page
    // was checked.
    if (!fingrel::testing::pdfToolsPresent())
        GTEST_FAIL() << "pdftotext is missing: run scripts/bootstrap.sh";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(u"page.pdf"_s);

    QtPrinter printer;
    printer.setPdfOutput(pdf);
    printer.setPaperSize(PrinterPort::kPaperA5);
    printer.printLine(u"Результаты работы"_s);
    printer.printLine(u"Иванов Ру2 45"_s);
    printer.finish();

    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(printer.writtenPdf(), pdf);
    const QString text = fingrel::testing::pdfText(pdf);
    EXPECT_TRUE(text.contains(u"Результаты работы"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Иванов Ру2 45"_s)) << text.toStdString();
    // The first line comes before the second.
    EXPECT_LT(text.indexOf(u"Результаты"_s), text.indexOf(u"Иванов"_s));

    EXPECT_TRUE(fingrel::testing::pdfPageIsA5(pdf));
}

TEST(Printer, NothingPrintedMeansNoPage) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"none.pdf"_s);
    QtPrinter printer;
    printer.setPdfOutput(pdf);
    // Finishing with no lines added must not leave an empty page behind.
    printer.finish();
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(Printer, FallbackPrintoutGoesToTheDocumentsFolder) {
    // The time is passed in, so the name can be foretold: 5 March 2009, 10:30:05 ends in
    // -2009-03-05-103005.pdf, with zeros filled in.
    const QString path = fallbackPrintoutPath(QDateTime(QDate(2009, 3, 5), QTime(10, 30, 5)));
    EXPECT_TRUE(path.endsWith(u"-2009-03-05-103005.pdf"_s)) << path.toStdString();
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt may know no documents folder and return an empty string; the home folder is expected
    // then.
    EXPECT_TRUE(path.startsWith(docs.isEmpty() ? QDir::homePath() : docs)) << path.toStdString();
}
