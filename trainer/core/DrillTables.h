#pragma once

// The differences between the seven drill screens, as data: one row per level.
// The frame reads nothing else to know which screen it is.

#include "LevelId.h"
#include "Saturating.h"

#include <QPoint>
#include <QString>

#include <vector>

namespace fingrel {

// Which control receives the student's keys.
enum class InputControl {
    Command26, // an off-screen button (levels 1 and 2)
    Text1      // the answer box (levels 3 and 4)
};

// Screens: names, captions and where the level reports.
struct ScreenRow {
    QString screenName; // objectName of the window
    InputControl input;
    QString unitCaption;     // Label12
    QString capsMessage;     // Label1
    QString resultsLabel;    // the level's label on the results screen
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
};

enum class ProgressMaxAt { Activation, ActivationAndStart, Start };

// How the counted seconds are compared with the plan.
enum class TimeUpRule {
    AtOrPast, // seconds / 60 >= plannedMinutes
    Exactly   // seconds / 60 == plannedMinutes
};

enum class TimeShownIn { Minutes, Seconds };

// Clock and results.
struct ClockRow {
    ProgressMaxAt progressMaxAt;
    TimeUpRule timeUpRule;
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
    bool buttonLineCountPlusOne;  // the button variant writes count + 1 (Рус5)
    bool cueBeforeResults;        // the result button plays its cue before showing the results
    bool buttonVerdictHidesOther; // after the button, each verdict branch hides the other picture
};

struct DrillLevelRow {
    LevelId level;
    int levelNumber; // 1..4
    ScreenRow screen;
    KeyRow keys;
    ClockRow clock;
};

const DrillLevelRow& drillRow(LevelId level);

} // namespace fingrel
