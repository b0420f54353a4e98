#pragma once

// The player Form1: the student fills the crossword's cells from the letter
// pad, "закончить" checks the whole grid, "назад" goes back to solving.

#include "forms/CrosswordWindow.h"
#include "forms/Navigator.h"
#include "model/CrosswordDocument.h"
#include "model/PlayerState.h"
#include "platform/Ports.h"

class QComboBox;
class QPushButton;

namespace crossword {

class PlayerWindow : public CrosswordWindow {
    Q_OBJECT
public:
    // The window load: shows the solution's cells, empty, and its questions.
    PlayerWindow(Navigator& navigator, const CrosswordPorts& ports, const QString& crosswordPath,
                 const CrosswordDocument& solution);

    QPushButton* backButton() const { return Command1; }
    QPushButton* checkButton() const { return Command2; }
    CellLabel* attemptsHeading() const { return Label3; }
    QComboBox* attempts() const { return Combo1; }

    const PlayerState& state() const { return state_; }
    int errorCount() const { return state_.errorCount; }
    int attemptCount() const { return state_.attemptCount; }

    // Handlers, by control and event.
    void Command2_Click(); // "закончить"
    void Command1_Click(); // "назад"
    // A click on a cell or on the number in its corner: the same action.
    void Label1_Click(int index);
    void Label2_Click(int index);
    void menuopen_Click();
    void Label3_DblClick();
    // A key typed on the highlighted cell (PlayerKeys.cpp).
    void Label1_KeyPress(int index, const CellKeyPress& press);

protected:
    // The worksheet of this crossword; its letters never go on paper here.
    CrosswordDocument sheetDocument() const override { return solution_; }
    QString sheetFilePath() const override { return crosswordPath_; }

private:
    void buildControls();
    void buildMenus(const CrosswordPorts& ports);
    void styleQuestions(Qt::Alignment alignment, int points, const QColor& colour);
    void acceptLetter(int index, const QString& letter);
    // Puts the letters typed into the cells, and the check's marks on the
    // crossword's cells.
    void showLetters();
    void showMarks();
    void showPhase();

    FileDialogPort& dialogs_;
    CrosswordDocument solution_;
    QString crosswordPath_;
    QString questionText_;
    // What the attempts list says of itself while the student solves.
    QString attemptsDescription_;
    PlayerState state_;

    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    CellLabel* Label3 = nullptr;
    QComboBox* Combo1 = nullptr;
};

} // namespace crossword
