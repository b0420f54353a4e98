/*
 * Turns a level's row and running numbers into plain values for the caller to show or act on.
 * While typing goes on, clockTick advances the stats and ends with the time test. At the end of a
 * run, resultLine and verdictSteps read those stats; the stop reason selects wording, time unit
 * and thresholds. State changes only through the references given to clockTick and
 * capsLockPressed.
 */
#include "core/DrillLogic.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace fingrel {

TickOutcome clockTick(LevelStats& stats, Int16& clockTicks, bool typingStarted) {
    TickOutcome out;
    increment(clockTicks);
    out.blinkRed = (clockTicks % 2) != 0;
    if (typingStarted) {
        out.counted = true;
        // Copied before the increment, while the speed below divides by the new seconds: from 0,
        // the first counted tick shows 0 but passes 1 to speedPerMinute.
        out.shownSeconds = stats.seconds;
        out.shownCount = stats.count;
        out.shownErrors = stats.errors;
        increment(stats.seconds);
        stats.speed = speedPerMinute(stats.count, stats.seconds);
    }
    out.timeUp = isTimeUp(stats.seconds, stats.plannedMinutes);
    return out;
}

bool isTimeUp(Int16 seconds, Int16 plannedMinutes) {
    // seconds / 60 against the plan, without the rounding of a division.
    return seconds >= static_cast<long long>(plannedMinutes) * 60;
}

int progressShown(int value, int maximum) {
    // The inner max keeps the upper bound from falling below 0; std::clamp is undefined when its
    // bounds are reversed.
    return std::clamp(value, 0, std::max(0, maximum));
}

int progressMaximum(Int16 plannedMinutes) {
    if (plannedMinutes <= 0)
        return 0;
    // 546 minutes give 32760; 547 would give 32820, so the product is capped.
    return static_cast<int>(saturate16(static_cast<long long>(plannedMinutes) * 60));
}

QString minutesText(Int16 seconds, const QLocale& locale) {
    // seconds * 100 / 60 never ends in exactly one half, so rounding is plain.
    const long long hundredths = std::llround(static_cast<double>(seconds) * 100.0 / 60.0);
    // The sign is taken off first: -30 seconds give -50 hundredths, and -50 / 100 is 0, which
    // would lose the minus.
    const long long magnitude = hundredths < 0 ? -hundredths : hundredths;
    QString text = hundredths < 0 ? u"-"_s : QString();
    text += QString::number(magnitude / 100);
    const long long fraction = magnitude % 100;
    if (fraction != 0) {
        text += locale.decimalPoint();
        // 90 seconds leave 50, written as 5; 65 seconds give 108 hundredths and leave 8, which
        // needs padding to 08.
        if (fraction % 10 == 0)
            text += QString::number(fraction / 10);
        else
            text += QString::number(fraction).rightJustified(2, u'0');
    }
    return text;
}

QString resultLine(const DrillLevelRow& row, const LevelStats& stats, StopReason reason,
                   const QLocale& locale) {
    const bool button = reason == StopReason::ResultButton;
    QString line = button ? row.clock.prefixButton : row.clock.prefixTimeUp;
    line += QString::number(stats.count);
    if (row.clock.countsErrors)
        line += u", к-во ошибок "_s + QString::number(stats.errors);
    line += u", время "_s;
    // Whole seconds appear only at time-up, on rows that ask for them; the button always gives
    // minutes.
    if (!button && row.clock.timeAtTimeUp == TimeShownIn::Seconds)
        line += QString::number(stats.seconds) + u" сек, скорость "_s;
    else
        line += minutesText(stats.seconds, locale) + u" мин, скорость "_s;
    line += QString::number(stats.speed) + row.clock.unitText;
    return line;
}

std::vector<VerdictStep> verdictSteps(const DrillLevelRow& row, const LevelStats& stats, StopReason reason) {
    std::vector<VerdictStep> steps;
    if (stats.seconds <= 20)
        return steps;
    const bool button = reason == StopReason::ResultButton;
    const Int16 good = button ? row.clock.goodAfterButton : row.clock.goodAtTimeUp;
    const Int16 poor = button ? row.clock.poorAfterButton : row.clock.poorAtTimeUp;
    const bool hideOther = button && row.clock.buttonVerdictHidesOther;
    // The two tests are independent: with good 100 and poor 60, a speed of 80 gets no verdict.
    if (stats.speed > good)
        steps.push_back({kGoodVerdict, true, hideOther, Cue::Success});
    if (stats.speed <= poor)
        steps.push_back({kPoorVerdict, false, hideOther, Cue::Poor});
    return steps;
}

CapsOutcome capsLockPressed(const DrillLevelRow& row, Int16& capsPresses) {
    // Рус4 and Рус5 count in 8 bits. Both counters start again from 0 at their
    // limit, so odd and even presses keep alternating.
    const Int16 limit = row.keys.capsCountsInEightBits ? 255 : kInt16Max;
    // Testing the limit before adding keeps the sum within range.
    capsPresses = capsPresses >= limit ? Int16{0} : static_cast<Int16>(capsPresses + 1);
    CapsOutcome out;
    out.showMessage = (capsPresses % 2) != 0;
    if (out.showMessage) {
        out.sound = row.keys.capsSound;
        out.penalty = row.keys.capsPenalty;
    }
    return out;
}

Int16 replaceZeroedCode(const DrillLevelRow& row, Int16 keyCode) {
    const auto& codes = row.keys.zeroedCodes;
    // A code not in the row's list passes unchanged.
    return std::find(codes.begin(), codes.end(), keyCode) != codes.end() ? Int16{0} : keyCode;
}

} // namespace fingrel
