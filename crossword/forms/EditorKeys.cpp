// The editor's keys on the highlighted cell: a letter as from the letter pad,
// Backspace as its erase key; digits build the cell's number as the number
// pad's keys do, committed at once; Delete removes the number; Space and
// Enter open the letter pad as a click does.

#include "forms/EditorWindow.h"

#include "model/NumberPadRules.h"

namespace crossword {

void EditorWindow::Label1_KeyPress(int index, const CellKeyPress& press) {
    if (press.kind == CellKey::OpenPad) {
        Label1_Click(index);
        return;
    }
    grid().hidePads();
    grid().setSelectedCell(index);
    switch (press.kind) {
    case CellKey::Letter:
        acceptLetter(index, press.letter);
        grid().keyboard().moveOnAfterLetter();
        return;
    case CellKey::Erase:
        acceptLetter(index, QString());
        return;
    case CellKey::Digit:
        commitNumber(numberPadDisplayAfter(document_.cells[index].number, press.digit + 1));
        return;
    case CellKey::RemoveNumber:
        commitNumber(QString());
        return;
    default:
        return;
    }
}

} // namespace crossword
