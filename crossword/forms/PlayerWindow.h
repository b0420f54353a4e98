#pragma once

// The player Form1: the student fills the crossword's cells from the letter
// pad, "закончить" checks the whole grid, "назад" goes back to solving.

#include "CrosswordDocument.h"
#include "CrosswordWindow.h"
#include "Navigator.h"
#include "Ports.h"

#include <cstdint>

class QComboBox;
class QPushButton;

namespace crossword {

class PlayerWindow : public CrosswordWindow {
    Q_OBJECT
public:
    // The window load: shows the solution's cells, empty, and its questions.
    PlayerWindow(Navigator& navigator, const CrosswordPorts& ports, const QString& crosswordPath,
                 const CrosswordDocument& solution);

    QPushButton* backButton() const { return command1_; }
    QPushButton* checkButton() const { return command2_; }
    CellLabel* attemptsHeading() const { return label3_; }
    QComboBox* attempts() const { return combo1_; }

    int errorCount() const { return errorCount_; }
    int attemptCount() const { return attemptCount_; }

    // Handlers, by control and event.
    void Command2_Click(); // "закончить"
    void Command1_Click(); // "назад"
    void cell_Click(int index);
    void menuopen_Click();
    void Label3_DblClick();

protected:
    // The worksheet of this crossword; its letters never go on paper here.
    CrosswordDocument sheetDocument() const override { return solution_; }
    QString sheetFilePath() const override { return crosswordPath_; }

private:
    void buildControls();
    void buildMenus(const CrosswordPorts& ports);
    void styleQuestions(Qt::Alignment alignment, int points, const QColor& colour);

    FileDialogPort& dialogs_;
    CrosswordDocument solution_;
    QString crosswordPath_;
    QString questionText_;
    std::int16_t errorCount_ = 0;
    int attemptCount_ = 0;

    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    CellLabel* label3_ = nullptr;
    QComboBox* combo1_ = nullptr;
};

} // namespace crossword
