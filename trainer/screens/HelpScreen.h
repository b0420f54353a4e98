#pragma once

#include "core/Navigator.h"
#include "core/TrainerState.h"
#include "ports/Ports.h"
#include "ui/ScreenWindow.h"

class QLabel;
class QPushButton;

namespace fingrel {

// Справка: the heading, the help text and the way back to the title screen.
class HelpScreen : public ScreenWindow {
    Q_OBJECT
public:
    HelpScreen(TrainerState& state, Ports ports, Navigator& navigator, QWidget* parent = nullptr);

    // Lays the screen out the first time it is shown; later showings keep that layout.
    void activate() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closedBackToTitle() override;

private:
    void Form_Load();
    void Command1_Click();

    [[maybe_unused]] TrainerState& state_; // shared by every screen; the help reads nothing of it
    Ports ports_;
    Navigator& navigator_;
    bool loaded_ = false;

    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
};

} // namespace fingrel
