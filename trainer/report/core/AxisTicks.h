#pragma once

// Where a chart's axis puts its grid lines: on round numbers and whole days,
// so that every label tells the truth about the line it stands at.

#include <QDate>

namespace fingrel::report {

// A value axis from 0: `top` is a whole number of `step`s, and `step` is 1, 2
// or 5 times a power of ten.
struct ValueTicks {
    double top = 1;
    double step = 1;
    int tickCount = 2; // grid lines, 0 and `top` included
    int decimals = 0;  // digits after the comma that a label needs
};

// The axis for values up to `highest` with at most `maxTicks` grid lines
// (at least 2); steps never go below `smallest` (1 for whole numbers).
ValueTicks valueTicks(double highest, int maxTicks = 8, double smallest = 1.0);

// A date axis: grid lines on days `stepDays` apart, from `from` to `to`, so
// that no two labels name the same day. A single day gets a day on each side.
struct DayTicks {
    QDate from;
    QDate to;
    int stepDays = 1;
    int tickCount = 2;
};
DayTicks dayTicks(const QDate& first, const QDate& last, int maxTicks = 7);

} // namespace fingrel::report
