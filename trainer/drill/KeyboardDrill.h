#pragma once

// Level 1 of the trainer on Рус1 and Анг1: a random character is shown by
// painting its key red, the student types it on the real keyboard. A right
// character counts and brings the next key; a wrong one sounds "error" and
// counts an error.
//
// The first half of this header is the drill's logic with no widgets (target
// sets, the draw, the check); the second half is the strategy that plugs it
// into the drill frame.

#include "DrillStrategy.h"
#include "KeyboardLayoutModel.h"
#include "LevelId.h"
#include "Ports.h"
#include "Saturating.h"
#include "TrainerState.h"

#include <QSizeF>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;

namespace fingrel {

class OnScreenKeyboard;

// --- logic ------------------------------------------------------------------

LevelId levelOf(KeyboardScreen screen);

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

// Counts a checked character into the level: a right one adds to count, a
// wrong one sounds "error" and adds to errors.
CheckOutcome countCharacter(Int16 charCode, Int16 targetCode, LevelStats& stats, SoundPort& sound);

// Анг1's extra error keys: Backspace, Enter, Ctrl, Alt, the arrows and Delete
// (not Shift, not Tab).
bool isEnglishErrorKey(Int16 keyCode);

// Анг1's key-down extra: an error key sounds "error" and adds to En1's errors.
// True when the key counted.
bool countEnglishErrorKey(Int16 keyCode, LevelStats& en1, SoundPort& sound);

// --- the strategy -------------------------------------------------------------

class KeyboardDrill final : public DrillStrategy {
public:
    explicit KeyboardDrill(KeyboardScreen screen);
    ~KeyboardDrill() override;

    void createControls(DrillFrame& frame) override;
    void activate(DrillFrame& frame, QSizeF screenTwips) override;
    void start(DrillFrame& frame) override;
    void F2(DrillFrame& frame) override;
    void keyDownExtra(DrillFrame& frame, Int16 keyCode) override;
    void keyPress(DrillFrame& frame, std::uint8_t charCode) override;
    void stop(DrillFrame& frame, StopReason reason) override;

    // The next target after a right character.
    void f4(DrillFrame& frame);

    KeyboardScreen screen() const { return screen_; }
    const KeyboardTarget& target() const { return target_; }
    // Анг1 keeps its target text here; Рус1 keeps it in TrainerState.targetKeyText.
    const QString& targetText() const { return target_.text; }
    OnScreenKeyboard* keyboard() const { return keyboard_.get(); }

private:
    // The text f1 looks for: TrainerState.targetKeyText on Рус1, the form's own on Анг1.
    QString highlightSource(DrillFrame& frame) const;

    KeyboardScreen screen_;
    KeyboardTarget target_;
    std::unique_ptr<OnScreenKeyboard> keyboard_;
    QLabel* background_ = nullptr; // Рус1's own background picture, under every control
};

} // namespace fingrel
