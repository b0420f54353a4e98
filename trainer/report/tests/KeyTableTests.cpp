// The class's key statistics: rates only with enough data, a student's
// weakest keys, the class's hardest keys and who has them, the period and
// level filters, copies counted once, and the key files found beside the logs.

#include "report/core/KeyTable.h"
#include "report/tests/ReportFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace fingrel::report;
using namespace fingrel::keys;
using namespace reporttest;
using namespace Qt::StringLiterals;

namespace {

// One session of one student on one level with the keys given as {key, seen, first}.
KeyRecord session(const QString& surname, const QDate& day, const QString& level, const QString& layout,
                  const std::vector<KeyStats>& keys) {
    // The hour is fixed, so two sessions on one day have equal dates and only their other fields
    // tell them apart.
    KeyRecord r;
    r.date = QDateTime(day, QTime(10, 0), Qt::UTC);
    r.surname = surname;
    r.computer = u"pc-01"_s;
    r.account = u"class"_s;
    r.levels.push_back({level, layout, keys, {}});
    return r;
}

// The third number counts right first tries, so errors are seen minus first: 30 seen and 18 first
// make 12 errors, the sum of the typed counts 8 + 3 + 1.
KeyStats key(const QString& k, int seen, int first, QMap<QString, int> typed = {}, std::vector<int> ms = {}) {
    return {k, seen, first, std::move(typed), std::move(ms)};
}

const QDate kMonday(2026, 12, 14);

// Иванов comes in two spellings and on two days, which the tables must join into one student.
// Petrova's two sessions differ only in their level entry. The expected numbers below are sums
// over these records, so a changed count here changes several tests.
std::vector<KeyRecord> smallClass() {
    return {
        session(u"Иванов"_s, kMonday, u"Ру2"_s, u"ru"_s,
                {key(u"ы"_s, 30, 18, {{u"ь"_s, 8}, {u"и"_s, 3}, {u"а"_s, 1}}, {400, 500, 900}),
                 key(u"а"_s, 40, 38), key(u"ж"_s, 10, 2)}),
        session(u"иванов"_s, kMonday.addDays(1), u"Ру1"_s, u"ru"_s,
                {key(u"ы"_s, 10, 6), key(u"Ф"_s, 25, 20)}),
        session(u"Петрова"_s, kMonday, u"Ру2"_s, u"ru"_s, {key(u"ы"_s, 40, 38), key(u"а"_s, 40, 30)}),
        session(u"Петрова"_s, kMonday, u"Ан2"_s, u"en"_s, {key(u"q"_s, 20, 10)}),
    };
}

TEST(KeyTotals, RatesMediansAndWhatWasTypedInstead) {
    struct Case {
        const char* name;
        std::vector<KeyStats> parts;
        std::optional<double> rate;
        std::optional<int> median;
        QStringList instead;
    };
    // A rate needs 20 presses: 19 give none, 20 with 15 first tries give 5 / 20 = 0.25. The third
    // case reaches 20 only by adding 10 and 10, and its median 200 comes from the joined times
    // 100, 200, 300.
    const Case cases[] = {
        {"too few to say", {key(u"а"_s, 19, 10)}, std::nullopt, std::nullopt, {}},
        {"twenty is enough", {key(u"а"_s, 20, 15)}, 0.25, std::nullopt, {}},
        {"summed over sessions",
         {key(u"а"_s, 10, 10, {}, {300}), key(u"а"_s, 10, 5, {}, {100, 200})},
         0.25,
         200,
         {}},
        {"the three most typed, ties by character",
         {key(u"а"_s, 30, 20, {{u"о"_s, 4}, {u"ф"_s, 2}, {u"в"_s, 2}, {u"п"_s, 1}, {QString(), 1}})},
         1.0 / 3,
         std::nullopt,
         {u"о"_s, u"в"_s, u"ф"_s}},
    };
    for (const Case& c : cases) {
        KeyTotals t;
        for (const KeyStats& s : c.parts)
            t.add(s);
        // Fatal on a mismatch, because the next step dereferences the optional, which is undefined
        // when it is empty.
        ASSERT_EQ(t.rate().has_value(), c.rate.has_value()) << c.name;
        if (c.rate) {
            EXPECT_DOUBLE_EQ(*t.rate(), *c.rate) << c.name;
        }
        EXPECT_EQ(t.medianMs(), c.median) << c.name;
        EXPECT_EQ(t.mostTypedInstead(), c.instead) << c.name;
    }
}

TEST(KeyTable, AStudentsKeysAcrossSessionsAndSpellings) {
    // The empty second argument sets no period, so sessions of both days count.
    const KeyTable table = buildKeyTable(smallClass(), {});
    const StudentKeys& ivanov = table.students.value(studentKey(u"Иванов"_s));
    EXPECT_EQ(ivanov.ru.value(u"ы"_s).seen, 40);
    // 12 errors on Monday and 4 on Tuesday, 16 of 40, which is the 40 % in the text below.
    EXPECT_EQ(ivanov.ru.value(u"ы"_s).wrong(), 16);
    EXPECT_EQ(ivanov.ru.value(u"ф"_s).seen, 25); // "Ф" is the same key
    // ы 40 %, ф 20 %, а 5 %; ж has too little data.
    EXPECT_EQ(table.weakestText(studentKey(u"Иванов"_s)), u"ы 40 %, ф 20 %, а 5 %"_s);
    // Both layouts share one list ordered by rate: q has 10 of 20, а 10 of 40, ы 2 of 40.
    EXPECT_EQ(table.weakestText(studentKey(u"Петрова"_s)), u"q 50 %, а 25 %, ы 5 %"_s);
    EXPECT_EQ(table.weakestText(studentKey(u"Сидоров"_s)), QString());
    // 30 + 10 from Иванов and 40 from Петрова.
    EXPECT_EQ(table.wholeClass.ru.value(u"ы"_s).seen, 80);
    EXPECT_EQ(table.wholeClass.en.value(u"q"_s).seen, 20);
}

TEST(KeyTable, TheClasssHardestKeysNameWhoHasThem) {
    const KeyTable table = buildKeyTable(smallClass(), {});
    ASSERT_GE(table.hardest.size(), 3u);
    EXPECT_EQ(table.hardest[0].key, u"q"_s); // 10 of 20
    EXPECT_EQ(table.hardest[0].layout, u"en"_s);
    EXPECT_EQ(table.hardest[0].who, QStringList{u"Петрова 50 %"_s});
    EXPECT_EQ(table.hardest[1].key, u"ы"_s);                        // 18 of 80 in the class
    EXPECT_EQ(table.hardest[1].who, QStringList{u"иванов 40 %"_s}); // the latest spelling; Петрова has 5 %
    // 5 of 25 is 20 %, between ы with 22.5 % and а with 12 of 80, 15 %.
    EXPECT_EQ(table.hardest[2].key, u"ф"_s);
    EXPECT_EQ(table.hardest[3].key, u"а"_s);
    // Иванов also typed а, but his 5 % is too low for him to be named.
    EXPECT_EQ(table.hardest[3].who, QStringList{u"Петрова 25 %"_s});
    EXPECT_LE(table.hardest.size(), 10u);
    // Starts at 1 to compare neighbours: the rate may stay equal or fall down the list, but not
    // rise.
    for (std::size_t i = 1; i < table.hardest.size(); ++i)
        EXPECT_GE(*table.hardest[i - 1].totals.rate(), *table.hardest[i].totals.rate());
}

TEST(KeyTable, ThePeriodAndTheLevelChooseTheSessions) {
    // Both ends of the period are included, so one day given twice selects that day. Tuesday's 10
    // presses of ы and all of ф drop out.
    const KeyTable monday = buildKeyTable(smallClass(), {kMonday, kMonday});
    EXPECT_EQ(monday.students.value(studentKey(u"Иванов"_s)).ru.value(u"ы"_s).seen, 30);
    EXPECT_FALSE(monday.students.value(studentKey(u"Иванов"_s)).ru.contains(u"ф"_s));
    // The third argument is a level index. Index 0 leaves only Иванов's Ру1 session with its 10
    // presses, and nothing for Петрова.
    const KeyTable ru1 = buildKeyTable(smallClass(), {}, 0);
    EXPECT_EQ(ru1.students.value(studentKey(u"Иванов"_s)).ru.value(u"ы"_s).seen, 10);
    EXPECT_TRUE(ru1.students.value(studentKey(u"Петрова"_s)).ru.isEmpty());
    // The screen's own name of a level is taken too.
    EXPECT_EQ(keyLevelIndex(u"Рус2"_s), 1);
    // Russian and English levels share one run of indexes; an unknown name gives -1.
    EXPECT_EQ(keyLevelIndex(u"Ан3"_s), 6);
    EXPECT_EQ(keyLevelIndex(u"Ру9"_s), -1);
}

TEST(KeyRecordSet, TheSameSessionFromTwoFilesCountsOnce) {
    KeyRecordSet set;
    set.add(smallClass());
    set.add(smallClass());
    // The second batch adds nothing, yet Петрова's two sessions both stay, though date, surname,
    // computer and account agree. Comparing those four fields alone would lose one of them.
    EXPECT_EQ(set.records.size(), smallClass().size());
    EXPECT_TRUE(std::is_sorted(set.records.begin(), set.records.end(),
                               [](const auto& a, const auto& b) { return a.date < b.date; }));
}

TEST(KeyFiles, FoundInFoldersAndBesideALogGiven) {
    QTemporaryDir dir;
    const auto path = [&](const QString& name) { return dir.filePath(name); };
    ASSERT_TRUE(writeBytes(path(u"7б/pc-01/Трен-клавиши.jsonl"_s), "{}\n"));
    ASSERT_TRUE(writeBytes(path(u"7б/pc-01/Трен.txt"_s), "x"));
    ASSERT_TRUE(writeBytes(path(u"7б/pc-02-ivan-клавиши.jsonl"_s), "{}\n"));
    ASSERT_TRUE(writeBytes(path(u"7б/notes.jsonl"_s), "{}\n"));
    // Two of the three .jsonl files match: the ending of the name decides, with or without a
    // prefix of computer and account, and notes.jsonl is left out.
    const QStringList inFolder = findKeyFiles({path(u"7б"_s)});
    EXPECT_EQ(inFolder.size(), 2);
    // Results are canonical paths, so the expected path is resolved too; the temporary folder may
    // itself lie behind a link.
    EXPECT_TRUE(inFolder.contains(QFileInfo(path(u"7б/pc-02-ivan-клавиши.jsonl"_s)).canonicalFilePath()));
    // Given a log, the search takes the key file named after it in the same folder and does not go
    // on to pc-02's file one level up.
    const QStringList beside = findKeyFiles({path(u"7б/pc-01/Трен.txt"_s)});
    EXPECT_EQ(beside, QStringList{QFileInfo(path(u"7б/pc-01/Трен-клавиши.jsonl"_s)).canonicalFilePath()});
}

} // namespace
