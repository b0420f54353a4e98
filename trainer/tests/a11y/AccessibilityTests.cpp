/*
 * Reads the trainer's screens and the class report through Qt's accessibility interface and checks
 * what a screen reader is told; it also works the title screen, the drills and the report table by
 * key presses. Windows builds a window by name on fake ports, showAndStart() brings it to its
 * working state, and spoken() and controlsOf() turn its widgets into plain values to compare.
 * State, clicks of sound and screen changes land in the fakes and the recording navigator, where
 * the tests read them back. The object holding those fakes has to outlive the window built on
 * them. The drill tests check the same target in several places, so that what is seen and what is
 * said stay in step.
 */
#include "core/Cp1251.h"
#include "core/ScreenSpeech.h"
#include "drill/DrillFrame.h"
#include "drill/DrillScreens.h"
#include "drill/KeyboardDrill.h"
#include "drill/OnScreenKeyboard.h"
#include "platform/fakes/FakePorts.h"
#include "report/bench/SampleClass.h"
#include "report/ui/ReportWindow.h"
#include "screens/HelpScreen.h"
#include "screens/ResultsScreen.h"
#include "screens/TitleScreen.h"
#include "tests/support/DrillTestSupport.h"
#include "tests/support/QtPrinters.h"
#include "ui/Announcer.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

using namespace fingrel;
using namespace fingrel::testing;
using namespace Qt::StringLiterals;

namespace {

// What a screen reader is told of one widget.
struct Spoken {
    // Not owned: it points into the window under test and is good only while that window lives.
    QWidget* widget = nullptr;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
};

// Takes a snapshot, so it must be called again after each change to the widget. A widget with no
// valid accessible interface comes back as NoRole with empty texts; controlsOf() then drops it,
// because NoRole is not among its roles.
Spoken spoken(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface || !iface->isValid())
        return {widget, QAccessible::NoRole, {}, {}};
    return {widget, iface->role(), iface->text(QAccessible::Name), iface->text(QAccessible::Description)};
}

// The controls of a window a student or a teacher acts on or looks at: buttons,
// text boxes, pictures and the progress bar, on-screen keys included.
std::vector<Spoken> controlsOf(QWidget* window) {
    // The role the widget reports decides, not its C++ class. That is how a QLabel such as
    // О_программе gets in as a button, while plain caption labels, which report themselves as
    // static text, stay out.
    static const std::set<QAccessible::Role> kControlRoles = {
        QAccessible::Button,      QAccessible::EditableText, QAccessible::Graphic,
        QAccessible::ProgressBar, QAccessible::ComboBox,     QAccessible::Table,
        QAccessible::List,        QAccessible::PageTabList,  QAccessible::SpinBox};
    std::vector<Spoken> controls;
    // findChildren() goes down through all levels and takes hidden widgets too, so a control that
    // is not on the screen at the moment must still have a name. The window itself is not among
    // its own children.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const Spoken s = spoken(w);
        if (kControlRoles.count(s.role))
            controls.push_back(s);
    }
    return controls;
}

// Identifies a control in failure messages by class and object name, for example "QPushButton
// Русск1". It does not use the spoken name, which may be the very thing that is empty or shared.
QString describe(const Spoken& s) {
    return QString::fromLatin1(s.widget->metaObject()->className()) + u" "_s + s.widget->objectName();
}

// Keys on both sides of the keyboard, and controls that do one thing, may share
// their name.
const std::set<QString> kSameThing = {u"Shift"_s, u"Ctrl"_s, u"Alt"_s, u"Системная клавиша"_s, u"Enter"_s};

// Every window of both programs, made as the program makes them.
struct Windows {
    QTemporaryDir dir;
    FakePorts fakes;
    TrainerState state;
    RecordingNavigator nav;
    // Must stay below dir and fakes: members are built in the order they are declared, and this
    // initialiser already uses both.
    Leaving leaving{fakes.clock, {dir.filePath(u"Трен.txt"_s)}};

    // Ownership of the window passes to the caller, but a screen such as TitleScreen keeps
    // references to state and nav. The Windows object must therefore be declared before the
    // pointer that receives the result, so that the window is destroyed first.
    std::unique_ptr<QWidget> make(const QString& which) {
        if (which == u"Титул")
            return std::make_unique<TitleScreen>(state, fakes.ports(), nav);
        if (which == u"Справка")
            return std::make_unique<HelpScreen>(state, fakes.ports(), nav);
        if (which == u"Рез")
            return std::make_unique<ResultsScreen>(state, fakes.ports(), nav, leaving);
        if (which == u"Журнал класса")
            return std::make_unique<report::ReportWindow>();
        // Any name not matched above is looked up as a drill's screen name, the reverse of
        // levelInfo(level).screenName. A name that is no level either falls through to the null
        // result, which the caller has to check.
        if (auto level = levelByScreenName(which))
            return createDrillScreen(*level, state, fakes.ports(), nav);
        return nullptr;
    }
};

// The four names must match the strings compared in Windows::make(). A window added there is
// covered by the naming test only once it is listed here as well.
QStringList allWindows() {
    QStringList names = {u"Титул"_s, u"Справка"_s, u"Рез"_s, u"Журнал класса"_s};
    for (LevelId level : kAllLevels)
        names << levelInfo(level).screenName;
    return names;
}

// Shows the window as the program does; a drill screen is started too, so that
// its target is on the screen.
void showAndStart(QWidget* window) {
    // The casts choose by type, so one helper serves every name from allWindows(). What is not a
    // ScreenWindow gets a plain show(), and what is not a DrillFrame skips the start below.
    if (auto* screen = dynamic_cast<ScreenWindow*>(window))
        screen->showScreen();
    else
        window->show();
    if (auto* frame = dynamic_cast<DrillFrame*>(window))
        frame->Command22_Click();
}

// Walks each window twice, once as built and once shown and started, because starting a drill puts
// new texts on its controls. The checks inside are EXPECTs, so one run lists all the bad names and
// not just the first.
TEST(ScreenReaderNames, EveryControlOfEveryWindowHasANameAndNoTwoShareOne) {
    for (const QString& which : allWindows()) {
        SCOPED_TRACE(which.toStdString());
        for (bool started : {false, true}) {
            // Made anew for each pass, so that no state or recorded call from the pass before can
            // change the texts.
            Windows w;
            std::unique_ptr<QWidget> window = w.make(which);
            ASSERT_NE(window, nullptr);
            if (started)
                showAndStart(window.get());
            const std::vector<Spoken> controls = controlsOf(window.get());
            // Without this a window that exposed no controls at all would pass, since the loops
            // below would have nothing to look at.
            EXPECT_GE(controls.size(), 1u);
            // Groups the controls by spoken name. Two buttons both called "Результат" give one
            // entry with two holders and fail; two called "Shift" also give two holders but pass,
            // because kSameThing lists that name.
            std::map<QString, QStringList> byName;
            for (const Spoken& c : controls) {
                EXPECT_FALSE(c.name.trimmed().isEmpty()) << describe(c).toStdString();
                byName[c.name].append(describe(c));
            }
            for (const auto& [name, holders] : byName) {
                if (holders.size() > 1 && !kSameThing.count(name))
                    ADD_FAILURE() << "\"" << name.toStdString() << "\" is shared by "
                                  << holders.join(u", "_s).toStdString();
            }
        }
    }
}

TEST(ScreenReaderNames, TitleScreenSaysWhatEachControlIs) {
    Windows w;
    std::unique_ptr<QWidget> window = w.make(u"Титул"_s);
    showAndStart(window.get());
    // The number in an object name is not always the level: Русск4 is spoken as level 3, Русск5 as
    // level 4 and А4 as level 3. The pairs have to be written out and cannot be worked out from
    // the names.
    const std::map<QString, QString> expected = {
        {u"Text1"_s, u"Фамилия"_s},
        {u"Text2"_s, u"Время работы в минутах"_s},
        {u"Русск1"_s, u"Русский, уровень 1"_s},
        {u"Русск2"_s, u"Русский, уровень 2"_s},
        {u"Русск4"_s, u"Русский, уровень 3"_s},
        {u"Русск5"_s, u"Русский, уровень 4"_s},
        {u"А1"_s, u"English, уровень 1"_s},
        {u"А2"_s, u"English, уровень 2"_s},
        {u"А4"_s, u"English, уровень 3"_s},
        {u"Рез_тат"_s, u"Результат"_s},
        {u"О_программе"_s, u"О программе"_s},
    };
    for (const auto& [objectName, name] : expected) {
        QWidget* control = window->findChild<QWidget*>(objectName);
        // A fatal check, because spoken() would otherwise be handed a null widget.
        ASSERT_NE(control, nullptr) << objectName.toStdString();
        const Spoken s = spoken(control);
        EXPECT_EQ(s.name, name) << objectName.toStdString();
        // О программе is a label to the eye but a button to the keyboard.
        if (objectName != u"Text1" && objectName != u"Text2") {
            EXPECT_EQ(s.role, QAccessible::Button) << objectName.toStdString();
        }
    }
    // The captions stay as they are: the names are for the screen reader only.
    EXPECT_EQ(window->findChild<QPushButton*>(u"А4"_s)->text(), u"3"_s);
    // Counted so that the checks in the loop cannot pass by finding no picture at all; the total
    // below must come out at exactly three.
    int pictures = 0;
    for (const Spoken& c : controlsOf(window.get())) {
        if (c.role != QAccessible::Graphic)
            continue;
        ++pictures;
        EXPECT_TRUE(c.name.startsWith(u"Рисунок: "_s) || c.name.startsWith(u"Пальчатка"_s))
            << c.name.toStdString();
        EXPECT_FALSE(c.description.isEmpty());
    }
    EXPECT_EQ(pictures, 3);
}

// The title screen as the student meets it: active, the focus in the surname box.
class TitleKeyboardTest : public ::testing::Test {
protected:
    // Qt reports a focus widget only for the active window, so the order matters: show, activate,
    // wait until the window really is active, then set the focus. Without it tab() would start
    // from a null widget.
    void SetUp() override {
        screen.showScreen();
        QApplication::setActiveWindow(&screen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
        screen.findChild<QLineEdit*>(u"Text1"_s)->setFocus();
        ASSERT_EQ(QApplication::focusWidget()->objectName(), u"Text1"_s);
    }

    // Presses Tab in whichever widget has the focus now, so calls in a row walk along the chain.
    // Shift+Tab is sent as Key_Backtab, the key code Qt uses for it. Returns the object name of
    // the new focus widget, or an empty string if nothing has the focus.
    QString tab(Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* from = QApplication::focusWidget();
        QTest::keyClick(from, mods & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab, mods);
        QWidget* to = QApplication::focusWidget();
        return to ? to->objectName() : QString();
    }

    FakePorts fakes;
    TrainerState state;
    RecordingNavigator nav;
    // Declared last because it is built from the members above and keeps references to them; being
    // last, it is also destroyed first.
    TitleScreen screen{state, fakes.ports(), nav};
};

TEST_F(TitleKeyboardTest, TabRunsFromTheSurnameToResultsAndRoundAgain) {
    // Starts with Text2 because the first Tab leaves Text1. The eleventh step lands on Text1
    // again, which proves that the chain is closed and puts the focus where the backward walk has
    // to begin.
    const QStringList forward = {u"Text2"_s,       u"Русск1"_s,  u"Русск2"_s, u"Русск4"_s,
                                 u"Русск5"_s,      u"А1"_s,      u"А2"_s,     u"А4"_s,
                                 u"О_программе"_s, u"Рез_тат"_s, u"Text1"_s};
    QStringList walked;
    for (int i = 0; i < forward.size(); ++i)
        walked << tab();
    EXPECT_EQ(walked, forward);

    QStringList back;
    for (int i = 0; i < forward.size(); ++i)
        back << tab(Qt::ShiftModifier);
    QStringList expectedBack = {u"Рез_тат"_s, u"О_программе"_s, u"А4"_s,     u"А2"_s,
                                u"А1"_s,      u"Русск5"_s,      u"Русск4"_s, u"Русск2"_s,
                                u"Русск1"_s,  u"Text2"_s,       u"Text1"_s};
    EXPECT_EQ(back, expectedBack);
}

TEST_F(TitleKeyboardTest, TabTypesNothingAndLeavesTheSurnameKeyAlone) {
    auto* surname = screen.findChild<QLineEdit*>(u"Text1"_s);
    auto* minutes = screen.findChild<QLineEdit*>(u"Text2"_s);
    for (QChar c : u"Иванов"_s)
        typeChar(surname, c);
    // Taken after the typing, so that it holds the code of the last letter. If either Tab press
    // below were recorded as a key, the comparison at the end would differ.
    const Int16 lastKey = state.lastKeyCode;
    // Going there and back sends one Tab key to each box, so both key handlers are tried.
    EXPECT_EQ(tab(), u"Text2"_s);
    EXPECT_EQ(tab(Qt::ShiftModifier), u"Text1"_s);
    EXPECT_EQ(surname->text(), u"Иванов"_s);
    EXPECT_EQ(minutes->text(), QString());
    EXPECT_EQ(state.surname, u"Иванов"_s);
    EXPECT_EQ(state.lastKeyCode, lastKey);
}

TEST_F(TitleKeyboardTest, AboutOpensHelpFromTheKeyboardAndTheScreenReader) {
    auto* about = screen.findChild<QLabel*>(u"О_программе"_s);
    // A mouse click never puts the focus there; Tab does.
    EXPECT_EQ(about->focusPolicy(), Qt::TabFocus);

    // The action returns void because gtest's ASSERT macros, used in the last case, can stand only
    // in a function that returns nothing.
    struct Case {
        const char* what;
        std::function<void()> press;
    };
    const Case cases[] = {
        {"Space", [&] { QTest::keyClick(about, Qt::Key_Space); }},
        {"Enter", [&] { QTest::keyClick(about, Qt::Key_Return); }},
        {"keypad Enter", [&] { QTest::keyClick(about, Qt::Key_Enter, Qt::KeypadModifier); }},
        {"screen reader",
         [&] {
             QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(about);
             // A failed ASSERT leaves just this lambda, not the test. The checks after c.press()
             // still run and fail as well, because nothing has been recorded.
             ASSERT_NE(iface->actionInterface(), nullptr);
             ASSERT_TRUE(
                 iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
             iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both records are emptied before each press, so the comparisons demand exactly one entry.
        // A key handled twice would leave "help" two times and fail.
        nav.shown.clear();
        fakes.sound.cues.clear();
        c.press();
        EXPECT_EQ(nav.shown, QStringList{u"help"_s});
        EXPECT_EQ(fakes.sound.cues, QStringList{u"click2"_s});
    }
    // Other keys do nothing there.
    nav.shown.clear();
    QTest::keyClick(about, Qt::Key_A);
    EXPECT_TRUE(nav.shown.isEmpty());
}

// A drill screen started. (Offscreen there is no screen reader to receive
// the change events; the test under the real accessibility bus sees them.)
struct StartedDrill {
    // The random values are set before the screen is made and started, so the targets drawn are
    // the same on each run. Command22_Click() stands for the press on the start button.
    explicit StartedDrill(LevelId level) {
        w.fakes.random.values = {0.1, 0.5, 0.9, 0.3};
        window = w.make(levelInfo(level).screenName);
        frame = dynamic_cast<DrillFrame*>(window.get());
        frame->showScreen();
        frame->Command22_Click();
    }
    // Has to stay above window: members are destroyed in reverse order, so the screen goes before
    // the state and ports it was built on.
    Windows w;
    std::unique_ptr<QWidget> window;
    // Points into window and owns nothing.
    DrillFrame* frame = nullptr;
};

TEST(DrillScreenNames, TheTargetIsToldOnTheDisplayAndWithTheFocusedControl) {
    // Ru1 and En1 are left out here; the next test checks them by the highlighted key of the
    // on-screen keyboard.
    for (LevelId level : {LevelId::Ru2, LevelId::En2, LevelId::Ru3, LevelId::Ru4, LevelId::En3}) {
        SCOPED_TRACE(levelInfo(level).screenName.toStdString());
        StartedDrill d(level);
        QPushButton* display = d.frame->command2();
        // Copied before the drill is stopped. With a target "дом" the display is named "Задание:
        // дом", the input control has the same words as its description, and after the stop the
        // name is the bare "Задание".
        const QString target = display->text();
        ASSERT_FALSE(target.isEmpty());
        EXPECT_EQ(spoken(display).name, u"Задание: "_s + target);
        EXPECT_EQ(spoken(d.frame->inputControl()).description, u"Задание: "_s + target);
        EXPECT_EQ(d.frame->announcer().lastSaid(), targetAnnouncement(target));

        d.frame->Command1_Click();
        EXPECT_EQ(spoken(display).name, u"Задание"_s);
        EXPECT_EQ(spoken(d.frame->inputControl()).description, startPrompt());
    }
}

TEST(DrillScreenNames, TheRedKeyIsTheCurrentTargetAndFollowsIt) {
    for (LevelId level : {LevelId::Ru1, LevelId::En1}) {
        SCOPED_TRACE(levelInfo(level).screenName.toStdString());
        StartedDrill d(level);
        auto* drill = dynamic_cast<KeyboardDrill*>(&d.frame->strategy());
        ASSERT_NE(drill, nullptr);
        // Collects the current key in two independent ways, by the colour that is seen and by the
        // description that is spoken. Both lists follow the order of keys(), so equal lists mean
        // the same keys.
        auto currentKeys = [&] {
            QStringList red, told;
            for (KeyButton* key : drill->keyboard()->keys()) {
                if (key->backColour() == colourFromBgr(kKeyHighlightColour))
                    red << key->objectName();
                if (spoken(key).description == u"Текущее задание")
                    told << key->objectName();
            }
            return std::make_pair(red, told);
        };
        auto [red, told] = currentKeys();
        // Fatal, because red.first() is used just below and needs an entry.
        ASSERT_EQ(red.size(), 1);
        EXPECT_EQ(told, red);
        KeyButton* first = drill->keyboard()->key(red.first());
        EXPECT_EQ(spoken(d.frame->inputControl()).description, u"Задание: "_s + first->text());
        EXPECT_EQ(d.frame->announcer().lastSaid(), targetAnnouncement(first->text()));

        // The right character moves the target on.
        const QString character = first->text();
        ASSERT_EQ(character.size(), 1);
        // The drill takes a typed character as its code in the Windows-1251 code page, hence the
        // conversion; a character without such a code would be sent as 0.
        d.frame->keyPress(toCp1251(character.at(0)).value_or(0));
        std::tie(red, told) = currentKeys();
        EXPECT_EQ(told, red);
        // The next target may fall on the same key again. The first key must therefore be
        // described as current exactly when it is red, and not simply lose its description.
        EXPECT_EQ(spoken(first).description == u"Текущее задание", red.contains(first->objectName()));

        d.frame->Command1_Click();
        std::tie(red, told) = currentKeys();
        EXPECT_TRUE(red.isEmpty());
        EXPECT_TRUE(told.isEmpty());
        EXPECT_EQ(spoken(d.frame->inputControl()).description, startPrompt());
    }
}

TEST(DrillScreenNames, TheScreenSaysItsLevelAndHowToStart) {
    for (LevelId level : kAllLevels) {
        SCOPED_TRACE(levelInfo(level).screenName.toStdString());
        Windows w;
        std::unique_ptr<QWidget> window = w.make(levelInfo(level).screenName);
        auto* frame = dynamic_cast<DrillFrame*>(window.get());
        // Shown but not started, so the description of the input control must be the prompt on how
        // to start and not a target.
        frame->showScreen();
        EXPECT_EQ(spoken(frame).name, drillScreenSpokenName(level));
        EXPECT_EQ(spoken(frame->inputControl()).description, startPrompt());
        for (QPushButton* b : {frame->command22(), frame->command1(), frame->command2()})
            EXPECT_FALSE(spoken(b).description.isEmpty()) << b->objectName().toStdString();
        // The window's title stays the screen's own.
        EXPECT_NE(frame->windowTitle(), drillScreenSpokenName(level));
    }
}

// Enter on the input control presses Пуск while the drill waits, and only
// then; the keys it counts stay as they were.
TEST(DrillScreenNames, EnterStartsAWaitingDrill) {
    struct Case {
        LevelId level;
        int errorsPerEnter; // Анг2 counts Enter as a wrong key, running or not
    };
    const Case cases[] = {{LevelId::Ru1, 0}, {LevelId::Ru2, 0}, {LevelId::En2, 1}, {LevelId::Ru3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(levelInfo(c.level).screenName.toStdString());
        Windows w;
        w.fakes.random.values = {0.1, 0.5, 0.9, 0.3};
        std::unique_ptr<QWidget> window = w.make(levelInfo(c.level).screenName);
        auto* frame = dynamic_cast<DrillFrame*>(window.get());
        frame->showScreen();
        ASSERT_TRUE(frame->command22()->isVisible());
        // Bound by reference, so the checks below see the counts as they stand after each key
        // press.
        const LevelStats& stats = w.state.level(c.level);

        QTest::keyClick(frame->inputControl(), Qt::Key_Return);
        EXPECT_FALSE(frame->command22()->isVisible());
        // Kept for comparison after the second Enter: an Enter that started the drill over or
        // moved it on would have something else announced.
        const QString said = frame->announcer().lastSaid();
        EXPECT_TRUE(said.startsWith(u"Цель: "_s)) << said.toStdString();
        EXPECT_EQ(stats.count, 0);
        EXPECT_EQ(stats.errors, c.errorsPerEnter);

        QTest::keyClick(frame->inputControl(), Qt::Key_Return);
        EXPECT_EQ(frame->announcer().lastSaid(), said); // no new target
        EXPECT_EQ(stats.count, 0);
        // For En2 the errors go from 1 after the first Enter to 2 after the second; for the other
        // levels both values are 0.
        EXPECT_EQ(stats.errors, 2 * c.errorsPerEnter);
    }
}

TEST(DrillScreenNames, EveryKeySaysItsCharacter) {
    for (LevelId level : {LevelId::Ru1, LevelId::En1}) {
        SCOPED_TRACE(levelInfo(level).screenName.toStdString());
        StartedDrill d(level);
        auto* drill = dynamic_cast<KeyboardDrill*>(&d.frame->strategy());
        for (KeyButton* key : drill->keyboard()->keys()) {
            const Spoken s = spoken(key);
            // A key without a caption has no text to compare its name with, so the loop passes
            // over it. Space and Backspace are checked by name after the loop.
            if (!key->text().isEmpty()) {
                EXPECT_EQ(s.name, key->text()) << key->objectName().toStdString();
            }
        }
        EXPECT_EQ(spoken(drill->keyboard()->key(u"Command24")).name, u"Пробел"_s);
        EXPECT_EQ(spoken(drill->keyboard()->key(u"Command13")).name, u"Backspace"_s);
    }
}

TEST(DrillScreenNames, CountersSayWhatTheyCount) {
    // unit is the expected wording of the counter, since levels count characters, words or
    // phrases; errors says whether the error counter is checked for that level too.
    struct Case {
        LevelId level;
        QString unit;
        bool errors;
    };
    const Case cases[] = {{LevelId::Ru2, u"к-во знаков"_s, true},
                          {LevelId::Ru3, u"к-во слов"_s, false},
                          {LevelId::Ru4, u"к-во фраз"_s, false},
                          {LevelId::En1, u"к-во знаков"_s, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(levelInfo(c.level).screenName.toStdString());
        StartedDrill d(c.level);
        // Setting the flag and calling the timer handler directly puts the drill two ticks past
        // the start of typing without waiting for real time.
        d.frame->form().typingStarted = true;
        d.frame->Timer2_Timer();
        d.frame->Timer2_Timer();
        EXPECT_EQ(spoken(d.frame->label8()).name, u"время, сек: "_s + d.frame->label8()->text());
        // Needed beside the check above, which an empty label would also pass as long as its name
        // ended after the colon.
        EXPECT_FALSE(d.frame->label8()->text().isEmpty());
        EXPECT_EQ(spoken(d.frame->label9()).name, c.unit + u": "_s + d.frame->label9()->text());
        if (c.errors) {
            EXPECT_EQ(spoken(d.frame->label10()).name, u"к-во ошибок: "_s + d.frame->label10()->text());
        }
    }
}

TEST(ScreenReaderNames, ResultsAreReadTopToBottom) {
    Windows w;
    w.state.surname = u"Петрова"_s;
    auto screen = std::make_unique<ResultsScreen>(w.state, w.fakes.ports(), w.nav, w.leaving);
    screen->showScreen();
    // Only three of the levels get a line. The exact comparison at the end therefore also shows
    // that the lines of the other levels are not read out.
    screen->setLevelLine(LevelId::Ru1, u"Русский, уровень 1: 40 знаков"_s);
    screen->setLevelLine(LevelId::Ru3, u"Русский, уровень 3: 12 слов"_s);
    screen->setLevelLine(LevelId::En1, u"English, уровень 1: 30 знаков"_s);
    screen->setVerdict(u"Хорошо"_s);

    // The readable lines in the order a screen reader walks the window.
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(screen.get());
    QStringList read;
    int lastTop = -1;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        // Leaves out buttons and pictures as well as labels that are hidden; labels that are shown
        // but empty are dropped a little further down.
        if (child->role() != QAccessible::StaticText || child->state().invisible)
            continue;
        const QString text = child->text(QAccessible::Name);
        if (text.isEmpty())
            continue;
        read << text;
        const int top = child->rect().top();
        // Equal tops are allowed, so two labels may stand side by side; a label that is read after
        // one lying lower on the screen fails.
        EXPECT_GE(top, lastTop) << text.toStdString();
        lastTop = top;
    }
    EXPECT_EQ(read, (QStringList{u"Уважаемая  Петрова!"_s, u"Результаты работы"_s,
                                 u"Русский, уровень 1: 40 знаков"_s, u"Русский, уровень 3: 12 слов"_s,
                                 u"English, уровень 1: 30 знаков"_s, u"Хорошо"_s}));
}

TEST(ScreenReaderNames, ResultsAreSaidWithTheFocusedButton) {
    Windows w;
    w.state.surname = u"Петрова"_s;
    auto screen = std::make_unique<ResultsScreen>(w.state, w.fakes.ports(), w.nav, w.leaving);
    screen->showScreen();
    // As a drill does after showing the screen.
    screen->setLevelLine(LevelId::Ru2, u"Русский, 2 уровень, к-во знаков 45"_s);
    screen->setVerdict(u"Неважно, надо ещё потренироваться!"_s);
    // Both buttons must carry the whole result, because the student hears it with whichever of
    // them has the focus.
    for (const char16_t* button : {u"В_начало", u"Выход"}) {
        const QString said = spoken(screen->findChild<QPushButton*>(QString::fromUtf16(button))).description;
        // The parts are joined as sentences: the greeting and the verdict end in their own "!",
        // while the heading and the level line get a full stop. The double space belongs to the
        // expected greeting. Only the beginning is compared, as the words after "Кнопка" may
        // differ between the buttons.
        EXPECT_TRUE(
            said.startsWith(u"Уважаемая  Петрова! Результаты работы. Русский, 2 уровень, к-во знаков 45. "
                            u"Неважно, надо ещё потренироваться! Кнопка"_s))
            << said.toStdString();
    }
    // Back at the title screen the verdict goes, and with it what is said.
    screen->setVerdict(QString());
    EXPECT_FALSE(spoken(screen->findChild<QPushButton*>(u"Выход"_s)).description.contains(u"Неважно"_s));
}

TEST(ScreenReaderNames, ReportLabelsKeepTheirTextAndEnterOpensAStudent) {
    QTemporaryDir logs;
    // A small made-up class; with three students the table is expected to have the second row that
    // is used below.
    report::SampleClass sample;
    sample.computers = 1;
    sample.students = 3;
    sample.recordsPerFile = 6;
    sample.firstDay = QDate(2024, 9, 2);
    sample.days = 10;
    report::writeSampleClass(logs.path(), sample);
    // The window is given a settings path in a temporary directory of its own, declared first so
    // that it is still there when the window is destroyed.
    QTemporaryDir config;
    report::ReportWindow window(config.filePath(u"fingrel-report.conf"_s));
    window.show();
    window.openPaths({logs.path()});

    auto* summary = window.findChild<QLabel*>(u"summary"_s);
    // The label's own text has to be its name, or the figures would not be read out; what kind of
    // text it is goes into the description.
    EXPECT_EQ(spoken(summary).name, summary->text());
    EXPECT_EQ(spoken(summary).description, u"Что прочитано"_s);

    auto* table = window.findChild<QTableView*>(u"classTable"_s);
    auto* tabs = window.findChild<QTabWidget*>(u"tabs"_s);
    ASSERT_GT(table->model()->rowCount(), 1);
    // Row 1 and not row 0, so that opening the first student whatever row is current would not
    // pass. The surname is read before Enter is pressed and compared with the student box at the
    // end.
    table->setCurrentIndex(table->model()->index(1, 0));
    const QString surname = table->model()->index(1, 0).data().toString();
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(tabs->currentIndex(), 1);
    auto* student = window.findChild<QLabel*>(u"studentSummary"_s);
    EXPECT_EQ(spoken(student).name, student->text());
    EXPECT_FALSE(student->text().isEmpty());
    EXPECT_EQ(window.findChild<QComboBox*>(u"student"_s)->currentText(), surname);
}

// The list a drop-down of the class report opens says whose choices it holds.
TEST(ScreenReaderNames, TheReportsDropDownListsSayWhoseChoicesTheyHold) {
    QTemporaryDir config;
    report::ReportWindow window(config.filePath(u"fingrel-report.conf"_s));
    const QList<QComboBox*> boxes = window.findChildren<QComboBox*>();
    // Keeps the loop below from passing on an empty or shortened list of boxes.
    ASSERT_GE(boxes.size(), 4);
    for (QComboBox* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        // The pop-up list is a widget apart from its box and has a name of its own, which must be
        // the box's accessible name followed by ": варианты".
        const Spoken list = spoken(box->view());
        EXPECT_EQ(list.role, QAccessible::List);
        EXPECT_EQ(list.name, box->accessibleName() + u": варианты"_s);
    }
}

} // namespace
