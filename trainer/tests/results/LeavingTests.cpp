// The leaving service: where the record goes on «Выход» and at the session's
// end, what the student is told when it went elsewhere, and the further files
// written at the same moments.

#include "core/Leaving.h"
#include "core/ResultsRecord.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace fingrel;
using namespace Qt::StringLiterals;

namespace {

// Time stands still here, so a record computed by the test carries the same date and time as the
// one the service wrote.
class FixedClock final : public ClockPort {
public:
    QDateTime now() const override { return when; }
    QDateTime when{QDate(2024, 3, 11), QTime(9, 15, 2)};
};

// The values are copied at the moment of the write, because the tests go on changing the same
// state afterwards.
struct Written {
    QString surname;
    Int16 ru2Count;
    QDateTime when;
};

// Stands in for a further file and keeps its writes in order; their number shows how often the
// service wrote, and the entries show with what.
class RecordingFile final : public LeavingFile {
public:
    void write(const TrainerState& state, const QDateTime& when) override {
        writes.push_back({state.surname, state.level(LevelId::Ru2).count, when});
    }
    std::vector<Written> writes;
};

// A file that cannot be opened gives empty bytes, so an isEmpty() check passes both for a missing
// log and for an empty one.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The service is declared last because its initialiser already uses the clock and the temporary
// folder. The extra file is registered in the constructor body, so every test of this fixture sees
// its writes.
class LeavingTest : public ::testing::Test {
protected:
    LeavingTest() {
        state.surname = u"Петрова"_s;
        leaving.alsoWrite(extra);
    }
    QString log() const { return dir.filePath(u"data/fingrel/Трен.txt"_s); }
    QString fallback() const { return dir.filePath(u"config/fingrel/Трен.txt"_s); }
    // Built from the state as it is at the time of the call: change the state first, then compare.
    QByteArray record() const { return logRecord(state, clock.when, QLocale::system()); }

    QTemporaryDir dir;
    FixedClock clock;
    TrainerState state;
    RecordingFile extra;
    // The paths are in order of preference, the log first and the fallback second. No none.conf is
    // ever created, so no class folder is set.
    Leaving leaving{clock, {log(), fallback()}, dir.filePath(u"none.conf"_s)};
};

} // namespace

TEST_F(LeavingTest, ExitWritesTheRecordToTheLogAndTheFurtherFilesAtTheSameMoment) {
    state.level(LevelId::Ru2).count = 45;
    const LeavingOutcome outcome = leaving.leave(state);
    EXPECT_EQ(outcome.writtenTo, log());
    EXPECT_TRUE(outcome.notice.isEmpty());
    EXPECT_EQ(leaving.writtenLog(), log());
    EXPECT_EQ(contents(log()), record());
    ASSERT_EQ(extra.writes.size(), 1u);
    EXPECT_EQ(extra.writes[0].surname, u"Петрова"_s);
    EXPECT_EQ(extra.writes[0].when, clock.when);

    // «Выход» writes whatever was written before, the further files too.
    leaving.leave(state);
    EXPECT_EQ(contents(log()), record() + record());
    EXPECT_EQ(extra.writes.size(), 2u);
}

// The writes of the extra file add up step by step: none for an empty state, one for 45 characters
// however often the session ends, two after 50, three after the explicit exit, and still three at
// the end.
TEST_F(LeavingTest, TheSessionEndWritesEverythingOnlyForWorkNoRecordHolds) {
    leaving.sessionEnds(state); // registered, nothing typed
    EXPECT_TRUE(contents(log()).isEmpty());
    EXPECT_TRUE(extra.writes.empty());

    state.level(LevelId::Ru2).count = 45;
    leaving.sessionEnds(state);
    leaving.sessionEnds(state); // the save request, then the signal
    EXPECT_EQ(contents(log()), record());
    ASSERT_EQ(extra.writes.size(), 1u);

    state.level(LevelId::Ru2).count = 50; // worked on after a logout called off
    leaving.sessionEnds(state);
    EXPECT_EQ(extra.writes.size(), 2u);
    EXPECT_EQ(extra.writes.back().ru2Count, 50);

    leaving.leave(state);
    leaving.sessionEnds(state); // nothing new since «Выход»
    EXPECT_EQ(extra.writes.size(), 3u);
}

TEST_F(LeavingTest, ARecordThatWentElsewhereIsNamedToTheStudent) {
    QFile blocker(dir.filePath(u"data"_s)); // the log's folder cannot be made
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The state has no counted work here, and leave() writes a record all the same; only
    // sessionEnds() asks whether there is work.
    const LeavingOutcome outcome = leaving.leave(state);
    EXPECT_EQ(outcome.writtenTo, fallback());
    EXPECT_EQ(contents(fallback()), record());
    EXPECT_EQ(outcome.notice, logElsewhereNotice(fallback()));
    // The line above compares with the function that makes the notice; this one makes sure the
    // text really holds the path.
    EXPECT_TRUE(outcome.notice.contains(fallback()));

    // The only path lies under the same blocker and there is no second one to fall back on, so
    // nothing can be written.
    Leaving nowhere(clock, {dir.filePath(u"data/Трен.txt"_s)});
    const LeavingOutcome lost = nowhere.leave(state);
    EXPECT_TRUE(lost.writtenTo.isEmpty());
    EXPECT_EQ(lost.notice, u"Журнал результатов недоступен: результаты записать не удалось."_s);
}

TEST_F(LeavingTest, TheClassFolderGetsACopyWhenTheSettingsNameOne) {
    const QString settings = dir.filePath(u"etc/fingrel/fingrel.conf"_s);
    const QString share = dir.filePath(u"share"_s);
    ASSERT_TRUE(QDir().mkpath(share));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(u"etc/fingrel"_s)));
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The path goes in as file-name bytes, the form in which the file system knows the folder.
    file.write("[log]\nclassFolder=" + QFile::encodeName(share) + "\n");
    file.close();
    state.level(LevelId::En3).count = 9;
    // A second service with its own settings path; the one from the fixture writes nothing in this
    // test, so the log holds a single record.
    Leaving withShare(clock, {log()}, settings);
    withShare.leave(state);
    EXPECT_EQ(contents(QDir(share).filePath(thisClassFolderFileName())), record());
    EXPECT_EQ(contents(log()), record());
}

// A page that reached a printer needs no notice, and neither does a run that printed nothing. A
// PDF is named by its path, while a lost page gets a text without the path, since no file is there
// to look for.
TEST(PrintElsewhereNotice, NamesWhereThePageWentWhenNoPrinterTookIt) {
    struct Case {
        PrintOutcome outcome;
        QString notice;
    };
    const Case cases[] = {
        {{PrintOutcome::Kind::Printer, u"класс"_s}, QString()},
        {{PrintOutcome::Kind::Nothing, QString()}, QString()},
        {{PrintOutcome::Kind::PdfFile, u"/home/u/Пальчатка.pdf"_s},
         u"Принтер недоступен: результаты сохранены в файл /home/u/Пальчатка.pdf"_s},
        {{PrintOutcome::Kind::Lost, u"/x.pdf"_s},
         u"Принтер недоступен, и сохранить результаты в файл не удалось."_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printElsewhereNotice(c.outcome), c.notice) << c.outcome.where.toStdString();
}
