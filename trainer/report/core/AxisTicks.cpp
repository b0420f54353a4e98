/*
 * Chooses the grid lines of a value axis and of a date axis. Both functions try steps from fine to
 * coarse, take the first that fits the allowed number of lines, and stretch the axis end to a
 * whole number of steps. Nothing is kept between calls.
 */
#include "report/core/AxisTicks.h"

#include <algorithm>
#include <cmath>

namespace fingrel::report {

ValueTicks valueTicks(double highest, int maxTicks, double smallest) {
    maxTicks = std::max(2, maxTicks);
    const double top = std::max(highest, smallest);
    // The least step of the 1-2-5 row that covers `top` in maxTicks - 1 steps.
    double power = std::pow(10.0, std::floor(std::log10(top / (maxTicks - 1))));
    ValueTicks t;
    for (int round = 0; round < 4; ++round, power *= 10) {
        bool found = false;
        for (double factor : {1.0, 2.0, 5.0}) {
            const double step = std::max(factor * power, smallest);
            // For highest 87 and 8 ticks, power is 10: step 10 needs 9 steps, over the 7 allowed,
            // while step 20 needs 5, so top becomes 100. The 1e-9 keeps rounding noise from adding
            // a step.
            const double steps = std::ceil(top / step - 1e-9);
            if (steps <= maxTicks - 1) {
                t.step = step;
                t.tickCount = int(steps) + 1;
                t.top = steps * step;
                found = true;
                break;
            }
        }
        if (found)
            break;
    }
    t.decimals = t.step >= 1 ? 0 : int(std::ceil(-std::log10(t.step) - 1e-9));
    return t;
}

DayTicks dayTicks(const QDate& first, const QDate& last, int maxTicks) {
    maxTicks = std::max(3, maxTicks);
    DayTicks t;
    t.from = first;
    t.to = std::max(first, last);
    if (t.from == t.to) {
        t.from = t.from.addDays(-1);
        t.to = t.to.addDays(1);
    }
    const qint64 days = t.from.daysTo(t.to);
    // Step counts round up: 30 days need 10 steps of 3 but 5 of 7, so with 7 ticks the axis spans
    // 35 days.
    for (int step : {1, 2, 3, 7, 14, 28, 56, 91, 182, 364, 728}) {
        t.stepDays = step;
        if ((days + step - 1) / step <= maxTicks - 1)
            break;
    }
    const qint64 steps = std::max<qint64>(1, (days + t.stepDays - 1) / t.stepDays);
    t.to = t.from.addDays(steps * t.stepDays);
    t.tickCount = int(steps) + 1;
    return t;
}

} // namespace fingrel::report
