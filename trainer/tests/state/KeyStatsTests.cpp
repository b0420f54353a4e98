// The key statistics of a run: what the drill screens feed in and what comes out.

#include "core/Cp1251.h"
#include "core/KeyStats.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace fingrel;
using namespace Qt::StringLiterals;

namespace {

using K = AlignStep::Kind;

std::uint8_t cp(char16_t c) {
    return toCp1251(QChar(c)).value_or(0);
}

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
    EXPECT_EQ(zh.totalMs, 600);
    EXPECT_EQ(zh.slowestMs, 400);
    EXPECT_EQ(zh.ms, (std::vector<std::int32_t>{400, 200}));
    const CharTally& ya = run.chars.at(cp(u'я'));
    EXPECT_EQ(ya.shown, 1u);
    EXPECT_EQ(ya.firstTryRight, 0u);
    EXPECT_EQ(ya.wrong, 2u);
    EXPECT_EQ(ya.typedInstead, (std::map<std::uint8_t, std::uint32_t>{{cp(u'ч'), 1}, {0, 1}}));
    EXPECT_EQ(ya.totalMs, 1000);
    EXPECT_EQ(run.chars.count(cp(u'а')), 0u);
}

TEST(KeyStats, AlignsEachFinishedAnswerOnTheTextLevels) {
    KeyStats stats;
    stats.targetShown(LevelId::Ru3, u"май"_s, 0);
    for (char16_t c : {u'м', u'о', u'й', u'й'})
        stats.characterTyped(LevelId::Ru3, cp(c));
    stats.answerDone(LevelId::Ru3);
    stats.targetShown(LevelId::Ru3, u"дом"_s, 0);
    stats.characterTyped(LevelId::Ru3, cp(u'д'));
    stats.endRun(); // an answer left unfinished counts nothing

    ASSERT_EQ(stats.runs().size(), 1u);
    const KeyRun& run = stats.runs()[0];
    EXPECT_EQ(run.chars.at(cp(u'м')).firstTryRight, 1u);
    EXPECT_EQ(run.chars.at(cp(u'а')).wrong, 1u);
    EXPECT_EQ(run.chars.at(cp(u'а')).typedInstead, (std::map<std::uint8_t, std::uint32_t>{{cp(u'о'), 1}}));
    EXPECT_EQ(run.chars.at(cp(u'й')).shown, 1u);
    EXPECT_EQ(run.extra, (std::map<std::uint8_t, std::uint32_t>{{cp(u'й'), 1}}));
    EXPECT_EQ(run.chars.count(cp(u'д')), 0u);
}

TEST(KeyStats, EachStopEndsTheRunAndEachLevelHasItsOwn) {
    KeyStats stats;
    stats.targetShown(LevelId::Ru2, u"ж"_s, 0);
    stats.targetShown(LevelId::En2, u"a"_s, 0); // another screen: another run
    stats.endRun();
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
    stats.setRecording(false);
    stats.targetShown(LevelId::Ru2, u"ж"_s, 0);
    stats.characterJudged(LevelId::Ru2, cp(u'ф'), false, 5);
    stats.characterJudged(LevelId::Ru2, cp(u'ж'), true, 10);
    stats.targetShown(LevelId::Ru4, u"май"_s, 20);
    stats.characterTyped(LevelId::Ru4, cp(u'м'));
    stats.answerDone(LevelId::Ru4);
    stats.endRun();
    EXPECT_TRUE(stats.runs().empty());
}

TEST(KeyStats, ASymbolLeftOnTheScreenAtTheEndIsNotSeen) {
    // The run ends (time-up, the result button) with a symbol on the screen.
    struct Case {
        const char* what;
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
        stats.endRun();
        ASSERT_EQ(stats.runs().size(), 1u);
        const KeyRun& run = stats.runs()[0];
        EXPECT_EQ(run.chars.at(cp(u'ж')).shown, 1u);
        EXPECT_EQ(run.chars.at(cp(u'ж')).firstTryRight, 1u);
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
    const std::size_t keys = kMaxKeptKeyTimes + 500;
    for (std::size_t i = 0; i < keys; ++i) {
        if (i % 100 == 0)
            stats.endRun(); // a new run every hundred keys
        stats.targetShown(LevelId::En2, u"a"_s, 0);
        stats.characterJudged(LevelId::En2, 'a', true, 5);
    }
    std::size_t kept = 0, timed = 0;
    for (const KeyRun& run : stats.runs()) {
        kept += run.chars.at('a').ms.size();
        timed += run.chars.at('a').timed;
    }
    EXPECT_EQ(kept, kMaxKeptKeyTimes);
    EXPECT_EQ(timed, keys);
}
