// The key statistics of a run: what the drill screens feed in and what comes out.

#include "core/Cp1251.h"
#include "core/KeyStats.h"
#include "tests/support/QtPrinters.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace fingrel;
using namespace Qt::StringLiterals;

namespace {

using K = AlignStep::Kind;

// Checks how typed input is matched to the characters asked for, first by alignAnswer alone and
// then through KeyStats. A target opens or continues a run; on the character levels
// characterJudged then reports single keys with their times, while on the text levels
// answerChanged reports the whole box after each change and answerDone settles the answer. Tallies
// are kept per run under the CP1251 byte of the target, and endRun closes the run and drops what
// was left unanswered. The helper here gives that byte, or 0 for a character without one, which is
// also the value the tests pass for a dropped key.
std::uint8_t cp(char16_t c) {
    return toCp1251(QChar(c)).value_or(0);
}

// Writes the steps as one string, so that a case can be given as text and a failure shows the
// whole alignment at once.
QString describe(const std::vector<AlignStep>& steps) {
    QString out;
    for (const AlignStep& s : steps) {
        switch (s.kind) {
        case K::Match:
            out += s.target;
            break;
        case K::Substitution:
            out += u'[' + QString(s.target) + u'>' + s.typed + u']';
            break;
        case K::Missed:
            out += u'-' + QString(s.target);
            break;
        case K::Extra:
            out += u'+' + QString(s.typed);
            break;
        }
    }
    return out;
}

} // namespace

TEST(AlignAnswer, FindsSubstitutionsMissedAndExtraCharacters) {
    struct Case {
        QString target;
        QString typed;
        QString steps; // x: match, [x>y]: y typed for x, -x: x missed, +y: y extra
    };
    // Where several alignments cost the same, the expected text fixes which one is taken: in
    // "маай" the first а matches and the second is extra, and of two spaces the first matches.
    // Case counts, so P for p is a substitution, and so does ё against е.
    const Case cases[] = {
        {u"май"_s, u"май"_s, u"май"_s},
        {u"май"_s, u"май"_s.replace(u'а', u'о'), u"м[а>о]й"_s},
        {u"май"_s, u"мй"_s, u"м-ай"_s},
        {u"май"_s, u"маай"_s, u"ма+ай"_s},
        {u"май"_s, u"мойй"_s, u"м[а>о]й+й"_s},
        {u"май"_s, QString(), u"-м-а-й"_s},
        {QString(), u"ab"_s, u"+a+b"_s},
        {u"press"_s, u"Press"_s, u"[p>P]ress"_s},
        {u"идёт бойко"_s, u"идет  бойко"_s, u"ид[ё>е]т + бойко"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(alignAnswer(c.target, c.typed)), c.steps) << c.target.toStdString();
}

TEST(KeyStats, CountsTargetsFirstTriesWrongKeysAndTimesOnTheCharacterLevels) {
    KeyStats stats;
    // With no target on the screen there is nothing to hold the key against. The last check of
    // this test makes sure that it left no entry behind.
    stats.characterJudged(LevelId::Ru2, cp(u'а'), false, 0); // nothing shown yet: not counted
    stats.targetShown(LevelId::Ru2, u"ж"_s, 1000);
    stats.characterJudged(LevelId::Ru2, cp(u'ж'), true, 1400);
    stats.targetShown(LevelId::Ru2, u"я"_s, 1400);
    stats.characterJudged(LevelId::Ru2, cp(u'ч'), false, 1500);
    stats.characterJudged(LevelId::Ru2, 0, false, 1600); // a dropped key
    stats.characterJudged(LevelId::Ru2, cp(u'я'), true, 2400);
    stats.targetShown(LevelId::Ru2, u"ж"_s, 2400);
    stats.characterJudged(LevelId::Ru2, cp(u'ж'), true, 2600);

    ASSERT_EQ(stats.runs().size(), 1u);
    const KeyRun& run = stats.runs()[0];
    EXPECT_EQ(run.level, LevelId::Ru2);
    const CharTally& zh = run.chars.at(cp(u'ж'));
    EXPECT_EQ(zh.shown, 2u);
    EXPECT_EQ(zh.firstTryRight, 2u);
    EXPECT_EQ(zh.wrong, 0u);
    EXPECT_EQ(zh.timed, 2u);
    // The two answers took 1400 - 1000 = 400 and 2600 - 2400 = 200 ms, so the sum is 600 and the
    // slowest 400. The single times stay in the order of the answers.
    EXPECT_EQ(zh.totalMs, 600);
    EXPECT_EQ(zh.slowestMs, 400);
    EXPECT_EQ(zh.ms, (std::vector<std::int32_t>{400, 200}));
    const CharTally& ya = run.chars.at(cp(u'я'));
    EXPECT_EQ(ya.shown, 1u);
    EXPECT_EQ(ya.firstTryRight, 0u);
    // The dropped key counts as a wrong try as well, and typedInstead keeps it under 0 beside the
    // ч.
    EXPECT_EQ(ya.wrong, 2u);
    EXPECT_EQ(ya.typedInstead, (std::map<std::uint8_t, std::uint32_t>{{cp(u'ч'), 1}, {0, 1}}));
    // The clock runs from the showing of я at 1400 to the right key at 2400. The wrong keys
    // between do not restart it.
    EXPECT_EQ(ya.totalMs, 1000);
    EXPECT_EQ(run.chars.count(cp(u'а')), 0u);
}

// The answer box of a text screen as it changes, one state after another, up
// to the one that matched the target.
void typeAnswer(KeyStats& stats, LevelId level, const QStringList& boxes) {
    // The typed characters are found from the change between one box and the next, so the states
    // must come in order and none may be left out. answerDone is given no text, so the last box
    // has to be the finished answer.
    for (const QString& box : boxes)
        stats.answerChanged(level, box);
    stats.answerDone(level);
}

TEST(KeyStats, JudgesEveryCharacterThatWentIntoTheBoxOnTheTextLevels) {
    // What one target character must have collected by the end of the answer. A character counts
    // as shown once however often it was retyped.
    struct Tally {
        char16_t target;
        std::uint32_t shown, firstTryRight, wrong;
        std::map<std::uint8_t, std::uint32_t> typedInstead;
    };
    struct Case {
        const char* what;
        QString target;
        QStringList boxes;
        std::vector<Tally> tallies;
        std::map<std::uint8_t, std::uint32_t> extra;
    };
    // A first try is settled by the first character typed at a place. Taking back a right а to
    // mend the letter after it costs а nothing, while а typed after a wrong о stays at zero first
    // tries. In "моо" for "ма" the first о is wrong for а and the second, past the end, is extra.
    // A leading space is extra too and does not shift the letters after it.
    const Case cases[] = {
        {"typed right",
         u"май"_s,
         {u"м"_s, u"ма"_s, u"май"_s},
         {{u'м', 1, 1, 0, {}}, {u'а', 1, 1, 0, {}}, {u'й', 1, 1, 0, {}}},
         {}},
        {"a wrong letter taken back with Backspace",
         u"май"_s,
         {u"м"_s, u"мо"_s, u"м"_s, u"ма"_s, u"май"_s},
         {{u'м', 1, 1, 0, {}}, {u'а', 1, 0, 1, {{cp(u'о'), 1}}}, {u'й', 1, 1, 0, {}}},
         {}},
        {"two wrong tries at one place",
         u"май"_s,
         {u"м"_s, u"мо"_s, u"м"_s, u"мя"_s, u"м"_s, u"ма"_s, u"май"_s},
         {{u'м', 1, 1, 0, {}}, {u'а', 1, 0, 2, {{cp(u'о'), 1}, {cp(u'я'), 1}}}, {u'й', 1, 1, 0, {}}},
         {}},
        {"a right letter taken back to mend the wrong one after it",
         u"май"_s,
         {u"м"_s, u"ма"_s, u"маи"_s, u"ма"_s, u"м"_s, u"ма"_s, u"май"_s},
         {{u'м', 1, 1, 0, {}}, {u'а', 1, 1, 0, {}}, {u'й', 1, 0, 1, {{cp(u'и'), 1}}}},
         {}},
        {"typed past the end and taken back",
         u"ма"_s,
         {u"м"_s, u"мо"_s, u"моо"_s, u"мо"_s, u"м"_s, u"ма"_s},
         {{u'м', 1, 1, 0, {}}, {u'а', 1, 0, 1, {{cp(u'о'), 1}}}},
         {{cp(u'о'), 1}}},
        {"the leading space the box allows",
         u"ма"_s,
         {u" "_s, u" м"_s, u" ма"_s},
         {{u'м', 1, 1, 0, {}}, {u'а', 1, 1, 0, {}}},
         {{cp(u' '), 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyStats stats;
        stats.targetShown(LevelId::Ru3, c.target, 0);
        typeAnswer(stats, LevelId::Ru3, c.boxes);
        ASSERT_EQ(stats.runs().size(), 1u);
        const KeyRun& run = stats.runs()[0];
        for (const Tally& t : c.tallies) {
            SCOPED_TRACE(QString(t.target).toStdString());
            // Stops here if the character has no entry, since at() below would throw instead of
            // reporting a failed check.
            ASSERT_EQ(run.chars.count(cp(t.target)), 1u);
            const CharTally& got = run.chars.at(cp(t.target));
            EXPECT_EQ(got.shown, t.shown);
            EXPECT_EQ(got.firstTryRight, t.firstTryRight);
            EXPECT_EQ(got.wrong, t.wrong);
            EXPECT_EQ(got.typedInstead, t.typedInstead);
            EXPECT_EQ(got.timed, 0u); // no times on the text levels
        }
        // The whole map is compared, so an unexpected extra fails the case, whereas a tally for a
        // character not listed would go unnoticed.
        EXPECT_EQ(run.extra, c.extra);
    }
}

TEST(KeyStats, AnAnswerLeftUnfinishedCountsNothingAndTheNextTargetStartsAfresh) {
    KeyStats stats;
    stats.targetShown(LevelId::Ru3, u"дом"_s, 0);
    // The п stands where о was asked for. The next word has an о as well, so a wrong try carried
    // over from this answer would show up in the checks of о below.
    stats.answerChanged(LevelId::Ru3, u"дп"_s);
    stats.targetShown(LevelId::Ru3, u"кот"_s, 0); // the answer box was cleared for a new word
    typeAnswer(stats, LevelId::Ru3, {QString(), u"к"_s, u"ко"_s, u"кот"_s});
    stats.targetShown(LevelId::Ru3, u"сад"_s, 0);
    // Here endRun cuts the answer off, not a new target. Even the с that was typed right is not
    // counted, because answerDone never came.
    stats.answerChanged(LevelId::Ru3, u"сы"_s);
    stats.endRun();
    ASSERT_EQ(stats.runs().size(), 1u);
    const KeyRun& run = stats.runs()[0];
    EXPECT_EQ(run.chars.count(cp(u'д')), 0u);
    EXPECT_EQ(run.chars.count(cp(u'с')), 0u);
    EXPECT_EQ(run.chars.at(cp(u'о')).firstTryRight, 1u);
    EXPECT_EQ(run.chars.at(cp(u'о')).wrong, 0u);
    EXPECT_TRUE(run.extra.empty());
}

TEST(KeyStats, EachStopEndsTheRunAndEachLevelHasItsOwn) {
    KeyStats stats;
    stats.targetShown(LevelId::Ru2, u"ж"_s, 0);
    // A change of level is enough to start another run, without an endRun between.
    stats.targetShown(LevelId::En2, u"a"_s, 0); // another screen: another run
    stats.endRun();
    // Latin letters have the same byte in CP1251 as in ASCII, so 'a' needs no conversion. The key
    // comes after the stop, so the a of the ended run must stay without a time.
    stats.characterJudged(LevelId::En2, 'a', true, 10); // after the stop: no target of this run
    stats.targetShown(LevelId::En2, u"b"_s, 20);
    ASSERT_EQ(stats.runs().size(), 3u);
    EXPECT_EQ(stats.runs()[0].level, LevelId::Ru2);
    EXPECT_EQ(stats.runs()[1].level, LevelId::En2);
    EXPECT_EQ(stats.runs()[1].chars.at('a').timed, 0u);
    EXPECT_EQ(stats.runs()[2].chars.at('b').shown, 1u);
}

TEST(KeyStats, WithRecordingOffNothingIsKeptOnAnyLevel) {
    KeyStats stats;
    // Set before the first target, so not even an empty run is opened. One level of each kind is
    // tried because keys and box changes come in through different calls.
    stats.setRecording(false);
    stats.targetShown(LevelId::Ru2, u"ж"_s, 0);
    stats.characterJudged(LevelId::Ru2, cp(u'ф'), false, 5);
    stats.characterJudged(LevelId::Ru2, cp(u'ж'), true, 10);
    stats.targetShown(LevelId::Ru4, u"май"_s, 20);
    typeAnswer(stats, LevelId::Ru4, {u"м"_s, u"мо"_s, u"м"_s, u"ма"_s, u"май"_s});
    stats.endRun();
    EXPECT_TRUE(stats.runs().empty());
}

TEST(KeyStats, ASymbolLeftOnTheScreenAtTheEndIsNotSeen) {
    // The run ends (time-up, the result button) with a symbol on the screen.
    struct Case {
        const char* what;
        // The number of keys decides whether the symbol counts: none means that nobody tried it,
        // and one wrong key is enough to keep it as seen. The 0 in the last case is a dropped key
        // and counts as a try.
        std::vector<std::uint8_t> wrongKeys; // pressed for the last symbol before the end
        std::uint32_t seen, wrong;
    };
    const Case cases[] = {
        {"no key for it", {}, 0, 0},
        {"a wrong key for it", {cp(u'ф')}, 1, 1},
        {"two wrong keys for it", {cp(u'ф'), 0}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyStats stats;
        stats.targetShown(LevelId::Ru2, u"ж"_s, 0);
        stats.characterJudged(LevelId::Ru2, cp(u'ж'), true, 100);
        stats.targetShown(LevelId::Ru2, u"ы"_s, 100);
        for (std::uint8_t key : c.wrongKeys)
            stats.characterJudged(LevelId::Ru2, key, false, 150);
        // The session ends here, in the middle of the drill: its record sees
        // the run as if it had ended, and the run itself goes on.
        const std::vector<KeyRun> ended = stats.endedRuns();
        // endedRuns gives a copy with the ending applied. In the first case ы is shown 0 times in
        // the copy but still once in the live run, where an answer may yet come.
        ASSERT_EQ(ended.size(), 1u);
        EXPECT_EQ(ended[0].chars.at(cp(u'ы')).shown, c.seen);
        EXPECT_EQ(stats.runs()[0].chars.at(cp(u'ы')).shown, 1u);
        stats.endRun();
        ASSERT_EQ(stats.runs().size(), 1u);
        const KeyRun& run = stats.runs()[0];
        EXPECT_EQ(run.chars.at(cp(u'ж')).shown, 1u);
        EXPECT_EQ(run.chars.at(cp(u'ж')).firstTryRight, 1u);
        // The entry of ы stays in the map even when its count went back to 0, so at() finds it in
        // all three cases.
        const CharTally& last = run.chars.at(cp(u'ы'));
        EXPECT_EQ(last.shown, c.seen);
        EXPECT_EQ(last.wrong, c.wrong);
        EXPECT_EQ(last.firstTryRight, 0u);
    }
    // A symbol answered right before the end stays seen.
    KeyStats stats;
    stats.targetShown(LevelId::En2, u"a"_s, 0);
    stats.characterJudged(LevelId::En2, 'a', true, 10);
    stats.endRun();
    EXPECT_EQ(stats.runs()[0].chars.at('a').shown, 1u);
    EXPECT_EQ(stats.runs()[0].chars.at('a').firstTryRight, 1u);
}

TEST(KeyStats, ALongDayKeepsItsFirstTimesAndTheSumsOfAll) {
    KeyStats stats;
    // Goes 500 answers past the limit on single times. Those 500 must still be counted as timed,
    // though their times are no longer kept one by one.
    const std::size_t keys = kMaxKeptKeyTimes + 500;
    for (std::size_t i = 0; i < keys; ++i) {
        // This also holds at i = 0, before any target. That call must add no run, or at('a') below
        // would throw on an empty one.
        if (i % 100 == 0)
            stats.endRun(); // a new run every hundred keys
        stats.targetShown(LevelId::En2, u"a"_s, 0);
        stats.characterJudged(LevelId::En2, 'a', true, 5);
    }
    // Summed over the runs, because the limit is shared by them all and does not start anew with
    // each. The last runs may hold no single times at all.
    std::size_t kept = 0, timed = 0;
    for (const KeyRun& run : stats.runs()) {
        kept += run.chars.at('a').ms.size();
        timed += run.chars.at('a').timed;
    }
    EXPECT_EQ(kept, kMaxKeptKeyTimes);
    EXPECT_EQ(timed, keys);
}
