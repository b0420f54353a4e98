/*
 * Pins the exact text and bytes of the results record and the printout, then the way records are
 * appended to the log file. The first half builds up from single items to level lines and whole
 * records, comparing them with literal strings in which every space counts. The second half writes
 * such records with appendToLog() into temporary folders and reads the files back, including two
 * threads writing at once and paths that cannot be written.
 */
#include "core/ResultsLog.h"
#include "core/ResultsRecord.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <thread>

using namespace fingrel;
using namespace Qt::StringLiterals;

namespace {

const QLocale kRussian(QLocale::Russian, QLocale::Russia);
const QDateTime kWhen(QDate(2009, 3, 5), QTime(14, 7, 31));

// Decoding the record lets the tests compare it with readable Cyrillic text instead of escaped
// bytes.
QString fromCp1251Bytes(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

// All four arguments have the same type, so swapped ones would still compile: count, errors,
// seconds, speed.
LevelStats worked(Int16 count, Int16 errors, Int16 seconds, Int16 speed) {
    LevelStats s;
    s.count = count;
    s.errors = errors;
    s.seconds = seconds;
    s.speed = speed;
    return s;
}

TrainerState ru2Student() {
    TrainerState state;
    state.surname = u"Петрова"_s;
    state.level(LevelId::Ru2) = worked(45, 3, 90, 30);
    return state;
}

} // namespace

// A number of zero or more gets a space where the minus would stand, and a space always follows.
// The lowest value is worth its own check, because 32768 without its sign no longer fits into 16
// bits.
TEST(NumberItem, SurroundsTheDigitsWithSpacesOrLeadsWithAMinus) {
    EXPECT_EQ(numberItem(12), u" 12 "_s);
    EXPECT_EQ(numberItem(0), u" 0 "_s);
    EXPECT_EQ(numberItem(-5), u"-5 "_s);
    EXPECT_EQ(numberItem(kInt16Min), u"-32768 "_s);
    EXPECT_EQ(numberItem(kInt16Max), u" 32767 "_s);
}

TEST(DateTimeItem, IsTheShortDateAndTheTimeWithSeconds) {
    EXPECT_EQ(dateTimeItem(kWhen, kRussian), u"05.03.2009 14:07:31"_s);
}

TEST(LogRecord, Ru2ExampleBytes) {
    const QByteArray bytes = logRecord(ru2Student(), kWhen, kRussian);
    // Windows-1251: П is 0xCF, Р 0xD0, у 0xF3.
    EXPECT_TRUE(bytes.contains(QByteArray("\xCF\xE5\xF2\xF0\xEE\xE2\xE0")));
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the digit 2 would become part of the escape for у.
    EXPECT_TRUE(bytes.contains(QByteArray(" \xD0\xF3"
                                          "2: ")));
    // A record opens with an empty line, and the surname follows the time without a space. Every
    // line ends in CR LF.
    EXPECT_EQ(fromCp1251Bytes(bytes), u"\r\n"
                                      u"05.03.2009 14:07:31Петрова\r\n"
                                      u" Ру2: зн 45 ош 3 вр 90 сек, скор 30 зн / мин;\r\n"_s);
}

TEST(LogRecord, AStudentWhoTypedNothingGetsTwoLines) {
    TrainerState state;
    state.surname = u"Смирнов"_s;
    state.level(LevelId::En1).errors = 2; // penalties alone do not list a level
    EXPECT_EQ(fromCp1251Bytes(logRecord(state, kWhen, kRussian)), u"\r\n05.03.2009 14:07:31Смирнов\r\n"_s);
}

// The spaces differ from level to level and are part of the format: the printout line of Ру1
// starts with four spaces where the others have three, and that of Ан3 ends without a semicolon.
// Tidying them up in the code breaks these cases.
TEST(LevelLines, EveryLevelInBothStyles) {
    struct Case {
        LevelId level;
        QString log;
        QString printout;
    };
    // All levels get the same numbers, errors included, so the lines for Ру3, Ру4 and Ан3 show
    // that those levels leave the error count out.
    const LevelStats s = worked(12, 3, 600, 1);
    const Case cases[] = {
        {LevelId::Ru1, u" Ру1: зн 12 ош 3 вр 600 сек, скор 1 зн / мин;"_s,
         u"    Ру1: зн 12 ош 3 вр 600 сек, скор 1 зн / мин;   "_s},
        {LevelId::Ru2, u" Ру2: зн 12 ош 3 вр 600 сек, скор 1 зн / мин;"_s,
         u"   Ру2: зн 12 ош 3 вр 600 сек, скор 1 зн / мин;     "_s},
        {LevelId::Ru3, u" Ру3: сл 12 вр 600 сек, скор 1 сл / мин;   "_s,
         u"   Ру3: сл 12 вр 600 сек, скор 1 сл / мин;   "_s},
        {LevelId::Ru4, u" Ру4: фр 12 вр 600 сек, скор 1 фр / мин;   "_s,
         u"   Ру4: фр 12 вр 600 сек, скор 1 фр / мин;   "_s},
        {LevelId::En1, u" Ан1: зн 12 ош 3 вр 600 сек, скор 1 зн / мин;"_s,
         u"   Ан1: зн 12 ош 3 вр 600 сек, скор 1 зн / мин;   "_s},
        {LevelId::En2, u" Ан2: зн 12 ош 3 вр 600 сек, скор 1 зн / мин;"_s,
         u"   Ан2: зн 12 ош 3 вр 600 сек, скор 1 зн / мин; "_s},
        {LevelId::En3, u" Ан3: сл 12 вр 600 сек, скор 1 сл / мин;   "_s,
         u"   Ан3: сл 12 вр 600 сек, скор 1 сл / мин"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(levelLine(c.level, s, LineStyle::Log), c.log);
        EXPECT_EQ(levelLine(c.level, s, LineStyle::Printout), c.printout);
    }
}

// Ан3 is filled in before Ру1 but listed after it: the order comes from the levels, not from the
// order of the work.
TEST(LevelLines, ListOnlyLevelsWithACountInTheirOrder) {
    TrainerState state;
    state.level(LevelId::En3) = worked(2, 0, 30, 4);
    state.level(LevelId::Ru1) = worked(1, 9, 10, 6);
    state.level(LevelId::Ru2).errors = 5; // errors without a count: not listed
    const QStringList lines = levelLines(state, LineStyle::Log);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(u" Ру1"_s));
    EXPECT_TRUE(lines[1].startsWith(u" Ан3"_s));
}

TEST(Printout, HeadingDateLineAndLevelLines) {
    const QStringList lines = printoutLines(ru2Student(), kWhen, kRussian);
    EXPECT_EQ(lines, (QStringList{u"     Результаты работы на клавиатурном тренажёре"_s,
                                  u"     05.03.2009 14:07:31Петрова"_s,
                                  u"   Ру2: зн 45 ош 3 вр 90 сек, скор 30 зн / мин;     "_s}));
    // Without any counted level the heading and the date line remain, hence two lines.
    TrainerState nobody;
    EXPECT_EQ(printoutLines(nobody, kWhen, kRussian).size(), 2);
}

// --- the log file --------------------------------------------------------------

TEST(ResultsLogFile, EachAppendAddsARecordAndKeepsTheEarlierOnes) {
    QTemporaryDir dir;
    // The folder "sub" does not exist yet; the first append has to make it.
    const QString path = dir.filePath(u"sub/Трен.txt"_s);
    const QByteArray first = logRecord(ru2Student(), kWhen, kRussian);
    TrainerState other;
    other.surname = u"Смирнов"_s;
    const QByteArray second = logRecord(other, kWhen.addSecs(60), kRussian);

    ASSERT_TRUE(appendToLog(path, first));
    ASSERT_TRUE(appendToLog(path, second));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), first + second);
}

TEST(ResultsLogFile, RecordsWrittenAtTheSameTimeStayWhole) {
    // Two programs leaving at once: each record goes down in one piece.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Трен.txt"_s);
    // The two records differ in surname and length, so neither is the beginning of the other and a
    // whole record can be told at the front of the file.
    TrainerState a = ru2Student();
    TrainerState b;
    b.surname = u"Смирнов"_s;
    for (LevelId level : kAllLevels)
        b.level(level) = worked(1234, 56, 7890, 12);
    const QByteArray recordA = logRecord(a, kWhen, kRussian);
    const QByteArray recordB = logRecord(b, kWhen, kRussian);
    constexpr int kEach = 400;
    // The result of each append is not looked at here; a failed one shows up in the counts at the
    // end.
    auto writer = [&](const QByteArray& record) {
        for (int i = 0; i < kEach; ++i)
            appendToLog(path, record);
    };
    std::thread first(writer, recordA);
    std::thread second(writer, recordB);
    // Both writers must be done before the file is read, and before the path they use by reference
    // goes away.
    first.join();
    second.join();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray rest = file.readAll();
    int seenA = 0;
    int seenB = 0;
    // Takes whole records off the front in whatever order they landed. If the rest starts with
    // neither, one record was written into another, and FAIL() leaves the test.
    while (!rest.isEmpty()) {
        if (rest.startsWith(recordA)) {
            ++seenA;
            rest.remove(0, recordA.size());
        } else if (rest.startsWith(recordB)) {
            ++seenB;
            rest.remove(0, recordB.size());
        } else {
            FAIL() << "a record was broken up after " << seenA + seenB << " whole ones";
        }
    }
    // Whole records alone are not enough: 400 of each prove that no append was lost or overwrote
    // another.
    EXPECT_EQ(seenA, kEach);
    EXPECT_EQ(seenB, kEach);
}

// A plain file stands where the folder should be, so the folder cannot be created. An empty path
// has to give false as well.
TEST(ResultsLogFile, AFolderThatCannotBeMadeFailsQuietly) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath(u"not-a-folder"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(appendToLog(dir.filePath(u"not-a-folder/Трен.txt"_s), "x"));
    EXPECT_FALSE(appendToLog(QString(), "x"));
}

// Opening a FIFO for writing normally waits until someone reads from it. Nobody does here, so an
// append that waited would hang the test, and in the program the way out.
TEST(ResultsLogFile, AFifoUnderTheLogsNameIsNotWaitedFor) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Трен.txt"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_FALSE(appendToLog(path, "x")); // returns at once instead of blocking on open
}

TEST(ResultsLogFile, LivesInTheUsersDataFolder) {
    QTemporaryDir dir;
    // An unset variable and an empty one both read as empty bytes, so this flag decides whether to
    // restore the value or remove the variable.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
    const QString path = resultsLogPath();
    // The environment belongs to the whole process; it is put back before the check so that later
    // tests find it unchanged.
    if (wasSet)
        qputenv("XDG_DATA_HOME", old);
    else
        qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(path, QDir(dir.path()).filePath(u"fingrel/Трен.txt"_s));
}
