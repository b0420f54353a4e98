#pragma once

// What a key, a change of the answer box or a new target does on the seven
// drill screens, free of widgets. Each function takes the drill's state and
// the event, changes the state (counters, target, typingStarted) and returns
// the effects the screen carries out, in their order: cues, focus, the new
// target to show, the start action, the answer box's edits.

#include "core/DrillLogic.h"
#include "core/DrillTables.h"
#include "core/KeyboardTargets.h"
#include "core/LevelId.h"
#include "core/SymbolTargets.h"
#include "core/TextMatch.h"
#include "core/TrainerState.h"
#include "ports/CueName.h"
#include "ports/Ports.h"

#include <QSizeF>
#include <QString>

#include <array>
#include <cstdint>

namespace fingrel {

enum class Effect : std::uint8_t {
    FocusInput,         // the keys go to the input control
    PlayCue,            // the effect's cue
    Beep,               // the system beep
    ShowTarget,         // a new target is shown: the drill's target text, on screen and to a screen reader
    RunClock,           // Timer2 runs at 1000 ms; a clock already running keeps its second under way
    PressStart,         // the whole action of Пуск (Command22's click)
    InsertCharacter,    // the effect's character goes into the answer box at its cursor
    ClearAnswer,        // the answer box is emptied and forgets its undo history
    ShowCapsMessage,    // Label1 shown
    HideCapsMessage,    // Label1 hidden
    RunWindowsKeyGuard, // the Windows-key guard runs
    KeyRight,           // levels 1 and 2: the effect's character was the target (for KeyStats)
    KeyWrong,           // levels 1 and 2: the effect's character was not
    AnswerDone,         // levels 3 and 4: the answer box matched its target (for KeyStats)
};

struct DrillEffect {
    Effect kind = Effect::FocusInput;
    Cue cue = Cue::Error;      // PlayCue only
    std::uint8_t charCode = 0; // InsertCharacter, KeyRight, KeyWrong: Windows-1251
    friend bool operator==(const DrillEffect&, const DrillEffect&) = default;
};

// The effects of one event, in order. No event has more than a handful; they
// are kept in place, so a key allocates nothing.
class DrillEffects {
public:
    static constexpr int kCapacity = 10;

    DrillEffects() = default;
    DrillEffects(std::initializer_list<DrillEffect> effects) {
        for (const DrillEffect& e : effects)
            add(e);
    }

    void add(DrillEffect effect);
    void add(Effect kind) { add(DrillEffect{.kind = kind}); }
    void addCue(Cue cue) { add(DrillEffect{.kind = Effect::PlayCue, .cue = cue}); }
    void append(const DrillEffects& more);

    const DrillEffect* begin() const { return items_.data(); }
    const DrillEffect* end() const { return items_.data() + size_; }
    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool contains(Effect kind) const;

    friend bool operator==(const DrillEffects& a, const DrillEffects& b);

private:
    std::array<DrillEffect, kCapacity> items_{};
    int size_ = 0;
};

inline DrillEffect cueEffect(Cue cue) {
    return {.kind = Effect::PlayCue, .cue = cue};
}

// Where a new target comes from: the generator, reseeded from the clock.
struct DrawSource {
    RandomPort& random;
    const ClockPort& clock;
};

// What a drill's decision may change besides its own target.
struct DrillContext {
    TrainerState& state;
    LevelStats& stats; // the level's
    DrillFormState& form;
    DrawSource draw;
};

// --- every screen: the common part of a key going down ---------------------

// The level's codes replaced by 0, the code kept as lastKeyCode and keyCodeDown;
// the focus (per the row), Caps Lock, the Windows keys and En2's forbidden keys.
DrillEffects drillKeyDown(const DrillLevelRow& row, DrillContext& context, Int16 keyCode);

// --- level 1: Рус1 and Анг1 --------------------------------------------------

// F2: a new key, different from the last one, and Рус1 keeps its text in
// TrainerState.targetKeyText. Анг1 also puts the focus back.
DrillEffects keyboardNextTarget(KeyboardScreen screen, KeyboardTarget& target, DrillContext& context);

// The text the keyboard shows lit: TrainerState.targetKeyText on Рус1, the
// screen's own target on Анг1.
const QString& keyboardShownTarget(KeyboardScreen screen, const KeyboardTarget& target,
                                   const TrainerState& state);

// A character typed: every one is checked, before the first start and after a
// stop too, and lets the clock count. Right: count + 1, the clock runs, the
// next key. Wrong: the error cue and errors + 1.
DrillEffects keyboardKeyPress(KeyboardScreen screen, KeyboardTarget& target, DrillContext& context,
                              std::uint8_t charCode);

// Анг1's key-down extra: Backspace, Enter, Ctrl, Alt, the arrows and Delete
// sound the error cue and add to En1's errors.
DrillEffects keyboardKeyDown(KeyboardScreen screen, DrillContext& context, Int16 keyCode);

// --- level 2: Рус2 and Анг2 --------------------------------------------------

struct SymbolTarget {
    Int16 code = 0;         // targetCode; 0 before the first draw
    Int16 previousCode = 0; // previousTargetCode
    QString text;
};

// F2: reseeds from the time of day and draws a symbol other than the last one.
DrillEffects symbolNextTarget(SymbolSet set, SymbolTarget& target, DrawSource draw);

// A character typed. A dropped one (0) never matches, not even the 0 of a
// screen that has drawn nothing yet. Рус2: right counts and moves on (clock,
// next symbol, focus); wrong sounds and counts an error. Анг2: right counts
// and runs the whole start action; wrong sounds and counts an error.
DrillEffects symbolKeyPress(LevelId level, SymbolTarget& target, DrillContext& context,
                            std::uint8_t charCode);

// --- levels 3 and 4: Рус4, Анг4 (words) and Рус5 (phrases) ---------------------

// The level's list: Russian words (Ru3), English words (En3), phrases (Ru4).
const TextList& textListFor(LevelId level);

// Design sizes and looks of the target button and the answer box on one text
// drill screen.
struct TextDrillLook {
    QSizeF command2Twips; // Command2, width x height
    int command2FontPoints;
    QSizeF text1Twips;        // Text1, width x height
    unsigned text1BackColour; // 0x00BBGGRR
    bool text1Border;
};
const TextDrillLook& textDrillLook(LevelId level);

// F2: the next entry of the list on Command2, the focus to the answer box.
DrillEffects textNextTarget(LevelId level, TextTarget& target, DrawSource draw);

// A character typed into the answer box: typing has started; a character the
// filter kept goes into the box (the box edits itself for the rest).
DrillEffects textKeyPress(DrillContext& context, std::uint8_t charCode);

// The answer box changed. Once it holds the target in an accepted form: the
// click, the box emptied, the next target (on the Russian word screen through
// the whole start action, which also starts the clock of a run that had
// ended) and count + 1. Wrong letters are neither signalled nor counted.
DrillEffects textAnswerChanged(LevelId level, TextTarget& target, DrillContext& context, const QString& box);

} // namespace fingrel
