#pragma once

#include "core/DrillKeys.h"
#include "core/DrillLogic.h"
#include "core/DrillTables.h"
#include "core/Navigator.h"
#include "core/TrainerState.h"
#include "drill/DrillStrategy.h"
#include "drill/WindowsKeyGuard.h"
#include "ports/Ports.h"
#include "ui/Look.h"
#include "ui/ScreenWindow.h"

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

class Announcer;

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
    // What the drill's decisions in core change: the state, this level's
    // numbers, the form's flags, and where a new target comes from.
    DrillContext context();
    // Carries out the effects of a decision, in order.
    void apply(const DrillEffects& effects);
    // The answer box of a text screen now holds `box`: the key record sees it.
    void recordAnswer(const QString& box);
    QSizeF screenTwips() const; // W and H of the placement

    // Common controls. Label10, Label13 and Text2 exist on levels 1 and 2 only
    // (nullptr elsewhere); Command2 exists everywhere but is hidden on level 1,
    // whose target is shown on its keyboard.
    QPushButton* command22() const { return Command22; } // "Пуск"
    QPushButton* command1() const { return Command1; }   // "Результат"
    QPushButton* command2() const { return Command2; }   // the target display (levels 2-4)
    QPushButton* command26() const { return Command26; } // off-screen input control (levels 1-2)
    QLineEdit* text1() const { return Text1; }           // answer box (3-4) or spare box (1-2)
    QLineEdit* text2() const { return Text2; }           // spare box (1-2)
    QLabel* label1() const { return Label1; }            // the Caps Lock message
    QLabel* label8() const { return Label8; }
    QLabel* label9() const { return Label9; }
    QLabel* label10() const { return Label10; }
    QLabel* label11() const { return Label11; }
    QLabel* label12() const { return Label12; }
    QLabel* label13() const { return Label13; }
    QProgressBar* progressBar1() const { return ProgressBar1; }
    QTimer* timer1() const { return Timer1; }
    QTimer* timer2() const { return Timer2; }
    QWidget* inputControl() const; // Command26 or Text1 per the level's row

    // Installs the frame's key routing on a control the strategy creates, so that
    // the screen sees its keys first.
    void routeKeys(QWidget* control);

    // --- event handlers (also called directly by tests) -------------------

    void Command22_Click();    // Пуск: guard counters, clock, first target, hide Пуск
    void Command1_Click();     // Результат
    void Timer2_Timer();       // the one-second clock
    void Timer1_Timer();       // the Windows-key guard's tick
    void runWindowsKeyGuard(); // never re-entered while it runs
    // Key down on the input control (common part, then the strategy's extra).
    void keyDown(Int16 keyCode);
    // Key press on the input control: the level's filter, then the strategy.
    void keyPress(std::uint8_t charCode);
    // Key released anywhere on the screen; from Text1 the context-menu key runs the guard.
    void keyUp(Int16 keyCode, bool fromText1);
    void focusInput();
    // Shows the target on the target display (levels 2-4; empty: none) and
    // tells a screen reader what it is on every level.
    void showTarget(const QString& target);
    // What tells a screen reader each new target.
    const Announcer& announcer() const { return *announcer_; }
    // Timer2 at 1000 ms; a clock already running keeps its second under way.
    void runClock();
    void stopClock();
    // Progress bar value (grows over every visit) shown within the bar's range.
    int progressValue() const { return progressValue_; }
    // True once a close was let through (Анг1 before its guard ran): the clocks
    // are stopped, the window is gone for the student, and the next visit loads
    // the screen afresh.
    bool unloaded() const { return unloaded_; }

signals:
    // A close was let through: whoever keeps the screen lets it go now.
    void unloadedByClose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildCommonControls();
    void prepareForReaders();
    void buildClockAndProgress();
    void buildInputControls();
    void placeCommon();
    void setProgressMaximum();
    void applyProgress();
    void timeUp();
    std::int64_t nowMs() const; // for the key statistics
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
    Announcer* announcer_ = nullptr;
    QPixmap background_;

    QPushButton* Command22 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command26 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
};

} // namespace fingrel
