#pragma once

// The decisions of the drill frame, free of widgets: what a clock tick does to
// the level's numbers, when time is up, what the result line says and which
// verdict is given.

#include "core/DrillTables.h"
#include "core/TrainerState.h"
#include "core/VirtualKeys.h"
#include "ports/CueName.h"

#include <QLocale>
#include <QString>

#include <vector>

namespace fingrel {

// Why a run stops.
enum class StopReason { TimeUp, ResultButton };

// Form-level state of a drill screen; all 0 / false when the screen is loaded.
struct DrillFormState {
    Int16 clockTicks = 0; // every Timer2 tick since the screen was loaded
    bool typingStarted = false;
    Int16 guardTicks = 0;
    bool guardDone = false;
    bool guardHasRun = false;
    Int16 capsPresses = 0; // counted modulo 256 on the 8-bit screens (Рус4, Рус5)
    Int16 keyCodeDown = 0;
};

// What one Timer2 tick shows and decides.
struct TickOutcome {
    bool blinkRed = false;  // Label1 red on odd ticks, yellow on even ones
    bool counted = false;   // a second was counted: counters and progress move
    Int16 shownSeconds = 0; // Label8: the seconds before this tick
    Int16 shownCount = 0;   // Label9
    Int16 shownErrors = 0;  // Label10
    bool timeUp = false;
};

// One tick of the drill clock: clockTicks + 1; while typing, seconds + 1 and the
// speed recomputed; then the time-up test, whether or not the student types.
TickOutcome clockTick(LevelStats& stats, Int16& clockTicks, bool typingStarted);

// Time is up once the counted seconds reach the plan or are past it (a run
// re-entered with a smaller plan than the seconds already counted ends at the
// next tick on every level). A plan of 0 is up at the first tick.
bool isTimeUp(Int16 seconds, Int16 plannedMinutes);

// The value a progress bar can show: within 0..maximum.
int progressShown(int value, int maximum);

// The progress maximum: plannedMinutes x 60, 0 for a negative plan, never past
// what 16 bits hold.
int progressMaximum(Int16 plannedMinutes);

// seconds / 60 rounded to two decimals in the shortest form, with the locale's
// decimal separator: 1,5 for 90 seconds and 2 for 120 under a Russian locale.
QString minutesText(Int16 seconds, const QLocale& locale);

// The line the level writes into its results label.
QString resultLine(const DrillLevelRow& row, const LevelStats& stats, StopReason reason,
                   const QLocale& locale);

// One branch of the verdict, applied in order: caption, pictures, cue.
struct VerdictStep {
    QString text;   // new caption of Оценка
    bool good;      // true: shows Image1, false: shows Image2
    bool hideOther; // also hides the other picture
    Cue cue;
};

inline const QString kGoodVerdict = QStringLiteral("Неплохо, но не надо успокаиваться на достигнутом!");
inline const QString kPoorVerdict = QStringLiteral("Неважно, надо ещё потренироваться!");

// Nothing when the level has 20 counted seconds or fewer; otherwise the good
// branch when speed > G, then the poor branch when speed <= P (both on En3 at
// speeds 8 to 10).
std::vector<VerdictStep> verdictSteps(const DrillLevelRow& row, const LevelStats& stats, StopReason reason);

// Caps Lock pressed: what the press number means.
struct CapsOutcome {
    bool showMessage = false; // odd press: show Label1; even: hide it and play the click
    CapsSound sound = CapsSound::None;
    bool penalty = false; // En1 errors + 1
};
// Counts the press (modulo 256 on the 8-bit screens) and says what to do.
CapsOutcome capsLockPressed(const DrillLevelRow& row, Int16& capsPresses);

// The codes of the level's row become 0.
Int16 replaceZeroedCode(const DrillLevelRow& row, Int16 keyCode);

} // namespace fingrel
