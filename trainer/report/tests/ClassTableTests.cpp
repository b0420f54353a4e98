/*
 * Takes log text through the reading path without touching the disk: readLogBytes parses the bytes
 * of one file, mergeRecords adds the result to a LoadResult, finishMerge closes it, and
 * buildClassTable turns the records into rows for a date range and, if asked, a single level. The
 * file names given to readLogBytes are only labels here. The later tests check the functions
 * behind the charts and texts, several with tables of cases. The tests share no state, so their
 * order does not matter.
 */
#include "report/core/AxisTicks.h"
#include "report/core/ClassTable.h"
#include "report/core/LogSources.h"
#include "report/tests/ReportFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace fingrel::report;
using namespace reporttest;
using namespace Qt::StringLiterals;

namespace {

// Gives five records, three from the first computer and two from the second. finishMerge comes
// after the last file, since the time order the Merge tests expect spans all the files.
LoadResult classOfTwoComputers() {
    LoadResult loaded;
    mergeRecords(loaded, readLogBytes(computerOne(), u"pc1.txt"_s));
    mergeRecords(loaded, readLogBytes(computerTwo(), u"pc2.txt"_s));
    finishMerge(loaded);
    return loaded;
}

// Compares the shown spelling exactly, not the studentKey, so a test must ask for the latest
// spelling. The pointer leads into table.students and is valid only while that table lives; an
// unknown surname gives nullptr.
const Student* find(const ClassTable& table, const QString& surname) {
    for (const Student& s : table.students)
        if (s.surname == surname)
            return &s;
    return nullptr;
}

TEST(StudentKey, MatchesAfterTrimmingCaseFoldingAndYo) {
    EXPECT_EQ(studentKey(u"  Ёлкин "_s), studentKey(u"елкин"_s));
    EXPECT_EQ(studentKey(u"ЁЛКИН"_s), studentKey(u"Елкин"_s));
    EXPECT_EQ(studentKey(u"Иванова  Аня"_s), studentKey(u"иванова аня"_s));
    EXPECT_NE(studentKey(u"Иванов"_s), studentKey(u"Иванова"_s));
}

TEST(Merge, TheSameRecordInTwoFilesCountsOnce) {
    LoadResult loaded;
    mergeRecords(loaded, readLogBytes(computerOne(), u"a.txt"_s));
    mergeRecords(loaded, readLogBytes(computerOne(), u"copy of a.txt"_s));
    finishMerge(loaded);
    // Records are counted before copies are dropped: 3 + 3 read, 3 kept, 3 duplicates.
    EXPECT_EQ(loaded.recordsRead, 6);
    EXPECT_EQ(loaded.records.size(), 3u);
    EXPECT_EQ(loaded.duplicates, 3);
    for (const SessionRecord& r : loaded.records)
        EXPECT_EQ(r.source, u"a.txt"_s); // the first file read keeps its copy
    // In time order.
    EXPECT_TRUE(std::is_sorted(loaded.records.begin(), loaded.records.end(),
                               [](const auto& a, const auto& b) { return a.when < b.when; }));
}

// A copy is recognised by more than surname and time: these two share both and differ only in 10
// against 11 wrong keys.
TEST(Merge, RecordsThatDifferInOneNumberAreBothKept) {
    LoadResult loaded;
    mergeRecords(loaded, readLogBytes(cp1251(
                             record(u"11.03.2024 09:00:00"_s, u"Петрова"_s, {ru2(100, 10, 120, 50)}))));
    mergeRecords(loaded, readLogBytes(cp1251(
                             record(u"11.03.2024 09:00:00"_s, u"Петрова"_s, {ru2(100, 11, 120, 50)}))));
    finishMerge(loaded);
    EXPECT_EQ(loaded.records.size(), 2u);
}

TEST(Merge, OneStudentOnTwoComputersIsOneRow) {
    const LoadResult loaded = classOfTwoComputers();
    const ClassTable table = buildClassTable(loaded.records, {});
    ASSERT_EQ(table.students.size(), 3u);
    const Student* petrova = find(table, u"петрова"_s); // the latest spelling is shown
    ASSERT_NE(petrova, nullptr);
    EXPECT_EQ(petrova->sessions.size(), 3u);
    EXPECT_EQ(petrova->first(), QDateTime(QDate(2024, 3, 11), QTime(9, 0), Qt::UTC));
    EXPECT_EQ(petrova->last(), QDateTime(QDate(2024, 3, 15), QTime(11, 0), Qt::UTC));
    EXPECT_EQ(petrova->seconds, 120 + 240 + 120);
    // Sorted by surname regardless of case and ё.
    EXPECT_EQ(table.students[0].surname, u"Ёлкин"_s);
    EXPECT_EQ(table.students[1].surname, u"петрова"_s);
    EXPECT_EQ(table.students[2].surname, u"Сидоров"_s);
}

TEST(Statistics, BestLatestAndTheShareOfWrongKeys) {
    const ClassTable table = buildClassTable(classOfTwoComputers().records, {});
    const Student* petrova = find(table, u"петрова"_s);
    ASSERT_NE(petrova, nullptr);
    // Levels are indexed from 0, so 1 is Ру2. The local name hides the fixture's ru2 function in
    // this test.
    const LevelSummary& ru2 = petrova->levels[1];
    EXPECT_EQ(ru2.sessions, 3);
    EXPECT_EQ(ru2.best, 60);
    EXPECT_EQ(ru2.latest, 45); // the session of the 15th, on the other computer
    ASSERT_TRUE(ru2.errorPercent(1).has_value());
    // Wrong keys among all keys pressed, right ones included.
    EXPECT_DOUBLE_EQ(*ru2.errorPercent(1), 100.0 * (10 + 3 + 9) / (100 + 120 + 90 + 10 + 3 + 9));
    const LevelSummary& ru3 = petrova->levels[2];
    EXPECT_EQ(ru3.sessions, 1);
    EXPECT_FALSE(ru3.errorPercent(2).has_value()); // words have no error count
    EXPECT_FALSE(petrova->levels[0].worked());
}

TEST(Statistics, TheDateRangeChoosesTheSessionsAndNamesWhoDidNotPractise) {
    const LoadResult loaded = classOfTwoComputers();
    const ClassTable week = buildClassTable(loaded.records, weekOf(QDate(2024, 3, 14)));
    EXPECT_EQ(week.students.size(), 2u);
    // The names come from all the records, also those outside the range; otherwise nobody could be
    // listed as absent.
    EXPECT_EQ(week.notPractised, QStringList{u"Сидоров"_s});

    const ClassTable twoDays = buildClassTable(loaded.records, {QDate(2024, 3, 12), QDate(2024, 3, 13)});
    const Student* petrova = find(twoDays, u"петрова"_s);
    ASSERT_NE(petrova, nullptr);
    EXPECT_EQ(petrova->sessions.size(), 1u);
    // Best and latest are taken within the range: the 45 of the 15th, the latest over the whole
    // log, is left out here.
    EXPECT_EQ(petrova->levels[1].best, 60);
    EXPECT_EQ(petrova->levels[1].latest, 60);
    EXPECT_NE(find(twoDays, u"Ёлкин"_s), nullptr);

    // The third argument is a level index. Only sessions with work on that level count, and the
    // seconds shrink with it: 120 below instead of the 480 in all.
    const ClassTable words = buildClassTable(loaded.records, {}, 2);
    ASSERT_EQ(words.students.size(), 2u); // петрова and Сидоров worked Ру3
    EXPECT_EQ(words.notPractised, QStringList{u"Ёлкин"_s});
    EXPECT_EQ(find(words, u"петрова"_s)->seconds, 120);
}

// The share is wrong / (right + wrong). Divided by the right keys alone, 38 wrong and 6 right
// would give 633 percent, and a student with no right key would have no result.
TEST(Statistics, TheErrorShareStaysBetweenNoneAndAll) {
    struct Case {
        const char* name;
        qint64 right;
        qint64 wrong;
        double percent;
    };
    const Case cases[] = {
        {"many more wrong than right", 6, 38, 100.0 * 38 / 44},
        {"only wrong keys", 0, 5, 100.0},
        {"no wrong key", 50, 0, 0.0},
        {"as many wrong as right", 20, 20, 50.0},
    };
    for (const Case& c : cases) {
        LevelSummary l;
        l.sessions = 1;
        l.count = c.right;
        l.errors = c.wrong;
        ASSERT_TRUE(l.errorPercent(0).has_value()) << c.name;
        EXPECT_DOUBLE_EQ(*l.errorPercent(0), c.percent) << c.name;
        EXPECT_LE(*l.errorPercent(0), 100.0) << c.name;
    }
    EXPECT_FALSE(LevelSummary().errorPercent(0).has_value()); // nothing typed: no share
}

// A record without any level is an idle visit. It is counted in idleVisits but adds no session and
// no seconds, and it does not move last().
TEST(Statistics, AVisitWithoutTypingIsNotALesson) {
    LoadResult loaded;
    mergeRecords(loaded,
                 readLogBytes(cp1251(record(u"11.03.2024 09:00:00"_s, u"Петрова"_s, {ru2(100, 10, 120, 50)}) +
                                     record(u"11.03.2024 09:05:00"_s, u"Петрова"_s) +
                                     record(u"12.03.2024 09:00:00"_s, u"Петрова"_s) +
                                     record(u"12.03.2024 10:00:00"_s, u"Ёлкин"_s))));
    finishMerge(loaded);
    const ClassTable table = buildClassTable(loaded.records, {});
    const Student* petrova = find(table, u"Петрова"_s);
    ASSERT_NE(petrova, nullptr);
    EXPECT_EQ(petrova->sessions.size(), 1u);
    EXPECT_EQ(petrova->idleVisits, 2);
    EXPECT_EQ(petrova->last(), QDateTime(QDate(2024, 3, 11), QTime(9, 0), Qt::UTC));
    // Only visited: a row with no lessons, not among those who never came.
    const Student* yolkin = find(table, u"Ёлкин"_s);
    ASSERT_NE(yolkin, nullptr);
    EXPECT_TRUE(yolkin->sessions.empty());
    EXPECT_EQ(yolkin->idleVisits, 1);
    EXPECT_EQ(yolkin->seconds, 0);
    EXPECT_TRUE(table.notPractised.isEmpty());
    EXPECT_TRUE(table.anyIdleVisits());
    // A level chosen: a visit is no work on that level either.
    const ClassTable ru2 = buildClassTable(loaded.records, {}, 1);
    // With a level chosen, the student who only visited loses the row and moves to notPractised.
    ASSERT_EQ(ru2.students.size(), 1u);
    EXPECT_EQ(ru2.students[0].idleVisits, 0);
    EXPECT_EQ(ru2.notPractised, QStringList{u"Ёлкин"_s});
}

// The axis starts at 0 and maxTicks counts its lines, zero included. For 47 with at most 8 lines,
// steps of 5 would need 11 lines up to 50, so the step is 10 with 6 lines. The smallest argument
// is the finest step allowed: 1 keeps counts whole, 0.5 lets percentages use halves.
TEST(AxisTicks, ValueAxesStepOnRoundNumbers) {
    struct Case {
        const char* name;
        double highest;
        int maxTicks;
        double smallest;
        double top;
        double step;
        int decimals;
    };
    const Case cases[] = {
        {"a speed of 6 has a line at 6", 6.0, 8, 1, 6, 1, 0},
        {"just above a line widens to the next", 6.98, 8, 1, 7, 1, 0},
        {"tens", 47, 8, 1, 50, 10, 0},
        {"twenties", 95, 6, 1, 100, 20, 0},
        {"fifties", 310, 8, 1, 350, 50, 0},
        {"nothing typed still has an axis", 0, 8, 1, 1, 1, 0},
        {"whole numbers never step by halves", 2, 8, 1, 2, 1, 0},
        {"percent in halves", 2.2, 6, 0.5, 2.5, 0.5, 1},
        {"percent in twos", 11, 8, 0.5, 12, 2, 0},
        {"a full hundred", 100, 6, 0.5, 100, 20, 0},
    };
    for (const Case& c : cases) {
        const ValueTicks t = valueTicks(c.highest, c.maxTicks, c.smallest);
        EXPECT_DOUBLE_EQ(t.top, c.top) << c.name;
        EXPECT_DOUBLE_EQ(t.step, c.step) << c.name;
        EXPECT_EQ(t.decimals, c.decimals) << c.name;
        EXPECT_LE(t.tickCount, c.maxTicks) << c.name;
        EXPECT_GE(t.top, c.highest) << c.name;
        // Every line stands on a whole number of steps from 0.
        EXPECT_DOUBLE_EQ(t.step * (t.tickCount - 1), t.top) << c.name;
    }
}

// Both ends must fall on a label, so the range is widened where the step does not fit. From 1
// September to 25 December are 115 days; steps of 14 would need ten labels, while five steps of 28
// make 140 days and end on 19 January.
TEST(AxisTicks, DateAxesLabelEachDayOnceAtMost) {
    struct Case {
        const char* name;
        QDate first;
        QDate last;
        QDate from;
        QDate to;
        int stepDays;
    };
    const Case cases[] = {
        {"one day has a day each side", QDate(2026, 12, 21), QDate(2026, 12, 21), QDate(2026, 12, 20),
         QDate(2026, 12, 22), 1},
        {"two days", QDate(2026, 12, 21), QDate(2026, 12, 22), QDate(2026, 12, 21), QDate(2026, 12, 22), 1},
        {"a week by days", QDate(2026, 12, 14), QDate(2026, 12, 20), QDate(2026, 12, 14), QDate(2026, 12, 20),
         1},
        {"ten days by twos, widened", QDate(2026, 12, 1), QDate(2026, 12, 10), QDate(2026, 12, 1),
         QDate(2026, 12, 11), 2},
        {"a term by weeks or more", QDate(2026, 9, 1), QDate(2026, 12, 25), QDate(2026, 9, 1),
         QDate(2027, 1, 19), 28},
    };
    for (const Case& c : cases) {
        const DayTicks t = dayTicks(c.first, c.last, 7);
        EXPECT_EQ(t.from, c.from) << c.name;
        EXPECT_EQ(t.to, c.to) << c.name;
        EXPECT_EQ(t.stepDays, c.stepDays) << c.name;
        EXPECT_LE(t.tickCount, 7) << c.name;
        EXPECT_EQ(t.from.addDays(qint64(t.stepDays) * (t.tickCount - 1)), t.to) << c.name;
        EXPECT_LE(t.from, c.first) << c.name;
        EXPECT_GE(t.to, c.last) << c.name;
    }
}

// The cases stand on edges: 1 September 2024 is a Sunday, so its week began in August; the week of
// 31 December runs into the next year; and the July day gets the term that ended in May.
TEST(DateRanges, WeekAndSchoolTerm) {
    struct Case {
        QDate today;
        DateRange week;
        DateRange term;
    };
    const Case cases[] = {
        {QDate(2024, 3, 14),
         {QDate(2024, 3, 11), QDate(2024, 3, 17)},
         {QDate(2024, 1, 1), QDate(2024, 5, 31)}},
        {QDate(2024, 9, 1),
         {QDate(2024, 8, 26), QDate(2024, 9, 1)},
         {QDate(2024, 9, 1), QDate(2024, 12, 31)}},
        {QDate(2024, 12, 31),
         {QDate(2024, 12, 30), QDate(2025, 1, 5)},
         {QDate(2024, 9, 1), QDate(2024, 12, 31)}},
        {QDate(2024, 7, 10),
         {QDate(2024, 7, 8), QDate(2024, 7, 14)},
         {QDate(2024, 1, 1), QDate(2024, 5, 31)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(weekOf(c.today).from, c.week.from) << c.today.toString().toStdString();
        EXPECT_EQ(weekOf(c.today).to, c.week.to) << c.today.toString().toStdString();
        EXPECT_EQ(termOf(c.today).from, c.term.from) << c.today.toString().toStdString();
        EXPECT_EQ(termOf(c.today).to, c.term.to) << c.today.toString().toStdString();
    }
    // A range with no dates set has no bounds. The {} passed to buildClassTable above means the
    // same.
    const DateRange open;
    EXPECT_TRUE(open.contains(QDate(1990, 1, 1)));
    EXPECT_EQ(open.text(), u"все даты"_s);
    // The outer parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ((DateRange{QDate(2024, 9, 1), QDate(2024, 12, 31)}).text(), u"01.09.2024 – 31.12.2024"_s);
}

TEST(Histogram, BinsAreRoundAndAtMostTen) {
    const Histogram h = speedHistogram({0, 12, 35, 99, 140});
    // Up to 140, bins of 10 would need 15 bins; bins of 20 need 8. The values 0 and 12 share the
    // first, 140 falls in the last, and empty bins in between keep their place.
    EXPECT_EQ(h.binWidth, 20);
    EXPECT_EQ(h.counts, (std::vector<int>{2, 1, 0, 0, 1, 0, 0, 1}));
    EXPECT_TRUE(speedHistogram({}).counts.empty());
    EXPECT_EQ(speedHistogram({3, 3}).binWidth, 1);
}

TEST(Texts, DurationsAndDecimals) {
    EXPECT_EQ(durationText(0), u"0 мин"_s);
    // Spare seconds are dropped: 725 is 12 minutes and 5 seconds. After an hour the minutes take
    // two digits, so 65 minutes read 1 ч 05 мин.
    EXPECT_EQ(durationText(725), u"12 мин"_s);
    EXPECT_EQ(durationText(3900), u"1 ч 05 мин"_s);
    EXPECT_EQ(decimalText(2.54), u"2,5"_s);
    EXPECT_EQ(decimalText(7.0), u"7,0"_s);
}

} // namespace
