/*
 * Tests the drill that shows one symbol at a time: first the draw, then the screens Рус2 and Анг2
 * built on it. The draw tests feed chosen random numbers to the formula and to drawSymbol. The
 * screen tests put a SymbolDrill into a DrillFrame over fake ports, start it with Command22_Click,
 * send key events to its input control and read the outcome from the state, the buttons and the
 * fakes. Random numbers for a particular symbol must be queued before the click or key that draws
 * it. Symbols are handled as Windows-1251 codes.
 */
#include "drill/DrillFrame.h"
#include "drill/SymbolDrill.h"
#include "platform/KeyInput.h"
#include "platform/fakes/FakePorts.h"
#include "tests/support/DrillTestSupport.h"
#include "tests/support/QtPrinters.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <random>
#include <set>

using namespace fingrel;
using namespace fingrel::testing;
using namespace Qt::StringLiterals;

namespace {

// Asks isAdmittedSymbol about each one-byte code, so the tests can count and compare a whole set
// without repeating its rule.
std::set<int> admittedSet(SymbolSet set) {
    std::set<int> codes;
    for (int c = 0; c < 256; ++c)
        if (isAdmittedSymbol(set, c))
            codes.insert(c);
    return codes;
}

// The number in [0, 1) whose draw is this code.
double drawFor(SymbolSet set, int code) {
    // Turns the draw formula round. The added 0.5 aims at the middle of the code's share, so
    // floating-point rounding cannot slip to a neighbour: Russian 46 gives 13.5 / 223, which
    // scales back to 46.5 and is cut to 46.
    return set == SymbolSet::Russian ? (code - 33 + 0.5) / 223.0 : (code - 34 + 0.5) / 89.0;
}

} // namespace

// --- the draw ----------------------------------------------------------------

TEST(SymbolSets, AdmitFivePunctuationMarksAndTheLowerCaseLetters) {
    const std::set<int> russian = admittedSet(SymbolSet::Russian);
    const std::set<int> english = admittedSet(SymbolSet::English);
    // 37 is the five marks plus the 32 letters а to я without ё; 31 is the five marks plus a to z.
    EXPECT_EQ(russian.size(), 37u);
    EXPECT_EQ(english.size(), 31u);
    for (int punctuation : {34, 44, 46, 58, 59}) {
        EXPECT_TRUE(russian.count(punctuation));
        EXPECT_TRUE(english.count(punctuation));
    }
    EXPECT_FALSE(russian.count(184));  // ё
    EXPECT_FALSE(russian.count(192));  // А
    EXPECT_FALSE(english.count(65));   // A
    EXPECT_FALSE(english.count(48));   // 0
    EXPECT_EQ(*russian.rbegin(), 255); // я
    EXPECT_EQ(*english.rbegin(), 122); // z
}

TEST(SymbolDraw, FormulasCoverTheirRanges) {
    // The formula spans 223 codes from 33 to 255, or 89 from 34 to 122, and includes codes that
    // are not admitted, such as 33. Rejecting those is left to drawSymbol.
    EXPECT_EQ(symbolFormula(SymbolSet::Russian, 0.0), 33);
    EXPECT_EQ(symbolFormula(SymbolSet::Russian, 0.99999), 255);
    EXPECT_EQ(symbolFormula(SymbolSet::English, 0.0), 34);
    EXPECT_EQ(symbolFormula(SymbolSet::English, 0.99999), 122);
}

TEST(SymbolDraw, GivesOnlyAdmittedSymbolsNeverTheSameTwiceAndEveryOneInTime) {
    for (SymbolSet set : {SymbolSet::Russian, SymbolSet::English}) {
        std::mt19937 engine(11);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        FakeRandom random;
        // After the first symbol 36 of the 223 Russian codes are usable, so a draw takes about six
        // numbers on average. 3000 symbols use under 20000 of them, and the queue leaves ample
        // room.
        for (int i = 0; i < 200000; ++i)
            random.values.push_back(uniform(engine));
        std::set<int> seen;
        // 0 is not an admitted code, so the first draw has no symbol to avoid.
        Int16 previous = 0;
        for (int i = 0; i < 3000; ++i) {
            const int code = drawSymbol(set, random, previous);
            ASSERT_TRUE(isAdmittedSymbol(set, code)) << code;
            ASSERT_NE(code, previous);
            seen.insert(code);
            previous = static_cast<Int16>(code);
        }
        EXPECT_EQ(seen, admittedSet(set));
    }
}

TEST(SymbolDraw, DrawsAgainOnTheRepeatAndOnRejectedCodes) {
    FakeRandom random;
    const SymbolSet set = SymbolSet::Russian;
    // Four numbers for one symbol: 224 repeats the previous one, 100 and 33 are not admitted, and
    // 46 is taken.
    random.values = {drawFor(set, 224), drawFor(set, 100), drawFor(set, 33), drawFor(set, 46)};
    EXPECT_EQ(drawSymbol(set, random, 224), 46);
    EXPECT_EQ(random.draws, 4);
}

TEST(SymbolDraw, ASourceStuckOnARejectedValueCannotHoldTheDraw) {
    FakeRandom random;
    random.values = {0.0}; // 33 on Рус2, never admitted
    const int code = drawSymbol(SymbolSet::Russian, random, 0);
    EXPECT_TRUE(isAdmittedSymbol(SymbolSet::Russian, code));
    // The draw gives up after kMaxSymbolDraws numbers and must still return an admitted symbol;
    // without that bound a stuck source would hang the screen.
    EXPECT_EQ(random.draws, kMaxSymbolDraws);

    FakeRandom stuckOnPrevious;
    // This value is an admitted code but equals the previous one, so the way out of a stuck draw
    // must avoid the repeat too.
    stuckOnPrevious.values = {drawFor(SymbolSet::English, 97)};
    const int other = drawSymbol(SymbolSet::English, stuckOnPrevious, 97);
    EXPECT_TRUE(isAdmittedSymbol(SymbolSet::English, other));
    EXPECT_NE(other, 97);
}

// --- the screens -------------------------------------------------------------

class SymbolScreenTest : public ::testing::Test {
protected:
    SymbolScreenTest() {
        std::mt19937 engine(3);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        // Plenty of numbers for tests to which the symbol does not matter. A test that needs a
        // certain symbol replaces the queue and, if numbers may already have been used, sets
        // position back to 0.
        for (int i = 0; i < 20000; ++i)
            fakes.random.values.push_back(uniform(engine));
    }

    DrillFrame& make(LevelId level) {
        auto drill = std::make_unique<SymbolDrill>(level);
        // Taken before the frame receives ownership of the drill. The pointer is good only while
        // this frame lives, and the next make replaces both; the totals in `state` carry over.
        symbol = drill.get();
        frame = std::make_unique<DrillFrame>(level, std::move(drill), state, fakes.ports(), nav);
        frame->activate();
        stats(level).plannedMinutes = 10;
        return *frame;
    }

    LevelStats& stats(LevelId level) { return state.level(level); }
    QWidget* input() const { return frame->command26(); }
    // Key events need a character, so the stored code is converted: 230 becomes ж.
    QChar target() const { return fromCp1251(static_cast<std::uint8_t>(symbol->targetCode())); }
    // Types a symbol with the key that carries it in the screen's own layout.
    void typeSymbol(QChar c) {
        // Russian punctuation shares its keys with digits and other marks, so those events must
        // carry the X11 code of the physical key.
        if (frame->level() == LevelId::Ru2)
            typeRussianLayout(input(), c);
        else
            typeChar(input(), c);
    }

    FakePorts fakes;
    TrainerState state;
    RecordingNavigator nav;
    SymbolDrill* symbol = nullptr;
    // Declared last and so destroyed first, while the ports, state and navigator handed to it
    // still exist.
    std::unique_ptr<DrillFrame> frame;
};

TEST_F(SymbolScreenTest, StartShowsASymbolReseededFromTheTimeOfDay) {
    DrillFrame& f = make(LevelId::Ru2);
    fakes.clock.time = QDateTime(QDate(2009, 3, 5), QTime(14, 7, 31, 250));
    fakes.random.values = {(230 - 33 + 0.5) / 223.0}; // floor(r * 223 + 33) = 230, "ж"
    f.Command22_Click();
    ASSERT_FALSE(fakes.random.seeds.empty());
    // 14 * 3600 + 7 * 60 + 31 = 50851 seconds, and 250 ms more make 50851250. The date plays no
    // part.
    EXPECT_EQ(fakes.random.seeds.back(), 50851250u); // 14:07:31.250 in milliseconds
    EXPECT_EQ(symbol->targetCode(), 230);
    EXPECT_EQ(f.command2()->text(), u"ж"_s);
    EXPECT_EQ(symbol->targetText(), u"ж"_s);
    // The symbol on screen is already remembered as the previous one, which keeps the next draw
    // from repeating it.
    EXPECT_EQ(symbol->previousTargetCode(), 230);
    EXPECT_TRUE(f.command22()->isHidden());
}

TEST_F(SymbolScreenTest, RightAndWrongKeysOnRu2) {
    DrillFrame& f = make(LevelId::Ru2);
    f.Command22_Click();
    const Int16 first = symbol->targetCode();
    typeSymbol(target());
    EXPECT_EQ(stats(LevelId::Ru2).count, 1);
    EXPECT_TRUE(f.form().typingStarted);
    EXPECT_NE(symbol->targetCode(), first);
    EXPECT_EQ(f.command2()->text(), QString(target()));

    struct Wrong {
        const char* name;
        int key;
        QString text;
    };
    const Wrong wrongs[] = {
        {"digit", Qt::Key_5, u"5"_s},
        {"upper case under Caps Lock", 0x042F, u"Я"_s},
        {"space", Qt::Key_Space, u" "_s},
        {"Latin letter of another key", Qt::Key_Q, u"q"_s}, // й, unless й is the target
    };
    for (const Wrong& w : wrongs) {
        // The q key carries й, code 233, so with that target the press would be right and the row
        // does not apply.
        if (w.text == u"q"_s && symbol->targetCode() == 233)
            continue;
        // Errors and cues build up over the rows, so each key is judged by the difference it
        // makes.
        const Int16 errors = stats(LevelId::Ru2).errors;
        const Int16 code = symbol->targetCode();
        const int cues = static_cast<int>(fakes.sound.cues.count(u"error"_s));
        pressKey(input(), w.key, w.text);
        EXPECT_EQ(stats(LevelId::Ru2).errors, errors + 1) << w.name;
        EXPECT_EQ(fakes.sound.cues.count(u"error"_s), cues + 1) << w.name;
        EXPECT_EQ(symbol->targetCode(), code) << w.name; // the target stays
    }
    EXPECT_EQ(stats(LevelId::Ru2).count, 1);
}

TEST_F(SymbolScreenTest, Ru2TakesTheLatinKeyOfTheRussianTargetAndSwitchesTheLayout) {
    make(LevelId::Ru2);
    fakes.random.values = {(224 - 33 + 0.5) / 223.0, (225 - 33 + 0.5) / 223.0}; // а, then б
    fakes.random.position = 0;
    frame->Command22_Click();
    ASSERT_EQ(symbol->targetCode(), 224);
    typeChar(input(), u'f'); // the а key under the English layout
    EXPECT_EQ(stats(LevelId::Ru2).count, 1);
    EXPECT_EQ(stats(LevelId::Ru2).errors, 0);
    ASSERT_FALSE(fakes.layout.activations.empty());
    EXPECT_EQ(fakes.layout.activations.back(), kLayoutRussian);
}

TEST_F(SymbolScreenTest, En2MapsRussianKeysAndWritesItsDiagnostic) {
    DrillFrame& f = make(LevelId::En2);
    fakes.random.values = {(34 - 34 + 0.5) / 89.0, (97 - 34 + 0.5) / 89.0}; // ", then a
    fakes.random.position = 0;
    f.Command22_Click();
    ASSERT_EQ(symbol->targetCode(), 34);

    // One physical key, two outcomes: lower-case э has no place in the English set and leaves the
    // target alone, while Э with Shift stands for the double quote, code 34.
    pressKey(input(), 0x042D, u"э"_s); // dropped: a wrong key
    EXPECT_EQ(stats(LevelId::En2).errors, 1);
    EXPECT_EQ(symbol->targetCode(), 34);

    pressKey(input(), 0x042D, u"Э"_s, Qt::ShiftModifier); // the double quote
    EXPECT_EQ(stats(LevelId::En2).count, 1);
    EXPECT_EQ(fakes.layout.activations.back(), kLayoutEnglishUS);
    // Label1 now shows the key code and the mapped code.
    EXPECT_EQ(f.label1()->text(), u"222  34"_s);
}

TEST_F(SymbolScreenTest, En2RightKeyRunsTheStartActionAndHidesPusk) {
    DrillFrame& f = make(LevelId::En2);
    f.Command22_Click();
    // Brings the button back and sets a guard count after the start, so that hiding the one and
    // clearing the other can only be the work of the right key.
    f.command22()->show();
    f.form().guardTicks = 4;
    typeSymbol(target());
    EXPECT_EQ(stats(LevelId::En2).count, 1);
    EXPECT_TRUE(f.command22()->isHidden());
    EXPECT_EQ(f.form().guardTicks, 0);
}

TEST_F(SymbolScreenTest, AfterTimeUpTheLastSymbolStillCountsAndRestartsTheClock) {
    struct Case {
        LevelId level;
        bool puskHidden;
    };
    // The screens differ in what the late key does to Пуск: on Анг2 it runs the start action,
    // which hides the button, while on Рус2 the button stays.
    for (const Case c : {Case{LevelId::Ru2, false}, Case{LevelId::En2, true}}) {
        SCOPED_TRACE(levelInfo(c.level).screenName.toStdString());
        DrillFrame& f = make(c.level);
        stats(c.level).plannedMinutes = 1;
        f.Command22_Click();
        const QChar last = target();
        typeSymbol(last);
        // Saved now because time-up blanks the button, and the test still has to type this symbol.
        const QChar shown = target();
        // 60 ticks called by hand use up the one-minute plan without waiting.
        for (int i = 0; i < 60; ++i)
            f.Timer2_Timer();
        ASSERT_FALSE(f.timer2()->isActive());
        EXPECT_TRUE(f.command2()->text().isEmpty());
        EXPECT_FALSE(f.command22()->isHidden());

        typeSymbol(shown); // no longer on screen, still the target
        EXPECT_EQ(stats(c.level).count, 2);
        EXPECT_TRUE(f.timer2()->isActive());
        EXPECT_FALSE(f.command2()->text().isEmpty());
        EXPECT_EQ(f.command22()->isHidden(), c.puskHidden);
    }
}

TEST_F(SymbolScreenTest, EverySymbolCanBeTypedInTheScreensLayout) {
    for (LevelId level : {LevelId::Ru2, LevelId::En2}) {
        const SymbolSet set = symbolSetFor(level);
        DrillFrame& f = make(level);
        for (int code = 0; code < 256; ++code) {
            if (!isAdmittedSymbol(set, code))
                continue;
            if (symbol->previousTargetCode() == code) {
                // Draw another symbol first: the same one never comes twice.
                fakes.random.values = {drawFor(set, code == 34 ? 44 : 34)};
                fakes.random.position = 0;
                f.Command22_Click();
            }
            fakes.random.values = {drawFor(set, code)};
            fakes.random.position = 0;
            f.Command22_Click();
            ASSERT_EQ(symbol->targetCode(), code);
            const Int16 before = stats(level).count;
            typeSymbol(target());
            EXPECT_EQ(stats(level).count, before + 1)
                << levelInfo(level).screenName.toStdString() << " " << code;
        }
        EXPECT_EQ(stats(level).errors, 0);
        // One right key for each admitted symbol, 37 on Рус2 and 31 on Анг2. Symbols drawn only to
        // avoid a repeat are not typed and add nothing.
        EXPECT_EQ(stats(level).count, static_cast<Int16>(admittedSet(set).size()));
    }
}

TEST_F(SymbolScreenTest, BeforeAnyDrawADroppedCharacterDoesNotMatchTheEmptyTarget) {
    make(LevelId::Ru2);
    // No target and a dropped character are both code 0, so a bare comparison would take the digit
    // 3 for a right key.
    ASSERT_EQ(symbol->targetCode(), 0);
    typeChar(input(), u'3');
    EXPECT_EQ(stats(LevelId::Ru2).count, 0);
    EXPECT_EQ(stats(LevelId::Ru2).errors, 1);
    EXPECT_TRUE(frame->form().typingStarted);
}

TEST_F(SymbolScreenTest, KeysAndStopsReachTheKeyStatistics) {
    DrillFrame& f = make(LevelId::Ru2);
    f.Command22_Click();
    const std::uint8_t first = static_cast<std::uint8_t>(symbol->targetCode());
    pressKey(input(), Qt::Key_5, u"5"_s); // dropped: a wrong key
    // Fake time passes between the showing and the right key, so the tally must hold exactly 2000
    // ms.
    fakes.clock.advanceSeconds(2);
    typeSymbol(target());
    f.Command1_Click();

    const std::vector<KeyRun>& runs = state.keyStats.runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].level, LevelId::Ru2);
    const CharTally& tally = runs[0].chars.at(first);
    EXPECT_EQ(tally.shown, 1u);
    // The symbol was shown once and typed right at the second key, so it is not a first-try
    // success. The dropped digit is recorded under code 0.
    EXPECT_EQ(tally.firstTryRight, 0u);
    EXPECT_EQ(tally.wrong, 1u);
    EXPECT_EQ(tally.typedInstead, (std::map<std::uint8_t, std::uint32_t>{{0, 1}}));
    EXPECT_EQ(tally.totalMs, 2000);
    // The symbol shown after the right key belongs to this run; the next Пуск opens another.
    f.Command22_Click();
    EXPECT_EQ(state.keyStats.runs().size(), 2u);
}
