#pragma once

// The player Form1: the student fills the crossword's cells from the letter
// pad, "закончить" checks the whole grid, "назад" goes back to solving.

#include "CrosswordDocument.h"
#include "CrosswordWindow.h"
#include "Navigator.h"
#include "PlayerState.h"
#include "Ports.h"

class QComboBox;
class QPushButton;

namespace crossword {

class PlayerWindow : public CrosswordWindow {
    Q_OBJECT
public:
    // The window load: shows the solution's cells, empty, and its questions.
    PlayerWindow(Navigator& navigator, FileDialogPort& dialogs, const QString& crosswordPath,
                 const CrosswordDocument& solution);

    QPushButton* backButton() const { return command1_; }
    QPushButton* checkButton() const { return command2_; }
    CellLabel* attemptsHeading() const { return label3_; }
    QComboBox* attempts() const { return combo1_; }

    const PlayerState& state() const { return state_; }
    int errorCount() const { return state_.errorCount; }
    int attemptCount() const { return state_.attemptCount; }

    // Handlers, by control and event.
    void Command2_Click(); // "закончить"
    void Command1_Click(); // "назад"
    void cell_Click(int index);
    void menuopen_Click();
    void Label3_DblClick();

private:
    void buildControls();
    void buildMenus();
    void styleQuestions(Qt::Alignment alignment, int points, const QColor& colour);
    void letterChosen(int index, const QString& letter);
    // Puts the letters typed into the cells, and the check's marks on the
    // crossword's cells.
    void showLetters();
    void showMarks();
    void showPhase();

    FileDialogPort& dialogs_;
    CrosswordDocument solution_;
    QString questionText_;
    PlayerState state_;

    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    CellLabel* label3_ = nullptr;
    QComboBox* combo1_ = nullptr;
};

} // namespace crossword
