// The results log when the disk or the folder lets the program down: leaving
// through Выход always works, and wherever some place can be written the
// record is kept there, whole.

#include "core/ResultsLog.h"
#include "core/ResultsRecord.h"
#include "platform/fakes/FakePorts.h"
#include "screens/ResultsScreen.h"
#include "tests/support/DrillTestSupport.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace fingrel;
using namespace fingrel::testing;
using namespace Qt::StringLiterals;

namespace {

// Makes log places fail in different ways, then checks which path took the record and compares the
// file's bytes with what was meant to be written. The plain tests call the append functions
// directly, while the ExitWithABrokenLog fixture goes through the exit button and looks at what
// the student sees. Every written file sits in a temporary folder of the test's own. A file that
// cannot be opened reads as empty here, so a missing log fails a comparison with a real record.
// The last test writes nothing and checks only the list of default places.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A path whose folder can never be made, even by root: its parent is a file.
QString unmakeableFolderPath(const QTemporaryDir& dir) {
    QFile blocker(dir.filePath(u"blocker"_s));
    // Opening for writing is what creates the file, and the QFile destructor closes it on return.
    blocker.open(QIODevice::WriteOnly);
    return dir.filePath(u"blocker/fingrel/Трен.txt"_s);
}

} // namespace

// The path is a function because it may depend on the temporary folder, which is made anew for
// each case.
struct FailingLog {
    const char* name;
    std::function<QString(const QTemporaryDir&)> path;
};

TEST(ResultsLogFaults, ARecordThatCannotGoToTheLogGoesToTheNextPlaceWhole) {
    // The cases fail at different stages: the first before a file can exist, while /dev/full opens
    // normally and refuses only the written bytes.
    const FailingLog cases[] = {
        {"folder cannot be made", unmakeableFolderPath},
        {"a device that is always full", [](const QTemporaryDir&) { return u"/dev/full"_s; }},
        {"no path at all", [](const QTemporaryDir&) { return QString(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString fallback = dir.filePath(u"config/fingrel/Трен.txt"_s);
        const QByteArray record = "\r\n05.03.2009 14:07:31\xc8\xe2\xe0\xed\xee\xe2\r\n";
        // The fallback's own folders do not exist yet either, so the append has to make them
        // before it can return this path.
        EXPECT_EQ(appendToFirstWritableLog({c.path(dir), fallback}, record), fallback);
        EXPECT_EQ(contents(fallback), record);
    }
}

TEST(ResultsLogFaults, ADiskFilledHalfwayKeepsNoHalfRecord) {
    QTemporaryDir dir;
    const QString log = dir.filePath(u"data/fingrel/Трен.txt"_s);
    const QString fallback = dir.filePath(u"tmp/Трен.txt"_s);
    const QByteArray earlier(100, 'e');
    ASSERT_TRUE(appendToLog(log, earlier));
    const QByteArray record(200, 'r');
    {
        // The log holds 100 bytes and the record has 200, so the write can get 50 bytes in before
        // it fails. Those 50 must be taken out again. The limit ends with this block, before the
        // log is tried again.
        FileSizeLimit full(150); // the log may grow by 50 bytes only
        EXPECT_FALSE(appendToLog(log, record));
    }
    EXPECT_EQ(contents(log), earlier) << "a part of the record stayed in the log";
    EXPECT_EQ(appendToFirstWritableLog({log, fallback}, record), log); // room again: the log takes it
    EXPECT_EQ(contents(log), earlier + record);
}

class ExitWithABrokenLog : public ::testing::Test {
protected:
    // Runs one whole exit and copies the results into the fixture, because the screen and the
    // Leaving object are gone when it returns. Set the state before calling it, since the record
    // is made inside.
    void leave(QStringList paths) {
        Leaving leaving(fakes.clock, std::move(paths));
        ResultsScreen screen(state, fakes.ports(), nav, leaving);
        screen.activate();
        screen.findChild<QPushButton*>(u"Выход"_s)->click();
        written = leaving.writtenLog();
        // isHidden() tells whether the widget itself was hidden. isVisible() would also be false
        // merely because its window is not on display.
        questionShown = !screen.findChild<QLabel*>(u"Хотите"_s)->isHidden();
        exitHidden = screen.findChild<QPushButton*>(u"Выход"_s)->isHidden();
        // The notice may be absent, which counts as not shown with empty text. The button and the
        // question are used unchecked, so they must exist under these object names.
        const QLabel* notice = screen.findChild<QLabel*>(u"Сообщение"_s);
        noticeShown = notice && !notice->isHidden();
        noticeText = notice ? notice->text() : QString();
    }

    QTemporaryDir dir;
    FakePorts fakes;
    TrainerState state;
    RecordingNavigator nav;
    QString written;
    bool questionShown = false;
    bool exitHidden = false;
    bool noticeShown = false;
    QString noticeText;
};

TEST_F(ExitWithABrokenLog, NothingWritableStillAsksToPrintAndSaysTheRecordIsLost) {
    state.surname = u"Иванов"_s;
    leave({unmakeableFolderPath(dir), u"/dev/full"_s});
    EXPECT_TRUE(written.isEmpty());
    EXPECT_TRUE(questionShown);
    EXPECT_TRUE(exitHidden);
    EXPECT_EQ(fakes.sound.cues, QStringList{u"click2"_s});
    EXPECT_TRUE(noticeShown);
    // An empty path stands for a record that was kept nowhere. The next check looks at the wording
    // itself, so the test does not rest on logElsewhereNotice() alone.
    EXPECT_EQ(noticeText, logElsewhereNotice(QString()));
    EXPECT_TRUE(noticeText.contains(u"не удалось"_s)) << noticeText.toStdString();
}

TEST_F(ExitWithABrokenLog, BlockedLogFolderSendsTheRecordToTheNamedFallback) {
    state.surname = u"Иванов"_s;
    state.level(LevelId::Ru2).count = 45;
    const QString fallback = dir.filePath(u"fallback/Трен.txt"_s);
    leave({unmakeableFolderPath(dir), fallback});
    EXPECT_EQ(written, fallback);
    // The expected record is built after the exit from the same state and fake clock, so it
    // matches only while neither has changed since the record was written.
    EXPECT_EQ(contents(fallback), logRecord(state, fakes.clock.now(), QLocale::system()));
    EXPECT_TRUE(questionShown);
    EXPECT_TRUE(noticeShown);
    EXPECT_TRUE(noticeText.contains(fallback)) << noticeText.toStdString();
}

TEST_F(ExitWithABrokenLog, ARecordInTheUsualLogNeedsNoWord) {
    const QString log = dir.filePath(u"data/fingrel/Трен.txt"_s);
    leave({log, dir.filePath(u"fallback/Трен.txt"_s)});
    EXPECT_EQ(written, log);
    EXPECT_FALSE(noticeShown);
}

TEST(ResultsLogFaults, FallbacksOutlastAReboot) {
    const QStringList paths = resultsLogPaths();
    // Fatal, because the lines below index the list up to 2.
    ASSERT_EQ(paths.size(), 3);
    EXPECT_EQ(paths.first(), resultsLogPath());
    // The settings folder first, where students do not come across it; the
    // documents folder (or the home folder) last.
    EXPECT_EQ(paths[1], QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                            .filePath(u"fingrel/Трен.txt"_s));
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    EXPECT_EQ(paths[2], QDir(documents).filePath(u"Трен.txt"_s));
    // The closing slash keeps a sibling such as /tmpfiles from passing for something inside /tmp.
    const QString temp = QDir::tempPath() + u'/';
    auto temporary = [&](const QString& p) {
        return p.startsWith(temp) || p.startsWith(u"/tmp/"_s) || p.startsWith(u"/var/tmp/"_s);
    };
    // A package build gives the tests a home inside its build folder, which
    // may itself be a temporary one: then every place under it is too.
    const bool homeIsTemporary = temporary(QDir::homePath() + u'/');
    for (const QString& p : paths) {
        EXPECT_TRUE(p.endsWith(u"/Трен.txt"_s)) << p.toStdString();
        if (!homeIsTemporary) {
            EXPECT_FALSE(temporary(p)) << p.toStdString() << " is wiped at reboot";
        }
    }
    EXPECT_FALSE(paths[0].startsWith(documents + u'/')) << paths[0].toStdString();
    EXPECT_FALSE(paths[1].startsWith(documents + u'/')) << paths[1].toStdString();
    // removeDuplicates() changes the list and returns how many entries it dropped, so it works on
    // a copy, and 0 means that all the places differ.
    QStringList unique = paths;
    EXPECT_EQ(unique.removeDuplicates(), 0);
}
