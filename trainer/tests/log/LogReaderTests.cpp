/*
 * Feeds hand-written log text, encoded as windows-1251, to the log reader and checks both the
 * records that come out and the tally of lines skipped, by reason. A table of cases covers line
 * ends, cut files, junk, bad dates and malformed level lines; it looks only at the last record's
 * surname and number of levels. Two further tests check the numbers within a record and the return
 * values of the date parser that reads the header's start.
 */
#include "log/LogDates.h"
#include "log/LogReader.h"
#include "tests/support/QtPrinters.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace fingrel::resultslog;
using namespace Qt::StringLiterals;

namespace {

QByteArray cp1251(const QString& text) {
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

// Sample level lines without line ends, so that a case can add CRLF, LF or nothing. Sign levels
// carry an error count after "ош"; word and phrase levels have none and end in three spaces, which
// the reader has to accept.
const QString kRu2 = u" Ру2: зн 45 ош 3 вр 90 сек, скор 30 зн / мин;"_s;
const QString kRu3 = u" Ру3: сл 20 вр 120 сек, скор 10 сл / мин;   "_s;
const QString kRu4 = u" Ру4: фр 4 вр 60 сек, скор 4 фр / мин;   "_s;
const QString kEn1 = u" Ан1: зн 100 ош 7 вр 60 сек, скор 100 зн / мин;"_s;
const QString kEn3 = u" Ан3: сл 9 вр 60 сек, скор 9 сл / мин;   "_s;

// Level index, then count, errors, seconds, speed; -1 for a level not written.
using Levels = std::array<std::array<int, 4>, kLevels>;
// Minus one keeps a missing level distinct from a level whose numbers are zero, such as the error
// count of a phrase level.
constexpr std::array<int, 4> kNone = {-1, -1, -1, -1};

// Flattens the optional levels into plain numbers, so that one comparison checks both which levels
// are present and what they hold. The loop fills each slot, which matters because the array starts
// uninitialised.
Levels levelsOf(const SessionRecord& r) {
    Levels out;
    for (int i = 0; i < kLevels; ++i) {
        const auto& l = r.levels[std::size_t(i)];
        out[std::size_t(i)] = l ? std::array<int, 4>{l->count, l->errors, l->seconds, l->speed} : kNone;
    }
    return out;
}

// lastSurname and levelsInLast are checked only if records is above zero. An empty skipped map
// demands that nothing was skipped.
struct RecordCase {
    const char* name;
    QString text;
    int records;
    QString lastSurname;
    int levelsInLast;
    QMap<SkipReason, int> skipped;
};

// The case's name: the test list shows it instead of the case's bytes.
void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

class LogReaderTable : public ::testing::TestWithParam<RecordCase> {};

TEST_P(LogReaderTable, ReadsWhatIsThereAndCountsTheRest) {
    const RecordCase& c = GetParam();
    const ReadResult read = readLogBytes(cp1251(c.text));
    // This has to stop the test on a mismatch, because back() below needs at least one record.
    ASSERT_EQ(int(read.records.size()), c.records);
    // The whole map is compared, so a reason that was not expected fails the case even when the
    // expected ones are right.
    EXPECT_EQ(read.skipped, c.skipped);
    if (c.records > 0) {
        const SessionRecord& last = read.records.back();
        EXPECT_EQ(last.surname, c.lastSurname);
        int levels = 0;
        for (const auto& l : last.levels)
            levels += l ? 1 : 0;
        EXPECT_EQ(levels, c.levelsInLast);
    }
}

// A record opens with a blank line, and the surname follows the time with no separator, so the
// reader must find for itself where the time ends.
const QString kHead = u"\r\n05.03.2009 14:07:31Петрова\r\n"_s;

// A fault costs as little as possible: a level line cut after 20 characters, at "вр ", is counted
// as CutRecord while its header still gives a record with no levels. A complete last line needs no
// line end. Blank lines are not counted, so the junk case gives two unknown lines, the words and
// "###". After the impossible 31.02.2009 the level line has no header to belong to and becomes an
// orphan, yet the next good header starts a record again.
INSTANTIATE_TEST_SUITE_P(
    Records, LogReaderTable,
    ::testing::Values(
        RecordCase{"OnlyTheHeader", kHead, 1, u"Петрова"_s, 0, {}},
        RecordCase{"OneLevel", kHead + kRu2 + u"\r\n"_s, 1, u"Петрова"_s, 1, {}},
        RecordCase{"EveryKindOfLine",
                   kHead + kRu2 + u"\r\n"_s + kRu3 + u"\r\n"_s + kRu4 + u"\r\n"_s + kEn1 + u"\r\n"_s + kEn3 +
                       u"\r\n"_s,
                   1,
                   u"Петрова"_s,
                   5,
                   {}},
        RecordCase{"TwoRecords",
                   kHead + kRu2 + u"\r\n"_s + u"\r\n06.03.2009 09:00:00Иванов\r\n"_s + kEn1 + u"\r\n"_s,
                   2,
                   u"Иванов"_s,
                   1,
                   {}},
        RecordCase{"LfOnly",
                   u"\n05.03.2009 14:07:31Петрова\n"_s + kRu2 + u"\n"_s + kEn3 + u"\n"_s,
                   1,
                   u"Петрова"_s,
                   2,
                   {}},
        RecordCase{"LastLineNoLineEnd", kHead + kRu2, 1, u"Петрова"_s, 1, {}},
        RecordCase{
            "CutInsideALevelLine", kHead + kRu2.left(20), 1, u"Петрова"_s, 0, {{SkipReason::CutRecord, 1}}},
        RecordCase{
            "CutInsideTheHeader", u"\r\n05.03.2009 14:07:31Пет"_s, 0, {}, 0, {{SkipReason::CutRecord, 1}}},
        RecordCase{"CutInsideTheDate", u"\r\n05.03.20"_s, 0, {}, 0, {{SkipReason::CutRecord, 1}}},
        RecordCase{"JunkBetweenRecords",
                   kHead + kRu2 + u"\r\nкакой-то мусор\r\n\r\n###\r\n06.03.2009 09:00:00Иванов\r\n"_s + kEn1,
                   2,
                   u"Иванов"_s,
                   1,
                   {{SkipReason::UnknownLine, 2}}},
        RecordCase{
            "LevelLineNoHeader", u"\r\n"_s + kRu2 + u"\r\n"_s, 0, {}, 0, {{SkipReason::OrphanLine, 1}}},
        RecordCase{"ADateThatIsNotADate",
                   u"\r\n31.02.2009 14:07:31Петрова\r\n"_s + kRu2 + u"\r\n"_s + kHead,
                   1,
                   u"Петрова"_s,
                   0,
                   {{SkipReason::BadDate, 1}, {SkipReason::OrphanLine, 1}}},
        RecordCase{"ATimeThatIsNotATime",
                   u"\r\n05.03.2009 25:07:31Петрова\r\n"_s,
                   0,
                   {},
                   0,
                   {{SkipReason::BadDate, 1}}},
        RecordCase{"TheSameLevelTwice",
                   kHead + kRu2 + u"\r\n"_s + kRu2 + u"\r\n"_s,
                   1,
                   u"Петрова"_s,
                   1,
                   {{SkipReason::RepeatedLevel, 1}}},
        RecordCase{"WordLevelWithErrors",
                   kHead + u" Ру3: сл 20 ош 1 вр 120 сек, скор 10 сл / мин;\r\n"_s,
                   1,
                   u"Петрова"_s,
                   0,
                   {{SkipReason::UnknownLine, 1}}},
        RecordCase{"AWrongUnit",
                   kHead + u" Ру2: сл 45 ош 3 вр 90 сек, скор 30 сл / мин;\r\n"_s,
                   1,
                   u"Петрова"_s,
                   0,
                   {{SkipReason::UnknownLine, 1}}},
        RecordCase{"NumberOver16Bits",
                   kHead + u" Ру2: зн 45 ош 3 вр 90000 сек, скор 30 зн / мин;\r\n"_s,
                   1,
                   u"Петрова"_s,
                   0,
                   {{SkipReason::UnknownLine, 1}}},
        RecordCase{"ANegativeCount",
                   kHead + u" Ру2: зн-45 ош 3 вр 90 сек, скор 30 зн / мин;\r\n"_s,
                   1,
                   u"Петрова"_s,
                   0,
                   {{SkipReason::UnknownLine, 1}}},
        RecordCase{"SpacedSurname", u"\r\n05.03.2009 14:07:31  Ёлкина \r\n"_s, 1, u"Ёлкина"_s, 0, {}},
        RecordCase{"UsLocale", u"\r\n3/5/09 2:07:31 PM Smith\r\n"_s + kEn1 + u"\r\n"_s, 1, u"Smith"_s, 1, {}},
        RecordCase{"Empty", QString(), 0, {}, 0, {}}));

TEST(LogReader, TakesTheNumbersOfEachLevel) {
    const ReadResult read =
        readLogBytes(cp1251(kHead + kRu2 + u"\r\n"_s + kRu4 + u"\r\n"_s + kEn1 + u"\r\n"_s));
    ASSERT_EQ(read.records.size(), 1u);
    const SessionRecord& r = read.records[0];
    // The log text names no time zone; the reader returns the written clock time as UTC, so the
    // result does not depend on the computer's zone.
    EXPECT_EQ(r.when, QDateTime(QDate(2009, 3, 5), QTime(14, 7, 31), Qt::UTC));
    Levels expected;
    expected.fill(kNone);
    // Indices count levels from zero with the Russian ones first: Ру2 is 1, Ру4 is 3 and Ан1 is 4.
    // Ру4 has no "ош" field, and its errors read as 0.
    expected[1] = {45, 3, 90, 30};
    expected[3] = {4, 0, 60, 4};
    expected[4] = {100, 7, 60, 100};
    EXPECT_EQ(levelsOf(r), expected);
    // The sum over the levels present: 90 + 60 + 60.
    EXPECT_EQ(r.totalSeconds(), 210);
}

// The result is the length of the date and time found at the start, 0 if the text does not begin
// with one, and -1 if it has the form but an impossible value, such as 13 PM. On the twelve-hour
// clock 12:05 AM is 00:05 and 12:05 PM stays 12:05.
TEST(LogReader, UsTimesAreTurnedIntoTheTwentyFourHourClock) {
    QDateTime when;
    EXPECT_GT(readDateTimeItem(u"12/31/2023 12:05:00 AM"_s, &when), 0);
    EXPECT_EQ(when, QDateTime(QDate(2023, 12, 31), QTime(0, 5, 0), Qt::UTC));
    EXPECT_GT(readDateTimeItem(u"1/2/24 12:05:00 PM"_s, &when), 0);
    EXPECT_EQ(when, QDateTime(QDate(2024, 1, 2), QTime(12, 5, 0), Qt::UTC));
    EXPECT_EQ(readDateTimeItem(u"1/2/24 13:05:00 PM"_s, &when), -1);
    // Ten characters of date, one space and eight of time make 19, which is where the surname
    // begins.
    EXPECT_EQ(readDateTimeItem(u"2024-01-02 10:00:00Кот"_s, &when), 19);
    EXPECT_EQ(readDateTimeItem(u"Кот"_s, &when), 0);
}

} // namespace
