// Every screen as the program makes it, asked to close the way a window
// manager asks (Alt+F4, the close button): none may vanish and leave the
// program running with nothing on the screen. Also Tab on the character
// screens, which only moves the focus.

#include "drill/DrillFrame.h"
#include "drill/DrillScreens.h"
#include "platform/fakes/FakePorts.h"
#include "screens/HelpScreen.h"
#include "screens/ResultsScreen.h"
#include "screens/TitleScreen.h"
#include "tests/support/DrillTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace fingrel;
using namespace fingrel::testing;
using namespace Qt::StringLiterals;

namespace {

class ScreenCloseTest : public ::testing::Test {
protected:
    ScreenCloseTest() {
        // Enough draws for every target the drills ask for.
        for (int i = 0; i < 2000; ++i)
            fakes.random.values.push_back((i % 97 + 0.5) / 97.0);
        state.surname = u"Петрова"_s;
    }

    // The window manager's close: through the platform window, as a real close
    // request arrives. True when the window let itself be closed.
    static bool closeFromWindowManager(QWidget& window) {
        window.winId(); // the platform window exists
        return window.windowHandle()->close();
    }

    DrillFrame* showDrill(LevelId level) { return qobject_cast<DrillFrame*>(drills.show(level)); }

    static void destroyDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir dir;
    FakePorts fakes;
    TrainerState state;
    RecordingNavigator nav;
    DrillScreenSet drills{state, fakes.ports(), nav};
};

} // namespace

// What a close request does on every screen: refused (the screen stays, nothing
// else happens), back to the title screen, or Анг1 unloaded.
TEST_F(ScreenCloseTest, EveryScreenAnswersACloseRequest) {
    enum class Expect { Refused, BackToTitle, Unloaded };
    struct Case {
        const char* name;
        std::function<QWidget*()> open;
        Expect expect;
    };
    TitleScreen title(state, fakes.ports(), nav);
    HelpScreen help(state, fakes.ports(), nav);
    Leaving leaving(fakes.clock, {dir.filePath(u"Трен.txt"_s)});
    ResultsScreen results(state, fakes.ports(), nav, leaving);
    auto screen = [](ScreenWindow& w) {
        return [&w]() -> QWidget* {
            w.showScreen();
            return &w;
        };
    };
    auto drill = [this](LevelId level, bool guardFirst = false) {
        return [this, level, guardFirst]() -> QWidget* {
            DrillFrame* frame = showDrill(level);
            if (frame && guardFirst) {
                fakes.pump.onPass = [frame](int) { frame->Timer1_Timer(); };
                frame->runWindowsKeyGuard();
                fakes.pump.onPass = nullptr;
            }
            return frame;
        };
    };
    auto afterExit = [&results]() -> QWidget* {
        results.showScreen();
        results.Выход_Click(); // at the print question there is no way back
        return &results;
    };
    const Case cases[] = {
        {"Титул", screen(title), Expect::Refused},
        {"Справка", screen(help), Expect::BackToTitle},
        {"Рез", screen(results), Expect::Refused},
        {"Рез at the print question", afterExit, Expect::Refused},
        {"Рус1", drill(LevelId::Ru1), Expect::Refused},
        {"Рус2", drill(LevelId::Ru2), Expect::Refused},
        {"Рус4", drill(LevelId::Ru3), Expect::Refused},
        {"Рус5", drill(LevelId::Ru4), Expect::Refused},
        {"Анг2", drill(LevelId::En2), Expect::Refused},
        {"Анг4", drill(LevelId::En3), Expect::Refused},
        {"Анг1 before its guard ran", drill(LevelId::En1), Expect::Unloaded},
        // The next А1 loads it afresh; once its guard has run, it stays.
        {"Анг1 after its guard ran", drill(LevelId::En1, true), Expect::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<QWidget> window = c.open();
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->isVisible());
        nav.shown.clear();
        const bool closed = closeFromWindowManager(*window);
        destroyDeferred();
        switch (c.expect) {
        case Expect::Refused:
            EXPECT_FALSE(closed);
            ASSERT_TRUE(window);
            EXPECT_TRUE(window->isVisible());
            EXPECT_TRUE(nav.shown.isEmpty());
            break;
        case Expect::BackToTitle:
            EXPECT_FALSE(closed);
            EXPECT_EQ(nav.shown, QStringList{u"title"_s});
            break;
        case Expect::Unloaded:
            EXPECT_TRUE(closed);
            EXPECT_FALSE(window); // destroyed, not merely hidden
            EXPECT_EQ(drills.loaded(LevelId::En1), nullptr);
            EXPECT_TRUE(nav.shown.isEmpty());
            break;
        }
        if (window)
            window->hide();
    }
}

// Closed after one key and before its guard ran, Анг1 is gone at once: its
// clock stops, a tick that still reaches it does nothing (no results screen, no
// count, no finished run), and the next А1 loads a fresh screen.
TEST_F(ScreenCloseTest, AClosedEn1NeverComesBackAsAGhost) {
    state.level(LevelId::En1).plannedMinutes = 1;
    QPointer<DrillFrame> frame = showDrill(LevelId::En1);
    ASSERT_TRUE(frame);
    frame->Command22_Click();
    typeChar(frame->command26(), u'q');
    ASSERT_TRUE(frame->form().typingStarted);
    const LevelStats before = state.level(LevelId::En1);
    QPointer<QTimer> timer2 = frame->timer2();

    ASSERT_TRUE(closeFromWindowManager(*frame));
    EXPECT_FALSE(timer2->isActive());
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(drills.loaded(LevelId::En1), nullptr); // forgotten at once

    // A tick already on its way, and many more, past the plan.
    for (int i = 0; i < 90; ++i)
        frame->Timer2_Timer();
    EXPECT_EQ(nav.resultsShown, 0);
    EXPECT_TRUE(nav.board.line(LevelId::En1).isEmpty());
    EXPECT_TRUE(nav.board.verdict.isEmpty());
    const LevelStats& after = state.level(LevelId::En1);
    EXPECT_EQ(after.seconds, before.seconds);
    EXPECT_EQ(after.count, before.count);
    EXPECT_EQ(after.errors, before.errors);
    EXPECT_EQ(after.finishedRuns, 0);

    destroyDeferred();
    EXPECT_FALSE(frame);
    EXPECT_FALSE(timer2);

    // А1 again: a screen loaded afresh, idle with Пуск showing, its clock running.
    DrillFrame* fresh = showDrill(LevelId::En1);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(drills.loaded(LevelId::En1), fresh);
    EXPECT_FALSE(fresh->command22()->isHidden());
    EXPECT_FALSE(fresh->form().typingStarted);
    EXPECT_EQ(fresh->form().clockTicks, 0);
    EXPECT_TRUE(fresh->timer2()->isActive());
}

// Tab and Shift+Tab on the level-1 and level-2 screens, before and after Пуск
// and from the spare box: nothing counted, no error, no cue, the clock not
// started, and the focus on the input control.
TEST_F(ScreenCloseTest, TabIsNoTypedCharacterOnTheCharacterScreens) {
    for (LevelId level : {LevelId::Ru1, LevelId::Ru2, LevelId::En1, LevelId::En2}) {
        SCOPED_TRACE(levelInfo(level).screenName.toStdString());
        DrillFrame* frame = showDrill(level);
        ASSERT_NE(frame, nullptr);
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        state.level(level).plannedMinutes = 5;
        const TrainerState before = state;
        for (bool started : {false, true}) {
            if (started)
                frame->Command22_Click();
            fakes.sound.cues.clear();
            for (QWidget* from : {frame->inputControl(), static_cast<QWidget*>(frame->text2())}) {
                from->setFocus();
                pressKey(from, Qt::Key_Tab, u"\t"_s);
                EXPECT_EQ(QApplication::focusWidget(), frame->inputControl());
                pressKey(frame->inputControl(), Qt::Key_Backtab, QString(), Qt::ShiftModifier);
                EXPECT_EQ(QApplication::focusWidget(), frame->inputControl());
            }
            EXPECT_TRUE(fakes.sound.cues.isEmpty()) << fakes.sound.cues.join(u", "_s).toStdString();
            EXPECT_EQ(fakes.sound.beeps, 0);
            EXPECT_FALSE(frame->form().typingStarted);
            for (LevelId any : kAllLevels) {
                EXPECT_EQ(state.level(any).count, before.level(any).count);
                EXPECT_EQ(state.level(any).errors, before.level(any).errors);
            }
            frame->Timer2_Timer();
            EXPECT_EQ(state.level(level).seconds, 0); // the clock counts nothing
        }
        frame->hide();
    }
}
