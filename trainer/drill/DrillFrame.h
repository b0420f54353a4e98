#pragma once

#include "DrillLogic.h"
#include "DrillStrategy.h"
#include "DrillTables.h"
#include "Navigator.h"
#include "Ports.h"
#include "ScreenWindow.h"
#include "TrainerState.h"
#include "WindowsKeyGuard.h"

#include <QPixmap>
#include <QSizeF>

#include <cstdint>
#include <memory>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace fingrel {

// What the seven drill screens share: the window, the common controls, the
// one-second clock, time-up, the result button, Caps Lock, the Windows-key guard,
// focus and closing. A DrillStrategy supplies the level's own drill.
class DrillFrame : public ScreenWindow {
    Q_OBJECT
public:
    DrillFrame(LevelId level, std::unique_ptr<DrillStrategy> strategy, TrainerState& state, Ports ports,
               Navigator& navigator, QWidget* parent = nullptr);
    ~DrillFrame() override;

    // Placement (form Activate). Runs the frame's steps, then the strategy's.
    void activate() override;

    // --- what the strategy and the tests use -------------------------------

    LevelId level() const { return level_; }
    const DrillLevelRow& row() const { return row_; }
    TrainerState& state() { return state_; }
    LevelStats& stats() { return state_.level(level_); }
    Ports& ports() { return ports_; }
    Navigator& navigator() { return navigator_; }
    DrillFormState& form() { return form_; }
    const DrillFormState& form() const { return form_; }
    DrillStrategy& strategy() { return *strategy_; }
    QSizeF screenTwips() const; // W and H of the placement

    // Common controls. Label10, Label13 and Text2 exist on levels 1 and 2 only
    // (nullptr elsewhere); Command2 exists everywhere but is hidden on level 1,
    // whose target is shown on its keyboard.
    QPushButton* command22() const { return command22_; } // "Пуск"
    QPushButton* command1() const { return command1_; }   // "Результат"
    QPushButton* command2() const { return command2_; }   // the target display (levels 2-4)
    QPushButton* command26() const { return command26_; } // off-screen input control (levels 1-2)
    QLineEdit* text1() const { return text1_; }           // answer box (3-4) or spare box (1-2)
    QLineEdit* text2() const { return text2_; }           // spare box (1-2)
    QLabel* label1() const { return label1_; }            // the Caps Lock message
    QLabel* label8() const { return label8_; }
    QLabel* label9() const { return label9_; }
    QLabel* label10() const { return label10_; }
    QLabel* label11() const { return label11_; }
    QLabel* label12() const { return label12_; }
    QLabel* label13() const { return label13_; }
    QProgressBar* progressBar1() const { return progressBar1_; }
    QTimer* timer1() const { return timer1_; }
    QTimer* timer2() const { return timer2_; }
    QWidget* inputControl() const; // Command26 or Text1 per the level's row

    // Places a control with its left and top in twips.
    static void placeTwips(QWidget* control, double left, double top);
    static double widthTwips(const QWidget* control);
    static double heightTwips(const QWidget* control);
    static void resizeTwips(QWidget* control, double width, double height);
    // Installs the frame's key routing on a control the strategy creates, so that
    // the screen sees its keys first.
    void routeKeys(QWidget* control);

    // --- event handlers (also called directly by tests) -------------------

    void startAction();        // Command22 Click: guard counters, clock, first target, hide Пуск
    void resultButton();       // Command1 Click
    void clockTick();          // Timer2 Timer
    void guardTick();          // Timer1 Timer
    void runWindowsKeyGuard(); // never re-entered while it runs
    // Key down on the input control (common part, then the strategy's extra).
    void keyDown(Int16 keyCode);
    // Key press on the input control: the level's filter, then the strategy.
    void keyPress(std::uint8_t charCode);
    // Key released anywhere on the screen; from Text1 the context-menu key runs the guard.
    void keyUp(Int16 keyCode, bool fromText1);
    void focusInput();
    // Timer2 at 1000 ms; a clock already running keeps its second under way.
    void runClock();
    void stopClock();
    // Progress bar value (grows over every visit) shown within the bar's range.
    int progressValue() const { return progressValue_; }
    // True once a close was let through (Анг1 before its guard ran): the window
    // is gone for the student, and the next visit loads the screen afresh.
    bool unloaded() const { return unloaded_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildCommonControls();
    void placeCommon();
    void setProgressMaximum();
    void applyProgress();
    void timeUp();
    void applyVerdict(StopReason reason);
    void writeResultLine(StopReason reason);
    bool handleKeyEvent(QObject* watched, QKeyEvent* event);

    LevelId level_;
    const DrillLevelRow& row_;
    std::unique_ptr<DrillStrategy> strategy_;
    TrainerState& state_;
    Ports ports_;
    Navigator& navigator_;
    DrillFormState form_;
    int progressValue_ = 0;
    bool unloaded_ = false;
    std::unique_ptr<WindowsKeyGuard> guard_;
    QPixmap background_;

    QPushButton* command22_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command26_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label8_ = nullptr;
    QLabel* label9_ = nullptr;
    QLabel* label10_ = nullptr;
    QLabel* label11_ = nullptr;
    QLabel* label12_ = nullptr;
    QLabel* label13_ = nullptr;
    QProgressBar* progressBar1_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
};

} // namespace fingrel
