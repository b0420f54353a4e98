// Random storms of key events on every drill screen: whatever a student (or a
// cat on the keyboard) sends, nothing crashes, the counters never wrap, every
// judged character on levels 1 and 2 counts exactly once, the Windows-key guard
// always ends, and text with no Windows-1251 code never gets in.

#include "drill/DrillFrame.h"
#include "drill/DrillScreens.h"
#include "platform/fakes/FakePorts.h"
#include "screens/TitleScreen.h"
#include "tests/support/DrillTestSupport.h"
#include "tests/support/QtPrinters.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <random>

using namespace fingrel;
using namespace fingrel::testing;
using namespace Qt::StringLiterals;

namespace {

// Drives each drill screen with seeded random key events through its input control and checks the
// counters, the answer box and the Windows-key guard afterwards. The key tables feed the storms,
// and the KeyStorm fixture builds one running drill per level from fake ports. Its two derived
// fixtures split the levels by whether keys are judged one by one or typed into a box. SetUp must
// finish before a test sends keys, because frame and the pump callback are set there. The last
// test puts the same whole-text refusal to the surname box on the title screen.
struct KeyChoice {
    int qtKey;
    QString text;
};

// Keys with a character of their own, as Qt reports them offscreen.
std::vector<KeyChoice> printableKeys() {
    std::vector<KeyChoice> keys;
    for (char c = 'a'; c <= 'z'; ++c) {
        keys.push_back({Qt::Key_A + (c - 'a'), QString(QLatin1Char(c))});
        keys.push_back({Qt::Key_A + (c - 'a'), QString(QLatin1Char(c)).toUpper()});
    }
    // Qt reports a Cyrillic key by the code of its capital letter, so the key code comes from
    // toUpper() while the text stays small.
    for (char16_t c = u'а'; c <= u'я'; ++c)
        keys.push_back({QChar(c).toUpper().unicode(), QString(QLatin1Char(c))});
    // ё lies outside the run from а to я in Unicode, so the loop above does not reach it.
    keys.push_back({u'Ё', u"ё"_s});
    for (char c = '0'; c <= '9'; ++c)
        keys.push_back({Qt::Key_0 + (c - '0'), QString(QLatin1Char(c))});
    for (QChar c : u" ,.;:'\"/?<>[]{}-=+~`!@#$%^&*()\\|"_s)
        keys.push_back({c.unicode(), QString(c)});
    return keys;
}

// Keys with no character, or with one the program must refuse.
std::vector<KeyChoice> specialKeys() {
    return {
        {Qt::Key_CapsLock, {}},
        {Qt::Key_Meta, {}},
        {Qt::Key_Super_L, {}},
        {Qt::Key_Super_R, {}},
        {Qt::Key_Menu, {}},
        {Qt::Key_Return, u"\r"_s},
        {Qt::Key_Backspace, u"\b"_s},
        {Qt::Key_Delete, {}},
        {Qt::Key_Left, {}},
        {Qt::Key_Right, {}},
        {Qt::Key_Up, {}},
        {Qt::Key_Down, {}},
        {Qt::Key_Control, {}},
        {Qt::Key_Alt, {}},
        {Qt::Key_Shift, {}},
        {Qt::Key_NumLock, {}},
        {Qt::Key_Tab, u"\t"_s},
        {Qt::Key_F1, {}},
        {Qt::Key_Escape, u"\x1b"_s},
        {Qt::Key_unknown, u"😀"_s},
        {Qt::Key_E, u"é"_s},
        {Qt::Key_unknown, u"€"_s},
        {0, u"ß"_s},
        {Qt::Key_V, u"\x16"_s}, // Ctrl+V
    };
}

class KeyStorm : public ::testing::TestWithParam<LevelId> {
protected:
    void SetUp() override {
        // The fixed seed repeats the same random values on every run, so a failure at a given
        // event can be reproduced.
        std::mt19937 values(11);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        for (int i = 0; i < 20000; ++i)
            fakes.random.values.push_back(uniform(values));
        state.surname = u"Иванов"_s;
        state.level(GetParam()).plannedMinutes = kMaxPlannedMinutes;
        screen = createDrillScreen(GetParam(), state, fakes.ports(), nav);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use frame
        // without a null check.
        ASSERT_TRUE(screen);
        frame = dynamic_cast<DrillFrame*>(screen.get());
        ASSERT_TRUE(frame);
        // While the guard waits, the window system keeps delivering its timer.
        fakes.pump.onPass = [this](int) {
            ++guardPasses;
            frame->Timer1_Timer();
        };
        // The drill starts only after onPass is in place, so a guard wait at any point from here
        // on gets its timer ticks.
        frame->activate();
        frame->Command22_Click();
    }

    // The sum of right and wrong characters: a judged key must raise it by one whichever way the
    // verdict goes.
    int judged() const { return state.level(GetParam()).count + state.level(GetParam()).errors; }

    FakePorts fakes;
    TrainerState state;
    RecordingNavigator nav;
    // Declared after fakes, state and nav, so it is destroyed before the objects it was built
    // from. frame points into it and owns nothing.
    std::unique_ptr<ScreenWindow> screen;
    DrillFrame* frame = nullptr;
    int guardPasses = 0;
};

bool judgesCharacters(LevelId level) {
    return level == LevelId::Ru1 || level == LevelId::Ru2 || level == LevelId::En1 || level == LevelId::En2;
}

} // namespace

// Levels 1 and 2 judge every character; levels 3 and 4 collect them in an answer box.
class CharacterKeyStorm : public KeyStorm {};
// The derived fixtures add no code. They exist because GoogleTest ties a parameter list to a
// fixture name, and these tests fit only some of the levels.
class AnswerBoxKeyStorm : public KeyStorm {};

TEST_P(CharacterKeyStorm, EveryPrintableKeyIsJudgedExactlyOnce) {
    const auto keys = printableKeys();
    std::mt19937 pick(5);
    for (int i = 0; i < 2000; ++i) {
        const KeyChoice& k = keys[pick() % keys.size()];
        // Taken afresh for each key, so a lost key (+0) and one counted twice (+2) both fail at
        // the very event that caused them.
        const int before = judged();
        pressKey(frame->inputControl(), k.qtKey, k.text);
        ASSERT_EQ(judged(), before + 1) << "key " << k.text.toStdString() << " at event " << i;
    }
}

TEST_P(KeyStorm, AnyKeysAnyModifiersNeverCrashWrapOrHang) {
    auto keys = printableKeys();
    const auto special = specialKeys();
    keys.insert(keys.end(), special.begin(), special.end());
    const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier,      Qt::ShiftModifier,
                                               Qt::ControlModifier, Qt::AltModifier,
                                               Qt::MetaModifier,    Qt::ShiftModifier | Qt::ControlModifier};
    // Each level gets a sequence of its own: Ru1 uses seed 1, while Ru2, with index 1, uses 101.
    std::mt19937 pick(GetParam() == LevelId::Ru1 ? 1u : static_cast<unsigned>(levelIndex(GetParam())) + 100u);
    LevelStats last = state.level(GetParam());
    // The errors of En1 are followed on every screen, not just its own, so a fall there shows up
    // whichever level is under test.
    Int16 lastPenalty = state.level(LevelId::En1).errors;
    for (int i = 0; i < 4000; ++i) {
        const KeyChoice& k = keys[pick() % keys.size()];
        const Qt::KeyboardModifiers mod = modifiers[pick() % std::size(modifiers)];
        const bool autoRepeat = pick() % 8 == 0;
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack.
        QKeyEvent press(QEvent::KeyPress, k.qtKey, mod, k.text, autoRepeat);
        QCoreApplication::sendEvent(frame->inputControl(), &press);
        // About one press in three gets no release, which leaves the screen to cope with keys that
        // seem to stay down.
        if (pick() % 3 != 0) {
            QKeyEvent release(QEvent::KeyRelease, k.qtKey, mod, k.text, autoRepeat);
            QCoreApplication::sendEvent(frame->inputControl(), &release);
        }
        // Ticks at events 0, 50, 100 and so on up to 3950, 80 in all, so timer work is mixed in
        // with the keys.
        if (i % 50 == 0)
            frame->Timer2_Timer();

        const LevelStats& now = state.level(GetParam());
        // Counters may only stay or grow. A signed 16-bit value that wrapped would jump from 32767
        // to -32768 and be caught here as a fall.
        ASSERT_GE(now.count, last.count) << "count went down (wrapped?) at event " << i;
        ASSERT_GE(now.errors, last.errors) << "errors went down at event " << i;
        ASSERT_GE(now.seconds, last.seconds);
        ASSERT_GE(state.level(LevelId::En1).errors, lastPenalty);
        last = now;
        lastPenalty = state.level(LevelId::En1).errors;
    }
    // The guard ran for the Windows keys and always gave the loop back.
    EXPECT_FALSE(frame->form().guardDone);
    EXPECT_LE(frame->form().guardTicks, 0);
}

TEST_P(KeyStorm, TextWithNoWindows1251CodeNeverGetsIn) {
    // (The euro sign has a Windows-1251 code, 0x88, so it is not among them.)
    const QString foreign[] = {u"😀"_s, u"é"_s, u"ß"_s, u"中"_s, u"ü"_s};
    const int before = judged();
    // Screens that judge characters may have no answer box, so a null text1() is allowed for here.
    // The box is compared with its earlier text, not with an empty one.
    QString boxBefore = frame->text1() ? frame->text1()->text() : QString();
    for (const QString& text : foreign)
        pressKey(frame->inputControl(), Qt::Key_unknown, text);
    if (judgesCharacters(GetParam())) {
        // No character arrived, so none was judged.
        EXPECT_EQ(judged(), before);
    } else {
        EXPECT_EQ(frame->text1()->text(), boxBefore);
    }
}

std::string levelName(const ::testing::TestParamInfo<LevelId>& info) {
    // The order must follow levelIndex(). A new level needs its name here too: a missing entry
    // would be a null pointer, from which no std::string may be built.
    static const std::array<const char*, kLevelCount> names = {"Ru1", "Ru2", "Ru3", "Ru4",
                                                               "En1", "En2", "En3"};
    return names[static_cast<std::size_t>(levelIndex(info.param))];
}

INSTANTIATE_TEST_SUITE_P(AllDrillScreens, KeyStorm, ::testing::ValuesIn(kAllLevels), levelName);
INSTANTIATE_TEST_SUITE_P(CharacterScreens, CharacterKeyStorm,
                         ::testing::Values(LevelId::Ru1, LevelId::Ru2, LevelId::En1, LevelId::En2),
                         levelName);
// The test for this fixture stands further down, which is fine: GoogleTest pairs tests with their
// parameters only when the program starts.
INSTANTIATE_TEST_SUITE_P(AnswerBoxScreens, AnswerBoxKeyStorm,
                         ::testing::Values(LevelId::Ru3, LevelId::Ru4, LevelId::En3), levelName);

TEST_P(AnswerBoxKeyStorm, PasteWithNo1251CodeIsRefusedWhole) {
    QLineEdit* box = frame->text1();
    box->clear();
    box->insert(u"окно😀"_s); // as a paste does
    // The four Cyrillic letters would be acceptable alone, but one bad character rejects the whole
    // insert. The second insert shows that the box still takes text after a refusal.
    EXPECT_EQ(box->text(), u""_s);
    box->insert(u"окно"_s);
    EXPECT_EQ(box->text(), u"окно"_s);
}

TEST(SurnameBox, PastedTextWithNoWindows1251CodeIsRefusedWhole) {
    FakePorts fakes;
    TrainerState state;
    RecordingNavigator nav;
    TitleScreen title(state, fakes.ports(), nav);
    title.activate();
    auto* box = title.findChild<QLineEdit*>(u"Text1"_s);
    ASSERT_TRUE(box);
    box->insert(u"Ивaнов☺"_s);
    EXPECT_EQ(box->text(), u""_s);
    // The state is checked along with the box, since the surname must follow the box with no
    // further step by the user.
    EXPECT_EQ(state.surname, u""_s);
    box->insert(u"Иванов"_s);
    EXPECT_EQ(state.surname, u"Иванов"_s);
}
