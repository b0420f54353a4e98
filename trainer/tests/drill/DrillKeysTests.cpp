// What keys, answers and draws do on the drill screens, judged by core alone:
// no window and no frame, only the state that goes in and the effects that
// come out.

#include "core/Cp1251.h"
#include "core/DrillKeys.h"
#include "core/VirtualKeys.h"
#include "tests/support/DrillCoreFixture.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <vector>

using namespace fingrel;
using namespace fingrel::testing;
using namespace Qt::StringLiterals;

namespace {

// Effects that carry nothing but their kind are spelled out here once, so the case tables below
// read as ordered lists of what a screen is asked to do.
const DrillEffect kFocus{.kind = Effect::FocusInput};
const DrillEffect kShow{.kind = Effect::ShowTarget};
const DrillEffect kClock{.kind = Effect::RunClock};
const DrillEffect kStart{.kind = Effect::PressStart};
const DrillEffect kClear{.kind = Effect::ClearAnswer};
const DrillEffect kBeep{.kind = Effect::Beep};
const DrillEffect kCapsShown{.kind = Effect::ShowCapsMessage};
const DrillEffect kCapsHidden{.kind = Effect::HideCapsMessage};
const DrillEffect kGuard{.kind = Effect::RunWindowsKeyGuard};
// The error and click sounds go through cueEffect because such an effect carries a cue besides its
// kind; a bare kind would not compare equal to it.
const DrillEffect kError = cueEffect(Cue::Error);
const DrillEffect kClick = cueEffect(Cue::Click);
const DrillEffect kDone{.kind = Effect::AnswerDone};

// The judged-key effects carry the typed code, not the target's: typing 231 against target 230
// expects wrong(231), and a dropped character expects wrong(0).
DrillEffect right(std::uint8_t typed) {
    return {.kind = Effect::KeyRight, .charCode = typed};
}
DrillEffect wrong(std::uint8_t typed) {
    return {.kind = Effect::KeyWrong, .charCode = typed};
}

// Copies the effects into a plain vector so that they compare with the vectors in the case tables
// and a failed comparison prints element by element.
std::vector<DrillEffect> list(const DrillEffects& effects) {
    return {effects.begin(), effects.end()};
}

// The draw r in [0, 1) that forms the given code on a symbol screen.
double symbolDraw(SymbolSet set, int code) {
    // Russian screens draw codes 33 to 255 (223 of them), English ones 34 to 122 (89). Adding 0.5
    // aims at the middle of a code's slot, so rounding cannot slip into a neighbour: code 46 gives
    // 13.5 / 223, about 0.061, on a Russian screen and 12.5 / 89, about 0.140, on an English one.
    return set == SymbolSet::Russian ? (code - 33 + 0.5) / 223.0 : (code - 34 + 0.5) / 89.0;
}

} // namespace

namespace fingrel {
// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of DrillEffect and not in the unnamed one above. The int conversions print the character as its
// code; a one-byte value would otherwise be streamed as a character.
void PrintTo(const DrillEffect& e, std::ostream* os) {
    *os << "{kind " << int(e.kind) << ", cue " << int(e.cue) << ", char " << int(e.charCode) << "}";
}
} // namespace fingrel

// --- level 2 ---------------------------------------------------------------------

TEST(SymbolKeys, JudgeTheCharacterAgainstTheTarget) {
    // One key press for each row. The target and the typed code are both single-byte codes,
    // compared exactly: 198 is the upper case of 230 and still counts as wrong.
    struct Case {
        const char* name;
        LevelId level;
        Int16 target; // 0: nothing drawn yet
        std::uint8_t typed;
        bool right;
        std::vector<DrillEffect> effects;
    };
    // The rows pin the order of effects as well as their presence. Code 0 stands for a character
    // that was dropped and is an error even when the target is 0 too, so plain equality of the two
    // codes is not enough to call a key right.
    const Case cases[] = {
        {"Рус2 right: clock, next symbol, focus",
         LevelId::Ru2,
         230,
         230,
         true,
         {right(230), kClock, kShow, kFocus}},
        {"Рус2 wrong", LevelId::Ru2, 230, 231, false, {wrong(231), kFocus, kError}},
        {"Рус2 upper case of the target", LevelId::Ru2, 230, 198, false, {wrong(198), kFocus, kError}},
        {"Рус2 dropped character", LevelId::Ru2, 230, 0, false, {wrong(0), kFocus, kError}},
        {"Рус2 dropped character before any draw", LevelId::Ru2, 0, 0, false, {wrong(0), kFocus, kError}},
        {"Анг2 right: the whole start action", LevelId::En2, 'a', 'a', true, {right('a'), kStart}},
        {"Анг2 wrong", LevelId::En2, 'a', 'b', false, {wrong('b'), kError}},
        {"Анг2 dropped character", LevelId::En2, 'a', 0, false, {wrong(0), kError}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrillCoreFixture drill;
        const SymbolSet set = symbolSetFor(c.level);
        // One prepared draw suffices: it forms code 46 in either symbol set, which differs from
        // the targets 230 and 'a' and so is not rejected as a repeat.
        drill.random.values = {symbolDraw(set, 46)}; // "."
        LevelStats& stats = drill.state.level(c.level);
        // Count and errors start at different values, so a mix-up of the two shows: a right key
        // gives 4 and 4, a wrong one 3 and 5.
        stats.count = 3;
        stats.errors = 4;
        SymbolTarget target{.code = c.target, .previousCode = c.target, .text = {}};
        DrillContext context = drill.context(c.level);

        const DrillEffects effects = symbolKeyPress(c.level, target, context, c.typed);

        EXPECT_EQ(list(effects), c.effects);
        // Wrong and dropped characters start the typing too, not only right ones.
        EXPECT_TRUE(drill.form.typingStarted);
        EXPECT_EQ(stats.count, c.right ? 4 : 3);
        EXPECT_EQ(stats.errors, c.right ? 4 : 5);
        // Only Рус2 draws by itself; Анг2's start action draws through F2.
        const bool drawn = effects.contains(Effect::ShowTarget);
        // A right key on the English screen leaves 'a' in place, because it only asks for the
        // start action; a wrong key leaves the target alone on both screens, so the same symbol is
        // tried again.
        EXPECT_EQ(target.code, drawn ? 46 : c.target);
        EXPECT_EQ(target.text, drawn ? u"."_s : QString());
    }
}

TEST(SymbolKeys, NextTargetReseedsFromTheTimeOfDayAndNeverRepeats) {
    DrillCoreFixture drill;
    // The milliseconds are part of the time on purpose: the seed is the full millisecond count of
    // the day, and the date does not enter into it.
    drill.clock.time = QDateTime(QDate(2009, 3, 5), QTime(14, 7, 31, 250));
    // The first value repeats the previous symbol and is drawn again.
    drill.random.values = {symbolDraw(SymbolSet::Russian, 230), symbolDraw(SymbolSet::Russian, 255)};
    SymbolTarget target{.code = 230, .previousCode = 230, .text = u"ж"_s};
    const DrillEffects effects = symbolNextTarget(SymbolSet::Russian, target, {drill.random, drill.clock});
    EXPECT_EQ(list(effects), std::vector<DrillEffect>{kShow});
    ASSERT_FALSE(drill.random.seeds.empty());
    EXPECT_EQ(drill.random.seeds.back(), 50851250u); // 14:07:31.250 in milliseconds
    EXPECT_EQ(target.code, 255);
    // The new code becomes the previous one at once; the next draw is compared with it to avoid a
    // repeat.
    EXPECT_EQ(target.previousCode, 255);
    EXPECT_EQ(target.text, u"я"_s);
}

// --- levels 3 and 4 ------------------------------------------------------------------

TEST(TextKeys, TypedCharactersGoIntoTheBoxDroppedOnesDoNot) {
    // 0 is a dropped character, 224 a Cyrillic letter in the single-byte code and the space a
    // character that must not be mistaken for a dropped one.
    for (const std::uint8_t code : {std::uint8_t{0}, std::uint8_t{224}, std::uint8_t{' '}}) {
        DrillCoreFixture drill;
        DrillContext context = drill.context(LevelId::Ru3);
        const DrillEffects effects = textKeyPress(context, code);
        // Typing counts as started even for code 0, although nothing is then put into the box.
        EXPECT_TRUE(drill.form.typingStarted) << int(code);
        const std::vector<DrillEffect> expected =
            code == 0 ? std::vector<DrillEffect>{}
                      : std::vector<DrillEffect>{{.kind = Effect::InsertCharacter, .charCode = code}};
        EXPECT_EQ(list(effects), expected) << int(code);
    }
}

TEST(TextKeys, AnAnswerThatMatchesCountsAndMovesOn) {
    // Here the whole content of the box is judged after a change, not a single key as on the
    // symbol screens.
    struct Case {
        const char* name;
        LevelId level;
        QString target;
        QString box;
        std::vector<DrillEffect> effects; // empty: no match
    };
    // A match needs exact equality and a text that is not empty: an empty box against an empty
    // target, as before the first draw, must not count as an answer. On a match the effects finish
    // the answer, click and clear the box before the next target is asked for.
    const Case cases[] = {
        {"Рус4: through the start action", LevelId::Ru3, u"май"_s, u"май"_s, {kDone, kClick, kClear, kStart}},
        {"Анг4: the next word", LevelId::En3, u"press"_s, u"press"_s, {kDone, kClick, kClear, kShow, kFocus}},
        {"Рус5: the next phrase",
         LevelId::Ru4,
         u"Торговля идёт бойко"_s,
         u"Торговля идёт бойко"_s,
         {kDone, kClick, kClear, kShow, kFocus}},
        {"a word half typed", LevelId::Ru3, u"май"_s, u"ма"_s, {}},
        {"case counts", LevelId::En3, u"press"_s, u"Press"_s, {}},
        {"ё is not е", LevelId::Ru4, u"Торговля идёт бойко"_s, u"Торговля идет бойко"_s, {}},
        {"the emptied box", LevelId::Ru3, u"май"_s, QString(), {}},
        {"nothing drawn yet", LevelId::Ru3, QString(), QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrillCoreFixture drill;
        drill.random.values = {0.0, 0.5, 0.99};
        LevelStats& stats = drill.state.level(c.level);
        stats.count = 7;
        // The target texts are set by hand, so a row does not depend on what the word lists hold
        // at index 1.
        TextTarget target{.targetIndex = 1, .lastTargetIndex = 1, .targetText = c.target};
        DrillContext context = drill.context(c.level);

        const DrillEffects effects = textAnswerChanged(c.level, target, context, c.box);

        EXPECT_EQ(list(effects), c.effects);
        const bool matched = !c.effects.empty();
        EXPECT_EQ(stats.count, matched ? 8 : 7);
        // ShowTarget tells whether a new text was drawn inside this call. The first row matches
        // and counts, yet keeps its target, since it only emits the start action.
        if (effects.contains(Effect::ShowTarget)) {
            EXPECT_NE(target.targetText, c.target);
            EXPECT_FALSE(target.targetText.isEmpty());
        } else {
            EXPECT_EQ(target.targetText, c.target);
        }
    }
}

TEST(TextKeys, EachLevelDrawsFromItsOwnList) {
    struct Case {
        LevelId level;
        int size;
    };
    for (const Case c : {Case{LevelId::Ru3, 300}, Case{LevelId::En3, 100}, Case{LevelId::Ru4, 200}}) {
        EXPECT_EQ(textListFor(c.level).size, c.size) << levelInfo(c.level).screenName.toStdString();
        DrillCoreFixture drill;
        drill.random.values = {0.3};
        TextTarget target;
        const DrillEffects effects = textNextTarget(c.level, target, {drill.random, drill.clock});
        EXPECT_EQ(list(effects), (std::vector<DrillEffect>{kShow, kFocus}));
        // The stored index and the stored text must describe the same entry of the level's list.
        EXPECT_EQ(target.targetText, textListFor(c.level).entry(target.targetIndex));
    }
}

// --- every screen: a key going down ----------------------------------------------------

TEST(DrillKeyDown, CapsLockWindowsKeysAndForbiddenKeys) {
    // Keys are fed in order and only the effects of the last are compared, while the state checks
    // see the sum of all of them.
    struct Case {
        const char* name;
        LevelId level;
        std::vector<Int16> keys; // the last one is judged
        std::vector<DrillEffect> effects;
        Int16 stored;    // lastKeyCode and keyCodeDown
        // The Caps Lock penalty is booked on En1 whatever level is open; a forbidden key is booked
        // on the open level itself. Caps Lock on Ru4 thus gives 1 here and 0 below, Enter on En2
        // the reverse.
        Int16 penalties; // En1 errors
        Int16 errors;    // the level's own
    };
    // Where a row presses Caps Lock twice, the second press hides the message. On En2 the penalty
    // stays at 1: the first press added it and the second neither adds nor removes one.
    const Case cases[] = {
        {"Рус1 Caps Lock on: silent", LevelId::Ru1, {VkCapital}, {kFocus, kCapsShown}, VkCapital, 0, 0},
        {"Рус2 Caps Lock on: beep", LevelId::Ru2, {VkCapital}, {kFocus, kCapsShown, kBeep}, VkCapital, 0, 0},
        {"Рус2 Caps Lock off: click",
         LevelId::Ru2,
         {VkCapital, VkCapital},
         {kFocus, kCapsHidden, kClick},
         VkCapital,
         0,
         0},
        {"Рус5 Caps Lock on: beep and penalty",
         LevelId::Ru4,
         {VkCapital},
         {kCapsShown, kBeep},
         VkCapital,
         1,
         0},
        {"Анг2 Caps Lock on: error and penalty",
         LevelId::En2,
         {VkCapital},
         {kCapsShown, kError},
         VkCapital,
         1,
         0},
        {"Анг2 Caps Lock off", LevelId::En2, {VkCapital, VkCapital}, {kCapsHidden, kClick}, VkCapital, 1, 0},
        {"Рус4 left Windows key", LevelId::Ru3, {VkLWin}, {kGuard}, VkLWin, 0, 0},
        {"Рус2 right Windows key", LevelId::Ru2, {VkRWin}, {kFocus, kGuard}, VkRWin, 0, 0},
        {"Анг2 Enter is forbidden", LevelId::En2, {VkReturn}, {kError}, VkReturn, 0, 1},
        {"Анг2 Delete is forbidden", LevelId::En2, {VkDelete}, {kError}, VkDelete, 0, 1},
        {"Анг2 Shift is not", LevelId::En2, {VkShift}, {}, VkShift, 0, 0},
        {"Анг2 /? is replaced by 0", LevelId::En2, {191}, {}, 0, 0, 0},
        {"Рус2 Num Lock is replaced by 0", LevelId::Ru2, {VkNumLock}, {kFocus}, 0, 0, 0},
        {"Рус4 Num Lock stays", LevelId::Ru3, {VkNumLock}, {}, VkNumLock, 0, 0},
        {"Рус4 Enter is no error", LevelId::Ru3, {VkReturn}, {}, VkReturn, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrillCoreFixture drill;
        DrillContext context = drill.context(c.level);
        DrillEffects effects;
        // All keys share one context, so the count of Caps Lock presses lives on from one key to
        // the next.
        for (const Int16 key : c.keys)
            effects = drillKeyDown(drillRow(c.level), context, key);
        EXPECT_EQ(list(effects), c.effects);
        EXPECT_EQ(drill.state.lastKeyCode, c.stored);
        EXPECT_EQ(drill.form.keyCodeDown, c.stored);
        EXPECT_EQ(drill.state.level(LevelId::En1).errors, c.penalties);
        // On En1 both figures would be the same counter, so a separate expectation for the level's
        // own errors makes sense only elsewhere.
        if (c.level != LevelId::En1) {
            EXPECT_EQ(drill.state.level(c.level).errors, c.errors);
        }
    }
}

TEST(DrillEffectList, KeepsItsOrderAndComparesWhole) {
    DrillEffects effects{kFocus, kError};
    effects.add(Effect::ShowTarget);
    effects.append(DrillEffects{kClick});
    EXPECT_EQ(list(effects), (std::vector<DrillEffect>{kFocus, kError, kShow, kClick}));
    EXPECT_TRUE(effects.contains(Effect::ShowTarget));
    EXPECT_FALSE(effects.contains(Effect::PressStart));
    // A shorter list with the same beginning is not equal, and neither is the same set of effects
    // in another order.
    EXPECT_FALSE(effects == (DrillEffects{kFocus, kError, kShow}));
    EXPECT_FALSE(effects == (DrillEffects{kFocus, kClick, kShow, kError}));
    EXPECT_TRUE(DrillEffects{} == DrillEffects{});
}
