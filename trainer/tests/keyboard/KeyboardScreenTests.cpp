/*
 * Drives the two level-1 keyboard screens through the real frame and drill, with fakes for clock,
 * sound, layout, screen and random source. KeyboardScreenFixture queues the draws, builds and
 * shows the window, then finds the frame and its drill; the tests click, type or fire the timer
 * and read back counts, cues, focus and the set of red keys. The run depends on state left by
 * earlier calls: a start draws the first target, a right character draws the next, and stopping
 * keeps the last one. Expectations that hold for both screens run in a loop over them; the others
 * state where Ru1 and En1 differ.
 */
#include "core/VirtualKeys.h"
#include "drill/DrillFrame.h"
#include "drill/DrillScreens.h"
#include "drill/KeyboardDrill.h"
#include "drill/OnScreenKeyboard.h"
#include "platform/fakes/FakeNavigator.h"
#include "platform/fakes/FakePorts.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace fingrel;
using namespace fingrel::testing;
using namespace Qt::StringLiterals;

namespace {

// Gives the random value, from 0 up to 1, that makes the drill draw this code. The half puts the
// value in the middle of the code's slot, so rounding in the division can't tip it into a
// neighbour. For 'f' (102) on En1 it is 68.5 / 89 = 0.7697; times 89 is 68.5, cut to 68, plus 34
// is 102 again. The highest codes, 255 on Ru1 and 122 on En1, still stay below 1.
double drawFor(KeyboardScreen screen, int code) {
    return screen == KeyboardScreen::Ru1 ? (code - 33 + 0.5) / 223.0 : (code - 34 + 0.5) / 89.0;
}

// The key colours are stored in BGR order and are converted once here, so that they compare
// directly with the QColor a key reports and with a grabbed pixel.
const QColor kNormal = colourFromBgr(kKeyNormalColour);
const QColor kRed = colourFromBgr(kKeyHighlightColour);

// One level-1 screen as the program makes it, on a 1024 x 768 screen, with
// the targets it will draw queued in its random source.
struct KeyboardScreenFixture {
    explicit KeyboardScreenFixture(LevelId level, std::vector<int> targets = {})
        : keyboardScreen(level == LevelId::Ru1 ? KeyboardScreen::Ru1 : KeyboardScreen::En1) {
        // The queue is filled before the window exists, so no draw made by the screen can come
        // ahead of it. The codes are used in the order given: the first at the start of the run,
        // the next after a right character.
        for (int code : targets)
            fakes.random.values.push_back(drawFor(keyboardScreen, code));
        window = createDrillScreen(level, state, fakes.ports(), navigator);
        frame = dynamic_cast<DrillFrame*>(window.get());
        // Both casts may give null, and drill then stays null instead of the constructor failing.
        // That is why the tests assert s.drill before they touch the keyboard.
        if (frame)
            drill = dynamic_cast<KeyboardDrill*>(&frame->strategy());
        if (frame)
            frame->showScreen();
    }

    // Needs a non-null drill; there is no check here.
    OnScreenKeyboard& keyboard() const { return *drill->keyboard(); }
    LevelStats& stats() { return state.level(frame->level()); }

    // Reads the colours back from the buttons instead of asking the drill, so a key left red by
    // mistake shows up as an extra name. The names come in the order of keys(), and an empty list
    // means that no key is red.
    std::vector<QString> redKeys() const {
        std::vector<QString> red;
        for (const KeyButton* key : keyboard().keys())
            if (key->backColour() == kRed)
                red.push_back(key->objectName());
        return red;
    }

    // A key down with its code, then the character it typed.
    void type(Int16 keyCode, std::uint8_t charCode) {
        // The order matters: the key code comes first and decides what becomes of the character
        // after it. A digit key, for one, makes its character arrive as 0.
        frame->keyDown(keyCode);
        frame->keyPress(charCode);
    }

    KeyboardScreen keyboardScreen;
    // The fakes, the state and the navigator are declared before window. Members are destroyed in
    // reverse order, so the window built on them goes first; moving window above them would leave
    // it with dead objects during its destruction.
    FakePorts fakes;
    TrainerState state;
    RecordingNavigator navigator;
    std::unique_ptr<ScreenWindow> window;
    // Both pointers look into window and own nothing. The null defaults are set before the
    // constructor body runs, so they mark a cast that failed.
    DrillFrame* frame = nullptr;
    KeyboardDrill* drill = nullptr;
};

constexpr LevelId kBoth[] = {LevelId::Ru1, LevelId::En1};

// More than a label for failure messages: the first test also expects it as the frame's object
// name. The bytes are UTF-8, hence fromUtf8 there.
const char* nameOf(LevelId level) {
    return level == LevelId::Ru1 ? "Рус1" : "Анг1";
}

} // namespace

TEST(KeyboardScreen, BothLevelOneScreensCarryTheKeyboardDrill) {
    for (LevelId level : kBoth) {
        KeyboardScreenFixture s(level);
        ASSERT_NE(s.frame, nullptr) << nameOf(level);
        ASSERT_NE(s.drill, nullptr) << nameOf(level);
        EXPECT_EQ(s.frame->objectName(), QString::fromUtf8(nameOf(level)));
        EXPECT_EQ(s.frame->windowTitle(), level == LevelId::Ru1 ? u"русский"_s : u"english"_s);
        // Counted by type, so the frame's ordinary push buttons don't enter into the 63.
        EXPECT_EQ(s.frame->findChildren<KeyButton*>().size(), 63);
        // The system key owns the name Command2 on these screens.
        EXPECT_NE(dynamic_cast<KeyButton*>(s.frame->findChild<QPushButton*>(u"Command2"_s)), nullptr);
    }
}

TEST(KeyboardScreen, LaidOutFromTheScreenSize) {
    KeyboardScreenFixture s(LevelId::En1);
    ASSERT_NE(s.drill, nullptr);
    // 1024 x 768: keyboardLeft 2496, keyboardTop 4147.2 twips.
    const KeyButton* q = s.keyboard().key(u"q");
    // The layout works in twips, 15 to a pixel. q lies 972 twips right of keyboardLeft and 732
    // below keyboardTop: 2496 + 972 = 3468, which gives 231.2 and rounds to 231.
    EXPECT_EQ(q->pos(), QPoint(231, 325)); // 3468 / 15, 4879.2 / 15
    EXPECT_EQ(q->size(), QSize(40, 40));
    EXPECT_EQ(s.keyboard().key(u"Command24")->size(), QSize(305, 41));
    const QProgressBar* bar = s.frame->progressBar1();
    EXPECT_EQ(bar->pos(), QPoint(166, 532)); // 2496 / 15, 7987.2 / 15
    EXPECT_EQ(bar->width(), 650);            // 9750 / 15
    EXPECT_DOUBLE_EQ(q->font().pointSizeF(), 13.5);
    EXPECT_TRUE(s.keyboard().key(u"Command4")->font().bold());

    // A narrower screen at the next activation: the left keys stand off screen.
    s.fakes.screen.size = QSizeF(9600, 7200);
    // The fake size is in twips too, 640 x 480 pixels. The left edge becomes -384, so q goes to
    // (-384 + 972) / 15 = 39.2, rounded to 39. The pointer q from before is used again below, so
    // activation has to move the existing buttons and not make new ones.
    s.frame->activate();
    EXPECT_EQ(s.keyboard().key(u"изгиб")->x(), -26); // -384 / 15 rounded
    EXPECT_EQ(s.keyboard().key(u"q")->pos(), QPoint(39, 222));
    EXPECT_EQ(q->size(), QSize(40, 40));
}

TEST(KeyboardScreen, RussianYaKeyIsCaptionedAtActivation) {
    KeyboardScreenFixture s(LevelId::Ru1);
    ASSERT_NE(s.drill, nullptr);
    EXPECT_EQ(s.keyboard().key(u"я")->text(), u"я"_s);
}

// Рус1 takes its plan into the progress bar at every activation, Анг1 only at
// the start of a run.
TEST(KeyboardScreen, ProgressMaximumFromThePlan) {
    KeyboardScreenFixture ru(LevelId::Ru1);
    KeyboardScreenFixture en(LevelId::En1);
    ASSERT_NE(ru.drill, nullptr);
    ASSERT_NE(en.drill, nullptr);
    // The plan is changed after the fixture has already shown the screen, so a maximum of 180 (3
    // minutes of 60 seconds) can only come from the calls that follow.
    ru.stats().plannedMinutes = 3;
    en.stats().plannedMinutes = 3;
    ru.frame->activate();
    en.frame->activate();
    EXPECT_EQ(ru.frame->progressBar1()->maximum(), 180);
    EXPECT_EQ(en.frame->progressBar1()->maximum(), 0);
    en.frame->Command22_Click();
    EXPECT_EQ(en.frame->progressBar1()->maximum(), 180);
}

TEST(KeyboardScreen, StartPaintsExactlyTheTargetsKey) {
    struct Row {
        LevelId level;
        int target;
        const char16_t* key;
    };
    const Row rows[] = {
        {LevelId::En1, 'f', u"f"},     {LevelId::En1, ':', u"две_тчк"}, {LevelId::En1, '"', u"кав"},
        {LevelId::Ru1, 224, u"а"},     {LevelId::Ru1, 255, u"я"},       {LevelId::Ru1, ',', u"запятая"},
        {LevelId::Ru1, '.', u"точка"}, {LevelId::Ru1, '"', u"Кавычки"},
    };
    // A new fixture for each row, so no red key or queued draw carries over from the row before.
    for (const Row& row : rows) {
        KeyboardScreenFixture s(row.level, {row.target});
        ASSERT_NE(s.drill, nullptr);
        EXPECT_TRUE(s.redKeys().empty());
        s.frame->Command22_Click();
        EXPECT_EQ(s.redKeys(), std::vector<QString>{QString::fromUtf16(row.key)}) << row.target;
        EXPECT_EQ(s.drill->target().code, row.target);
        EXPECT_TRUE(s.frame->command22()->isHidden());
        // The two screens keep the target's text in different places: Рус1 in the shared trainer
        // state, Анг1 in the drill itself.
        if (row.level == LevelId::Ru1)
            EXPECT_EQ(s.state.targetKeyText, targetTextOf(static_cast<Int16>(row.target)));
        else
            EXPECT_EQ(s.drill->targetText(), targetTextOf(static_cast<Int16>(row.target)));
    }
}

TEST(KeyboardScreen, RightKeyCountsAndMovesTheRedKeyWrongKeyKeepsIt) {
    KeyboardScreenFixture s(LevelId::En1, {'f', 'j', 'k'});
    ASSERT_NE(s.drill, nullptr);
    s.frame->Command22_Click();

    // The wrong character must not use up a draw. If it did, the red key would already be j, and
    // the 'f' typed next would be a second error.
    s.type(71, 'g');
    EXPECT_EQ(s.stats().count, 0);
    EXPECT_EQ(s.stats().errors, 1);
    EXPECT_EQ(s.fakes.sound.cues, QStringList{u"error"_s});
    EXPECT_EQ(s.redKeys(), std::vector<QString>{u"f"_s});

    s.type(70, 'f');
    EXPECT_EQ(s.stats().count, 1);
    EXPECT_EQ(s.stats().errors, 1);
    EXPECT_EQ(s.redKeys(), std::vector<QString>{u"j"_s});
    EXPECT_TRUE(s.frame->form().typingStarted);
    EXPECT_TRUE(s.frame->timer2()->isActive());
}

TEST(KeyboardScreen, RussianTargetTypedUnderTheEnglishLayoutCounts) {
    KeyboardScreenFixture s(LevelId::Ru1, {224, 239}); // а, then п
    ASSERT_NE(s.drill, nullptr);
    s.frame->Command22_Click();
    // The byte is 'f' (102) and not the 224 of the target, yet it has to count because the
    // physical key, code 70, is the right one.
    s.type(70, 'f'); // the key of а, typed with the English layout on
    EXPECT_EQ(s.stats().count, 1);
    EXPECT_EQ(s.stats().errors, 0);
    EXPECT_EQ(s.redKeys(), std::vector<QString>{u"п"_s});
    EXPECT_EQ(s.fakes.layout.active, kLayoutRussian);
}

TEST(KeyboardScreen, CharactersThatNeverMatchCountAsErrors) {
    // Each row gives the target, the key that goes down and the byte that follows it. In the
    // upper-case rows the key is the right one and the case alone makes the error: 192 is А where
    // 224, а, is wanted.
    struct Row {
        const char* name;
        LevelId level;
        int target;
        Int16 keyCode;
        std::uint8_t typed;
    };
    const Row rows[] = {
        {"upper case under Caps Lock", LevelId::En1, 'f', 70, 'F'},
        {"Russian upper case under Caps Lock", LevelId::Ru1, 224, 70, 192},
        {"a digit arrives dropped on Анг1", LevelId::En1, 'f', 49, '1'},
        {"a digit arrives dropped on Рус1", LevelId::Ru1, 224, 52, '4'},
        {"the unshifted half of a shifted target", LevelId::En1, ':', 186, ';'},
    };
    for (const Row& row : rows) {
        KeyboardScreenFixture s(row.level, {row.target});
        ASSERT_NE(s.drill, nullptr);
        s.frame->Command22_Click();
        // Compared with the list taken before typing, so the check needs no key name for each row
        // and also shows that nothing else turned red.
        const std::vector<QString> before = s.redKeys();
        s.type(row.keyCode, row.typed);
        EXPECT_EQ(s.stats().count, 0) << row.name;
        EXPECT_EQ(s.stats().errors, 1) << row.name;
        EXPECT_EQ(s.fakes.sound.lastCue(), u"error"_s) << row.name;
        EXPECT_EQ(s.redKeys(), before) << row.name;
    }
}

TEST(KeyboardScreen, EnglishEditKeysAreErrorsEvenWithoutARun) {
    KeyboardScreenFixture en(LevelId::En1);
    ASSERT_NE(en.drill, nullptr);
    // Backspace, Enter, Ctrl, Alt, the four arrows and Delete: nine codes, so nine errors. They
    // are sent as key down alone, with no character after them, so the error has to come from the
    // key code itself.
    for (Int16 code : {8, 13, 17, 18, 37, 38, 39, 40, 46})
        en.frame->keyDown(code);
    EXPECT_EQ(en.stats().errors, 9);
    EXPECT_EQ(en.fakes.sound.cues.count(u"error"_s), 9);
    en.frame->keyDown(VkShift);
    en.frame->keyDown(VkTab);
    EXPECT_EQ(en.stats().errors, 9);

    KeyboardScreenFixture ru(LevelId::Ru1);
    ASSERT_NE(ru.drill, nullptr);
    for (Int16 code : {8, 13, 17, 18, 37, 38, 39, 40, 46})
        ru.frame->keyDown(code);
    EXPECT_EQ(ru.stats().errors, 0);
    // Both levels live in one state, so this checks that the Russian screen doesn't book the
    // errors under the English level either.
    EXPECT_EQ(ru.state.level(LevelId::En1).errors, 0);
    EXPECT_TRUE(ru.fakes.sound.cues.isEmpty());
}

TEST(KeyboardScreen, HeldWrongKeyCountsEveryRepeat) {
    KeyboardScreenFixture s(LevelId::Ru1, {224});
    ASSERT_NE(s.drill, nullptr);
    s.frame->Command22_Click();
    // Auto-repeat is played as five full pairs of key down and character. There is no merging of
    // repeats: 5 pairs give 5 errors, and the target stays а.
    for (int repeat = 0; repeat < 5; ++repeat)
        s.type(71, 0xEF); // п, held
    EXPECT_EQ(s.stats().errors, 5);
    EXPECT_EQ(s.stats().count, 0);
    EXPECT_EQ(s.redKeys(), std::vector<QString>{u"а"_s});
}

TEST(KeyboardScreen, BeforeTheFirstStartEveryCharacterIsAnError) {
    for (LevelId level : kBoth) {
        KeyboardScreenFixture s(level);
        ASSERT_NE(s.drill, nullptr);
        // No target has been drawn yet, so nothing can match. The character still marks typing as
        // started, although no run was begun.
        s.type(65, level == LevelId::Ru1 ? 0xF4 : 'a');
        s.type(49, '1'); // dropped, arrives as 0
        EXPECT_EQ(s.stats().errors, 2) << nameOf(level);
        EXPECT_EQ(s.stats().count, 0) << nameOf(level);
        EXPECT_TRUE(s.frame->form().typingStarted) << nameOf(level);
        EXPECT_TRUE(s.redKeys().empty()) << nameOf(level);
    }
}

TEST(KeyboardScreen, StoppingClearsTheRedKeyAndTheLastTargetStillCounts) {
    for (LevelId level : kBoth) {
        // а and f sit on the same physical key, code 70, so one type() call below serves both
        // levels.
        const int first = level == LevelId::Ru1 ? 0xE0 : 'f';
        const int next = level == LevelId::Ru1 ? 0xEE : 'j';
        KeyboardScreenFixture s(level, {first, next});
        ASSERT_NE(s.drill, nullptr);
        s.frame->Command22_Click();
        s.frame->Command1_Click();
        EXPECT_TRUE(s.redKeys().empty()) << nameOf(level);
        EXPECT_FALSE(s.frame->command22()->isHidden());
        EXPECT_FALSE(s.frame->timer2()->isActive());

        // Back on the screen, the student types the last target before Пуск.
        s.frame->activate();
        // Stopping removed the red colour but not the target, so this character is right. It
        // counts, draws the next target, paints its key and sets the timer going, while the start
        // button stays visible because it was never clicked again.
        s.type(70, static_cast<std::uint8_t>(first));
        EXPECT_EQ(s.stats().count, 1) << nameOf(level);
        EXPECT_EQ(s.drill->target().code, next) << nameOf(level);
        EXPECT_EQ(s.redKeys().size(), 1u) << nameOf(level);
        EXPECT_TRUE(s.frame->timer2()->isActive()) << nameOf(level);
        EXPECT_FALSE(s.frame->command22()->isHidden()) << nameOf(level);
    }
}

TEST(KeyboardScreen, TimeUpClearsTheRedKey) {
    KeyboardScreenFixture s(LevelId::En1, {'f'});
    ASSERT_NE(s.drill, nullptr);
    s.frame->Command22_Click();
    ASSERT_EQ(s.redKeys().size(), 1u);
    // Called directly, so the test doesn't wait for a real timer tick.
    s.frame->Timer2_Timer(); // a plan of 0 minutes is over at once
    EXPECT_EQ(s.navigator.resultsShown, 1);
    EXPECT_TRUE(s.redKeys().empty());
}

// The keys draw their own colour: the red key shows red, the others light
// blue, whatever the widget style.
TEST(KeyboardScreen, KeysAreDrawnInTheirColour) {
    KeyboardScreenFixture s(LevelId::En1, {'g'});
    ASSERT_NE(s.drill, nullptr);
    s.frame->Command22_Click();
    struct Row {
        const char16_t* key;
        QColor colour;
    };
    const Row rows[] = {{u"g", kRed}, {u"h", kNormal}, {u"Command24", kNormal}, {u"Command13", kNormal}};
    for (const Row& row : rows) {
        // grab() renders the button, so this checks what is painted and not the stored colour that
        // redKeys() reads. A style that painted its own face over the key would fail here.
        const QImage face = s.keyboard().key(QStringView(row.key))->grab().toImage();
        EXPECT_EQ(face.pixelColor(4, 4), row.colour) << QString::fromUtf16(row.key).toStdString();
    }
}

// A press on a key is never input: counts and colours stay, and the focus
// goes back to the focus sink -- on Тчк_зп too, which would otherwise swallow
// the next character typed.
TEST(KeyboardScreen, ClickingKeysChangesNothingButTheFocus) {
    for (LevelId level : kBoth) {
        KeyboardScreenFixture s(level, {level == LevelId::Ru1 ? 0xE0 : 'f'});
        ASSERT_NE(s.drill, nullptr);
        s.frame->Command22_Click();
        const std::vector<QString> red = s.redKeys();
        for (KeyButton* key : s.keyboard().keys()) {
            // The focus is moved away before each click. Otherwise it would still be on command26
            // from the click before, and the check would pass even if the key did nothing.
            s.frame->text2()->setFocus();
            QTest::mouseClick(key, Qt::LeftButton);
            EXPECT_EQ(s.frame->focusWidget(), s.frame->command26()) << key->objectName().toStdString();
        }
        EXPECT_EQ(s.stats().count, 0);
        EXPECT_EQ(s.stats().errors, 0);
        EXPECT_EQ(s.redKeys(), red);
        EXPECT_TRUE(s.fakes.sound.cues.isEmpty());
    }
}

TEST(KeyboardScreen, CapsLockKeyKeepsTheFocusRightAfterTheRealCapsLock) {
    KeyboardScreenFixture s(LevelId::Ru1);
    ASSERT_NE(s.drill, nullptr);
    KeyButton* caps = s.keyboard().key(u"Command21");
    // 20 is the virtual key code of Caps Lock. The click is judged by the last key pressed: after
    // 20 the button keeps the focus, after any other code tried here (65) it gives it back at
    // once.
    s.state.lastKeyCode = 20;
    QTest::mouseClick(caps, Qt::LeftButton);
    EXPECT_EQ(s.frame->focusWidget(), caps);
    // The next key release anywhere brings the focus back.
    s.frame->keyUp(20, false);
    EXPECT_EQ(s.frame->focusWidget(), s.frame->command26());

    s.state.lastKeyCode = 65;
    QTest::mouseClick(caps, Qt::LeftButton);
    EXPECT_EQ(s.frame->focusWidget(), s.frame->command26());
}

TEST(KeyboardScreen, RealKeyEventsReachTheCheck) {
    KeyboardScreenFixture s(LevelId::En1, {'f', 'j'});
    ASSERT_NE(s.drill, nullptr);
    s.frame->Command22_Click();
    QWidget* sink = s.frame->command26();
    // The event goes to the focus sink as a widget event, with no scan code, instead of through
    // keyDown and keyPress. F is right and makes j the target, so the G after it is the one error.
    QTest::keyClick(sink, Qt::Key_F);
    QTest::keyClick(sink, Qt::Key_G);
    EXPECT_EQ(s.stats().count, 1);
    EXPECT_EQ(s.stats().errors, 1);
    EXPECT_EQ(s.redKeys(), std::vector<QString>{u"j"_s});
}
