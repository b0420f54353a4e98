#pragma once

// The rules of level 1 (Рус1 and Анг1), free of widgets: the target sets, the
// draw, the check and Анг1's error keys. What a key does with them is
// keyboardKeyPress() and keyboardKeyDown() (DrillKeys.h).

#include "core/KeyboardLayoutModel.h"
#include "core/LevelId.h"
#include "core/Saturating.h"
#include "core/TrainerState.h"
#include "ports/Ports.h"

#include <QString>

#include <vector>

namespace fingrel {

// The Windows-1251 codes a screen draws as targets, ascending: the double
// quote, ",", ".", ":", ";" and the lower-case letters (а..я without ё on
// Рус1, a..z on Анг1).
const std::vector<Int16>& admittedTargets(KeyboardScreen screen);
bool isAdmittedTarget(KeyboardScreen screen, int code);

// The code one uniform number r in [0, 1) gives: floor(r * 223 + 33) on Рус1
// (33..255), floor(r * 89) + 34 on Анг1 (34..122).
int targetCodeFromDraw(KeyboardScreen screen, double r);

// A random source that keeps giving rejected codes does not hang the draw:
// after this many draws it takes the next admitted code after the previous one.
constexpr int kMaxKeyTargetDraws = 10000;

// The draw of F2: seeds the generator from the time of day, then draws until
// the code is admitted and differs from previous.
Int16 drawTargetCode(KeyboardScreen screen, Int16 previous, RandomPort& random, const ClockPort& clock);

// The one-character text of a Windows-1251 code; empty for 0.
QString targetTextOf(Int16 code);

// The target of a level-1 screen. Neither value is reset by a start, a stop or
// a new visit; both are 0 on a freshly loaded screen.
struct KeyboardTarget {
    Int16 code = 0;         // targetCode
    Int16 previousCode = 0; // previousTargetCode
    QString text;           // the target as text
};

// F2 without its display: a new code, different from the last one.
void drawNextTarget(KeyboardScreen screen, KeyboardTarget& target, RandomPort& random,
                    const ClockPort& clock);

enum class CheckOutcome { Right, Wrong };

// The character check: the code must equal the target exactly (no case
// folding). A dropped character arrives as 0 and is always wrong, also before
// the first target (when the target code is still 0).
constexpr CheckOutcome checkCharacter(Int16 charCode, Int16 targetCode) {
    return charCode == targetCode && targetCode != 0 ? CheckOutcome::Right : CheckOutcome::Wrong;
}

// Анг1's extra error keys: Backspace, Enter, Ctrl, Alt, the arrows and Delete
// (not Shift, not Tab).
bool isEnglishErrorKey(Int16 keyCode);

} // namespace fingrel
