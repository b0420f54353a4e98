/*
 * Checks the rules behind the drill screens: the table row of each level, the result line, the
 * verdicts, the clock and the key counters. Most tests pass a level's row to a core function
 * together with plain numbers, and compare what comes back. The clock and Caps Lock functions also
 * change the counters handed to them, so those tests look at both the outcome and the counters,
 * and repeated calls must share one counter. Boundary values sit on both sides of a limit wherever
 * a threshold decides.
 */
#include "core/DrillLogic.h"
#include "core/DrillTables.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace fingrel;
using namespace Qt::StringLiterals;

namespace {

// The expected lines are written with a decimal comma, so the locale is fixed here and does not
// depend on the machine that runs the tests.
const QLocale kRussian(QLocale::Russian, QLocale::Russia);

// All four arguments have the same type, so only their order keeps them apart: count, errors,
// seconds, speed. The other fields keep their defaults; tests that need a plan set plannedMinutes
// themselves.
LevelStats statsOf(Int16 count, Int16 errors, Int16 seconds, Int16 speed) {
    LevelStats s;
    s.count = count;
    s.errors = errors;
    s.seconds = seconds;
    s.speed = speed;
    return s;
}

} // namespace

// A row that is out of place would quietly give one level the rules of another, so each row must
// name the level it was looked up by.
TEST(DrillTables, EveryRowAgreesWithTheLevelTable) {
    for (LevelId level : kAllLevels) {
        const DrillLevelRow& row = drillRow(level);
        SCOPED_TRACE(levelInfo(level).screenName.toStdString());
        EXPECT_EQ(row.level, level);
        // Levels 1 and 2 type on the off-screen button and count errors.
        const bool levelsOneTwo = levelInfo(level).levelNumber <= 2;
        EXPECT_EQ(row.screen.input == InputControl::Command26, levelsOneTwo);
        EXPECT_EQ(row.clock.countsErrors, levelsOneTwo);
        // Only the text screens have the context-menu key guard.
        EXPECT_EQ(row.keys.guardOnContextMenuKeyUp, !levelsOneTwo);
    }
}

// The name becomes part of the test's name, so it has to be unique within the suite and made of
// ASCII letters and digits only.
struct ResultLineCase {
    const char* name;
    LevelId level;
    StopReason reason;
    LevelStats stats;
    QString expected;
};

class ResultLineTest : public ::testing::TestWithParam<ResultLineCase> {};

TEST_P(ResultLineTest, WritesTheLevelsLine) {
    const ResultLineCase& c = GetParam();
    EXPECT_EQ(resultLine(drillRow(c.level), c.stats, c.reason, kRussian), c.expected);
}

// The wording depends on level and reason. When time is up, the Russian levels 1 and 2 take their
// own prefix and the English levels give seconds; the result button gives minutes everywhere.
// Levels 3 and 4 leave errors out: Ru3 has 7 of them and its line shows none. Its 20 seconds
// become 0,33 minutes.
INSTANTIATE_TEST_SUITE_P(
    Lines, ResultLineTest,
    ::testing::Values(
        ResultLineCase{
            "Ru2ButtonInMinutes", LevelId::Ru2, StopReason::ResultButton, statsOf(45, 3, 90, 30),
            u"Русский, 2 уровень, к-во знаков 45, к-во ошибок 3, время 1,5 мин, скорость 30 зн/мин"_s},
        ResultLineCase{
            "Ru2TimeUpHasItsOwnPrefix", LevelId::Ru2, StopReason::TimeUp, statsOf(70, 0, 120, 35),
            u"Язык рус., уровень 2, к-во знаков 70, к-во ошибок 0, время 2 мин, скорость 35 зн/мин"_s},
        ResultLineCase{
            "En2TimeUpInSeconds", LevelId::En2, StopReason::TimeUp, statsOf(80, 2, 120, 40),
            u"English, 2 уровень, к-во знаков 80, к-во ошибок 2, время 120 сек, скорость 40 зн/мин"_s},
        ResultLineCase{
            "En2ButtonAlwaysInMinutes", LevelId::En2, StopReason::ResultButton, statsOf(80, 2, 120, 40),
            u"English, 2 уровень, к-во знаков 80, к-во ошибок 2, время 2 мин, скорость 40 зн/мин"_s},
        // The screen says what the log and the printout say.
        ResultLineCase{"Ru4ButtonWritesTheCount", LevelId::Ru4, StopReason::ResultButton,
                       statsOf(5, 0, 90, 3),
                       u"Русский, 4 уровень, к-во фраз 5, время 1,5 мин, скорость 3 фр/мин"_s},
        ResultLineCase{"Ru4ButtonWithNothingTyped", LevelId::Ru4, StopReason::ResultButton,
                       statsOf(0, 0, 0, 0),
                       u"Русский, 4 уровень, к-во фраз 0, время 0 мин, скорость 0 фр/мин"_s},
        ResultLineCase{"Ru4TimeUpCountsAsIs", LevelId::Ru4, StopReason::TimeUp, statsOf(5, 0, 90, 3),
                       u"Русский, 4 уровень, к-во фраз 5, время 1,5 мин, скорость 3 фр/мин"_s},
        ResultLineCase{"Ru3NoErrorsTwoDecimals", LevelId::Ru3, StopReason::ResultButton,
                       statsOf(10, 7, 20, 30),
                       u"Русский, 3 уровень, к-во слов 10, время 0,33 мин, скорость 30 сл/мин"_s},
        ResultLineCase{"En3TimeUpInSeconds", LevelId::En3, StopReason::TimeUp, statsOf(9, 0, 60, 9),
                       u"English, 3 уровень, к-во слов 9, время 60 сек, скорость 9 сл/мин"_s},
        ResultLineCase{
            "Ru1TimeUpPrefix", LevelId::Ru1, StopReason::TimeUp, statsOf(12, 1, 60, 12),
            u"Язык рус., уровень 1, к-во знаков 12, к-во ошибок 1, время 1 мин, скорость 12 зн/мин"_s},
        ResultLineCase{
            "En1NothingTypedYet", LevelId::En1, StopReason::ResultButton, statsOf(0, 4, 0, 0),
            u"English, 1 уровень, к-во знаков 0, к-во ошибок 4, время 0 мин, скорость 0 зн/мин"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MinutesText, RoundsToTwoDecimalsInTheShortestForm) {
    struct Case {
        Int16 seconds;
        QString russian;
    };
    // Minutes are seconds / 60 rounded to two decimals, with trailing zeros dropped: 1 second is
    // 0.0167 and gives 0,02, while 606 seconds are exactly 10.1 and give 10,1. The last row is the
    // largest 16-bit value, 546.1167 minutes.
    const Case cases[] = {{0, u"0"_s},      {1, u"0,02"_s}, {30, u"0,5"_s},   {90, u"1,5"_s},
                          {100, u"1,67"_s}, {120, u"2"_s},  {606, u"10,1"_s}, {32767, u"546,12"_s}};
    for (const Case& c : cases)
        EXPECT_EQ(minutesText(c.seconds, kRussian), c.russian) << c.seconds;
}

TEST(MinutesText, UsesTheLocalesDecimalSeparator) {
    EXPECT_EQ(minutesText(90, QLocale(QLocale::English, QLocale::UnitedStates)), u"1.5"_s);
}

struct VerdictCase {
    const char* name;
    LevelId level;
    StopReason reason;
    Int16 seconds;
    Int16 speed;
    // An empty list means that no verdict is given at all.
    std::vector<VerdictStep> expected;
};

class VerdictTest : public ::testing::TestWithParam<VerdictCase> {};

// The fields are text, good, hideOther and cue. The two hiding variants differ from the plain ones
// in hideOther alone.
const VerdictStep kGood{kGoodVerdict, true, false, Cue::Success};
const VerdictStep kPoor{kPoorVerdict, false, false, Cue::Poor};
const VerdictStep kGoodHiding{kGoodVerdict, true, true, Cue::Success};
const VerdictStep kPoorHiding{kPoorVerdict, false, true, Cue::Poor};

TEST_P(VerdictTest, GivesTheBranchesInOrder) {
    const VerdictCase& c = GetParam();
    LevelStats stats = statsOf(100, 0, c.seconds, c.speed);
    const std::vector<VerdictStep> steps = verdictSteps(drillRow(c.level), stats, c.reason);
    // The sizes are asserted first, because the loop indexes the expected list by the length of
    // the actual one.
    ASSERT_EQ(steps.size(), c.expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].text, c.expected[i].text) << i;
        EXPECT_EQ(steps[i].good, c.expected[i].good) << i;
        EXPECT_EQ(steps[i].hideOther, c.expected[i].hideOther) << i;
        EXPECT_EQ(steps[i].cue, c.expected[i].cue) << i;
    }
}

// A run must last more than 20 seconds to be judged. The bar depends on the reason: speed 36 on
// Ru2 is good on the button but poor when time is up. On En3 the good and poor ranges overlap, so
// speed 9 yields both steps, good first, while 7 and 11 yield one each. Turning the overlap into
// an either-or choice would lose a step.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, VerdictTest,
    ::testing::Values(
        VerdictCase{"TwentySecondsGiveNone", LevelId::Ru2, StopReason::ResultButton, 20, 100, {}},
        VerdictCase{"TwentyOneSecondsGiveOne", LevelId::Ru2, StopReason::ResultButton, 21, 100, {kGood}},
        VerdictCase{"Ru2ButtonAbove35", LevelId::Ru2, StopReason::ResultButton, 60, 36, {kGood}},
        VerdictCase{"Ru2ButtonAt35", LevelId::Ru2, StopReason::ResultButton, 60, 35, {kPoor}},
        VerdictCase{"Ru2TimeUpAt36IsPoor", LevelId::Ru2, StopReason::TimeUp, 60, 36, {kPoor}},
        VerdictCase{"Ru2TimeUpAbove40", LevelId::Ru2, StopReason::TimeUp, 60, 41, {kGood}},
        VerdictCase{"Ru4ButtonAbove3", LevelId::Ru4, StopReason::ResultButton, 60, 4, {kGood}},
        VerdictCase{"Ru4TimeUpAt4", LevelId::Ru4, StopReason::TimeUp, 60, 4, {kPoor}},
        VerdictCase{"Ru3At8", LevelId::Ru3, StopReason::TimeUp, 60, 8, {kPoor}},
        VerdictCase{"En3AtSpeed9TimeUpBoth", LevelId::En3, StopReason::TimeUp, 60, 9, {kGood, kPoor}},
        VerdictCase{"En3AtSpeed9ButtonBothHiding",
                    LevelId::En3,
                    StopReason::ResultButton,
                    60,
                    9,
                    {kGoodHiding, kPoorHiding}},
        VerdictCase{"En3AtSpeed7OnlyPoor", LevelId::En3, StopReason::TimeUp, 60, 7, {kPoor}},
        VerdictCase{"En3AtSpeed11OnlyGood", LevelId::En3, StopReason::TimeUp, 60, 11, {kGood}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClockTick, CountsOnlyWhileTypingAndShowsTheSecondsBeforeTheTick) {
    // The speed starts at 0 so that the 30 expected later can only come from the tick: 45
    // characters in 90 seconds, 45 * 60 / 90.
    LevelStats stats = statsOf(45, 3, 89, 0);
    stats.plannedMinutes = 5;
    Int16 ticks = 0;

    // An idle tick still advances the tick counter, which drives the blinking, but leaves the
    // seconds alone.
    TickOutcome idle = clockTick(stats, ticks, false);
    EXPECT_FALSE(idle.counted);
    EXPECT_EQ(stats.seconds, 89);
    EXPECT_TRUE(idle.blinkRed); // tick 1 is odd

    TickOutcome typing = clockTick(stats, ticks, true);
    EXPECT_TRUE(typing.counted);
    EXPECT_FALSE(typing.blinkRed);
    // The outcome holds the 89 seconds from before the tick although the stats already hold 90, so
    // what is displayed runs one second behind what is counted.
    EXPECT_EQ(typing.shownSeconds, 89);
    EXPECT_EQ(typing.shownCount, 45);
    EXPECT_EQ(typing.shownErrors, 3);
    EXPECT_EQ(stats.seconds, 90);
    EXPECT_EQ(stats.speed, 30);
    EXPECT_EQ(ticks, 2);
}

TEST(ClockTick, PlanZeroIsUpOnTheFirstTickWithoutTyping) {
    LevelStats stats;
    Int16 ticks = 0;
    // With 0 seconds against a plan of 0 minutes the limit is already reached, and no typing is
    // needed.
    EXPECT_TRUE(clockTick(stats, ticks, false).timeUp);
}

// Time is up at or past the plan on every level: a plan already behind the
// counted seconds (a run re-entered with a smaller plan) ends at the next tick.
TEST(ClockTick, TimeIsUpAtOrPastThePlan) {
    struct Case {
        const char* name;
        Int16 secondsBefore; // the tick counts one more while typing
        bool typing;
        bool timeUp;
    };
    const Case cases[] = {
        {"below", 118, true, false},      {"reachesThePlan", 119, true, true}, {"past", 150, true, true},
        {"belowIdle", 119, false, false}, {"atThePlanIdle", 120, false, true}, {"pastIdle", 150, false, true},
    };
    // The plan of 2 minutes is 120 seconds and is compared after the tick has counted: 119 while
    // typing becomes 120 and is up, while an idle 119 stays below.
    for (const Case& c : cases) {
        LevelStats stats = statsOf(10, 0, c.secondsBefore, 4);
        stats.plannedMinutes = 2;
        Int16 ticks = 0;
        EXPECT_EQ(clockTick(stats, ticks, c.typing).timeUp, c.timeUp) << c.name;
    }
}

TEST(TimeUp, ComparesTheSecondsWithThePlanInWholeMinutes) {
    EXPECT_TRUE(isTimeUp(120, 2));
    EXPECT_FALSE(isTimeUp(119, 2));
    EXPECT_TRUE(isTimeUp(121, 2));
    EXPECT_TRUE(isTimeUp(0, 0));
    EXPECT_TRUE(isTimeUp(5, 0));
    // The largest plans still compare without overflow.
    EXPECT_TRUE(isTimeUp(32760, 546));
    EXPECT_FALSE(isTimeUp(32759, 546));
    // This plan is 32767 * 60 = 1966020 seconds. Cut to 16 bits it would turn into -60 and time
    // would be up at once, so the product needs a wider type.
    EXPECT_FALSE(isTimeUp(kInt16Max, kInt16Max));
}

TEST(ClockTick, SecondsStopAtTheirLimit) {
    LevelStats stats = statsOf(100, 0, kInt16Max, 0);
    stats.plannedMinutes = 1;
    // The tick counter starts at its limit as well: both counters must hold there, since a wrap to
    // negative would make the elapsed time look below the plan. The tick still reports itself as
    // counted.
    Int16 ticks = kInt16Max;
    const TickOutcome t = clockTick(stats, ticks, true);
    EXPECT_EQ(stats.seconds, kInt16Max);
    EXPECT_EQ(ticks, kInt16Max);
    EXPECT_TRUE(t.counted);
}

TEST(Progress, ValueStaysWithinTheBarsRange) {
    // The shown value is clamped between 0 and the bar's maximum, so a run past its plan shows a
    // full bar and a bar without a plan shows 0.
    EXPECT_EQ(progressShown(30, 60), 30);
    EXPECT_EQ(progressShown(200, 60), 60);
    EXPECT_EQ(progressShown(5, 0), 0);
    EXPECT_EQ(progressShown(-1, 60), 0);
    EXPECT_EQ(progressMaximum(0), 0);
    EXPECT_EQ(progressMaximum(-3), 0);
    // The maximum is the plan in seconds, never negative and capped at the 16-bit limit: 546
    // minutes give 32760, but 547 would already need 32820.
    EXPECT_EQ(progressMaximum(2), 120);
    EXPECT_EQ(progressMaximum(546), 32760);
    EXPECT_EQ(progressMaximum(kInt16Max), kInt16Max);
}

TEST(CapsLock, OddPressesShowTheMessageWithTheLevelsSoundAndPenalty) {
    struct Case {
        LevelId level;
        CapsSound sound;
        bool penalty;
    };
    const Case cases[] = {
        {LevelId::Ru1, CapsSound::None, false},    {LevelId::Ru2, CapsSound::Beep, false},
        {LevelId::Ru3, CapsSound::Beep, false},    {LevelId::Ru4, CapsSound::Beep, true},
        {LevelId::En1, CapsSound::ErrorCue, true}, {LevelId::En2, CapsSound::ErrorCue, true},
        {LevelId::En3, CapsSound::ErrorCue, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(levelInfo(c.level).screenName.toStdString());
        // The press counter belongs to the caller and is changed by each call; its parity decides
        // whether the message shows. The first press makes it 1 and shows the message, the second
        // makes it 2 and hides it without a penalty.
        Int16 presses = 0;
        const CapsOutcome on = capsLockPressed(drillRow(c.level), presses);
        EXPECT_TRUE(on.showMessage);
        EXPECT_EQ(on.sound, c.sound);
        EXPECT_EQ(on.penalty, c.penalty);
        const CapsOutcome off = capsLockPressed(drillRow(c.level), presses);
        EXPECT_FALSE(off.showMessage);
        EXPECT_FALSE(off.penalty);
        EXPECT_EQ(presses, 2);
    }
}

TEST(CapsLock, EightBitCounterKeepsAlternatingPastItsLimit) {
    Int16 presses = 0;
    bool shown = false;
    // 600 presses pass the limit of 255 twice. Press 255 is odd, so the following value must be
    // even; a counter that simply stopped at 255 would keep the message on for good.
    for (int i = 1; i <= 600; ++i) {
        shown = capsLockPressed(drillRow(LevelId::Ru3), presses).showMessage;
        ASSERT_EQ(shown, i % 2 == 1) << "press " << i;
        ASSERT_LE(presses, 255);
    }
}

TEST(KeyCodes, TheLevelsCodesBecomeZero) {
    // Which codes are blanked depends on the level: Ru2 drops 144 but keeps 191, En2 drops both
    // and Ru3 keeps 144. Codes outside the level's list, such as 65, pass through unchanged.
    EXPECT_EQ(replaceZeroedCode(drillRow(LevelId::Ru2), 144), 0);
    EXPECT_EQ(replaceZeroedCode(drillRow(LevelId::Ru2), 191), 191);
    EXPECT_EQ(replaceZeroedCode(drillRow(LevelId::En2), 191), 0);
    EXPECT_EQ(replaceZeroedCode(drillRow(LevelId::En2), 144), 0);
    EXPECT_EQ(replaceZeroedCode(drillRow(LevelId::Ru3), 144), 144);
    EXPECT_EQ(replaceZeroedCode(drillRow(LevelId::En1), 65), 65);
}
