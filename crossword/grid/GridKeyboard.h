#pragma once

// The grid from the keyboard: the cell clicked or walked to with the arrow
// keys is highlighted and takes the keys typed on it. Only that cell is in
// the window's Tab order, so Tab enters the grid on it and leaves it at
// once. Letters, digits, erasing and opening the pad are the window's to
// apply; the arrows and Escape are handled here.

#include "model/CellKeys.h"
#include "model/CrosswordDocument.h"

#include <QObject>

#include <array>
#include <functional>
#include <optional>

class QFrame;
class QWidget;

namespace crossword {

class CellLabel;

class GridKeyboard : public QObject {
    Q_OBJECT
public:
    // The letter cells and number labels of the grid, all made; closePads
    // hides the pop-up pads.
    GridKeyboard(const std::array<CellLabel*, kCellCount>& cells,
                 const std::array<CellLabel*, kCellCount>& numbers, std::function<void()> closePads,
                 QObject* parent);

    // Makes index the current cell, highlights it and gives it the focus.
    void selectCell(int index);
    bool highlightShown() const;
    // Sets the text of a cell, drawn as on a cell that never takes the focus.
    static void setCellText(CellLabel* cell, const QString& text);
    // After a letter was taken: the highlight moves on along the word the
    // typing follows (typesAcross, CellKeys.h). The words are the cells that
    // are shown, or those given (the editor's letters, on a full grid).
    void moveOnAfterLetter();
    void moveOnAfterLetter(const std::array<bool, kCellCount>& wordCells);
    QFrame* highlight() const { return highlight_; }

signals:
    // A key for the current cell that the window applies: Letter, Erase,
    // Digit, RemoveNumber or OpenPad.
    void keyPressed(int index, const CellKeyPress& press);
    // The highlight moved to this cell.
    void moved(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int indexOf(QObject* cell) const;
    void makeCurrent(int index);
    // When the current cell is hidden, the first shown cell takes its place.
    void keepCurrentShown();
    void updateHighlight();
    std::array<bool, kCellCount> openCells() const;

    std::array<CellLabel*, kCellCount> cells_;
    QWidget* firstNumber_;
    std::function<void()> closePads_;
    QFrame* highlight_;
    int current_ = 0;
    // Set once the student has clicked, walked or tabbed into the grid: the
    // window looks as it always did until then.
    bool engaged_ = false;
    // Which way the last arrow or the last letter moved since a cell was
    // clicked: letters go on that way.
    std::optional<bool> typedAcross_;
};

} // namespace crossword
