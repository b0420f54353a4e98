// The player's keys on the highlighted cell: a letter typed counts exactly
// as the same letter from the pad, and the highlight moves on along the word;
// Backspace and Delete act as the erase key, Space and Enter as a click on
// the cell.

#include "forms/PlayerWindow.h"

namespace crossword {

void PlayerWindow::Label1_KeyPress(int index, const CellKeyPress& press) {
    switch (press.kind) {
    case CellKey::OpenPad:
        Label1_Click(index);
        return;
    case CellKey::Letter:
    case CellKey::Erase:
    case CellKey::RemoveNumber:
        // After a check the letters wait for "назад", and a key says so as a
        // click does.
        if (state_.phase != PlayerPhase::Solving) {
            Label1_Click(index);
            return;
        }
        grid().hidePads();
        grid().setSelectedCell(index);
        acceptLetter(index, press.kind == CellKey::Letter ? press.letter : QString());
        if (press.kind == CellKey::Letter)
            grid().keyboard().moveOnAfterLetter();
        return;
    default:
        return;
    }
}

} // namespace crossword
