// The report's files: the PDF (read back with pdftotext) and the command line
// of the real program, run without a display.

#include "report/bench/SampleClass.h"
#include "report/core/ClassTable.h"
#include "report/core/LogSources.h"
#include "report/tests/ReportFixture.h"
#include "report/ui/PdfReport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace fingrel::report;
using namespace reporttest;
using namespace Qt::StringLiterals;

namespace {

// The text goes to standard output because the output name is "-". A run that cannot start, takes
// over a minute or fails gives an empty string, and the checks for expected words then fail.
QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(PdfReport, HoldsTheClassPageAndEveryStudentsName) {
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    QTemporaryDir dir;
    SampleClass sample;
    sample.computers = 3;
    sample.students = 12;
    sample.recordsPerFile = 40;
    writeSampleClass(dir.path(), sample);
    const LoadResult loaded = loadLogs({dir.path()});
    const ClassTable table = buildClassTable(loaded.records, {});
    ASSERT_EQ(table.students.size(), 12u);

    const QString pdf = dir.filePath(u"Журнал.pdf"_s);
    QString error;
    ASSERT_TRUE(writePdfReport(pdf, table, &error)) << error.toStdString();
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(u"Журнал класса"_s));
    EXPECT_TRUE(text.contains(u"Не занимались"_s) || table.notPractised.isEmpty());
    for (const Student& s : table.students) {
        // On the class page and as the heading of the student's own page.
        EXPECT_GE(text.count(s.surname), 2) << s.surname.toStdString();
    }
    // A4 pages: the class page and one for each student at least.
    QProcess info;
    info.start(u"pdfinfo"_s, {pdf});
    ASSERT_TRUE(info.waitForFinished(60000));
    const QString meta = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(meta.contains(u"(A4)"_s)) << meta.toStdString();
    // If the line is missing, captured(1) is empty and toInt gives 0, so the check fails. The 13
    // is one class page and twelve students.
    const QRegularExpression pagesLine(u"Pages:\\s+(\\d+)"_s);
    EXPECT_GE(pagesLine.match(meta).captured(1).toInt(), 13);
}

// The height in points of each word of the PDF equal to `word`, from
// pdftotext's boxes (about 1.2 times the font size).
std::vector<double> wordHeights(const QString& pdf, const QString& word) {
    QProcess p;
    p.start(u"pdftotext"_s, {u"-bbox"_s, u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s});
    if (!p.waitForFinished(60000))
        return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // Group 1 is the top of a word's box, group 2 its bottom and group 3 the text. Coordinates
    // grow downwards in this output, so bottom minus top is the height.
    const QRegularExpression box(u"<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
                                 "yMax=\"([0-9.]+)\">([^<]*)</word>"_s);
    std::vector<double> heights;
    for (auto it = box.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(3) == word)
            heights.push_back(m.captured(2).toDouble() - m.captured(1).toDouble());
    }
    return heights;
}

TEST(PdfReport, ChartTextIsReadableOnA4AndTheHeadersExplainThemselves) {
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    QTemporaryDir dir;
    LoadResult loaded;
    // One session with 6 right and 38 wrong keys, and one visit without work an hour later, so the
    // report has both a large error share and an idle visit to explain.
    mergeRecords(loaded,
                 readLogBytes(cp1251(record(u"21.12.2026 09:00:00"_s, u"Иванов"_s, {ru2(6, 38, 120, 3)}) +
                                     record(u"21.12.2026 10:00:00"_s, u"Иванов"_s))));
    finishMerge(loaded);
    const ClassTable table = buildClassTable(loaded.records, {});
    const QString pdf = dir.filePath(u"Журнал.pdf"_s);
    QString error;
    ASSERT_TRUE(writePdfReport(pdf, table, &error)) << error.toStdString();

    // The speed chart's legend, "скорость за день": only in the chart.
    const std::vector<double> legend = wordHeights(pdf, u"день"_s);
    // The loop below would pass on an empty list, so a missing legend has to stop the test here.
    ASSERT_FALSE(legend.empty());
    for (double h : legend) {
        // By the ratio of 1.2 given above, boxes of 6 to 14 points mean type of about 5 to 11.7
        // points.
        EXPECT_GE(h, 6.0) << "chart text of " << h << " pt boxes is too small to read on paper";
        EXPECT_LE(h, 14.0);
    }
    // simplified() turns line breaks and runs of spaces into single spaces, so a phrase wrapped on
    // the page is still found.
    const QString text = pdfText(pdf).simplified();
    EXPECT_FALSE(text.contains(u"..."_s)) << "a text of a chart is cut short: " << text.toStdString();
    EXPECT_TRUE(text.contains(u"неверных нажатий, %"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"доля неверных нажатий среди всех нажатий"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"86,4 %"_s)) << text.toStdString(); // 38 wrong of 44 keys
    EXPECT_TRUE(text.contains(u"Без работы"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"заходов без работы: 1"_s)) << text.toStdString();
}

// The exit code stays -1 when the program did not finish or crashed, so such a run cannot pass for
// one of the codes 0 to 3 that the tests expect.
struct RunResult {
    int exitCode = -1;
    QString out;
    QString err;
};

RunResult runReport(const QStringList& arguments) {
    QProcess p;
    // setProcessEnvironment replaces the whole environment, so this starts from a copy of the
    // current one and changes only the chosen variables.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // As from a terminal on a server: no display of any kind.
    env.remove(u"DISPLAY"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    env.remove(u"QT_QPA_PLATFORM"_s);
    // Settings from the system-wide XDG directories must not reach the program: the case without a
    // folder argument expects that no class folder is configured.
    env.insert(u"XDG_CONFIG_DIRS"_s, u"/nonexistent"_s);
    p.setProcessEnvironment(env);
    p.start(QString::fromUtf8(FINGREL_REPORT_EXE), arguments);
    if (!p.waitForFinished(120000))
        return {};
    // exitCode() means nothing after a crash, hence the test of exitStatus() first.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// The framework makes a new fixture object for each test, so each has its own folder, deleted with
// the object.
class CommandLineRun : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(CommandLineRun, AGoodFolderGivesBothFilesAndTheSummary) {
    ASSERT_TRUE(writeBytes(path(u"logs/pc1/Трен.txt"_s), computerOne()));
    // One line that is no record is added at the end; it must be counted and explained without
    // spoiling the run, which still exits with 0.
    ASSERT_TRUE(writeBytes(path(u"logs/pc2/Трен.txt"_s), computerTwo() + cp1251(u"\r\nмусор\r\n"_s)));
    const RunResult run = runReport({u"--pdf"_s, path(u"out.pdf"_s), u"--csv"_s, path(u"out.csv"_s),
                                     u"--from"_s, u"2024-03-01"_s, path(u"logs"_s)});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The five records are those read, 3 + 2, before --from takes any away.
    EXPECT_TRUE(run.out.startsWith(
        u"Файлов: 2, записей: 5, пропущено строк: 1 (непонятная строка: 1), отклонено: 0\n"_s))
        << run.out.toStdString();
    EXPECT_GT(QFileInfo(path(u"out.pdf"_s)).size(), 1000);
    QFile csv(path(u"out.csv"_s));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"
                                 "Фамилия;"));
    EXPECT_EQ(bytes.count("\r\n"), 3); // header, Ёлкин, петрова: Сидоров worked before March
}

// Exit code 1 means that no record was read. The summary still goes to standard output and the
// reason to standard error, and no empty report is left behind.
TEST_F(CommandLineRun, AnEmptyFolderReadsNothingAndFails) {
    ASSERT_TRUE(QDir().mkpath(path(u"empty"_s)));
    const RunResult run = runReport({u"--csv"_s, path(u"out.csv"_s), path(u"empty"_s)});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, u"Файлов: 0, записей: 0, пропущено строк: 0, отклонено: 0\n"_s);
    EXPECT_TRUE(run.err.contains(u"не прочитано ни одной записи"_s));
    EXPECT_FALSE(QFileInfo::exists(path(u"out.csv"_s)));
}

TEST_F(CommandLineRun, ABinaryFileIsRefusedWithItsReason) {
    // The length 16 is given because the bytes contain zeros: without it the array would end at
    // the first one.
    ASSERT_TRUE(writeBytes(path(u"Трен.txt"_s),
                           QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + QByteArray(64, '\0')));
    const RunResult run = runReport({u"--pdf"_s, path(u"out.pdf"_s), path(u"Трен.txt"_s)});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(
        run.out.contains(u"отклонено: 1 ("_s + path(u"Трен.txt"_s) + u": двоичный файл, это не журнал)"_s))
        << run.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path(u"out.pdf"_s)));
}

// Exit code 2 is for a wrong command line. It comes before reading errors: x is not made by this
// test, yet the message is about the date. The last case names no folder at all, so the program
// looks for a configured one and finds none.
TEST_F(CommandLineRun, AWrongCommandLineSaysWhatIsWrong) {
    const std::pair<QStringList, QString> cases[] = {
        {{u"--csv"_s}, u"после --csv нужно значение"_s},
        {{u"--csv"_s, u"a.csv"_s, u"--from"_s, u"2024-13-01"_s, u"x"_s}, u"нужна дата ГГГГ-ММ-ДД"_s},
        {{u"--csv"_s, u"a.csv"_s, u"--from"_s, u"2024-05-01"_s, u"--to"_s, u"2024-04-01"_s, u"x"_s},
         u"позже даты --to"_s},
        {{u"--colour"_s}, u"неизвестный ключ --colour"_s},
        {{u"--csv"_s, u"a.csv"_s}, u"папка класса не настроена"_s},
    };
    for (const auto& [arguments, message] : cases) {
        const RunResult run = runReport(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(message)) << run.err.toStdString();
    }
    const RunResult help = runReport({u"--help"_s});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(u"--pdf"_s));
}

// Exit code 3 is for a report that could not be written. The log itself is good, which tells this
// case apart from code 1.
TEST_F(CommandLineRun, AReportThatCannotBeWrittenFails) {
    ASSERT_TRUE(writeBytes(path(u"Трен.txt"_s), computerOne()));
    const RunResult run = runReport({u"--csv"_s, path(u"no/such/folder/out.csv"_s), path(u"Трен.txt"_s)});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains(u"не записан"_s));
}

// The CSV target is one of the logs being read. The refusal has to come before anything is written
// there, so the last check compares the log's bytes with what was put in it.
TEST_F(CommandLineRun, AReportIsNeverWrittenOverALog) {
    ASSERT_TRUE(writeBytes(path(u"logs/Трен.txt"_s), computerOne()));
    const RunResult run = runReport({u"--csv"_s, path(u"logs/Трен.txt"_s), path(u"logs"_s)});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains(u"это журнал"_s)) << run.err.toStdString();
    QFile log(path(u"logs/Трен.txt"_s));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), computerOne());
}

} // namespace
