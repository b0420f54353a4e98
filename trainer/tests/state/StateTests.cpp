/*
 * Checks the trainer's basic rules without a window: saturating counters, the empty starting
 * state, the cap on planned minutes, speed per minute, the table of levels and the twip
 * conversion. The tests share no objects, so they can run in any order. Expected results stand as
 * literals, so a changed limit or table entry shows up as a failure, and the table-driven tests
 * trace the row's name to tell which row broke.
 */
#include "core/LevelId.h"
#include "core/TrainerState.h"
#include "core/Twips.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace fingrel;
using namespace Qt::StringLiterals;

TEST(Saturating, IncrementsStopAtTheLimitInsteadOfWrapping) {
    // One below the Int16 limit: the first step reaches 32767 and the second must stay there,
    // where wrapping would give -32768.
    Int16 field = 32766;
    increment(field);
    EXPECT_EQ(field, 32767);
    increment(field);
    EXPECT_EQ(field, 32767);
    increment(field, 1000);
    EXPECT_EQ(field, 32767);

    // The unsigned 8-bit overload or instance has its own limit, 255; a wrapped count would read
    // 0.
    std::uint8_t presses = 254;
    increment(presses);
    increment(presses);
    EXPECT_EQ(presses, 255);
}

TEST(Saturating, ALevelCountedPastTheLimitStaysAtTheLimit) {
    TrainerState state;
    // 40000 steps run 7233 past the limit. Ru1 is read afterwards to show that levels do not share
    // counters.
    for (int i = 0; i < 40000; ++i) {
        increment(state.level(LevelId::Ru2).count);
        increment(state.level(LevelId::Ru2).seconds);
    }
    EXPECT_EQ(state.level(LevelId::Ru2).count, 32767);
    EXPECT_EQ(state.level(LevelId::Ru2).seconds, 32767);
    EXPECT_EQ(state.level(LevelId::Ru1).count, 0);
}

TEST(TrainerState, StartsAllZeroAndEmpty) {
    TrainerState state;
    EXPECT_TRUE(state.surname.isEmpty());
    EXPECT_TRUE(state.targetKeyText.isEmpty());
    for (LevelId id : kAllLevels) {
        const LevelStats& l = state.level(id);
        // One sum covers the six fields; 0 means all are zero as long as none is negative.
        EXPECT_EQ(l.count + l.errors + l.seconds + l.speed + l.plannedMinutes + l.finishedRuns, 0);
    }
    EXPECT_EQ(state.returnsToTitle, 0);
}

struct PlanCase {
    const char* name;
    QString text;
    int plan;
};

TEST(Plan, MinutesTextBecomesACappedPlan) {
    const PlanCase cases[] = {
        {"empty is 0", u""_s, 0},
        {"zero", u"0"_s, 0},
        {"ordinary", u"15"_s, 15},
        {"largest that fits", u"546"_s, 546},
        {"one more is capped", u"547"_s, 546},
        {"far too large is capped", u"99999999999999999999"_s, 546},
        {"leading zeros", u"007"_s, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(planFromMinutesText(c.text), c.plan);
    }
    // The cap is the largest whole number of minutes whose seconds fit an Int16: 546 * 60 = 32760
    // fits, 547 * 60 = 32820 does not.
    EXPECT_LE(kMaxPlannedMinutes * 60, 32767);
    EXPECT_GT((kMaxPlannedMinutes + 1) * 60, 32767);
    EXPECT_EQ(capPlannedMinutes(546 + 3), 546);
    EXPECT_EQ(capPlannedMinutes(-1), 0);
}

TEST(Speed, WholeUnitsPerMinute) {
    EXPECT_EQ(speedPerMinute(45, 90), 30);
    EXPECT_EQ(speedPerMinute(7, 7), 60); // exact, not 59.999...
    EXPECT_EQ(speedPerMinute(10, 0), 0);
    // 60 / 61 is just under 1, and the fraction is dropped rather than rounded up.
    EXPECT_EQ(speedPerMinute(1, 61), 0);
    // 32767 * 60 is far beyond an Int16, so the speed stops at the limit.
    EXPECT_EQ(speedPerMinute(32767, 1), 32767);
}

struct LevelRow {
    LevelId id;
    QString screen, button, label, tag;
    Unit unit;
    int number;
};

TEST(LevelTable, EveryLevelNamesItsScreenButtonAndReport) {
    const LevelRow rows[] = {
        {LevelId::Ru1, u"Рус1"_s, u"Русск1"_s, u"Ру1"_s, u"Ру1"_s, Unit::Characters, 1},
        {LevelId::Ru2, u"Рус2"_s, u"Русск2"_s, u"Ру2"_s, u"Ру2"_s, Unit::Characters, 2},
        {LevelId::Ru3, u"Рус4"_s, u"Русск4"_s, u"Ру3"_s, u"Ру3"_s, Unit::Words, 3},
        {LevelId::Ru4, u"Рус5"_s, u"Русск5"_s, u"Ру4"_s, u"Ру4"_s, Unit::Phrases, 4},
        {LevelId::En1, u"Анг1"_s, u"А1"_s, u"Ан1"_s, u"Ан1"_s, Unit::Characters, 1},
        {LevelId::En2, u"Анг2"_s, u"А2"_s, u"Ан2"_s, u"Ан2"_s, Unit::Characters, 2},
        {LevelId::En3, u"Анг4"_s, u"А4"_s, u"Ан3"_s, u"Ан3"_s, Unit::Words, 3},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.screen.toStdString());
        const LevelInfo& info = levelInfo(r.id);
        EXPECT_EQ(info.id, r.id);
        EXPECT_EQ(info.screenName, r.screen);
        EXPECT_EQ(info.buttonName, r.button);
        EXPECT_EQ(info.resultsLabel, r.label);
        EXPECT_EQ(info.logTag, r.tag);
        EXPECT_EQ(info.unit, r.unit);
        EXPECT_EQ(info.levelNumber, r.number);
        EXPECT_EQ(levelByScreenName(r.screen), r.id);
        EXPECT_EQ(levelByButtonName(r.button), r.id);
    }
    // Screen numbers skip 3 while level numbers do not: Рус4 is level 3. An unknown name gives an
    // empty optional, not a default level.
    EXPECT_EQ(levelByScreenName(u"Рус3"_s), std::nullopt);
}

TEST(Twips, FifteenTwipsToALogicalPixel) {
    EXPECT_EQ(twipsToPixels(15360), 1024);
    // 4147.2 / 15 = 276.48, which becomes 276.
    EXPECT_EQ(twipsToPixels(4147.2), 276);
    EXPECT_EQ(twipsToPixels(-384 * 15), -384);
    EXPECT_EQ(twipsRect(150, 300, 450, 600), QRect(10, 20, 30, 40));
}
