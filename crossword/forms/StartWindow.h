#pragma once

// The start window Form3: open a crossword to solve, or create one.

#include "forms/Navigator.h"
#include "platform/Ports.h"

#include <QWidget>

class QPushButton;

namespace crossword {

class StartWindow : public QWidget {
    Q_OBJECT
public:
    StartWindow(Navigator& navigator, FileDialogPort& dialogs);

    QPushButton* openButton() const { return Command1; }
    QPushButton* createButton() const { return Command2; }

    void showCentred();

    void Command1_Click(); // "открыть"
    void Command2_Click(); // "создать"

private:
    Navigator& navigator_;
    FileDialogPort& dialogs_;
    QPushButton* Command1;
    QPushButton* Command2;
};

} // namespace crossword
