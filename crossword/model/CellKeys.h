#pragma once

// What a key pressed on a highlighted cell of the grid means, free of
// widgets: a letter (under either keyboard layout), a digit, erasing, moving
// the highlight, opening or closing the pads. Qt's key codes are plain
// numbers from Qt Core.

#include "model/CrosswordDocument.h"

#include <QString>

#include <array>
#include <optional>
#include <utility>

namespace crossword {

enum class CellKey {
    None,         // not the grid's: Tab, shortcuts and the like go on
    Letter,       // a letter of the letter pad
    Erase,        // Backspace: what the pad's erase key does
    Digit,        // 0..9: the editor's number pad digits
    RemoveNumber, // Delete
    OpenPad,      // Space or Enter: what a click on the cell does
    ClosePads,    // Escape
    Left,
    Right,
    Up,
    Down,
};

struct CellKeyPress {
    CellKeyPress() = default;
    CellKeyPress(CellKey kind, QString letter = {}, int digit = 0)
        : kind(kind), letter(std::move(letter)), digit(digit) {}

    CellKey kind = CellKey::None;
    QString letter; // for Letter: one of "а".."я"
    int digit = 0;  // for Digit

    friend bool operator==(const CellKeyPress&, const CellKeyPress&) = default;
};

// The Russian letter on the key that produced this character: a Cyrillic
// letter of the pad as it is (capitals in lower case), a Latin letter or
// punctuation mark as the letter on the same key of the Russian layout
// ("r" -> "к", "[" -> "х", "<" -> "б"). Empty when the key carries no letter
// of the pad (digits, "ё", which the pad has no key for, and anything else).
QString padLetterOnKey(QChar typed);

// A key event on a cell: its key code (Qt::Key), modifiers and text.
CellKeyPress cellKeyPress(int key, Qt::KeyboardModifiers modifiers, const QString& text);

// The cell the highlight moves to from index for one of Left, Right, Up and
// Down: among the open cells on that side, the one nearest to the row (for
// Left and Right) or column (for Up and Down) of index, then the nearest
// along it; index itself when there is none.
int cellAfterMove(int index, CellKey move, const std::array<bool, kCellCount>& open);

// Where the highlight goes once a letter is typed on index, so that a word
// is typed letter after letter: to the next cell in the direction of
// writing (across, or down after Up or Down was pressed) when it is open,
// else to the next cell the other way when that one is open, else nowhere.
int cellAfterLetter(int index, bool across, const std::array<bool, kCellCount>& open);

// Whether the letters typed on from index go across: as the last arrow went
// or typing last moved (typedAcross) when there was either since the cell was
// chosen; otherwise along the only word through the cell, that is, the cells
// of words (wordCells) beside it across or above and below it; across where
// words go both ways or none.
bool typesAcross(int index, std::optional<bool> typedAcross, const std::array<bool, kCellCount>& wordCells);

} // namespace crossword
