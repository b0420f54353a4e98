// The editor's keys on the highlighted cell: a letter as from the letter pad,
// and the highlight moves on along the word being typed; Backspace as its
// erase key; digits build the cell's number as the number pad's keys do,
// committed at once; Delete removes the number; Space and Enter open the
// letter pad as a click does.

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
    case CellKey::Letter: {
        acceptLetter(index, press.letter);
        // On the full grid every cell is open: the words are the letters.
        std::array<bool, kCellCount> letters{};
        for (int i = 0; i < kCellCount; ++i)
            letters[i] = !document_.cells[i].letter.isEmpty();
        grid().keyboard().moveOnAfterLetter(letters);
        return;
    }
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
