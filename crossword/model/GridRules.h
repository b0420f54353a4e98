#pragma once

// The grid's layout and pad rules, free of widgets. Positions in twips.

#include <QPoint>
#include <QRect>
#include <QString>

namespace crossword {

// Member 0 of the letter cells and of the number labels, and the pitch of
// the grid across and down.
constexpr int kFirstLeft = 120;
constexpr int kFirstTop = 360;
constexpr int kNumberRowLeft = 150;
constexpr int kPitchAcross = 450;
constexpr int kPitchDown = 480;

// Where member i (1..399) of the letter cells goes, from where member i - 1
// is: one pitch to the right, or at the start of the next row (left 120).
QPoint nextLetterCellPosition(int index, QPoint before);
// The same for the number labels, whose rows after the first start at 150.
QPoint nextNumberLabelPosition(int index, QPoint before);

constexpr int kLetterPadSide = 2250;
constexpr int kLetterKeyCount = 34;
constexpr int kEraseKey = 33;
constexpr int kCloseKey = 34;

// Top-left corner of the letter pad opened for the cell whose top-left
// corner is given: level with the cell down to row 15, half a pad higher in
// rows 16 to 18, and another 450 higher in row 19.
QPoint letterPadPosition(int cellIndex, QPoint cellTopLeft);

// The keys of both pads are 375 twips square, laid out row by row from the
// pad's top left; slot counts from 0.
constexpr int kKeySide = 375;
QRect padKeyTwips(int slot, int keysPerRow);
// Letter key k (1..34): six to a row; the close key is three keys wide.
QRect letterKeyTwips(int key);

// The letter that letter key k (1..34) puts into a cell: "а".."я" for 1..32,
// empty for the erase key and the close key.
QString letterOfKey(int key);
// Caption of letter key k (1..34): its letter, "закрыть" for the close key.
QString letterKeyCaption(int key);

// What a cell's label is given to draw of a letter or number field: a field
// from a file may be far longer than the 1 or 2 characters a cell shows, and
// every paint would lay all of it out. The letter is drawn right-aligned, so
// its end is what shows; the number left-aligned, so its start.
constexpr qsizetype kCellTextShown = 16;
QString letterForCell(const QString& letter);
QString numberForCell(const QString& number);

// A question text longer than this is shown in two goes: this much at once,
// all of it once the window is on screen.
constexpr qsizetype kQuestionsAtOnce = 16 * 1024;

// The question box's font cycle 12 -> 14 -> 16 -> 18 -> 12; other sizes stay.
int nextQuestionFontSize(int points);

} // namespace crossword
