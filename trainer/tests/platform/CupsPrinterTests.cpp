// Printing the results page through a real CUPS server (scripts/with-cupsd.sh
// starts a private one): a queue that takes the job prints one A5 page and
// leaves no PDF behind; a queue that refuses it, a stopped one or none at all
// leaves the page as a PDF file, and the results screen names that file.

#include "platform/RealPorts.h"
#include "platform/fakes/FakeNavigator.h"
#include "platform/fakes/FakePorts.h"
#include "screens/ResultsScreen.h"
#include "tests/support/PdfPages.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/XTestInput.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace fingrel;
using namespace fingrel::testing;
using namespace Qt::StringLiterals;

namespace {

struct ToolRun {
    int exitCode = -1;
    QString output;
};

ToolRun run(const QString& program, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    ToolRun r;
    if (p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit)
        r.exitCode = p.exitCode();
    r.output = QString::fromUtf8(p.readAll());
    return r;
}

// The private server's queues, made and removed with the CUPS tools.
class PrivateCups : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("CUPS_SERVER")) << "run through scripts/with-cupsd.sh";
        out = qEnvironmentVariable("FINGREL_TEST_CUPS_OUT");
        ASSERT_FALSE(out.isEmpty());
        ASSERT_TRUE(documents.isValid());
    }
    void TearDown() override {
        for (const QString& q : queues)
            run(u"lpadmin"_s, {u"-x"_s, q});
    }

    // A queue that keeps each job's data, unfiltered, in a file; the default one.
    QString addQueue(const QString& name) {
        const QString file = QDir(out).filePath(name + u".out"_s);
        QFile::remove(file);
        const ToolRun made =
            run(u"lpadmin"_s, {u"-p"_s, name, u"-E"_s, u"-v"_s, u"pageout:"_s + file, u"-m"_s, u"raw"_s});
        EXPECT_EQ(made.exitCode, 0) << made.output.toStdString();
        const ToolRun byDefault = run(u"lpadmin"_s, {u"-d"_s, name});
        EXPECT_EQ(byDefault.exitCode, 0) << byDefault.output.toStdString();
        queues.append(name);
        return file;
    }

    QStringList jobs(const QString& queue, const QString& which) {
        const ToolRun listed = run(u"lpstat"_s, {u"-W"_s, which, u"-o"_s, queue});
        return listed.output.split(u'\n', Qt::SkipEmptyParts);
    }

    // Leaves through Выход, Да and ОК with the real printer; returns what the
    // screen tells the student in Сообщение (empty when it says nothing).
    QString printThroughTheResultsScreen(QtPrinter& printer) {
        state.surname = u"Иванов"_s;
        state.level(LevelId::Ru2).count = 45;
        state.level(LevelId::Ru2).seconds = 90;
        Ports ports = fakes.ports();
        Ports real{ports.sound, ports.layout, ports.pointer, ports.pump,   ports.screen,
                   printer,     ports.clock,  ports.random,  ports.program};
        Leaving leaving(ports.clock, {documents.filePath(u"data/Трен.txt"_s)});
        ResultsScreen screen(state, real, nav, leaving);
        screen.activate();
        screen.Выход_Click();
        screen.Да_Click();
        screen.ОК_Click();
        const QLabel* notice = screen.findChild<QLabel*>(u"Сообщение"_s);
        EXPECT_NE(notice, nullptr);
        const QString told = notice && !notice->isHidden() ? notice->text() : QString();
        if (!told.isEmpty()) {
            // It stays for three ticks of Timer1, then the program ends.
            EXPECT_EQ(fakes.program.ended, 0);
            for (int i = 0; i < 3; ++i)
                screen.Timer1_Timer();
        }
        EXPECT_EQ(fakes.program.ended, 1);
        return told;
    }

    QString fallbackPdf() const { return documents.filePath(u"Пальчатка-результаты.pdf"_s); }

    QString out;
    QStringList queues;
    QTemporaryDir documents;
    FakePorts fakes;
    TrainerState state;
    RecordingNavigator nav;
};

} // namespace

TEST_F(PrivateCups, AWorkingQueuePrintsOneA5PageAndLeavesNoPdf) {
    const QString printed = addQueue(u"working"_s);
    QtPrinter printer;
    printer.setFallbackPdf(fallbackPdf());

    EXPECT_EQ(printThroughTheResultsScreen(printer), QString()) << "a printed page needs no word";
    EXPECT_FALSE(QFile::exists(fallbackPdf()));
    EXPECT_TRUE(printer.writtenPdf().isEmpty());

    ASSERT_TRUE(waitFor([&] { return jobs(u"working"_s, u"completed"_s).size() == 1; }, 30000))
        << jobs(u"working"_s, u"all"_s).join(u'\n').toStdString();
    EXPECT_TRUE(jobs(u"working"_s, u"not-completed"_s).isEmpty());
    // The queue got the page as it was made: one A5 page with the student's lines.
    ASSERT_TRUE(QFile::exists(printed));
    if (!pdfToolsPresent())
        GTEST_FAIL() << "pdftotext is missing: run scripts/bootstrap.sh";
    EXPECT_TRUE(pdfPageIsA5(printed));
    const QString text = pdfText(printed);
    EXPECT_TRUE(text.contains(u"Иванов"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Ру2"_s)) << text.toStdString();
}

struct RefusingQueue {
    const char* name;
    std::function<void(const QString& queue)> spoil; // what keeps the queue from printing
};

TEST_F(PrivateCups, APageNoQueueTakesBecomesAPdfThatTheResultsScreenNames) {
    const RefusingQueue cases[] = {
        {"rejecting jobs", [](const QString& q) { EXPECT_EQ(run(u"cupsreject"_s, {q}).exitCode, 0); }},
        {"stopped", [](const QString& q) { EXPECT_EQ(run(u"cupsdisable"_s, {q}).exitCode, 0); }},
        {"no queue at all",
         [this](const QString& q) {
             EXPECT_EQ(run(u"lpadmin"_s, {u"-x"_s, q}).exitCode, 0);
             queues.removeAll(q);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fakes.program.ended = 0;
        QFile::remove(fallbackPdf());
        const QString queue = u"refusing"_s;
        const QString printed = addQueue(queue);
        c.spoil(queue);
        QtPrinter printer;
        printer.setFallbackPdf(fallbackPdf());

        const QString told = printThroughTheResultsScreen(printer);
        ASSERT_TRUE(QFile::exists(fallbackPdf())) << "the page was lost";
        EXPECT_EQ(printer.writtenPdf(), fallbackPdf());
        EXPECT_TRUE(told.contains(fallbackPdf())) << told.toStdString();
        EXPECT_TRUE(pdfPageIsA5(fallbackPdf()));
        EXPECT_TRUE(pdfText(fallbackPdf()).contains(u"Иванов"_s));
        EXPECT_FALSE(QFile::exists(printed)) << "the queue printed after all";
        if (queues.contains(queue)) {
            EXPECT_TRUE(jobs(queue, u"all"_s).isEmpty());
        }
        TearDown();
        queues.clear();
    }
}
