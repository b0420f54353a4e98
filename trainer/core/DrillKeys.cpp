/*
 * Turns key events and answer changes into state changes and an ordered list of effects for the
 * caller to carry out; nothing is drawn or played here. Each drill pairs a function that draws the
 * next target with one that checks the input against it, raises a counter and, on a right answer,
 * either appends the next target's effects or asks for PressStart. Counters and form flags are
 * reached through the DrillContext, while targets belong to the caller. State is fully updated
 * before the caller sees any effect.
 */
#include "core/DrillKeys.h"

#include "core/Cp1251.h"
#include "core/VirtualKeys.h"
#include "core/WordLists.h"

#include <QtGlobal>

#include <algorithm>

namespace fingrel {

void DrillEffects::add(DrillEffect effect) {
    // Every event's list is written in this file and is far shorter; running
    // past the end would be a fault of this file, never of the student's keys.
    Q_ASSERT(size_ < kCapacity);
    // Q_ASSERT disappears from release builds, so this test is what keeps an eleventh effect from
    // being written past the array; it is dropped instead.
    if (size_ < kCapacity)
        items_[static_cast<std::size_t>(size_++)] = effect;
}

void DrillEffects::append(const DrillEffects& more) {
    for (const DrillEffect& e : more)
        add(e);
}

bool DrillEffects::contains(Effect kind) const {
    return std::any_of(begin(), end(), [kind](const DrillEffect& e) { return e.kind == kind; });
}

// Order and length both count; slots beyond size_ are not compared.
bool operator==(const DrillEffects& a, const DrillEffects& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

DrillEffects drillKeyDown(const DrillLevelRow& row, DrillContext& context, Int16 keyCode) {
    DrillEffects out;
    // Everything below works with the replaced code, so a key the row turns into 0 triggers
    // neither the Caps Lock nor the Windows-key branch.
    const Int16 code = replaceZeroedCode(row, keyCode);
    context.state.lastKeyCode = code;
    context.form.keyCodeDown = code;
    if (row.keys.refocusOnKeyDown)
        out.add(Effect::FocusInput);

    if (code == VkCapital) {
        const CapsOutcome caps = capsLockPressed(row, context.form.capsPresses);
        if (caps.showMessage) {
            out.add(Effect::ShowCapsMessage);
            if (caps.sound == CapsSound::Beep)
                out.add(Effect::Beep);
            else if (caps.sound == CapsSound::ErrorCue)
                out.addCue(Cue::Error);
            // The penalty goes to En1's record, not to context.stats, whichever row is passed.
            if (caps.penalty)
                increment(context.state.level(LevelId::En1).errors);
        } else {
            out.add(Effect::HideCapsMessage);
            out.addCue(Cue::Click);
        }
    }
    if (code == VkLWin || code == VkRWin)
        out.add(Effect::RunWindowsKeyGuard);
    // Not an else branch: a key handled above is tested here as well, and its effects add up.
    if (row.keys.errorsForControlKeys && isControlKey(code)) {
        out.addCue(Cue::Error);
        increment(context.stats.errors);
    }
    return out;
}

// --- level 1 -------------------------------------------------------------------

DrillEffects keyboardNextTarget(KeyboardScreen screen, KeyboardTarget& target, DrillContext& context) {
    drawNextTarget(screen, target, context.draw.random, context.draw.clock);
    DrillEffects out;
    // keyboardShownTarget() reads Рус1's text from the state, so this copy has to follow each draw
    // or the old key would stay lit.
    if (screen == KeyboardScreen::Ru1)
        context.state.targetKeyText = target.text;
    else
        out.add(Effect::FocusInput);
    out.add(Effect::ShowTarget);
    return out;
}

// Returns a reference into state or target, so the text changes with the next draw and lasts only
// as long as its owner.
const QString& keyboardShownTarget(KeyboardScreen screen, const KeyboardTarget& target,
                                   const TrainerState& state) {
    return screen == KeyboardScreen::Ru1 ? state.targetKeyText : target.text;
}

DrillEffects keyboardKeyPress(KeyboardScreen screen, KeyboardTarget& target, DrillContext& context,
                              std::uint8_t charCode) {
    context.form.typingStarted = true;
    // Judged before the next draw, which overwrites target.
    const bool right = checkCharacter(charCode, target.code) == CheckOutcome::Right;
    DrillEffects out{{.kind = right ? Effect::KeyRight : Effect::KeyWrong, .charCode = charCode}};
    if (right) {
        increment(context.stats.count);
        out.add(Effect::RunClock);
        // On Анг1 the full list is KeyRight, RunClock, FocusInput, ShowTarget, FocusInput: five of
        // the ten places.
        out.append(keyboardNextTarget(screen, target, context));
    } else {
        out.addCue(Cue::Error);
        increment(context.stats.errors);
    }
    out.add(Effect::FocusInput);
    return out;
}

DrillEffects keyboardKeyDown(KeyboardScreen screen, DrillContext& context, Int16 keyCode) {
    if (screen != KeyboardScreen::En1 || !isEnglishErrorKey(keyCode))
        return {};
    increment(context.state.level(LevelId::En1).errors);
    return {cueEffect(Cue::Error)};
}

// --- level 2 -------------------------------------------------------------------

DrillEffects symbolNextTarget(SymbolSet set, SymbolTarget& target, DrawSource draw) {
    draw.random.seed(timeOfDaySeed(draw.clock));
    const std::uint8_t code = drawSymbol(set, draw.random, target.previousCode);
    target.code = code;
    // code is what symbolKeyPress() compares with, previousCode what the next draw has to avoid;
    // after a draw both hold the same value.
    target.previousCode = code;
    target.text = QString(fromCp1251(code));
    return {{.kind = Effect::ShowTarget}};
}

DrillEffects symbolKeyPress(LevelId level, SymbolTarget& target, DrillContext& context,
                            std::uint8_t charCode) {
    context.form.typingStarted = true;
    const bool right = charCode != 0 && charCode == target.code;
    DrillEffects out{{.kind = right ? Effect::KeyRight : Effect::KeyWrong, .charCode = charCode}};
    // A wrong character leaves the target as it is, so the same symbol has to be typed again.
    if (!right) {
        if (level == LevelId::Ru2)
            out.add(Effect::FocusInput);
        out.addCue(Cue::Error);
        increment(context.stats.errors);
        return out;
    }
    increment(context.stats.count);
    if (level == LevelId::Ru2) {
        // f4: the clock, the next symbol, the focus
        out.add(Effect::RunClock);
        out.append(symbolNextTarget(symbolSetFor(level), target, context.draw));
        out.add(Effect::FocusInput);
    } else {
        out.add(Effect::PressStart);
    }
    return out;
}

// --- levels 3 and 4 --------------------------------------------------------------

namespace {

// The lambda keeps a reference to words, so the word list must outlive the TextList made from it.
TextList textListOf(const WordList& words) {
    return {words.size(), [&words](int index) { return words.entry(index); }};
}

} // namespace

// The lists are built on the first call and kept for the whole run, so the returned reference
// stays valid. Levels other than Ru4 and En3 get the Russian words.
const TextList& textListFor(LevelId level) {
    static const TextList russian = textListOf(russianWords());
    static const TextList english = textListOf(englishWords());
    static const TextList phrases = textListOf(russianPhrases());
    switch (level) {
    case LevelId::Ru4:
        return phrases;
    case LevelId::En3:
        return english;
    default:
        return russian;
    }
}

const TextDrillLook& textDrillLook(LevelId level) {
    // Sizes are in twips, 15 to a pixel at 96 dpi, so a width of 7965 is 531 pixels. Colours have
    // blue first: 0x0080FFFF is blue 80, green FF, red FF, a light yellow.
    static const TextDrillLook russianWordsLook{{7965, 1452}, 36, {7725, 612}, 0x00FFFFFF, true};
    static const TextDrillLook englishWordsLook{{6915, 1452}, 36, {6825, 612}, 0x0080FFFF, false};
    static const TextDrillLook phrasesLook{{10575, 975}, 24, {9975, 612}, 0x00FFFFFF, true};
    switch (level) {
    case LevelId::Ru4:
        return phrasesLook;
    case LevelId::En3:
        return englishWordsLook;
    default:
        return russianWordsLook;
    }
}

DrillEffects textNextTarget(LevelId level, TextTarget& target, DrawSource draw) {
    drawNextTarget(target, textListFor(level), level, draw.random, draw.clock);
    return {{.kind = Effect::ShowTarget}, {.kind = Effect::FocusInput}};
}

DrillEffects textKeyPress(DrillContext& context, std::uint8_t charCode) {
    context.form.typingStarted = true;
    // Even a dropped character has already marked typing as started; it just puts nothing into the
    // box.
    if (charCode == 0)
        return {};
    return {{.kind = Effect::InsertCharacter, .charCode = charCode}};
}

DrillEffects textAnswerChanged(LevelId level, TextTarget& target, DrillContext& context, const QString& box) {
    if (!textMatches(box, target.targetText, acceptedFormsFor(level)))
        return {};
    // The box is cleared before the next target is shown, so the old answer never stands beside
    // the new word.
    DrillEffects out{{.kind = Effect::AnswerDone}, cueEffect(Cue::Click), {.kind = Effect::ClearAnswer}};
    if (level == LevelId::Ru3)
        out.add(Effect::PressStart);
    else
        out.append(textNextTarget(level, target, context.draw));
    // Raised before the function returns, so the caller carries out PressStart with this answer
    // already counted.
    increment(context.stats.count);
    return out;
}

} // namespace fingrel
