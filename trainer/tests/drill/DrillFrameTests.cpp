/*
 * These tests drive a DrillFrame by calling its click, timer and key handlers directly or by
 * sending it Qt key events, then read back its widgets, form flags and level statistics. The fakes
 * stand in for sound, pointer, random numbers, clock, keyboard layout and message pump, while the
 * recording navigator catches the results screen and its result line. Each test starts with make,
 * which builds and activates a frame, and then usually sets the plan in the shared state before
 * the start button is clicked. Seconds pass through tick, and a pass of the Windows-key guard
 * through the pump hook, so the counts come out exact without waiting.
 */
#include "core/VirtualKeys.h"
#include "drill/DrillFrame.h"
#include "drill/SymbolDrill.h"
#include "platform/fakes/FakePorts.h"
#include "tests/support/DrillTestSupport.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <random>

using namespace fingrel;
using namespace fingrel::testing;
using namespace Qt::StringLiterals;

namespace {

// A drill that only records what the frame asks of it, for the levels whose
// own drills are tested elsewhere.
class ScriptedDrill final : public DrillStrategy {
public:
    // Notes what the frame looks like at the moment it hands over control, then calls F2 itself,
    // so a normal start leaves the events "start", "F2" in that order.
    void start(DrillFrame& frame) override {
        events.push_back("start");
        // isHidden reports an explicit hide. Most tests never show the frame, and isVisible would
        // then be false for its buttons whether or not the frame had hidden them.
        startSawPuskVisible = !frame.command22()->isHidden();
        startSawClockRunning = frame.timer2()->isActive();
        F2(frame);
    }
    void F2(DrillFrame&) override { events.push_back("F2"); }
    // Sets typingStarted as a first key must, because the clock leaves the seconds alone until
    // then. The empty effects mean that the drill itself asks for no change, so what the tests see
    // comes from the frame.
    DrillEffects keyPress(DrillContext& context, std::uint8_t code) override {
        context.form.typingStarted = true;
        pressed.push_back(code);
        return {};
    }
    DrillEffects keyDownExtra(DrillContext&, Int16 code) override {
        keyDowns.push_back(code);
        return {};
    }
    QString shownTarget() const override { return {}; }
    void stop(DrillFrame&, StopReason reason) override {
        events.push_back(reason == StopReason::TimeUp ? "stop:timeup" : "stop:button");
    }

    // One list for start, F2 and stop keeps their relative order, which separate flags would lose.
    std::vector<std::string> events;
    std::vector<std::uint8_t> pressed;
    std::vector<Int16> keyDowns;
    bool startSawPuskVisible = false;
    bool startSawClockRunning = false;
};

// The fakes, the state and the navigator live for one whole test, but make may replace the frame
// several times. Clicks, cues and errors therefore add up across frames unless the test clears
// them or compares with an earlier value.
class DrillFrameTest : public ::testing::Test {
protected:
    DrillFrameTest() {
        // The fixed seed gives each test the same sequence of draws on every run, so a failure in
        // a drill that picks symbols at random can be repeated.
        std::mt19937 engine(7);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        for (int i = 0; i < 5000; ++i)
            fakes.random.values.push_back(uniform(engine));
    }

    // Builds the real symbol drill for Ru2 and En2 and the recording one for the other levels,
    // then activates the frame as if it had just been entered. The returned reference is good
    // until the next call, which destroys the previous frame.
    DrillFrame& make(LevelId level) {
        std::unique_ptr<DrillStrategy> strategy;
        if (level == LevelId::Ru2 || level == LevelId::En2) {
            auto symbol = std::make_unique<SymbolDrill>(level);
            // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
            symbolDrill = symbol.get();
            strategy = std::move(symbol);
        } else {
            auto scripted = std::make_unique<ScriptedDrill>();
            scriptedDrill = scripted.get();
            strategy = std::move(scripted);
        }
        frame = std::make_unique<DrillFrame>(level, std::move(strategy), state, fakes.ports(), nav);
        frame->activate();
        return *frame;
    }

    // Types the symbol on the display button.
    void typeTarget() {
        // The check protects at(0), which needs a non-empty string. A failed ASSERT leaves only
        // this helper, and the calling test carries on.
        ASSERT_FALSE(frame->command2()->text().isEmpty());
        typeRussianLayout(frame->command26(), frame->command2()->text().at(0));
    }

    // Calls the clock handler directly, so tick(60) is sixty clock steps with no real time
    // passing.
    void tick(int times = 1) {
        for (int i = 0; i < times; ++i)
            frame->Timer2_Timer();
    }

    // Timer1 ticks once for every pass of the guard's message pump.
    void pumpTicksTheGuard() {
        // The hook looks up frame when it runs, not when it is installed, so it keeps working
        // after make has replaced the frame.
        fakes.pump.onPass = [this](int) { frame->Timer1_Timer(); };
    }

    int cueCount(const QString& cue) const { return static_cast<int>(fakes.sound.cues.count(cue)); }

    LevelStats& stats(LevelId level) { return state.level(level); }

    FakePorts fakes;
    TrainerState state;
    RecordingNavigator nav;
    SymbolDrill* symbolDrill = nullptr;
    // Non-owning, since the frame holds the drill. make sets this pointer for scripted levels and
    // leaves it alone for Ru2 and En2, so after switching to one of those it still points at a
    // drill that is gone.
    ScriptedDrill* scriptedDrill = nullptr;
    // Declared last so that it is destroyed first, while the fakes, state and navigator it was
    // built with still exist.
    std::unique_ptr<DrillFrame> frame;
};

// Builds the minutes with the decimal separator of the machine running the test: "1" and "5" give
// 1.5 or 1,5. A fixed separator in the expected text would fail under some locales.
QString systemMinutes(const char* whole, const char* fraction = nullptr) {
    QString s = QString::fromLatin1(whole);
    if (fraction)
        s += QLocale::system().decimalPoint() + QString::fromLatin1(fraction);
    return s;
}

} // namespace

// --- clock and time-up -------------------------------------------------------

TEST_F(DrillFrameTest, PlanZeroReachesTimeUpOnTheFirstTickBeforePusk) {
    DrillFrame& f = make(LevelId::Ru2);
    EXPECT_TRUE(f.timer2()->isActive()); // the clock runs from loading on
    // The plan is still 0 minutes, so the 0 counted seconds already reach the limit of 0 and the
    // first tick ends the run, although the start button was never clicked.
    tick();
    EXPECT_EQ(nav.shown, QStringList{u"results"_s});
    EXPECT_EQ(stats(LevelId::Ru2).finishedRuns, 1);
    EXPECT_FALSE(f.timer2()->isActive());
    EXPECT_EQ(nav.board.line(LevelId::Ru2),
              u"Язык рус., уровень 2, к-во знаков 0, к-во ошибок 0, время 0 мин, скорость 0 зн/мин"_s);
    EXPECT_FALSE(f.command22()->isHidden());
    EXPECT_TRUE(nav.board.verdict.isEmpty()); // 20 seconds or fewer: no verdict
}

TEST_F(DrillFrameTest, RestartContinuesTheTotals) {
    DrillFrame& f = make(LevelId::Ru2);
    stats(LevelId::Ru2).plannedMinutes = 1;
    f.Command22_Click();
    typeTarget();
    // The typed symbol starts the counting, so 59 ticks give 59 seconds, one short of the 60
    // planned. The next tick reaches 60 and ends the run.
    tick(59);
    EXPECT_TRUE(nav.shown.isEmpty());
    tick();
    ASSERT_EQ(nav.shown, QStringList{u"results"_s});
    EXPECT_EQ(stats(LevelId::Ru2).seconds, 60);
    EXPECT_EQ(stats(LevelId::Ru2).finishedRuns, 1);
    EXPECT_FALSE(f.form().typingStarted);

    // The title screen plans the minutes already counted plus the new ones.
    stats(LevelId::Ru2).plannedMinutes = 2;
    f.activate();
    f.Command22_Click();
    EXPECT_TRUE(f.timer2()->isActive());
    // Time-up cleared typingStarted, so another key is needed before seconds count again. The
    // second run then goes from 60 to 120 seconds and from one to two symbols, which makes 2
    // characters in 2 minutes, or 1 per minute.
    typeTarget();
    tick(60);
    EXPECT_EQ(stats(LevelId::Ru2).seconds, 120);
    EXPECT_EQ(stats(LevelId::Ru2).count, 2);
    EXPECT_EQ(stats(LevelId::Ru2).finishedRuns, 2);
    EXPECT_EQ(nav.board.line(LevelId::Ru2),
              u"Язык рус., уровень 2, к-во знаков 2, к-во ошибок 0, время 2 мин, "
              u"скорость 1 зн/мин"_s);
}

// Below, at and past the plan on a level-2, -3 and -4 screen: a plan already
// behind the counted seconds (a run re-entered with a smaller plan) ends at the
// next tick, as on level 1.
TEST_F(DrillFrameTest, TimeIsUpAtOrPastThePlanOnLevelsTwoToFour) {
    struct Case {
        const char* name;
        Int16 seconds;
        bool timeUp;
    };
    for (LevelId level : {LevelId::Ru2, LevelId::En3, LevelId::Ru4}) {
        for (const Case c : {Case{"below", 119, false}, Case{"equal", 120, true}, Case{"past", 150, true}}) {
            // Results and finished runs are compared with exactly 0 or 1, so both records must
            // start empty for each of the nine combinations.
            nav = RecordingNavigator();
            state = TrainerState();
            DrillFrame& f = make(level);
            stats(level).seconds = c.seconds;
            // Two minutes make a limit of 120 seconds: 119 lets the run go on, while 120 and 150
            // end it. A test for equality alone would miss 150 and the run would never stop.
            stats(level).plannedMinutes = 2;
            f.Command22_Click();
            tick(); // no key typed: the seconds stay as they are
            SCOPED_TRACE(levelInfo(level).screenName.toStdString() + " " + c.name);
            EXPECT_EQ(nav.resultsShown, c.timeUp ? 1 : 0);
            EXPECT_EQ(stats(level).finishedRuns, c.timeUp ? 1 : 0);
            EXPECT_EQ(f.timer2()->isActive(), !c.timeUp);
            EXPECT_EQ(f.command22()->isHidden(), !c.timeUp);
            EXPECT_EQ(stats(level).seconds, c.seconds);
        }
    }
}

TEST_F(DrillFrameTest, APlanBehindTheCountedSecondsEndsLevelOneAtTheNextTick) {
    DrillFrame& f = make(LevelId::Ru1);
    stats(LevelId::Ru1).seconds = 150;
    stats(LevelId::Ru1).plannedMinutes = 2;
    f.Command22_Click();
    tick();
    EXPECT_EQ(nav.shown, QStringList{u"results"_s});
    EXPECT_EQ(stats(LevelId::Ru1).finishedRuns, 1);
    // Ru1's time-up also empties the title's minutes box and its own plan.
    EXPECT_EQ(nav.minutesCleared, 1);
    EXPECT_EQ(stats(LevelId::Ru1).plannedMinutes, 0);
    EXPECT_TRUE(f.command1()->isEnabled());
    EXPECT_FALSE(f.command1()->isHidden());
    EXPECT_EQ(scriptedDrill->events.back(), "stop:timeup");
}

TEST_F(DrillFrameTest, CountersLagOneSecondBehindTheSeconds) {
    DrillFrame& f = make(LevelId::Ru2);
    stats(LevelId::Ru2).plannedMinutes = 5;
    f.Command22_Click();
    tick(3); // nobody typed yet: nothing counts
    EXPECT_EQ(stats(LevelId::Ru2).seconds, 0);
    EXPECT_TRUE(f.label8()->text().isEmpty());

    typeTarget();
    tick();
    // label8 shows the seconds from before this tick, so it reads 0 while the statistics already
    // hold 1. label9, the character count, is up to date.
    EXPECT_EQ(f.label8()->text(), u"0"_s);
    EXPECT_EQ(f.label9()->text(), u"1"_s);
    EXPECT_EQ(stats(LevelId::Ru2).seconds, 1);
    typeChar(f.command26(), u'1'); // a digit is dropped and counts as wrong
    tick();
    EXPECT_EQ(f.label8()->text(), u"1"_s);
    EXPECT_EQ(f.label10()->text(), u"1"_s);
    // The speed uses the seconds after the increment, unlike label8: 1 character × 60 / 2 seconds
    // = 30. The wrong digit adds to the errors and not to the characters.
    EXPECT_EQ(stats(LevelId::Ru2).speed, 30); // 1 character in 2 seconds
}

TEST_F(DrillFrameTest, CapsLockMessageBlinksRedOnOddTicks) {
    DrillFrame& f = make(LevelId::Ru2);
    // With the default plan of 0 the first tick would end the run and stop the clock. Five minutes
    // keeps time-up out of the two ticks whose colours are compared.
    stats(LevelId::Ru2).plannedMinutes = 5;
    tick();
    EXPECT_EQ(f.label1()->palette().color(QPalette::Window), QColor(255, 0, 0));
    tick();
    EXPECT_EQ(f.label1()->palette().color(QPalette::Window), QColor(255, 255, 0));
}

TEST_F(DrillFrameTest, ProgressBarKeepsItsValueInRangeAcrossPlans) {
    DrillFrame& f = make(LevelId::Ru2);
    stats(LevelId::Ru2).plannedMinutes = 2;
    f.activate();
    EXPECT_EQ(f.progressBar1()->maximum(), 120);
    f.Command22_Click();
    typeTarget();
    tick(30);
    EXPECT_EQ(f.progressBar1()->value(), 30);

    stats(LevelId::Ru2).plannedMinutes = 0;
    // Entering the screen with a plan of 0 shrinks the bar's range to 0..0, so the widget can show
    // nothing but 0, even though 30 ticks have been counted.
    f.activate();
    EXPECT_EQ(f.progressBar1()->maximum(), 0);
    EXPECT_EQ(f.progressBar1()->value(), 0);
    tick(); // with a plan behind: no time-up, no fault
    EXPECT_EQ(f.progressBar1()->value(), 0);
    // The frame keeps its own progress count apart from the widget: 30 ticks plus this one make 31
    // while the bar shows 0. Once a 3-minute plan widens the range to 180, the bar can show 31
    // again.
    EXPECT_EQ(f.progressValue(), 31);

    stats(LevelId::Ru2).plannedMinutes = 3;
    f.activate();
    EXPECT_EQ(f.progressBar1()->value(), 31);
}

TEST_F(DrillFrameTest, ProgressMaximumIsSetWhereTheLevelSays) {
    struct Case {
        LevelId level;
        bool atActivation;
        bool atStart;
    };
    for (const Case c :
         {Case{LevelId::Ru1, true, true}, Case{LevelId::Ru2, true, false}, Case{LevelId::Ru3, false, true},
          Case{LevelId::En2, true, false}, Case{LevelId::En3, false, true}}) {
        SCOPED_TRACE(levelInfo(c.level).screenName.toStdString());
        // Two different plans tell the two moments apart. The plan of 2 must be set before make,
        // which activates the frame, and the plan of 3 before the start click. A level that sets
        // the maximum at activation alone stays at 120, one that sets it at start alone goes from
        // 0 to 180, and Ru1 goes from 120 to 180.
        stats(c.level).plannedMinutes = 2;
        DrillFrame& f = make(c.level);
        EXPECT_EQ(f.progressBar1()->maximum(), c.atActivation ? 120 : 0);
        stats(c.level).plannedMinutes = 3;
        f.Command22_Click();
        EXPECT_EQ(f.progressBar1()->maximum(), c.atStart ? 180 : (c.atActivation ? 120 : 0));
    }
}

// --- start and the result button --------------------------------------------

TEST_F(DrillFrameTest, StartResetsTheGuardRunsTheClockAndHidesPusk) {
    DrillFrame& f = make(LevelId::Ru3);
    // Leftovers from an earlier guard and a stopped clock are set up on purpose. Without them the
    // checks below would pass even if the start click reset nothing and started nothing.
    f.form().guardTicks = 7;
    f.form().guardDone = true;
    f.stopClock();
    f.Command22_Click();
    EXPECT_EQ(f.form().guardTicks, 0);
    EXPECT_FALSE(f.form().guardDone);
    EXPECT_TRUE(f.timer2()->isActive());
    EXPECT_TRUE(f.command22()->isHidden());
    EXPECT_EQ(scriptedDrill->events, (std::vector<std::string>{"start", "F2"}));
    // Together with the next check this fixes the order inside the click: the clock is started
    // first, then the drill, and the start button is hidden only after the drill's start has been
    // entered.
    EXPECT_TRUE(scriptedDrill->startSawPuskVisible);
    EXPECT_TRUE(scriptedDrill->startSawClockRunning);
}

TEST_F(DrillFrameTest, ResultButtonStopsWritesTheLineAndShowsPusk) {
    DrillFrame& f = make(LevelId::Ru2);
    stats(LevelId::Ru2).plannedMinutes = 10;
    f.Command22_Click();
    typeTarget();
    LevelStats& s = stats(LevelId::Ru2);
    // Set after typeTarget, which adds to the count and also turns typingStarted on, without which
    // the tick would not add its second. The tick then gives 90 seconds, and 45 × 60 / 90 is a
    // speed of 30.
    s.count = 45;
    s.errors = 3;
    s.seconds = 89;
    tick(); // 90 seconds, speed 30
    // The number of cues played when the results appear is also the index of the next cue, so
    // looking up that index finds the first sound played afterwards.
    int cuesWhenShown = -1;
    nav.onShowResults = [&] { cuesWhenShown = static_cast<int>(fakes.sound.cues.size()); };
    f.Command1_Click();

    EXPECT_EQ(nav.shown, QStringList{u"results"_s});
    EXPECT_EQ(fakes.sound.cues.at(cuesWhenShown), u"click2"_s); // just after the results came up
    EXPECT_FALSE(f.timer2()->isActive());
    EXPECT_FALSE(f.form().typingStarted);
    EXPECT_TRUE(f.form().guardDone);
    EXPECT_TRUE(f.command2()->text().isEmpty());
    EXPECT_FALSE(f.command22()->isHidden());
    EXPECT_EQ(nav.board.line(LevelId::Ru2), u"Русский, 2 уровень, к-во знаков 45, к-во ошибок 3, время "_s +
                                                systemMinutes("1", "5") + u" мин, скорость 30 зн/мин"_s);
    EXPECT_EQ(nav.board.verdict, kPoorVerdict); // 30 <= 35
    EXPECT_TRUE(nav.board.poorPicture);
    EXPECT_EQ(fakes.sound.lastCue(), u"FANFAR08"_s);
}

TEST_F(DrillFrameTest, WordScreensPlayTheCueBeforeShowingTheResults) {
    for (LevelId level : {LevelId::Ru3, LevelId::En3}) {
        DrillFrame& f = make(level);
        // The second level would otherwise still hold the cues of the first, and the comparison
        // below is with the whole list.
        fakes.sound.cues.clear();
        QStringList cuesWhenShown;
        nav.onShowResults = [&] { cuesWhenShown = fakes.sound.cues; };
        f.Command1_Click();
        // The order is the reverse of Ru2's, where click2 comes after the results have been shown.
        EXPECT_EQ(cuesWhenShown, QStringList{u"click2"_s});
        EXPECT_EQ(scriptedDrill->events.back(), "stop:button");
    }
}

TEST_F(DrillFrameTest, PhraseScreensResultButtonLeavesTheGuardFlagAlone) {
    DrillFrame& f = make(LevelId::Ru4);
    stats(LevelId::Ru4).count = 4;
    f.Command1_Click();
    // On Ru2 the same button sets guardDone, which makes the next guard stop after a single click.
    // Ru4 does not get that effect.
    EXPECT_FALSE(f.form().guardDone);
    // The screen shows the count the log and the printout hold.
    EXPECT_TRUE(nav.board.line(LevelId::Ru4).startsWith(u"Русский, 4 уровень, к-во фраз 4,"_s));
}

TEST_F(DrillFrameTest, En3AtSpeedNineShowsThePoorVerdictWithBothPicturesAtTimeUp) {
    DrillFrame& f = make(LevelId::En3);
    LevelStats& s = stats(LevelId::En3);
    s.count = 9;
    s.seconds = 59;
    s.plannedMinutes = 1;
    // Set by hand instead of typing a key. Without it the tick would leave the seconds at 59,
    // short of the 60 planned, and no time-up would follow.
    f.form().typingStarted = true;
    tick();
    EXPECT_EQ(s.speed, 9);
    EXPECT_EQ(nav.board.verdict, kPoorVerdict);
    EXPECT_TRUE(nav.board.goodPicture);
    EXPECT_TRUE(nav.board.poorPicture);
    const QStringList cues = fakes.sound.cues;
    const qsizetype good = cues.indexOf(u"SUCCESS"_s);
    // indexOf gives -1 when the cue was not played. Both checks are ASSERTs because the next line
    // uses the position as an index.
    ASSERT_GE(good, 0);
    ASSERT_LT(good + 1, cues.size());
    EXPECT_EQ(cues.at(good + 1), u"FANFAR08"_s);
    EXPECT_EQ(nav.board.line(LevelId::En3),
              u"English, 3 уровень, к-во слов 9, время 60 сек, скорость 9 сл/мин"_s);
}

TEST_F(DrillFrameTest, En3AtSpeedNineLeavesOnlyThePoorPictureAfterTheButton) {
    DrillFrame& f = make(LevelId::En3);
    LevelStats& s = stats(LevelId::En3);
    s.count = 9;
    s.seconds = 60;
    // No tick runs in this test, so the speed has to be supplied: 9 words in 60 seconds. Unlike
    // time-up, the button path switches the good picture off.
    s.speed = 9;
    nav.board.goodPicture = true; // left over from an earlier verdict
    f.Command1_Click();
    EXPECT_EQ(nav.board.verdict, kPoorVerdict);
    EXPECT_FALSE(nav.board.goodPicture);
    EXPECT_TRUE(nav.board.poorPicture);
}

// --- the Windows-key guard ---------------------------------------------------

TEST_F(DrillFrameTest, GuardAfterTheResultButtonSendsOneClickAndAPenalty) {
    DrillFrame& f = make(LevelId::Ru2);
    // On Ru2 the result button leaves guardDone set. The guard finds it set and ends after one
    // click, so this test needs no pump hook to tick Timer1.
    f.Command1_Click();
    const Int16 before = stats(LevelId::En1).errors;
    pressKey(f.command26(), Qt::Key_Meta);
    EXPECT_EQ(fakes.pointer.clicks.size(), 1u);
    EXPECT_EQ(fakes.pointer.positions.back(), QPoint(600, 100));
    // The penalty for a guard key goes to En1's errors even though the key was pressed on Ru2,
    // whose own errors stay at 0.
    EXPECT_EQ(stats(LevelId::En1).errors, before + 1);
    EXPECT_EQ(stats(LevelId::Ru2).errors, 0);
    EXPECT_FALSE(f.timer1()->isActive());
    EXPECT_FALSE(f.form().guardDone);
    EXPECT_TRUE(f.form().guardHasRun);
    EXPECT_TRUE(fakes.sound.cues.contains(u"error"_s));
}

TEST_F(DrillFrameTest, GuardEndsAfterTheLevelsTicks) {
    struct Case {
        LevelId level;
        std::size_t ticks;
        QPoint point;
    };
    for (const Case c : {Case{LevelId::Ru2, 10, {600, 100}}, Case{LevelId::En2, 10, {600, 400}},
                         Case{LevelId::En1, 4, {600, 400}}, Case{LevelId::Ru3, 10, {600, 100}}}) {
        SCOPED_TRACE(levelInfo(c.level).screenName.toStdString());
        fakes.pointer.clicks.clear();
        fakes.pump.passes = 0;
        DrillFrame& f = make(c.level);
        // Each pump pass ticks Timer1 once and each pass sends one click, so the number of clicks
        // equals the number of ticks the level needs: 4 on En1 and 10 on the other three.
        pumpTicksTheGuard();
        bool timerRanDuringGuard = false;
        // The guard does not return until it has ended, so the click hook is used to look at the
        // timer while the guard is still running.
        fakes.pointer.onClick = [&](QPoint) { timerRanDuringGuard = f.timer1()->isActive(); };
        f.runWindowsKeyGuard();
        EXPECT_EQ(fakes.pointer.clicks.size(), c.ticks);
        EXPECT_EQ(fakes.pointer.cursor, c.point);
        EXPECT_TRUE(timerRanDuringGuard);
        EXPECT_EQ(f.timer1()->interval(), 100);
        EXPECT_FALSE(f.timer1()->isActive());
        EXPECT_EQ(f.form().guardTicks, 0);
        // The hook holds references to this iteration's frame and flag and must be dropped before
        // they go away.
        fakes.pointer.onClick = nullptr;
    }
}

TEST_F(DrillFrameTest, AGuardKeyDuringTheGuardNeitherReentersNorHangs) {
    DrillFrame& f = make(LevelId::Ru2);
    const Int16 before = stats(LevelId::En1).errors;
    // Presses two more guard keys from inside the pump, while the first guard is still on the
    // stack. A nested guard would add clicks and a second penalty, but the totals stay at 10
    // clicks and one error.
    fakes.pump.onPass = [&](int pass) {
        if (pass == 2 || pass == 5)
            pressKey(f.command26(), Qt::Key_Meta);
        f.Timer1_Timer();
    };
    pressKey(f.command26(), Qt::Key_Meta);
    EXPECT_EQ(fakes.pointer.clicks.size(), 10u);
    EXPECT_EQ(stats(LevelId::En1).errors, before + 1);
    EXPECT_FALSE(f.timer1()->isActive());
    EXPECT_FALSE(f.form().guardDone);

    // Once it has ended, the next guard key runs it again.
    fakes.pump.onPass = [&](int) { f.Timer1_Timer(); };
    pressKey(f.command26(), Qt::Key_Meta);
    EXPECT_EQ(stats(LevelId::En1).errors, before + 2);
}

TEST_F(DrillFrameTest, TheResultButtonEndsARunningGuard) {
    DrillFrame& f = make(LevelId::En2);
    // Timer1 is not ticked here, so the button click in pass 3 is what ends the guard. One click
    // per pass makes three.
    fakes.pump.onPass = [&](int pass) {
        if (pass == 3)
            f.Command1_Click();
    };
    f.runWindowsKeyGuard();
    EXPECT_EQ(fakes.pointer.clicks.size(), 3u);
    EXPECT_EQ(nav.shown, QStringList{u"results"_s});
}

TEST_F(DrillFrameTest, AGuardWhoseTimerNeverTicksStillEnds) {
    DrillFrame& f = make(LevelId::Ru2);
    // Only the fake clock moves, one second per pass, and Timer1 never ticks. The guard must
    // therefore give up by elapsed time, or the test would not return. The bounds of 1 and 8
    // clicks leave the exact limit open.
    fakes.pump.onPass = [&](int) { fakes.clock.advanceSeconds(1); };
    f.runWindowsKeyGuard();
    EXPECT_GE(fakes.pointer.clicks.size(), 1u);
    EXPECT_LE(fakes.pointer.clicks.size(), 8u);
    EXPECT_EQ(stats(LevelId::En1).errors, 1);
}

TEST_F(DrillFrameTest, ContextMenuKeyInTheAnswerBoxRunsTheGuardOnTextScreensOnly) {
    DrillFrame& words = make(LevelId::Ru3);
    pumpTicksTheGuard();
    pressKey(words.text1(), Qt::Key_Menu);
    EXPECT_EQ(fakes.pointer.clicks.size(), 10u);
    EXPECT_EQ(stats(LevelId::En1).errors, 1);

    // The clicks of the first screen are still recorded in the shared pointer, and the check below
    // expects none.
    fakes.pointer.clicks.clear();
    DrillFrame& symbols = make(LevelId::Ru2);
    pumpTicksTheGuard();
    pressKey(symbols.command26(), Qt::Key_Menu);
    EXPECT_TRUE(fakes.pointer.clicks.empty());
}

// --- keys --------------------------------------------------------------------

TEST_F(DrillFrameTest, SevenCapsLockPressesOnRu2LeaveTheMessageWithFourBeeps) {
    DrillFrame& f = make(LevelId::Ru2);
    // The message is toggled by each press: presses 1, 3, 5 and 7 show it with a beep, 2, 4 and 6
    // hide it with click2. Seven presses thus give four beeps and three cues, and the eighth hides
    // it again.
    for (int i = 0; i < 7; ++i)
        pressKey(f.command26(), Qt::Key_CapsLock);
    EXPECT_FALSE(f.label1()->isHidden());
    EXPECT_EQ(f.label1()->text(), u"Отключите клавишу Caps Lock!"_s);
    EXPECT_EQ(fakes.sound.beeps, 4);
    EXPECT_EQ(cueCount(u"click2"_s), 3);
    EXPECT_EQ(stats(LevelId::En1).errors, 0);
    pressKey(f.command26(), Qt::Key_CapsLock);
    EXPECT_TRUE(f.label1()->isHidden());
}

TEST_F(DrillFrameTest, CapsLockOnEn2SoundsAnErrorAndCostsEn1APenalty) {
    DrillFrame& f = make(LevelId::En2);
    // Presses 1 and 3 show the message, each with an error cue and a penalty, while press 2 hides
    // it at no cost. That makes two of each, charged to En1 and not to En2.
    for (int i = 0; i < 3; ++i)
        pressKey(f.command26(), Qt::Key_CapsLock);
    EXPECT_FALSE(f.label1()->isHidden());
    EXPECT_EQ(f.label1()->text(), u"Нажмите клавишу Caps Lock!"_s);
    EXPECT_EQ(cueCount(u"error"_s), 2);
    EXPECT_EQ(fakes.sound.beeps, 0);
    EXPECT_EQ(stats(LevelId::En1).errors, 2);
    EXPECT_EQ(stats(LevelId::En2).errors, 0);
}

TEST_F(DrillFrameTest, En2CountsControlKeysAsErrorsAndRu2DoesNot) {
    struct Case {
        Int16 code;
        bool counts;
    };
    // The last two codes, 9 and 16, are the exceptions: even on En2 they add no error and play no
    // cue.
    const Case cases[] = {{13, true}, {17, true}, {18, true}, {8, true},  {46, true}, {37, true},
                          {38, true}, {39, true}, {40, true}, {9, false}, {16, false}};
    DrillFrame& en2 = make(LevelId::En2);
    for (const Case& c : cases) {
        const Int16 before = stats(LevelId::En2).errors;
        const int cues = cueCount(u"error"_s);
        en2.keyDown(c.code);
        EXPECT_EQ(stats(LevelId::En2).errors, before + (c.counts ? 1 : 0)) << c.code;
        EXPECT_EQ(cueCount(u"error"_s), cues + (c.counts ? 1 : 0)) << c.code;
    }
    DrillFrame& ru2 = make(LevelId::Ru2);
    for (const Case& c : cases)
        ru2.keyDown(c.code);
    EXPECT_EQ(stats(LevelId::Ru2).errors, 0);
}

TEST_F(DrillFrameTest, EnterOnTheOffScreenButtonIsOnlyAKeyDown) {
    DrillFrame& f = make(LevelId::En2);
    f.Command22_Click();
    pressKey(f.command26(), Qt::Key_Return, u"\r"_s);
    EXPECT_EQ(stats(LevelId::En2).errors, 1); // the forbidden key, not also a wrong character
    EXPECT_EQ(state.lastKeyCode, VkReturn);
}

TEST_F(DrillFrameTest, TheLevelsKeyCodesAreReplacedByZeroFirst) {
    struct Case {
        LevelId level;
        Int16 code;
        Int16 stored;
    };
    // The replacement depends on the level: 144 becomes 0 on Ru2 and En1 but is kept on Ru3, and
    // 191 becomes 0 on En2 but is kept on Ru2. The drill must receive the replaced code too, not
    // the raw one.
    for (const Case c : {Case{LevelId::Ru2, 144, 0}, Case{LevelId::En2, 191, 0}, Case{LevelId::Ru2, 191, 191},
                         Case{LevelId::Ru3, 144, 144}, Case{LevelId::En1, 144, 0}}) {
        DrillFrame& f = make(c.level);
        f.keyDown(c.code);
        EXPECT_EQ(state.lastKeyCode, c.stored)
            << levelInfo(c.level).screenName.toStdString() << " " << c.code;
        EXPECT_EQ(f.form().keyCodeDown, c.stored);
        if (scriptedDrill) {
            ASSERT_FALSE(scriptedDrill->keyDowns.empty());
            EXPECT_EQ(scriptedDrill->keyDowns.back(), c.stored);
        }
        // The next case may build a symbol level, for which make does not touch this pointer.
        // Clearing it makes the check above skip that case and not read the drill of a destroyed
        // frame.
        scriptedDrill = nullptr;
    }
}

TEST_F(DrillFrameTest, TextScreensHandTheFilteredCharacterToTheDrill) {
    DrillFrame& f = make(LevelId::Ru3);
    typeChar(f.text1(), u'f'); // Latin f under the English layout is the Russian а
    typeChar(f.text1(), u'7'); // digits are dropped
    ASSERT_EQ(scriptedDrill->pressed.size(), 2u);
    EXPECT_EQ(scriptedDrill->pressed[0], 224);
    // A dropped character still reaches the drill, as code 0, so two keys give two entries.
    EXPECT_EQ(scriptedDrill->pressed[1], 0);
    EXPECT_FALSE(fakes.layout.activations.empty());
    EXPECT_EQ(fakes.layout.activations.back(), kLayoutRussian);
}

TEST_F(DrillFrameTest, KeysAndClicksPutTheFocusBackOnTheInputControl) {
    for (LevelId level : {LevelId::Ru2, LevelId::Ru3}) {
        DrillFrame& f = make(level);
        f.show();
        f.activateWindow();
        // QApplication::focusWidget reports a widget only while a window of the application is
        // active, so the frame has to be shown and active before the focus can be compared.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.activate();
        EXPECT_EQ(QApplication::focusWidget(), f.inputControl());

        // Elsewhere on the screen: a key released brings the focus back.
        f.setFocus();
        // Makes sure the focus has really left the input control. Otherwise the check after the
        // key release would pass without the frame doing anything.
        ASSERT_NE(QApplication::focusWidget(), f.inputControl());
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
        QCoreApplication::sendEvent(&f, &release);
        EXPECT_EQ(QApplication::focusWidget(), f.inputControl());

        // A click on the target display does too.
        f.setFocus();
        QTest::mousePress(f.command2(), Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), f.inputControl());
        // make builds the next frame before the old one is destroyed, so this one is hidden first
        // to keep it from competing for activation.
        f.hide();
    }
}

TEST_F(DrillFrameTest, ClosingIsRefusedExceptOnEn1BeforeItsGuardRan) {
    struct Case {
        LevelId level;
        bool runGuardFirst;
        bool accepted;
    };
    for (const Case c : {Case{LevelId::Ru2, false, false}, Case{LevelId::Ru4, false, false},
                         Case{LevelId::En2, false, false}, Case{LevelId::En1, false, true},
                         Case{LevelId::En1, true, false}}) {
        DrillFrame& f = make(c.level);
        // The two En1 cases differ in this step alone: the same close is accepted on a new frame
        // and refused once the guard has run.
        if (c.runGuardFirst) {
            pumpTicksTheGuard();
            f.runWindowsKeyGuard();
        }
        // A new QCloseEvent starts out accepted, so a refusal shows that the frame has explicitly
        // ignored it.
        QCloseEvent close;
        QCoreApplication::sendEvent(&f, &close);
        EXPECT_EQ(close.isAccepted(), c.accepted) << levelInfo(c.level).screenName.toStdString();
        EXPECT_EQ(f.unloaded(), c.accepted);
    }
}

TEST_F(DrillFrameTest, EveryScreenCarriesItsNameAndCommonControls) {
    for (LevelId level : kAllLevels) {
        DrillFrame& f = make(level);
        const bool levelsOneTwo = levelInfo(level).levelNumber <= 2;
        EXPECT_EQ(f.objectName(), levelInfo(level).screenName);
        for (const char* name : {"Command22", "Command1", "Command2", "Label1", "Label8", "Label9", "Label11",
                                 "Label12", "ProgressBar1", "Timer1", "Timer2", "Text1"})
            EXPECT_NE(f.findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
        // Checked in both directions: these controls must exist on levels 1 and 2 and must be
        // absent on levels 3 and 4, where Text1 takes the input in place of Command26.
        for (const char* name : {"Command26", "Text2", "Label10", "Label13"})
            EXPECT_EQ(f.findChild<QObject*>(QString::fromLatin1(name)) != nullptr, levelsOneTwo) << name;
        EXPECT_EQ(f.label12()->text(), drillRow(level).screen.unitCaption);
        EXPECT_EQ(f.inputControl()->objectName(), levelsOneTwo ? u"Command26"_s : u"Text1"_s);
        if (levelsOneTwo) {
            EXPECT_LT(f.command26()->x(), 0); // off-screen
        }
    }
}
