#pragma once

// The editor's number keypad, free of widgets: keys 1..10 are the digits
// 0..9, 11 clears the display, 12 is the display itself and commits the
// number when clicked. Positions in twips.

#include <QPoint>
#include <QString>

namespace crossword {

constexpr int kNumberKeyCount = 12;
constexpr int kClearKey = 11;
constexpr int kDisplayKey = 12;

// The display after a digit key (1..10) or the clear key: a first digit
// starts a number, a second one is appended, a third starts a new number;
// a display of three or more characters (from a file) ignores digits.
QString numberPadDisplayAfter(const QString& display, int key);

// Top-left corner of the pad opened for a number label: on the label, and
// 500 higher in the last row.
QPoint numberPadPosition(int cellIndex, QPoint numberTopLeft);

} // namespace crossword
