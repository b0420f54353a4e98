// The key record's line: what the trainer writes reads back the same, the
// agreed example line reads as it says, and a line the reader cannot trust is
// counted and skipped while the rest of the file is still read.

#include "keys/KeyRecord.h"

#include <gtest/gtest.h>

using namespace fingrel::keys;
using namespace Qt::StringLiterals;

namespace {

// The line both sides agreed on, as the trainer writes it.
const QByteArray kAgreedLine =
    R"({"v":1,"date":"2026-12-21T14:02:31","surname":"Иванов","computer":"pc-01","account":"ivan",)"
    R"("levels":[{"level":"Рус2","layout":"ru","keys":[{"key":"а","seen":34,"first":30,)"
    R"("typed":{"о":3,"ф":1},"ms":[412,380,655]},{"key":" ","seen":5,"first":5,"typed":{},"ms":[]}],)"
    R"("extra":{"ы":2}}]})"
    "\n";

// Serves both as input and as the expected value, so it carries the edge cases too: a space as a
// key, empty typed and ms lists, and a level with extra characters.
KeyRecord sample() {
    KeyRecord r;
    // The line's date has no zone and is read as UTC, so the result does not depend on the
    // machine's time zone.
    r.date = QDateTime(QDate(2026, 12, 21), QTime(14, 2, 31), Qt::UTC);
    r.surname = u"Иванов"_s;
    r.computer = u"pc-01"_s;
    r.account = u"ivan"_s;
    LevelKeys ru;
    ru.level = u"Ру2"_s;
    ru.layout = u"ru"_s;
    ru.keys.push_back({u"а"_s, 34, 30, {{u"о"_s, 3}, {u"ф"_s, 1}}, {412, 380, 655}});
    ru.keys.push_back({u" "_s, 5, 5, {}, {}});
    LevelKeys words;
    words.level = u"Ан3"_s;
    words.layout = u"en"_s;
    // An empty string among the typed characters is accepted, unlike an empty key or an empty
    // extra character, which the reader refuses below.
    words.keys.push_back({u"q"_s, 4, 2, {{QString(), 1}, {u"w"_s, 1}}, {}});
    words.extra = {{u"x"_s, 2}};
    r.levels = {ru, words};
    return r;
}

TEST(KeyRecord, WhatTheTrainerWritesReadsBackTheSame) {
    const QByteArray line = keyRecordLine(sample());
    EXPECT_TRUE(line.endsWith('\n'));
    EXPECT_EQ(line.count('\n'), 1); // one session, one line
    // Two copies check that each line ends its own record and that consumed counts the bytes up to
    // the end of the last line.
    const KeyReadResult read = readKeyRecords(line + line);
    EXPECT_EQ(read.badLines, 0);
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[0], sample());
    EXPECT_EQ(read.consumed, 2 * line.size());
}

TEST(KeyRecord, TheAgreedLineReadsAsItSays) {
    const KeyReadResult read = readKeyRecords(kAgreedLine);
    ASSERT_EQ(read.records.size(), 1u);
    const KeyRecord& r = read.records[0];
    EXPECT_EQ(r.date, QDateTime(QDate(2026, 12, 21), QTime(14, 2, 31), Qt::UTC));
    EXPECT_EQ(r.surname, u"Иванов"_s);
    EXPECT_EQ(r.computer, u"pc-01"_s);
    EXPECT_EQ(r.account, u"ivan"_s);
    ASSERT_EQ(r.levels.size(), 1u);
    // The level's name is kept as written: Рус2 here and Ру2 in sample() are both accepted.
    EXPECT_EQ(r.levels[0].level, u"Рус2"_s);
    EXPECT_EQ(r.levels[0].layout, u"ru"_s);
    ASSERT_EQ(r.levels[0].keys.size(), 2u);
    const KeyStats& a = r.levels[0].keys[0];
    EXPECT_EQ(a.key, u"а"_s);
    // Both ways of counting agree here: 34 seen less 30 first, and 3 + 1 typed instead.
    EXPECT_EQ(a.wrong(), 4);
    EXPECT_EQ(a.typed.value(u"о"_s), 3);
    EXPECT_EQ(a.ms, (std::vector<int>{412, 380, 655}));
    EXPECT_EQ(r.levels[0].keys[1].key, u" "_s);
    EXPECT_EQ(r.levels[0].extra.value(u"ы"_s), 2);
}

TEST(KeyRecord, ALineThatCannotBeTrustedIsCountedAndSkipped) {
    // One bad value refuses the whole line, not just its key or level. Counts have to be whole
    // numbers from 0 up that fit an int: 1.5, -1 and 1e12 are all refused.
    const std::pair<const char*, QByteArray> cases[] = {
        {"not JSON", "junk"},
        {"an array", "[1,2]"},
        {"another version", R"({"v":2,"date":"2026-12-21T14:02:31","surname":"A","levels":[]})"},
        {"no version", R"({"date":"2026-12-21T14:02:31","surname":"A","levels":[]})"},
        {"a date with a zone", R"({"v":1,"date":"2026-12-21T14:02:31Z","surname":"A","levels":[]})"},
        {"no such day", R"({"v":1,"date":"2026-02-30T14:02:31","surname":"A","levels":[]})"},
        {"a number for a surname", R"({"v":1,"date":"2026-12-21T14:02:31","surname":7,"levels":[]})"},
        {"levels not a list", R"({"v":1,"date":"2026-12-21T14:02:31","surname":"A","levels":{}})"},
        {"an unknown layout",
         R"({"v":1,"date":"2026-12-21T14:02:31","surname":"A","levels":[{"level":"Ру1","layout":"de","keys":[]}]})"},
        {"two characters for a key",
         R"({"v":1,"date":"2026-12-21T14:02:31","surname":"A","levels":[{"level":"Ру1","layout":"ru","keys":[{"key":"аб","seen":1,"first":1,"typed":{},"ms":[]}]}]})"},
        {"an empty key",
         R"({"v":1,"date":"2026-12-21T14:02:31","surname":"A","levels":[{"level":"Ру1","layout":"ru","keys":[{"key":"","seen":1,"first":1,"typed":{},"ms":[]}]}]})"},
        {"first above seen",
         R"({"v":1,"date":"2026-12-21T14:02:31","surname":"A","levels":[{"level":"Ру1","layout":"ru","keys":[{"key":"а","seen":1,"first":2,"typed":{},"ms":[]}]}]})"},
        {"a negative count",
         R"({"v":1,"date":"2026-12-21T14:02:31","surname":"A","levels":[{"level":"Ру1","layout":"ru","keys":[{"key":"а","seen":-1,"first":0,"typed":{},"ms":[]}]}]})"},
        {"a fraction",
         R"({"v":1,"date":"2026-12-21T14:02:31","surname":"A","levels":[{"level":"Ру1","layout":"ru","keys":[{"key":"а","seen":1.5,"first":0,"typed":{},"ms":[]}]}]})"},
        {"a count as text",
         R"({"v":1,"date":"2026-12-21T14:02:31","surname":"A","levels":[{"level":"Ру1","layout":"ru","keys":[{"key":"а","seen":"3","first":0,"typed":{},"ms":[]}]}]})"},
        {"a negative typed count",
         R"({"v":1,"date":"2026-12-21T14:02:31","surname":"A","levels":[{"level":"Ру1","layout":"ru","keys":[{"key":"а","seen":1,"first":0,"typed":{"о":-1},"ms":[]}]}]})"},
        {"two characters typed instead",
         R"({"v":1,"date":"2026-12-21T14:02:31","surname":"A","levels":[{"level":"Ру1","layout":"ru","keys":[{"key":"а","seen":1,"first":0,"typed":{"оо":1},"ms":[]}]}]})"},
        {"a negative time",
         R"({"v":1,"date":"2026-12-21T14:02:31","surname":"A","levels":[{"level":"Ру1","layout":"ru","keys":[{"key":"а","seen":1,"first":1,"typed":{},"ms":[-5]}]}]})"},
        {"an empty extra character",
         R"({"v":1,"date":"2026-12-21T14:02:31","surname":"A","levels":[{"level":"Ру3","layout":"ru","keys":[],"extra":{"":1}}]})"},
        {"a count beyond any int",
         R"({"v":1,"date":"2026-12-21T14:02:31","surname":"A","levels":[{"level":"Ру1","layout":"ru","keys":[{"key":"а","seen":1e12,"first":0,"typed":{},"ms":[]}]}]})"},
    };
    for (const auto& [name, line] : cases) {
        // Between two good lines: both of them are still read.
        const KeyReadResult read = readKeyRecords(kAgreedLine + line + "\n" + kAgreedLine);
        // Exactly one bad line: the damage is not counted twice and does not spill into the good
        // line after it.
        EXPECT_EQ(read.badLines, 1) << name;
        EXPECT_EQ(read.records.size(), 2u) << name;
    }
}

TEST(KeyRecord, TooManyTimesAreNotWrittenAndNotTrusted) {
    KeyRecord r = sample();
    // The writer drops the times above the limit instead of refusing the record: five too many go
    // in, and exactly kMaxTimesPerKey come back.
    r.levels[0].keys[0].ms.assign(kMaxTimesPerKey + 5, 300);
    const KeyReadResult read = readKeyRecords(keyRecordLine(r));
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].levels[0].keys[0].ms.size(), std::size_t(kMaxTimesPerKey));

    QByteArray many = "[";
    // The bound is inclusive, so the list has one time more than the limit. It is built by hand
    // because keyRecordLine would cut it.
    for (int i = 0; i <= kMaxTimesPerKey; ++i)
        many += (i ? "," : "") + QByteArray::number(300);
    many += "]";
    // Here first equals seen, so the rule that first may not exceed seen is kept.
    const QByteArray line = R"({"v":1,"date":"2026-12-21T14:02:31","surname":"A","levels":[{"level":"Ру1",)"
                            R"("layout":"ru","keys":[{"key":"а","seen":1001,"first":1001,"typed":{},"ms":)" +
                            many + "}]}]}\n";
    EXPECT_EQ(readKeyRecords(line).badLines, 1);
}

TEST(KeyRecord, APartialLastLineWaitsUntilItIsWhole) {
    // Forty bytes end well before the newline. Without a newline the piece is neither a record nor
    // a bad line, as the rest of it may still come.
    const QByteArray half = kAgreedLine.left(40);
    KeyReadResult read = readKeyRecords(kAgreedLine + half);
    EXPECT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.badLines, 0);
    // consumed stops after the last newline, which lets the caller start again at the beginning of
    // the unfinished line.
    EXPECT_EQ(read.consumed, kAgreedLine.size());
    // The rest arrives: reading on from where the last read stopped.
    const QByteArray file = kAgreedLine + kAgreedLine;
    // The view copies nothing and needs file to stay alive. Skipping the consumed bytes leaves
    // just the second line, so the first is not read twice.
    read = readKeyRecords(QByteArrayView(file).sliced(read.consumed));
    EXPECT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.badLines, 0);
}

TEST(KeyRecord, ABomCarriageReturnsAndEmptyLinesAreHarmless) {
    QByteArray crlf = kAgreedLine;
    // The line has a single newline, its last byte, so this changes only the ending to CR LF.
    crlf.replace("\n", "\r\n");
    // The three bytes in front are the UTF-8 byte order mark. Between the two records stand an
    // empty line ending in CR LF and one ending in LF; neither counts as bad.
    const KeyReadResult read = readKeyRecords("\xEF\xBB\xBF" + crlf + "\r\n\n" + crlf);
    EXPECT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.badLines, 0);
}

} // namespace
