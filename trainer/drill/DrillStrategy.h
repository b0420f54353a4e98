#pragma once

// How a drill plugs into the drill frame
// =======================================
//
// A drill screen is one DrillFrame (DrillFrame.h) driven by the level's row of
// the drill tables (DrillTables.h, `frame.row()`) and one DrillStrategy, the
// level's own drill: the keyboard drill (levels 1), the symbol drill (level 2,
// SymbolDrill.h) and the text drills (levels 3 and 4). The frame is made by
// createDrillScreen() in DrillScreens.cpp, which picks the strategy by level;
// a new drill adds its case there, one line.
//
// What a strategy reaches through the DrillFrame& every hook receives:
// - the common controls: frame.command22() "Пуск", command1() "Результат",
//   command2() the target display, command26() / text1() the input control (per
//   the level's row: Command26 on levels 1-2, Text1 on levels 3-4), text2(),
//   label1() (Caps Lock message), label8()-label13(), progressBar1(), timer1(),
//   timer2(). All exist from the frame's constructor on, with their objectNames
//   set; label10/label13/text2 only where the level has them (nullptr otherwise).
// - the level's data: frame.row() (tables A, B and C), frame.level().
// - the shared state: frame.state() (TrainerState), frame.stats() (this level's
//   LevelStats), frame.form() (typingStarted, guardTicks, guardDone, keyCodeDown...),
//   all three with the draw's random source and clock in frame.context(), which
//   is what the drill's decisions in core (DrillKeys.h) take.
// - the ports: frame.ports() (sound, layout, pointer, pump, screen, clock, random...).
// - the program: frame.navigator().
// - frame.apply(effects): carries out what a decision in core returned, in order
//   (cues, focus, the clock, Пуск's action, the answer box's edits, and for
//   Effect::ShowTarget renderTarget() and the target text on Command2).
// - frame actions: frame.Command22_Click() (the whole Command22 click: a drill that
//   "runs the start button's action" calls this), frame.runClock() (Timer2 at
//   1000 ms, e.g. for f4), frame.focusInput(), frame.runWindowsKeyGuard(),
//   frame.routeKeys(widget) for a control of its own that can take the focus,
//   and the twips helpers placeTwips / resizeTwips / widthTwips / heightTwips.
//
// The hooks, in the order the frame calls them:
// 1. createControls(frame): once, at the end of the frame's constructor. The
//    common controls exist with their design sizes and look; the frame's key
//    routing is installed on them. Create the level's own controls here (level 1:
//    the on-screen keyboard; levels 3-4 give Text1 and Command2 their design
//    sizes and look), with the frame window as parent.
// 2. activate(frame, screenTwips): every time the screen is shown, after the
//    frame's placement: window at 0,0 with the screen's size, Command26/Text1/Text2
//    off-screen (levels 1-2), Label1 placed; levels 2-4 also Command22, Command1,
//    Command2, the labels, Text1 (3-4) and ProgressBar1 placed, and the progress
//    maximum set where the row says "activation". Level 1 places its keyboard,
//    counters and progress bar here. Text drills fill their lists here.
// 3. start(frame): inside Command22's click, after the guard counters were reset
//    and Timer2 runs again, before the focus goes to the input control, Command22
//    is hidden and (per the row) the progress maximum is set. Draw and show the
//    first target: by default F2(frame); level 1 overrides (f3, F2, f1).
// 4. F2(frame): draw and show the next target. Called by start() and by the
//    strategy itself; the frame never calls it directly.
// 5. keyDownExtra(context, keyCode): on every KeyDown of the input control, after
//    the frame's common part (drillKeyDown: codes of the row replaced by 0 --
//    keyCode is the replaced value --, lastKeyCode and keyCodeDown stored, focus,
//    Caps Lock, the Windows-key guard, En2's forbidden keys) was carried out.
//    En1's control-key errors go here. Returns the effects the frame carries out.
// 6. keyPress(context, charCode): on every key press that carries a character (on
//    Command26 Enter excepted: the button takes it, as a key down only), with
//    the code after the level's filter (KeyFilters.h) and layout switch -- 0 when
//    the filter dropped it; Анг2's diagnostic is already in Label1. Levels 1-2:
//    set form.typingStarted and check the code against the target. Levels 3-4:
//    set typingStarted and, when the code is not 0, have the character inserted
//    into Text1 (Effect::InsertCharacter; Backspace, Delete and the arrows are
//    left to the box itself and never reach this hook; Enter there presses Пуск
//    while it is shown). Returns the effects the frame carries out. Text1's
//    change check is the strategy's own connection to text1()'s textChanged.
// 7. stop(frame, reason): first step of time-up and of the result button, after
//    the frame emptied Command2's caption (levels 2-4) and, on the result button,
//    set guardDone (per the row). Level 1: f3. Levels 3-4: empty the answer box.
//    Then the frame shows the results screen, stops the clock and writes the
//    result line and verdict itself; Ru1's time-up extras (Command1 enabled and
//    visible, the title's minutes box emptied, plan 0) are the frame's too.
//
// The frame owns and runs everything else: the clock, counters, speed, progress,
// time-up, result line, verdict, Caps Lock, guard, focus after key release and
// Command2's mouse-down, and refusing to close.

#include "core/DrillKeys.h"
#include "core/DrillLogic.h"
#include "core/Saturating.h"

#include <QString>

#include <QSizeF>

#include <cstdint>

namespace fingrel {

class DrillFrame;

class DrillStrategy {
public:
    virtual ~DrillStrategy() = default;

    virtual void createControls(DrillFrame& frame) { (void)frame; }
    virtual void activate(DrillFrame& frame, QSizeF screenTwips) {
        (void)frame;
        (void)screenTwips;
    }
    virtual void start(DrillFrame& frame) { F2(frame); }
    virtual void F2(DrillFrame& frame) = 0;
    virtual DrillEffects keyDownExtra(DrillContext& context, Int16 keyCode) {
        (void)context;
        (void)keyCode;
        return {};
    }
    virtual DrillEffects keyPress(DrillContext& context, std::uint8_t charCode) = 0;
    // The target as the screen shows it and a screen reader tells it; empty
    // before the first draw.
    virtual QString shownTarget() const = 0;
    // Effect::ShowTarget: what the drill's own controls show of the new target
    // (level 1 lights its key), before the frame shows the text.
    virtual void renderTarget(DrillFrame& frame) { (void)frame; }
    virtual void stop(DrillFrame& frame, StopReason reason) {
        (void)frame;
        (void)reason;
    }
};

} // namespace fingrel
