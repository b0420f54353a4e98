#pragma once

// The 20 x 20 grid shared by the player and the editor: letter cells
// Label1(0..399), number labels Label2(0..399), the question box Text3 and
// the pop-up letter keypad LetterPad (Frame1 with keys Command3(1..34)).
// The two windows differ only in the design they pass in.

#include "grid/CellLabel.h"
#include "grid/GridKeyboard.h"
#include "model/CrosswordDocument.h"

#include <QColor>
#include <QObject>
#include <QSize>

#include <array>
#include <optional>
#include <vector>

class QFrame;
class QPushButton;
class QTextEdit;
class QWidget;

namespace crossword {

struct GridDesign {
    QSize letterCellTwips;
    bool questionsReadOnly = false;
};

// The player's and the editor's designs.
GridDesign playerGridDesign();
GridDesign editorGridDesign();

class CrosswordGrid : public QObject {
    Q_OBJECT
public:
    // Creates member 0 of both arrays, the question box and the hidden pad on
    // the given client area.
    CrosswordGrid(QWidget* clientArea, const GridDesign& design);

    // Creates and places members 1..399 of both arrays from member 0.
    void buildCrosswordGrid();
    // The grid from the keyboard; there once the grid is built.
    GridKeyboard& keyboard() const { return *keyboard_; }

    CellLabel* letterCell(int index) const { return Label1[index]; }
    CellLabel* numberLabel(int index) const { return Label2[index]; }
    QTextEdit* questionBox() const { return Text3; }
    QFrame* letterPad() const { return Frame1; }
    QPushButton* letterKey(int key) const { return Command3[key]; }

    int selectedCell() const { return selectedCell_; }
    void setSelectedCell(int index) { selectedCell_ = index; }

    // Gives key 32 its caption; the windows do this when they load.
    void captionLastLetterKey();

    // Moves the pad next to the cell and shows it.
    void placeLetterPad(int index);
    // A click on letter key k (1..34): reports the key's letter for the
    // selected cell (empty for the erase key; nothing for the close key) and
    // closes the pad. The letter comes from the key's number, never from its
    // caption, which is only what is drawn. The window keeps the letter and
    // shows it.
    void Command3_Click(int key);

    // What a window shows in a cell and in its corner.
    void showLetter(int index, const QString& letter);
    void showNumber(int index, const QString& number);

    // Further pop-ups that hidePads closes (the editor's number pad).
    void addPad(QWidget* pad);
    void hidePads();
    // A mouse press on this widget closes the pads.
    void closePadsOnPress(QWidget* widget);

    // The questions shown in the question box: a long text comes in full
    // once the window has been painted. questions() is the whole text also
    // before that.
    void setQuestions(const QString& text);
    QString questions() const;
    bool questionsComplete() const { return !pendingQuestions_; }
    void showPendingQuestions();

    // The "Шрифт" command: the question box's next font size.
    void cycleQuestionFont();
    void setQuestionFontSize(int points);

    void setCellBackground(int index, const QColor& colour);
    QColor cellBackground(int index) const;

signals:
    void letterChosen(int index, const QString& letter);
    void letterCellClicked(int index);
    void numberLabelClicked(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectCell(int index);
    // What a screen reader says for the cell and its number.
    void nameCell(int index);

    std::array<CellLabel*, kCellCount> Label1{};
    std::array<CellLabel*, kCellCount> Label2{};
    QTextEdit* Text3 = nullptr;
    QFrame* Frame1 = nullptr;
    std::array<QPushButton*, 35> Command3{};
    std::vector<QWidget*> pads_;
    int selectedCell_ = 0;
    bool built_ = false;
    bool editorCells_;
    std::optional<QString> pendingQuestions_;
    bool settingQuestions_ = false;
    bool restoreWritable_ = false;
    GridKeyboard* keyboard_ = nullptr;
};

} // namespace crossword
