/*
 * Prints one student's results through QtPrinter into a PDF in a temporary folder, then extracts
 * the text and checks the wording, the order and the page size. The output path is set before
 * printing, and the file is read only after finish().
 */
#include "core/ResultsRecord.h"
#include "platform/RealPorts.h"
#include "tests/support/PdfPages.h"
#include "tests/support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace fingrel;
using namespace Qt::StringLiterals;

namespace {

// A fixed locale keeps the date at 05.03.2009 whatever the machine's own settings are.
const QLocale kRussian(QLocale::Russian, QLocale::Russia);
const QDateTime kWhen(QDate(2009, 3, 5), QTime(14, 7, 31));

TrainerState ru2Student() {
    TrainerState state;
    state.surname = u"Петрова"_s;
    LevelStats& s = state.level(LevelId::Ru2);
    s.count = 45;
    s.errors = 3;
    s.seconds = 90;
    // Set by hand, but in keeping with the rest: 45 characters in 90 seconds make 30 a minute.
    s.speed = 30;
    return state;
}

} // namespace

// The printout through the real printer port, written as a PDF file.
TEST(Printout, GoesOnAnA5PageThatReadsBack) {
    // A missing tool fails the test instead of skipping it, so the check cannot drop out
    // unnoticed.
    if (!fingrel::testing::pdfToolsPresent())
        GTEST_FAIL() << "pdftotext is missing: run scripts/bootstrap.sh";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(u"results.pdf"_s);
    QtPrinter printer;
    printer.setPdfOutput(pdf);
    printResults(printer, printoutLines(ru2Student(), kWhen, kRussian));
    printer.finish();
    ASSERT_TRUE(QFile::exists(pdf));

    const QString text = fingrel::testing::pdfText(pdf, true);
    EXPECT_TRUE(text.contains(u"Результаты работы на клавиатурном тренажёре"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"05.03.2009 14:07:31Петрова"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Ру2: зн 45 ош 3 вр 90 сек, скор 30 зн / мин;"_s)) << text.toStdString();
    // The heading has to come before the student's line in the extracted text.
    EXPECT_LT(text.indexOf(u"Результаты"_s), text.indexOf(u"Петрова"_s));
    EXPECT_TRUE(fingrel::testing::pdfPageIsA5(pdf));
}
