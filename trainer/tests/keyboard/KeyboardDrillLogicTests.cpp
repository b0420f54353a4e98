/*
 * Checks the drill's logic without a window: which character codes a screen may ask for, how a
 * random number becomes such a code, and how typed characters and pressed keys change the
 * counters, the target and the returned effects. Chance and time come from fakes, so a test loads
 * random.values before the call, usually through drawFor, and afterwards reads back the seeds and
 * the number of draws. The tests of the check build a DrillCoreFixture for each case, take a
 * context for one level from it, and compare both the state it holds and the effect list that the
 * call returns.
 */
#include "core/DrillKeys.h"
#include "core/KeyboardTargets.h"
#include "platform/fakes/FakePorts.h"
#include "tests/support/DrillCoreFixture.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace fingrel;
using namespace fingrel::testing;
using namespace Qt::StringLiterals;

namespace {

// Anything other than Ru1 maps to En1 here, in screenName and in drawFor, so a further screen
// would need its own branch in all three.
LevelId levelOf(KeyboardScreen screen) {
    return screen == KeyboardScreen::Ru1 ? LevelId::Ru1 : LevelId::En1;
}

constexpr KeyboardScreen kBoth[] = {KeyboardScreen::Ru1, KeyboardScreen::En1};

const char* screenName(KeyboardScreen s) {
    return s == KeyboardScreen::Ru1 ? "Ru1" : "En1";
}

// The draw r in [0, 1) that forms the given code on the screen.
double drawFor(KeyboardScreen screen, int code) {
    // Inverts the draw formula, which is floor(r * 223) + 33 on Ru1 and floor(r * 89) + 34 on En1.
    // The added half aims at the middle of a code's interval, so rounding cannot tip the result
    // into a neighbour: 'a' is 97, (97 - 34 + 0.5) / 89 = 63.5 / 89, and the formula gives 63 + 34
    // = 97. The code must lie in 33 to 255 on Ru1 and 34 to 122 on En1, or r leaves [0, 1).
    return screen == KeyboardScreen::Ru1 ? (code - 33 + 0.5) / 223.0 : (code - 34 + 0.5) / 89.0;
}

} // namespace

// --- target sets and the draw formula -------------------------------------------

TEST(KeyboardTargets, AdmittedSets) {
    // 37 is the 32 Russian small letters 224 to 255 plus the five marks \" , . : ; and the 31
    // below is the 26 Latin small letters plus the same marks.
    EXPECT_EQ(admittedTargets(KeyboardScreen::Ru1).size(), 37u);
    EXPECT_EQ(admittedTargets(KeyboardScreen::En1).size(), 31u);
    struct Row {
        KeyboardScreen screen;
        int code;
        bool admitted;
    };
    // The rows sit on the edges of the admitted ranges and just outside them, for example 223
    // against 224 and 96 against 97. Code 97 is admitted on one screen and refused on the other,
    // which shows that the sets are kept apart.
    const Row rows[] = {
        {KeyboardScreen::Ru1, 34, true},   {KeyboardScreen::Ru1, 44, true},
        {KeyboardScreen::Ru1, 46, true},   {KeyboardScreen::Ru1, 58, true},
        {KeyboardScreen::Ru1, 59, true},   {KeyboardScreen::Ru1, 224, true},
        {KeyboardScreen::Ru1, 255, true},  {KeyboardScreen::Ru1, 33, false},
        {KeyboardScreen::Ru1, 45, false},  {KeyboardScreen::Ru1, 184, false}, // ё is never drawn
        {KeyboardScreen::Ru1, 223, false},                                    // Я
        {KeyboardScreen::Ru1, 97, false},  {KeyboardScreen::En1, 97, true},
        {KeyboardScreen::En1, 122, true},  {KeyboardScreen::En1, 34, true},
        {KeyboardScreen::En1, 96, false},  {KeyboardScreen::En1, 65, false},
        {KeyboardScreen::En1, 57, false},  {KeyboardScreen::En1, 60, false},
        {KeyboardScreen::En1, 224, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(isAdmittedTarget(row.screen, row.code), row.admitted)
            << screenName(row.screen) << " " << row.code;
}

TEST(KeyboardTargets, DrawFormulaCoversItsWholeRange) {
    struct Row {
        KeyboardScreen screen;
        double r;
        int code;
    };
    // Both ends of the draw must be reachable and never passed: 0.9999999 * 223 is just under 223,
    // so it gives 222 + 33 = 255. The middle rows show that the fraction is cut off, not rounded:
    // 0.5 * 89 = 44.5 gives 44 + 34 = 78.
    const Row rows[] = {
        {KeyboardScreen::Ru1, 0.0, 33},          {KeyboardScreen::Ru1, 0.9999999, 255},
        {KeyboardScreen::Ru1, 191.5 / 223, 224}, {KeyboardScreen::Ru1, 0.5, 144},
        {KeyboardScreen::En1, 0.0, 34},          {KeyboardScreen::En1, 0.9999999, 122},
        {KeyboardScreen::En1, 63.5 / 89, 97},    {KeyboardScreen::En1, 0.5, 78},
    };
    for (const Row& row : rows)
        EXPECT_EQ(targetCodeFromDraw(row.screen, row.r), row.code)
            << screenName(row.screen) << " r=" << row.r;
}

TEST(KeyboardTargets, TargetTextIsTheWindows1251Character) {
    EXPECT_EQ(targetTextOf(224), u"а"_s);
    EXPECT_EQ(targetTextOf(255), u"я"_s);
    EXPECT_EQ(targetTextOf(34), u"\""_s);
    EXPECT_EQ(targetTextOf(122), u"z"_s);
    // Code 0 means that there is no target yet, and its text is empty, not a string holding a null
    // character.
    EXPECT_EQ(targetTextOf(0), QString());
}

// --- F2's draw ------------------------------------------------------------------

TEST(KeyboardDraw, SeedsFromTheTimeOfDayOnEveryDraw) {
    FakeRandom random;
    FakeClock clock(QDateTime(QDate(2024, 9, 2), QTime(8, 15, 30, 250)));
    random.values = {drawFor(KeyboardScreen::En1, 'a'), drawFor(KeyboardScreen::En1, 'b')};
    KeyboardTarget target;
    drawNextTarget(KeyboardScreen::En1, target, random, clock);
    clock.advanceSeconds(2);
    drawNextTarget(KeyboardScreen::En1, target, random, clock);
    // The seed is the number of milliseconds since midnight, here 29730 * 1000 + 250 = 29730250;
    // the date plays no part in it. Two seconds later it is 2000 higher.
    const std::uint32_t first = (8 * 3600 + 15 * 60 + 30) * 1000 + 250;
    EXPECT_EQ(random.seeds, (std::vector<std::uint32_t>{first, first + 2000}));
    EXPECT_EQ(target.code, 'b');
    // After a draw previousCode already equals the new code, because it is the code that the
    // following draw must avoid.
    EXPECT_EQ(target.previousCode, 'b');
    EXPECT_EQ(target.text, u"b"_s);
}

TEST(KeyboardDraw, RejectedAndRepeatedCodesAreDrawnAgainWithoutReseeding) {
    struct Row {
        const char* name;
        KeyboardScreen screen;
        Int16 previous;
        std::vector<int> drawn; // codes the generator gives, in order
        Int16 expected;
        int draws;
    };
    // Every code here lies inside the range of the raw formula, so it can really be drawn; it is
    // refused afterwards, as not admitted or as equal to the previous one. In the last row 'q'
    // repeats, '[' is not a target and 'w' is taken, which makes three draws.
    const std::vector<Row> rows = {
        {"first draw of a fresh screen", KeyboardScreen::Ru1, 0, {240}, 240, 1},
        {"the previous code again", KeyboardScreen::Ru1, 240, {240, 241}, 241, 2},
        {"ё, capitals and ! are rejected", KeyboardScreen::Ru1, 0, {184, 200, 33, 58}, 58, 4},
        {"digits, capitals and ` are rejected", KeyboardScreen::En1, 0, {49, 65, 96, 34}, 34, 4},
        {"repeat, then rejected, then right", KeyboardScreen::En1, 'q', {'q', '[', 'w'}, 'w', 3},
    };
    for (const Row& row : rows) {
        FakeRandom random;
        FakeClock clock;
        for (int code : row.drawn)
            random.values.push_back(drawFor(row.screen, code));
        EXPECT_EQ(drawTargetCode(row.screen, row.previous, random, clock), row.expected) << row.name;
        EXPECT_EQ(random.draws, row.draws) << row.name;
        // One call seeds once, however many draws it needs. The clock stands still during the
        // call, so a new seed before each retry would be the same number again.
        EXPECT_EQ(random.seeds.size(), 1u) << row.name;
    }
}

TEST(KeyboardDraw, AStuckGeneratorDoesNotHangOrRepeat) {
    for (KeyboardScreen screen : kBoth) {
        FakeRandom random;
        FakeClock clock;
        // The previous code and the only code the generator gives are the same, so each draw is
        // refused and only the draw limit can end the loop. Taking the last list entry also means
        // that a fallback which moved on to the next entry would have to wrap round.
        const Int16 last = admittedTargets(screen).back();
        random.values = {drawFor(screen, last)}; // repeats for ever
        const Int16 code = drawTargetCode(screen, last, random, clock);
        EXPECT_NE(code, last) << screenName(screen);
        EXPECT_TRUE(isAdmittedTarget(screen, code)) << screenName(screen);
        // The substitute comes after exactly the permitted number of draws and uses no further
        // one.
        EXPECT_EQ(random.draws, kMaxKeyTargetDraws);
    }
}

// --- the check ------------------------------------------------------------------

TEST(KeyboardCheck, CountsRightAndWrongCharacters) {
    struct Row {
        const char* name;
        Int16 typed;
        Int16 target;
        CheckOutcome outcome;
    };
    // The comparison is by exact code, so case and Shift count: 'F' is 70 and 'f' is 102. The last
    // row holds two equal codes and is still wrong, because a target of 0 can't be matched by
    // anything. The check doesn't ask whether the target belongs to the screen, so the same rows
    // serve both.
    const Row rows[] = {
        {"the target letter", 'f', 'f', CheckOutcome::Right},
        {"the target Russian letter", 224, 224, CheckOutcome::Right},
        {"a shifted target typed shifted", ':', ':', CheckOutcome::Right},
        {"another letter", 'g', 'f', CheckOutcome::Wrong},
        {"upper case under Caps Lock", 'F', 'f', CheckOutcome::Wrong},
        {"Russian upper case under Caps Lock", 192, 224, CheckOutcome::Wrong},
        {"the unshifted key of a shifted target", ';', ':', CheckOutcome::Wrong},
        {"a dropped character", 0, 'f', CheckOutcome::Wrong},
        {"any character before the first target", 'f', 0, CheckOutcome::Wrong},
        {"a dropped character before the first target", 0, 0, CheckOutcome::Wrong},
    };
    for (const KeyboardScreen screen : kBoth) {
        const LevelId level = levelOf(screen);
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(screenName(screen)) + ": " + row.name);
            EXPECT_EQ(checkCharacter(row.typed, row.target), row.outcome);
            DrillCoreFixture drill;
            // A right key draws the next target at once. Codes 34 and 44 are admitted on both
            // screens and are no row's target, so the first draw is accepted.
            drill.random.values = {drawFor(screen, 34), drawFor(screen, 44)};
            LevelStats& stats = drill.state.level(level);
            // Unequal starting values other than zero would reveal a counter that was reset or
            // mixed up with the other.
            stats.count = 5;
            stats.errors = 2;
            KeyboardTarget target{
                .code = row.target, .previousCode = row.target, .text = targetTextOf(row.target)};
            DrillContext context = drill.context(level);
            // Typed codes above 127, such as 224, survive the cast only because the parameter is
            // unsigned.
            const DrillEffects effects =
                keyboardKeyPress(screen, target, context, static_cast<std::uint8_t>(row.typed));
            const bool right = row.outcome == CheckOutcome::Right;
            EXPECT_TRUE(drill.form.typingStarted);
            EXPECT_EQ(stats.count, right ? 6 : 5);
            EXPECT_EQ(stats.errors, right ? 2 : 3);
            EXPECT_EQ(effects.contains(Effect::PlayCue), !right);
            EXPECT_EQ(effects.contains(Effect::ShowTarget), right);
            EXPECT_EQ(effects.contains(Effect::RunClock), right);
            EXPECT_TRUE(effects.contains(Effect::FocusInput));
            if (right) {
                EXPECT_NE(target.code, row.target); // the next key is another one
                EXPECT_EQ(target.previousCode, target.code);
            } else {
                EXPECT_EQ(target.code, row.target);
                // Order matters after a wrong key: the effect naming the typed character comes
                // first, then the error cue. The target stays, so the same key is asked for again.
                EXPECT_TRUE(*effects.begin() ==
                            (DrillEffect{.kind = Effect::KeyWrong,
                                         .charCode = static_cast<std::uint8_t>(row.typed)}));
                EXPECT_EQ(effects.begin()[1], cueEffect(Cue::Error));
            }
        }
    }
}

TEST(KeyboardCheck, Ru1KeepsItsTargetTextInTheStateEn1ItsOwn) {
    for (const KeyboardScreen screen : kBoth) {
        DrillCoreFixture drill;
        // The "x" is a marker that shows whether the call wrote to the shared state: Ru1 replaces
        // it, En1 leaves it and keeps the text in the target alone.
        drill.state.targetKeyText = u"x"_s;
        drill.random.values = {drawFor(screen, 58)}; // ":"
        KeyboardTarget target;
        DrillContext context = drill.context(levelOf(screen));
        const DrillEffects effects = keyboardNextTarget(screen, target, context);
        EXPECT_EQ(target.text, u":"_s);
        EXPECT_EQ(keyboardShownTarget(screen, target, drill.state), u":"_s);
        EXPECT_EQ(drill.state.targetKeyText, screen == KeyboardScreen::Ru1 ? u":"_s : u"x"_s);
        // Анг1 puts the focus back before the key is lit.
        const DrillEffects expected =
            screen == KeyboardScreen::Ru1
                ? DrillEffects{{.kind = Effect::ShowTarget}}
                : DrillEffects{{.kind = Effect::FocusInput}, {.kind = Effect::ShowTarget}};
        EXPECT_TRUE(effects == expected) << screenName(screen);
    }
}

TEST(KeyboardCheck, CountersStopAtTheirLimit) {
    DrillCoreFixture drill;
    LevelStats& stats = drill.state.level(LevelId::En1);
    // A right key would take count from 32767 to 32768, which doesn't fit in Int16; it has to stay
    // at the limit and not wrap to a negative number.
    stats.count = kInt16Max;
    stats.errors = kInt16Max;
    drill.random.values = {drawFor(KeyboardScreen::En1, 'b')};
    KeyboardTarget target{.code = 'a', .previousCode = 'a', .text = u"a"_s};
    DrillContext context = drill.context(LevelId::En1);
    keyboardKeyPress(KeyboardScreen::En1, target, context, 'a');
    keyboardKeyPress(KeyboardScreen::En1, target, context, 'a'); // now wrong: the target is b
    EXPECT_EQ(stats.count, kInt16Max);
    EXPECT_EQ(stats.errors, kInt16Max);
}

TEST(KeyboardCheck, EnglishErrorKeys) {
    struct Row {
        const char* name;
        Int16 keyCode;
        bool counts;
    };
    // These are key codes, not character codes, and the two must not be mixed: 46 is Delete here
    // but the full stop as a character. Letter keys don't count, since keyboardKeyPress judges
    // them by their character.
    const Row rows[] = {
        {"Backspace", 8, true}, {"Enter", 13, true},   {"Ctrl", 17, true},
        {"Alt", 18, true},      {"left", 37, true},    {"up", 38, true},
        {"right", 39, true},    {"down", 40, true},    {"Delete", 46, true},
        {"Shift", 16, false},   {"Tab", 9, false},     {"Caps Lock", 20, false},
        {"A", 65, false},       {"Insert", 45, false}, {"zeroed Num Lock", 0, false},
    };
    for (const KeyboardScreen screen : kBoth) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(screenName(screen)) + ": " + row.name);
            DrillCoreFixture drill;
            DrillContext context = drill.context(levelOf(screen));
            const DrillEffects effects = keyboardKeyDown(screen, context, row.keyCode);
            // Рус1 has no such step: these keys do nothing there by themselves.
            const bool counts = row.counts && screen == KeyboardScreen::En1;
            // The predicate knows nothing of the screen, so it is compared with the row alone;
            // keyboardKeyDown adds the condition that the screen is En1.
            EXPECT_EQ(isEnglishErrorKey(row.keyCode), row.counts);
            EXPECT_EQ(drill.state.level(LevelId::En1).errors, counts ? 1 : 0);
            EXPECT_EQ(drill.state.level(LevelId::Ru1).errors, 0);
            EXPECT_TRUE(effects == (counts ? DrillEffects{cueEffect(Cue::Error)} : DrillEffects{}));
        }
    }
}
