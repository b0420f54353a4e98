#pragma once

// The differences between the seven drill screens, as data: one row per level.
// The frame reads nothing else to know which screen it is.

#include "core/LevelId.h"
#include "core/Saturating.h"

#include <QPoint>
#include <QString>

#include <vector>

namespace fingrel {

// Which control receives the student's keys.
enum class InputControl {
    Command26, // an off-screen button (levels 1 and 2)
    Text1      // the answer box (levels 3 and 4)
};

// How the frame lays the common controls out.
enum class FrameLayout {
    Keyboard,    // levels 1: the keyboard drill places them around its keyboard; no target display
    SymbolBelow, // level 2: the target display in the middle, counters and bar below
    TextBox,     // levels 3 and 4: the target display above the answer box, the bar under the box
};

// Screens: captions and look. The name and the results label are the level
// table's (levelInfo).
struct ScreenRow {
    InputControl input;
    FrameLayout layout;
    QString unitCaption;     // Label12
    QString capsMessage;     // Label1
    bool hasBackground;      // Анг1 and Рус2 have no background picture
    unsigned formBackColour; // 0x00BBGGRR or a 0x8000000n system colour
    int targetFontPoints;    // Command2's font size
};

// What Caps Lock switched on does besides showing the message.
enum class CapsSound { None, Beep, ErrorCue };

// Keys: replaced codes, Caps Lock, the Windows-key guard, closing.
struct KeyRow {
    std::vector<Int16> zeroedCodes; // replaced by 0 before anything else sees them
    CapsSound capsSound;
    bool capsPenalty;             // Caps Lock on adds 1 to En1 errors
    bool guardOnContextMenuKeyUp; // key 93 released in Text1 also runs the guard
    QPoint guardPoint;            // cursor point of the guard, screen pixels
    Int16 guardLength;            // Timer1 ticks until the guard ends
    bool closeAlwaysRefused;      // false: refused only once the guard has run
    bool errorsForControlKeys;    // Enter, Ctrl, Alt, Backspace, Delete, arrows count as errors
    bool capsCountsInEightBits;   // the Caps Lock presses are counted modulo 256
    bool refocusOnKeyDown;        // every key down brings the focus back to the input control
    bool spareBoxReturnsKeys;     // a key in the spare box Text1 goes back to the input control
};

enum class ProgressMaxAt { Activation, ActivationAndStart, Start };

enum class TimeShownIn { Minutes, Seconds };

// Clock and results.
struct ClockRow {
    ProgressMaxAt progressMaxAt;
    Int16 goodAfterButton; // good verdict when speed > this
    Int16 poorAfterButton; // poor verdict when speed <= this
    Int16 goodAtTimeUp;
    Int16 poorAtTimeUp;
    QString prefixButton; // result line prefix after the result button
    QString prefixTimeUp; // result line prefix at time-up
    TimeShownIn timeAtTimeUp;
    QString unitText; // speed unit at the end of the line
    bool resultSetsGuardDone;
    bool countsErrors;            // the line and the counters show errors (levels 1 and 2)
    bool cueBeforeResults;        // the result button plays its cue before showing the results
    bool buttonVerdictHidesOther; // after the button, each verdict branch hides the other picture
    bool timeUpEndsPlan;          // time-up also empties the title's minutes box and the plan, and
                                  // enables and shows Результат
};

struct DrillLevelRow {
    LevelId level;
    ScreenRow screen;
    KeyRow keys;
    ClockRow clock;
};

const DrillLevelRow& drillRow(LevelId level);

} // namespace fingrel
