/*
 * Checks the title screen's rules as plain functions on values, with no widget created: the date
 * line, cleaning of typed minutes, the check before a level starts, the plan for a level, surname
 * changes and control positions. Rules with many inputs run as tables, where a case struct feeds a
 * one-line test body. The minutes rules share one limit: 546 caps both the cleaned text and the
 * sum that the plan calculation returns.
 */
#include "core/TitleLogic.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace fingrel {
namespace {

struct DateCase {
    // Becomes the last part of the test's name, so it must be unique within its suite and free of
    // spaces and dashes.
    const char* name;
    QDate date;
    QString line;
};

class TitleDateLine : public ::testing::TestWithParam<DateCase> {};

TEST_P(TitleDateLine, DayWithoutLeadingZeroMonthAndWeekdayNames) {
    EXPECT_EQ(titleDateLine(GetParam().date), GetParam().line);
}

// The table covers all twelve months and all seven weekdays, so a wrong entry in either set of
// names fails a case. The line starts with a space, and the day has no padding.
INSTANTIATE_TEST_SUITE_P(
    Dates, TitleDateLine,
    ::testing::Values(
        DateCase{"Thursday5March2009", QDate(2009, 3, 5), u" Сегодня 5 марта 2009 года, четверг"_s},
        DateCase{"OneDigitDaySunday", QDate(2024, 9, 1), u" Сегодня 1 сентября 2024 года, воскресенье"_s},
        DateCase{"TwoDigitDayMonday", QDate(2026, 12, 21), u" Сегодня 21 декабря 2026 года, понедельник"_s},
        DateCase{"Tenth", QDate(2025, 1, 10), u" Сегодня 10 января 2025 года, пятница"_s},
        DateCase{"Saturday", QDate(2026, 5, 9), u" Сегодня 9 мая 2026 года, суббота"_s},
        DateCase{"Tuesday", QDate(2026, 6, 30), u" Сегодня 30 июня 2026 года, вторник"_s},
        DateCase{"Wednesday", QDate(2026, 2, 11), u" Сегодня 11 февраля 2026 года, среда"_s},
        DateCase{"April", QDate(2026, 4, 1), u" Сегодня 1 апреля 2026 года, среда"_s},
        DateCase{"July", QDate(2026, 7, 15), u" Сегодня 15 июля 2026 года, среда"_s},
        DateCase{"August", QDate(2026, 8, 3), u" Сегодня 3 августа 2026 года, понедельник"_s},
        DateCase{"October", QDate(2026, 10, 31), u" Сегодня 31 октября 2026 года, суббота"_s},
        DateCase{"November", QDate(2026, 11, 7), u" Сегодня 7 ноября 2026 года, суббота"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TitleDateLineInvalid, InvalidDateGivesEmptyLine) {
    EXPECT_TRUE(titleDateLine(QDate()).isEmpty());
}

struct MinutesTextCase {
    const char* name;
    QString typed;
    QString kept;
};

class MinutesText : public ::testing::TestWithParam<MinutesTextCase> {};

TEST_P(MinutesText, KeepsDigitsAndCapsAtLargestPlan) {
    EXPECT_EQ(sanitizeMinutesText(GetParam().typed), GetParam().kept);
}

// Non-digits are removed and the digits left are joined, so "1a2" gives "12". The cap goes by
// value, not by length: "0005" stays as typed, while "000600" is 600 and becomes "546". The
// twenty-digit number exceeds even 64 bits, so a value too large to convert must end at the cap
// too.
INSTANTIATE_TEST_SUITE_P(
    Texts, MinutesText,
    ::testing::Values(MinutesTextCase{"Digits", u"12"_s, u"12"_s}, MinutesTextCase{"Empty", u""_s, u""_s},
                      MinutesTextCase{"LettersBetween", u"1a2"_s, u"12"_s},
                      MinutesTextCase{"PastedWithSpaces", u" 3 мин "_s, u"3"_s},
                      MinutesTextCase{"NoDigitsAtAll", u"abc-+."_s, u""_s},
                      MinutesTextCase{"NegativeSignDropped", u"-5"_s, u"5"_s},
                      MinutesTextCase{"Zero", u"0"_s, u"0"_s},
                      MinutesTextCase{"LargestPlan", u"546"_s, u"546"_s},
                      MinutesTextCase{"OneAboveLargest", u"547"_s, u"546"_s},
                      MinutesTextCase{"SameLengthSmaller", u"545"_s, u"545"_s},
                      MinutesTextCase{"LeadingZerosKept", u"0005"_s, u"0005"_s},
                      MinutesTextCase{"LeadingZerosLarge", u"000600"_s, u"546"_s},
                      MinutesTextCase{"FarTooLarge", u"99999999999999999999"_s, u"546"_s}),
    [](const auto& info) { return std::string(info.param.name); });

// The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
// end. Code 8 is backspace.
TEST(MinutesKey, OnlyDigitsAndBackspaceGetThrough) {
    for (int code = 0; code < 256; ++code) {
        const bool expected = code == 8 || (code >= '0' && code <= '9');
        EXPECT_EQ(minutesKeyAccepted(static_cast<std::uint8_t>(code)), expected) << "code " << code;
    }
}

// With both texts empty the answer is NoSurname. Minutes are refused for being empty, not for
// being zero, so "0" is accepted.
TEST(LevelRequestCheck, SurnameIsCheckedBeforeMinutes) {
    EXPECT_EQ(checkLevelRequest({}, {}), LevelRequest::NoSurname);
    EXPECT_EQ(checkLevelRequest({}, u"5"_s), LevelRequest::NoSurname);
    EXPECT_EQ(checkLevelRequest(u"Иванов"_s, {}), LevelRequest::NoMinutes);
    EXPECT_EQ(checkLevelRequest(u"Иванов"_s, u"0"_s), LevelRequest::Accepted);
}

struct PlanCase {
    const char* name;
    Int16 seconds;
    Int16 finishedRuns;
    Int16 typed;
    Int16 plan;
};

class LevelPlan : public ::testing::TestWithParam<PlanCase> {};

TEST_P(LevelPlan, ReEntryAddsCountedMinutesOnlyAfterAFinishedRun) {
    LevelStats stats;
    stats.seconds = GetParam().seconds;
    stats.finishedRuns = GetParam().finishedRuns;
    // A stale plan that no case expects, so a result that used the old plan would fail.
    stats.plannedMinutes = 99;
    EXPECT_EQ(plannedMinutesForLevel(stats, GetParam().typed), GetParam().plan);
}

// After a finished run the plan is typed + seconds / 60 in whole minutes: 179 seconds count as 2,
// so 3 + 2 = 5. With no finished run, 300 seconds add nothing. At 32767 seconds the sum is 546 +
// 546 = 1092, which the cap brings back to 546.
INSTANTIATE_TEST_SUITE_P(Plans, LevelPlan,
                         ::testing::Values(PlanCase{"FirstVisit", 0, 0, 3, 3},
                                           PlanCase{"AfterFinishedTwoMinutes", 120, 1, 3, 5},
                                           PlanCase{"WholeMinutesOnly", 179, 1, 3, 5},
                                           PlanCase{"InterruptedRunIgnoresSeconds", 300, 0, 3, 3},
                                           PlanCase{"ZeroMinutes", 0, 0, 0, 0},
                                           PlanCase{"SumCappedAtLargestPlan", 32767, 1, 546, 546},
                                           PlanCase{"TypedAtLargestPlan", 0, 0, 546, 546}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SurnameChangeRule, FollowsTheBoxUntilTheFirstReturn) {
    TrainerState state;
    const SurnameChange change = applySurnameChange(state, u"Ив"_s);
    EXPECT_TRUE(change.tookOver);
    EXPECT_FALSE(change.refused);
    EXPECT_EQ(state.surname, u"Ив"_s);
}

TEST(SurnameChangeRule, AfterAReturnADifferentTextIsRefusedAndTheSurnameKept) {
    TrainerState state;
    state.surname = u"Иванов"_s;
    state.returnsToTitle = 1;
    const SurnameChange change = applySurnameChange(state, u"Иванова"_s);
    EXPECT_FALSE(change.tookOver);
    // The refusal is reported in the result, while the state stays untouched.
    EXPECT_TRUE(change.refused);
    EXPECT_EQ(state.surname, u"Иванов"_s);

    // Typing the old surname back is no change of it.
    EXPECT_FALSE(applySurnameChange(state, u"Иванов"_s).refused);
}

TEST(TitleLayout, PositionsOnA1024By768Screen) {
    using C = TitleControl;
    TitleSizes sizes{};
    for (QSizeF& s : sizes)
        s = {1500, 300};
    sizes[titleIndex(C::Image1)] = {9456, 792};
    sizes[titleIndex(C::Picture1)] = {2700, 2700};
    sizes[titleIndex(C::Text2)] = {1800, 480};
    sizes[titleIndex(C::Label3)] = {1200, 330};
    for (C b : {C::Ru1, C::Ru2, C::Ru3, C::Ru4, C::En1, C::En2, C::En3})
        sizes[titleIndex(b)] = {612, 612};

    // Positions are in twips, 15 to a pixel here: 1024 x 15 = 15360 and 768 x 15 = 11520.
    const TitlePositions at = layoutTitle({15360, 11520}, sizes);
    auto pos = [&](C c) { return at[titleIndex(c)]; };

    EXPECT_DOUBLE_EQ(pos(C::Image1).x(), (15360 - 9456) * 0.5);
    EXPECT_DOUBLE_EQ(pos(C::Image1).y(), (11520 - 792) * 0.05);
    // The date sits below the banner's height, not below its top.
    EXPECT_DOUBLE_EQ(pos(C::Date).y(), 792 + 11520 * 0.08);
    // Picture1's top comes from the screen width.
    EXPECT_DOUBLE_EQ(pos(C::Picture1).y(), (15360 - 2700) * 0.25);
    EXPECT_DOUBLE_EQ(pos(C::Text2).y(), (11520 - 480) * 0.4);
    // Vertical positions chain from Text2: its top at 4416 puts Label3 at 4416 + 480 + 800 = 5696
    // and the buttons at 5696 + 330 + 200 = 6226. A change to Text2's height shifts them all.
    EXPECT_DOUBLE_EQ(pos(C::Label3).y(), pos(C::Text2).y() + 480 + 800);
    EXPECT_DOUBLE_EQ(pos(C::Label4).y(), pos(C::Label3).y());

    const double buttonsTop = pos(C::Label3).y() + 330 + 200;
    // Starts at a quarter of the width, then steps by a button's width plus a gap: 612 + 100 =
    // 712.
    const double ruLefts[] = {3840, 4552, 5264, 5976};
    const C ru[] = {C::Ru1, C::Ru2, C::Ru3, C::Ru4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(pos(ru[i]).x(), ruLefts[i]) << i;
        EXPECT_DOUBLE_EQ(pos(ru[i]).y(), buttonsTop) << i;
    }
    EXPECT_DOUBLE_EQ(pos(C::En1).x(), 15360 * 0.62);
    EXPECT_DOUBLE_EQ(pos(C::En3).x(), 15360 * 0.62 + 2 * 712);
    EXPECT_DOUBLE_EQ(pos(C::En3).y(), buttonsTop);

    EXPECT_DOUBLE_EQ(pos(C::Results).x(), (15360 - 1500) * 0.77);
    EXPECT_DOUBLE_EQ(pos(C::Results).y(), 11520 * 0.85);
    EXPECT_DOUBLE_EQ(pos(C::About).y(), 11520 * 0.85);
    EXPECT_DOUBLE_EQ(pos(C::Label5).x(), 15360 * 0.2);
}

} // namespace
} // namespace fingrel
