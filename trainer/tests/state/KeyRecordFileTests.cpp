// The key statistics as the key record, and its file beside the log.

#include "core/Cp1251.h"
#include "core/KeyRecordFile.h"
#include "platform/fakes/FakePorts.h"
#include "tests/support/QtPrinters.h"

#include "core/ClassFolder.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace fingrel;
using namespace Qt::StringLiterals;
using fingrel::testing::FileSizeLimit;

namespace {

// Feeds drill input into KeyStats by hand and checks the key record built from its runs, then the
// lines that reach the disk. The first tests call keyRecordOf directly. The later ones go through
// Leaving: a KeyRecordFile is built on it and handed back with alsoWrite before leave, which then
// writes the log and the key line together. The fixture tests compare files byte for byte with a
// line computed from the same stats and the same fake clock, so neither may change between leave
// and the comparison. The helper here turns a character into its CP1251 byte, or 0 when it has
// none.
std::uint8_t cp(char16_t c) {
    return toCp1251(QChar(c)).value_or(0);
}

// A file that cannot be opened reads as empty, the same as one with no bytes. Tests that must tell
// the two apart ask QFileInfo::exists or check that the result is not empty.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A Рус2 run with ж right at once and я after a wrong ч and a dropped key,
// then a Рус4 answer with о typed for а and taken back, after a leading space.
void work(KeyStats& stats) {
    // The times are chosen to give distinct answers: ж takes 300 - 0 = 300 ms and я takes 1000 -
    // 300 = 700 ms, counted from its showing and not from the last wrong key.
    stats.targetShown(LevelId::Ru2, u"ж"_s, 0);
    stats.characterJudged(LevelId::Ru2, cp(u'ж'), true, 300);
    stats.targetShown(LevelId::Ru2, u"я"_s, 300);
    stats.characterJudged(LevelId::Ru2, cp(u'ч'), false, 400);
    stats.characterJudged(LevelId::Ru2, 0, false, 500);
    stats.characterJudged(LevelId::Ru2, cp(u'я'), true, 1000);
    stats.endRun();
    stats.targetShown(LevelId::Ru3, u"мак"_s, 0);
    // Each string is the whole box after one change, so taking о back is the step from " мо" to "
    // м". The space never matches a target character and ends up among the extras.
    for (const QString& box : {u" "_s, u" м"_s, u" мо"_s, u" м"_s, u" ма"_s, u" мак"_s})
        stats.answerChanged(LevelId::Ru3, box);
    stats.answerDone(LevelId::Ru3);
    stats.endRun();
}

} // namespace

TEST(KeyRecordOf, AddsTheRunsUpPerLevel) {
    KeyStats stats;
    work(stats);
    // The endRun in work closed the earlier run, so this target opens a new one at the same level.
    // The record must merge both into one entry: ж seen 1 + 1 = 2 times, with the times 300 and
    // 250 in that order.
    stats.targetShown(LevelId::Ru2, u"ж"_s, 0); // a second Рус2 run
    stats.characterJudged(LevelId::Ru2, cp(u'ж'), true, 250);
    const QDateTime when(QDate(2026, 12, 21), QTime(14, 2, 31));
    // This run has not been ended, yet runs() already holds it, so its answer counts in the record
    // too.
    const keys::KeyRecord record = keyRecordOf(stats.runs(), u"Иванов"_s, when, u"pc-01"_s, u"ivan"_s);

    EXPECT_EQ(record.surname, u"Иванов"_s);
    EXPECT_EQ(record.computer, u"pc-01"_s);
    EXPECT_EQ(record.account, u"ivan"_s);
    EXPECT_EQ(record.date, when);
    ASSERT_EQ(record.levels.size(), 2u);
    const keys::LevelKeys& symbols = record.levels[0];
    EXPECT_EQ(symbols.level, levelInfo(LevelId::Ru2).logTag);
    EXPECT_EQ(symbols.layout, u"ru"_s);
    // Looks a key up by its text, since the tests do not rely on the order of entries. A missing
    // key is reported as a non-fatal failure and an empty entry comes back, so the checks after it
    // still run.
    const auto find = [](const keys::LevelKeys& level, const QString& key) {
        for (const keys::KeyStats& k : level.keys)
            if (k.key == key)
                return k;
        ADD_FAILURE() << "no entry for " << key.toStdString();
        return keys::KeyStats{};
    };
    const keys::KeyStats zh = find(symbols, u"ж"_s);
    EXPECT_EQ(zh.seen, 2);
    EXPECT_EQ(zh.first, 2);
    EXPECT_EQ(zh.ms, (std::vector<int>{300, 250}));
    const keys::KeyStats ya = find(symbols, u"я"_s);
    EXPECT_EQ(ya.seen, 1);
    // The target is counted as seen but not as right at first, because ч and the dropped key came
    // before я.
    EXPECT_EQ(ya.first, 0);
    EXPECT_EQ(ya.typed, (QMap<QString, int>{{u"ч"_s, 1}})); // the dropped key typed nothing
    EXPECT_EQ(ya.ms, std::vector<int>{700});

    const keys::LevelKeys& words = record.levels[1];
    EXPECT_EQ(words.level, levelInfo(LevelId::Ru3).logTag);
    EXPECT_EQ(find(words, u"а"_s).typed, (QMap<QString, int>{{u"о"_s, 1}}));
    EXPECT_EQ(find(words, u"к"_s).first, 1);
    EXPECT_TRUE(find(words, u"к"_s).ms.empty());
    // Extras belong to the level and not to a key, because no target character was being asked for
    // when they were typed.
    EXPECT_EQ(words.extra, (QMap<QString, int>{{u" "_s, 1}}));
}

// "pres" against "press" leaves one of the two s unmatched. Both count as seen, one as right at
// first, and the missed one is entered under an empty string in typed.
TEST(KeyRecordOf, AMissedCharacterIsTypedAsNothing) {
    KeyStats stats;
    stats.targetShown(LevelId::En3, u"press"_s, 0);
    stats.answerChanged(LevelId::En3, u"pres"_s);
    stats.answerDone(LevelId::En3);
    const keys::KeyRecord record = keyRecordOf(stats.runs(), {}, {}, {}, {});
    ASSERT_EQ(record.levels.size(), 1u);
    EXPECT_EQ(record.levels[0].layout, u"en"_s);
    for (const keys::KeyStats& k : record.levels[0].keys)
        if (k.key == u"s"_s) {
            EXPECT_EQ(k.seen, 2);
            EXPECT_EQ(k.first, 1);
            EXPECT_EQ(k.typed, (QMap<QString, int>{{QString(), 1}}));
        }
}

// Two Leaving objects share one clock and get the same state at the same moments, one with a key
// file and one without. Their logs can be equal only if both are led through the same leaves, so a
// leave added to one must be added to the other.
TEST(KeyRecordFile, OneLineBesideTheLogPerRecordWithOnlyTheNewRunsAndTheLogUnchanged) {
    QTemporaryDir dir;
    QTemporaryDir plainDir;
    ASSERT_TRUE(dir.isValid() && plainDir.isValid());
    const QString log = dir.filePath(u"Трен.txt"_s);
    const QString keysPath = dir.filePath(u"Трен-клавиши.jsonl"_s);
    FakeClock clock;
    // Nothing creates this settings file, so no class folder is named and the key line has just
    // the place beside the log to go to.
    Leaving leaving(clock, {log}, dir.filePath(u"no-settings.ini"_s));
    KeyRecordFile keyFile(leaving);
    leaving.alsoWrite(keyFile);
    // The same records without the key file, for the log's bytes.
    Leaving plain(clock, {plainDir.filePath(u"Трен.txt"_s)}, dir.filePath(u"no-settings.ini"_s));

    TrainerState state;
    state.surname = u"Иванов"_s;
    state.level(LevelId::Ru2).count = 2;
    work(state.keyStats);
    leaving.leave(state);
    plain.leave(state);
    EXPECT_EQ(keyRecordPathBeside(leaving.writtenLog()), keysPath);
    keys::KeyReadResult read = keys::readKeyRecords(readAll(keysPath));
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.badLines, 0);
    EXPECT_EQ(read.records[0].surname, u"Иванов"_s);
    EXPECT_EQ(read.records[0].levels.size(), 2u);

    leaving.leave(state); // «Выход» again: the log gets its record, the keys nothing new
    plain.leave(state);
    EXPECT_EQ(keys::readKeyRecords(readAll(keysPath)).records.size(), 1u);

    // The runs from work have been written already. This new run holds one answer, so the second
    // record must have one level with one key and not repeat the earlier two levels.
    state.keyStats.targetShown(LevelId::Ru2, u"ж"_s, 0);
    state.keyStats.characterJudged(LevelId::Ru2, cp(u'ж'), true, 100);
    leaving.leave(state);
    plain.leave(state);
    read = keys::readKeyRecords(readAll(keysPath));
    ASSERT_EQ(read.records.size(), 2u);
    ASSERT_EQ(read.records[1].levels.size(), 1u);
    EXPECT_EQ(read.records[1].levels[0].keys.size(), 1u);

    EXPECT_EQ(readAll(log), readAll(plainDir.filePath(u"Трен.txt"_s)));
    // Without this the comparison above would also pass if neither log had been written, as both
    // would read as empty.
    EXPECT_FALSE(readAll(log).isEmpty());
}

namespace {

// A session's keys, the trainer's logs in a home folder and a class folder
// named by the computer's settings.
class KeyFileClassFolder : public ::testing::Test {
protected:
    KeyFileClassFolder() {
        state.surname = u"Петрова"_s;
        state.level(LevelId::Ru2).count = 2;
        work(state.keyStats);
    }
    QString log() const { return dir.filePath(u"data/fingrel/Трен.txt"_s); }
    QString fallback() const { return dir.filePath(u"config/fingrel/Трен.txt"_s); }
    QString share() const { return dir.filePath(u"share"_s); }
    QString shareKeyFile() const { return QDir(share()).filePath(thisClassFolderKeyFileName()); }
    // The expected line is made from all the runs of the state, so it fits a file that took a
    // single leave. After a second leave the file would hold just the new runs.
    QByteArray line() const {
        return keys::keyRecordLine(keyRecordOf(state.keyStats.runs(), state.surname, clock.time,
                                               thisComputerName(), thisAccountName()));
    }
    // Writes a settings file naming the folder and returns its path. The file is closed, and so
    // flushed, when the function returns; a Leaving built with that path finds the complete text.
    QString settingsNaming(const QString& folder) const {
        const QString settings = dir.filePath(u"fingrel.conf"_s);
        QFile file(settings);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[log]\nclassFolder=" + QFile::encodeName(folder) + "\n");
        return settings;
    }

    QTemporaryDir dir;
    FakeClock clock;
    TrainerState state;
};

} // namespace

TEST_F(KeyFileClassFolder, GoesBesideTheFallbackThatTookTheRecord) {
    // An ordinary file now has the name of the folder that data/fingrel needs, so making that
    // folder fails and the first log path cannot be used. The second path in the list takes the
    // record, and the key line must follow it there.
    QFile blocker(dir.filePath(u"data"_s)); // the log's folder cannot be made
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Leaving leaving(clock, {log(), fallback()}, dir.filePath(u"none.conf"_s));
    KeyRecordFile keyFile(leaving);
    leaving.alsoWrite(keyFile);
    EXPECT_EQ(leaving.leave(state).writtenTo, fallback());
    EXPECT_EQ(keyFile.writtenTo(), keyRecordPathBeside(fallback()));
    EXPECT_EQ(readAll(keyRecordPathBeside(fallback())), line());
}

TEST_F(KeyFileClassFolder, TheClassFolderGetsTheLineInAFileOfItsOwn) {
    ASSERT_TRUE(QDir().mkpath(share()));
    Leaving leaving(clock, {log()}, settingsNaming(share()));
    KeyRecordFile keyFile(leaving);
    leaving.alsoWrite(keyFile);
    leaving.leave(state);
    EXPECT_TRUE(thisClassFolderKeyFileName().endsWith(u"-клавиши.jsonl"_s));
    // The account name cannot lead out of the folder: in "../ученик" the first dot and the slash
    // each become an underscore while the second dot stays, giving "_._ученик".
    EXPECT_EQ(classFolderKeyFileName(u"pc-07"_s, u"../ученик"_s), u"pc-07-_._ученик-клавиши.jsonl"_s);
    EXPECT_EQ(readAll(shareKeyFile()), line());
    EXPECT_EQ(readAll(keyRecordPathBeside(log())), line());
    // The log's own copy is untouched by it.
    EXPECT_EQ(readAll(QDir(share()).filePath(thisClassFolderFileName())), readAll(log()));
}

TEST_F(KeyFileClassFolder, AClassFolderThatIsNotThereIsNotMade) {
    Leaving leaving(clock, {log()}, settingsNaming(share())); // the share is not mounted
    KeyRecordFile keyFile(leaving);
    leaving.alsoWrite(keyFile);
    leaving.leave(state);
    EXPECT_FALSE(QFileInfo::exists(share()));
    EXPECT_EQ(readAll(keyRecordPathBeside(log())), line());
}

TEST_F(KeyFileClassFolder, ALineTheShareTookInPartIsTakenBack) {
    ASSERT_TRUE(QDir().mkpath(share()));
    const QString settings = settingsNaming(share());
    // An earlier session's line, long enough that the local files stay below
    // the limit while this line no longer fits whole in the share's file.
    const QByteArray earlier = QByteArray(4000, 'x') + '\n';
    {
        QFile file(shareKeyFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    // Guards the arithmetic below. With a line of 600 bytes the limit is 4001 + 300 = 4301: the
    // share's file would need 4601 and is cut off midway, while the local key file needs 600 and
    // fits.
    ASSERT_LT(line().size(), 1000);
    Leaving leaving(clock, {log()}, settings);
    KeyRecordFile keyFile(leaving);
    leaving.alsoWrite(keyFile);
    {
        // The block keeps the limit object alive for the leave alone, because a file size limit
        // holds for the whole process and not just for the share.
        const FileSizeLimit full(static_cast<rlim_t>(earlier.size() + line().size() / 2));
        leaving.leave(state);
    }
    // The half line must be gone to the byte; a remnant would spoil the next line appended after
    // it.
    EXPECT_EQ(readAll(shareKeyFile()), earlier);
    EXPECT_EQ(readAll(keyRecordPathBeside(log())), line());
}

TEST_F(KeyFileClassFolder, AShareThatHungOnTheLogsCopyIsNotWaitedForAgain) {
    ASSERT_TRUE(QDir().mkpath(share()));
    // Opening a pipe with no reader blocks, as a hung share does.
    const QString logCopy = QDir(share()).filePath(thisClassFolderFileName());
    // The pipe takes the name of the log's copy, which is written before the key file's. With a
    // wait of 300 ms that copy times out, and the key line must then skip the share.
    ASSERT_EQ(::mkfifo(QFile::encodeName(logCopy).constData(), 0600), 0);
    Leaving leaving(clock, {log()}, settingsNaming(share()), std::chrono::milliseconds(300));
    KeyRecordFile keyFile(leaving);
    leaving.alsoWrite(keyFile);
    leaving.leave(state);
    EXPECT_EQ(leaving.classFolderResult(), ClassFolderResult::TimedOut);
    // The key file's own path is an ordinary one that would not block, so its absence shows that
    // the share was not tried again.
    EXPECT_FALSE(QFileInfo::exists(shareKeyFile()));
    EXPECT_EQ(readAll(keyRecordPathBeside(log())), line());
    // Let the writer still waiting on the pipe go; its end for reading stays
    // open to the end of the program, so the write never meets a closed pipe.
    EXPECT_GE(::open(QFile::encodeName(logCopy).constData(), O_RDONLY | O_NONBLOCK), 0);
}
