/*
 * Drives a real TitleScreen with fake ports and a recording navigator, and reads the outcome from
 * the widgets, the shared TrainerState and what the fakes recorded. The fixture shows and
 * activates the screen before each test body, so a first cue has already been played by then;
 * tests that compare cues clear the list before the action they check. Widgets are found by object
 * name, so renaming one in the screen breaks the tests that use it. Text set in a box reaches the
 * state through the box's change handling, with no button pressed.
 */
#include "core/VirtualKeys.h"
#include "platform/fakes/FakeNavigator.h"
#include "platform/fakes/FakePorts.h"
#include "screens/TitleScreen.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace fingrel {
namespace {

const QString kRefusedCue = u"Windows XP - стандартный звук"_s;

class TitleScreenTest : public ::testing::Test {
protected:
    TitleScreenTest() {
        screen.show();
        screen.activate();
    }

    // Matches on both name and type, so a control that exists as another widget class also comes
    // back as null and records a failure.
    template <class T> T* child(const QString& name) {
        T* w = screen.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QLineEdit* surnameBox() { return child<QLineEdit>(u"Text1"_s); }
    QLineEdit* minutesBox() { return child<QLineEdit>(u"Text2"_s); }

    // Sends press and release with the text given separately from the key, so a case states
    // exactly which character arrives, whatever keyboard layout the test machine uses.
    static void typeKey(QWidget* w, Qt::Key key, const QString& text,
                        Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::sendKeyEvent(QTest::Click, w, key, text, mods);
    }

    // The colour a control really shows, a few pixels inside its border.
    static QColor shownColour(QWidget* w) { return w->grab().toImage().pixelColor(4, 4); }

    // Delivers one move straight to the widget without moving the real cursor. It sends no leave
    // event to the control hovered before, so colours are restored by a later move over the form.
    static void moveMouseOver(QWidget* w) {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }

    // Order matters: screen is built from state, fake and nav, so they are declared before it and
    // destroyed after it.
    FakePorts fake;
    testing::RecordingNavigator nav;
    TrainerState state;
    TitleScreen screen{state, fake.ports(), nav};
};

TEST_F(TitleScreenTest, ActivationResetsRu1PlanWritesDateAndPlaysCue) {
    // Writing the minutes box sets Ru1's plan at once. Without the 7 here, the zero expected after
    // activation would prove nothing.
    minutesBox()->setText(u"7"_s);
    ASSERT_EQ(state.level(LevelId::Ru1).plannedMinutes, 7);
    fake.clock.time = QDateTime(QDate(2024, 9, 1), QTime(8, 0));
    fake.sound.cues.clear();

    screen.activate();

    EXPECT_EQ(state.level(LevelId::Ru1).plannedMinutes, 0);
    EXPECT_EQ(child<QLabel>(u"Дата"_s)->text(), u" Сегодня 1 сентября 2024 года, воскресенье"_s);
    EXPECT_EQ(fake.sound.cues, QStringList{u"J0074827"_s});
    EXPECT_EQ(child<QLabel>(u"Label1"_s)->text(), u"Введите свою фамилию"_s);
    // The minutes box keeps its text between visits.
    EXPECT_EQ(minutesBox()->text(), u"7"_s);
}

TEST_F(TitleScreenTest, FirstActivationShowsTheFakeClocksDate) {
    EXPECT_EQ(child<QLabel>(u"Дата"_s)->text(), u" Сегодня 5 марта 2009 года, четверг"_s);
    EXPECT_EQ(screen.objectName(), u"Титул"_s);
    EXPECT_EQ(screen.windowTitle(), u"Пальчатка"_s);
}

// Expected pixels are twips divided by 15 and rounded to nearest. With the sizes of the layout
// test, the banner's top is (11520 - 792) * 0.05 = 536.4 twips, or 35.76 pixels, hence 36, and its
// width 9456 / 15 = 630.4 gives 630.
TEST_F(TitleScreenTest, ControlPositionsAt1024By768) {
    EXPECT_EQ(screen.geometry().size(), QSize(1024, 768));
    EXPECT_EQ(child<QLabel>(u"Image1"_s)->geometry(), QRect(197, 36, 630, 53));

    const QRect ru1 = child<QPushButton>(u"Русск1"_s)->geometry();
    EXPECT_EQ(ru1.x(), 256);
    EXPECT_EQ(ru1.size(), QSize(41, 41));
    EXPECT_EQ(child<QPushButton>(u"Русск2"_s)->x(), 303); // (3840 + 612 + 100) twips
    EXPECT_EQ(child<QPushButton>(u"А1"_s)->x(), 635);     // 0.62 of the width
    EXPECT_EQ(child<QPushButton>(u"А4"_s)->y(), ru1.y());
    EXPECT_EQ(child<QPushButton>(u"Рез_тат"_s)->y(), 653); // 0.85 of the height
    EXPECT_EQ(child<QLabel>(u"О_программе"_s)->geometry().topLeft(), QPoint(160, 653));

    // Label1 sizes itself to its new caption and stays centred.
    auto* prompt = child<QLabel>(u"Label1"_s);
    EXPECT_NEAR(prompt->geometry().center().x(), 512, 1);
    EXPECT_GE(prompt->width(), prompt->sizeHint().width());

    // The level buttons sit 200 twips below the column heading.
    const QRect heading = child<QLabel>(u"Label3"_s)->geometry();
    EXPECT_NEAR(ru1.y(), heading.y() + heading.height() + 200 / 15.0, 1);
}

struct RefusalCase {
    const char* name;
    QString surname;
    QString minutes;
    const char* redPrompt;
    const char* focusedBox;
};

// Takes WithParamInterface and not TestWithParam, because the fixture already brings in
// ::testing::Test and a second copy of that base would make the class ambiguous.
class LevelRefusal : public TitleScreenTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(LevelRefusal, CuePaintsPromptRedAndFocusesTheBox) {
    const RefusalCase& c = GetParam();
    surnameBox()->setText(c.surname);
    minutesBox()->setText(c.minutes);
    // Focus somewhere else first, so the refusal has to move it.
    child<QPushButton>(u"Русск2"_s)->setFocus();
    fake.sound.cues.clear();

    // click() does not move the focus by itself, so the focus found below was set by the refusal.
    child<QPushButton>(u"Русск2"_s)->click();

    EXPECT_EQ(fake.sound.cues, QStringList{kRefusedCue});
    auto* prompt = child<QLabel>(QString::fromLatin1(c.redPrompt));
    EXPECT_TRUE(prompt->autoFillBackground());
    EXPECT_EQ(shownColour(prompt), QColor(255, 0, 0));
    auto* box = child<QLineEdit>(QString::fromLatin1(c.focusedBox));
    // Asks the screen, not the application: a window remembers its focus widget even when the test
    // run leaves it inactive.
    EXPECT_EQ(screen.focusWidget(), box);
    EXPECT_TRUE(nav.drills.empty());
    EXPECT_EQ(state.level(LevelId::Ru2).plannedMinutes, 0);

    // Typing into the box makes its prompt transparent again.
    box->setText(u"5"_s);
    // The refused box was empty in all three cases, so "5" is a real change. Setting equal text
    // would emit no textChanged, and the prompt would have no signal to react to.
    EXPECT_FALSE(prompt->autoFillBackground());
}

INSTANTIATE_TEST_SUITE_P(Refusals, LevelRefusal,
                         ::testing::Values(RefusalCase{"NoSurname", u""_s, u"5"_s, "Label1", "Text1"},
                                           RefusalCase{"NoSurnameNoMinutes", u""_s, u""_s, "Label1", "Text1"},
                                           RefusalCase{"NoMinutes", u"Иванов"_s, u""_s, "Label2", "Text2"}),
                         [](const auto& info) { return std::string(info.param.name); });

class LevelAcceptance : public TitleScreenTest, public ::testing::WithParamInterface<LevelId> {};

TEST_P(LevelAcceptance, EachButtonPlansAndShowsItsOwnLevel) {
    const LevelId level = GetParam();
    surnameBox()->setText(u"Петров"_s);
    minutesBox()->setText(u"4"_s);
    fake.sound.cues.clear();

    child<QPushButton>(levelInfo(level).buttonName)->click();

    EXPECT_EQ(fake.sound.cues, QStringList{u"это подойдёт"_s});
    // The minutes box has already written 4 into Ru1's plan, so for that level the cue and the
    // drill list are what show that the click was accepted.
    EXPECT_EQ(state.level(level).plannedMinutes, 4);
    EXPECT_EQ(nav.drills, std::vector<LevelId>{level});
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelAcceptance, ::testing::ValuesIn(kAllLevels),
                         [](const auto& info) { return std::to_string(levelIndex(info.param)); });

struct ReEntryCase {
    const char* name;
    Int16 seconds;
    Int16 finishedRuns;
    QString minutes;
    Int16 plan;
};

class LevelReEntry : public TitleScreenTest, public ::testing::WithParamInterface<ReEntryCase> {};

TEST_P(LevelReEntry, PlanOfLevel2) {
    const ReEntryCase& c = GetParam();
    // Written after the screen was built: the screen works on this same state object, so the click
    // sees these counts.
    state.level(LevelId::Ru2).seconds = c.seconds;
    state.level(LevelId::Ru2).finishedRuns = c.finishedRuns;
    surnameBox()->setText(u"Иванов"_s);
    minutesBox()->setText(c.minutes);

    child<QPushButton>(u"Русск2"_s)->click();

    EXPECT_EQ(state.level(LevelId::Ru2).plannedMinutes, c.plan);
    EXPECT_EQ(nav.drills, std::vector<LevelId>{LevelId::Ru2});
}

// A finished run of 120 seconds adds 2 to the typed 3. The 100 seconds of an interrupted run add
// nothing, and 600 seconds would make 546 + 10 = 556, which is capped at 546.
INSTANTIATE_TEST_SUITE_P(Plans, LevelReEntry,
                         ::testing::Values(ReEntryCase{"AfterAFinished120SecondRun", 120, 1, u"3"_s, 5},
                                           ReEntryCase{"AfterAnInterruptedRun", 100, 0, u"3"_s, 3},
                                           ReEntryCase{"ZeroMinutesAccepted", 0, 0, u"0"_s, 0},
                                           ReEntryCase{"CappedAtLargestPlan", 600, 1, u"546"_s, 546}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TitleScreenTest, SurnameFollowsTheBoxBeforeAnyReturn) {
    surnameBox()->setText(u"Сидоров"_s);
    EXPECT_EQ(state.surname, u"Сидоров"_s);
    surnameBox()->clear();
    EXPECT_EQ(state.surname, QString());
}

TEST_F(TitleScreenTest, ChangingTheSurnameAfterAReturnIsRefused) {
    surnameBox()->setText(u"Иванов"_s);
    // Set after the surname is in place; earlier, entering the first surname would itself have
    // been refused.
    state.returnsToTitle = 1;
    fake.sound.cues.clear();

    typeKey(surnameBox(), Qt::Key_A, u"a"_s); // one more letter

    EXPECT_EQ(surnameBox()->text(), u"Ивановф"_s);
    // The box keeps the refused letter while the state keeps the old surname, so after a refusal
    // the two differ.
    EXPECT_EQ(state.surname, u"Иванов"_s);
    EXPECT_EQ(fake.sound.cues, QStringList{kRefusedCue});
    EXPECT_EQ(nav.shown, QStringList{u"results"_s});
    EXPECT_EQ(nav.board.lockMessages, QStringList{u"Нужно выйти из программы и зайти снова!"_s});
}

struct SurnameKeyCase {
    const char* name;
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers;
    QString boxAfter;
    std::optional<std::uint32_t> layout; // the layout switched on, if any
};

class SurnameKey : public TitleScreenTest, public ::testing::WithParamInterface<SurnameKeyCase> {};

TEST_P(SurnameKey, FilterDecidesWhatReachesTheBox) {
    const SurnameKeyCase& c = GetParam();
    typeKey(surnameBox(), c.key, c.text, c.modifiers);
    EXPECT_EQ(surnameBox()->text(), c.boxAfter);
    EXPECT_EQ(state.surname, c.boxAfter);
    // One switch is expected per converted key; an empty optional means that no layout may be
    // activated at all.
    if (c.layout)
        EXPECT_EQ(fake.layout.activations, std::vector<std::uint32_t>{*c.layout});
    else
        EXPECT_TRUE(fake.layout.activations.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SurnameKey,
    ::testing::Values(
        SurnameKeyCase{"LatinCapitalToRussian", Qt::Key_I, u"I"_s, Qt::ShiftModifier, u"Ш"_s, kLayoutRussian},
        SurnameKeyCase{"LatinSmallToRussian", Qt::Key_V, u"v"_s, Qt::NoModifier, u"м"_s, kLayoutRussian},
        SurnameKeyCase{"CapitalB", Qt::Key_B, u"B"_s, Qt::ShiftModifier, u"И"_s, kLayoutRussian},
        SurnameKeyCase{"BracketToKha", Qt::Key_BracketLeft, u"["_s, Qt::NoModifier, u"х"_s, kLayoutRussian},
        SurnameKeyCase{"CommaKeyToBe", Qt::Key_Comma, u","_s, Qt::NoModifier, u"б"_s, kLayoutRussian},
        SurnameKeyCase{"ApostropheToE", Qt::Key_Apostrophe, u"'"_s, Qt::NoModifier, u"э"_s, kLayoutRussian},
        SurnameKeyCase{"RussianLetterAsTyped", static_cast<Qt::Key>(0x0429), u"щ"_s, Qt::NoModifier, u"щ"_s,
                       std::nullopt},
        SurnameKeyCase{"TildeToYoWithoutSwitch", Qt::Key_AsciiTilde, u"~"_s, Qt::ShiftModifier, u"Ё"_s,
                       std::nullopt},
        SurnameKeyCase{"DigitDropped", Qt::Key_5, u"5"_s, Qt::NoModifier, u""_s, std::nullopt},
        SurnameKeyCase{"MinusDropped", Qt::Key_Minus, u"-"_s, Qt::NoModifier, u""_s, std::nullopt},
        SurnameKeyCase{"EqualsDropped", Qt::Key_Equal, u"="_s, Qt::NoModifier, u""_s, std::nullopt},
        SurnameKeyCase{"SlashDropped", Qt::Key_Slash, u"/"_s, Qt::NoModifier, u""_s, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TitleScreenTest, SurnameKeyDownRecordsTheKeyCode) {
    typeKey(surnameBox(), Qt::Key_I, u"I"_s, Qt::ShiftModifier);
    EXPECT_EQ(state.lastKeyCode, VkA + 8); // the I key
    typeKey(surnameBox(), Qt::Key_Left, QString());
    EXPECT_EQ(state.lastKeyCode, VkLeft);
}

TEST_F(TitleScreenTest, SurnameBoxEditsAndHoldsThirtyCharacters) {
    // Two keys more than fit: the box stops at 30, and a backspace then still passes the key
    // filter and leaves 29.
    for (int i = 0; i < 32; ++i)
        typeKey(surnameBox(), Qt::Key_A, u"a"_s);
    EXPECT_EQ(surnameBox()->text(), QString(30, u'ф'));
    typeKey(surnameBox(), Qt::Key_Backspace, u"\b"_s);
    EXPECT_EQ(surnameBox()->text(), QString(29, u'ф'));
}

TEST_F(TitleScreenTest, MinutesBoxTakesDigitsOnlyFromKeys) {
    QTest::keyClicks(minutesBox(), u"1a2;"_s);
    EXPECT_EQ(minutesBox()->text(), u"12"_s);
    EXPECT_EQ(state.level(LevelId::Ru1).plannedMinutes, 12);
    QTest::keyClick(minutesBox(), Qt::Key_Backspace);
    EXPECT_EQ(minutesBox()->text(), u"1"_s);
    EXPECT_EQ(state.level(LevelId::Ru1).plannedMinutes, 1);
}

TEST_F(TitleScreenTest, MinutesBoxTakesDigitsOnlyFromPaste) {
    QGuiApplication::clipboard()->setText(u"4 мин 5"_s);
    // A paste sends no key per character, so the key filter cannot stop the letters. The
    // text-change rule strips them and joins what is left, 4 and 5, to 45.
    minutesBox()->paste();
    EXPECT_EQ(minutesBox()->text(), u"45"_s);
    EXPECT_EQ(state.level(LevelId::Ru1).plannedMinutes, 45);

    minutesBox()->setText(u"100000"_s);
    EXPECT_EQ(minutesBox()->text(), u"546"_s);
    // The plan must come from the corrected text, as 100000 is beyond the range of a 16-bit
    // integer.
    EXPECT_EQ(state.level(LevelId::Ru1).plannedMinutes, 546);

    minutesBox()->clear();
    EXPECT_EQ(state.level(LevelId::Ru1).plannedMinutes, 0);
}

TEST_F(TitleScreenTest, ClearMinutesEmptiesTheBoxThroughItsChangeRule) {
    minutesBox()->setText(u"9"_s);
    screen.clearMinutes();
    EXPECT_TRUE(minutesBox()->text().isEmpty());
    EXPECT_EQ(state.level(LevelId::Ru1).plannedMinutes, 0);
}

TEST_F(TitleScreenTest, ResultsAndAboutOpenTheirScreensWithAClick) {
    fake.sound.cues.clear();
    child<QPushButton>(u"Рез_тат"_s)->click();
    QTest::mouseClick(child<QLabel>(u"О_программе"_s), Qt::LeftButton);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(fake.sound.cues, (QStringList{u"click2"_s, u"click2"_s}));
    EXPECT_EQ(nav.shown, (QStringList{u"results"_s, u"help"_s}));
}

TEST_F(TitleScreenTest, HoverColoursAndTheirRestoreOverTheForm) {
    auto* ru1 = child<QPushButton>(u"Русск1"_s);
    auto* ru2 = child<QPushButton>(u"Русск2"_s);
    auto* results = child<QPushButton>(u"Рез_тат"_s);
    auto* about = child<QLabel>(u"О_программе"_s);

    // Русск1 starts out in the hover colour, the one ru2 takes below, and gets its own colour at
    // the first move over the form.
    EXPECT_EQ(shownColour(ru1), QColor(192, 255, 255));
    EXPECT_EQ(shownColour(ru2), QColor(128, 255, 255));
    EXPECT_EQ(shownColour(results), QColor(255, 0, 0));
    EXPECT_EQ(shownColour(about), QColor(255, 255, 0));

    moveMouseOver(ru2);
    moveMouseOver(results);
    moveMouseOver(about);
    EXPECT_EQ(shownColour(ru2), QColor(192, 255, 255));
    EXPECT_EQ(shownColour(results), QColor(255, 170, 51));
    EXPECT_EQ(shownColour(about), QColor(255, 255, 153));

    moveMouseOver(&screen);
    EXPECT_EQ(shownColour(ru1), QColor(192, 192, 255)); // its own colour from now on
    EXPECT_EQ(shownColour(ru2), QColor(128, 255, 255));
    EXPECT_EQ(shownColour(child<QPushButton>(u"А4"_s)), QColor(255, 0, 255));
    EXPECT_EQ(shownColour(results), QColor(255, 0, 0));
    EXPECT_EQ(shownColour(about), QColor(255, 255, 0));
}

// Which of the hover controls took a new style or palette while `action` ran.
class StyleChanges : public QObject {
public:
    // Qt drops the filter by itself when this object is destroyed, so it can live on the stack of
    // one test while the controls live on.
    explicit StyleChanges(const QList<QWidget*>& controls) {
        for (QWidget* w : controls)
            w->installEventFilter(this);
    }
    // Returns names sorted and without repeats, because one new style can raise both event types
    // and several controls may change in an order the tests should not depend on. It relies on the
    // change events arriving before action() returns.
    template <class F> QStringList during(F action) {
        changed_.clear();
        action();
        changed_.sort();
        changed_.removeDuplicates();
        return changed_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
            changed_.append(watched->objectName());
        // False lets the event go on to the control, which still has to handle its own restyling.
        return false;
    }

private:
    QStringList changed_;
};

TEST_F(TitleScreenTest, AMouseMoveRestylesOnlyTheControlsWhoseColourChanges) {
    QList<QWidget*> controls;
    for (const QString& name :
         {u"Русск1"_s, u"Русск2"_s, u"Русск4"_s, u"Русск5"_s, u"А1"_s, u"А2"_s, u"А4"_s, u"Рез_тат"_s})
        controls.append(child<QPushButton>(name));
    auto* about = child<QLabel>(u"О_программе"_s);
    controls.append(about);
    StyleChanges changes(controls);
    auto* ru2 = child<QPushButton>(u"Русск2"_s);
    auto* results = child<QPushButton>(u"Рез_тат"_s);
    auto overForm = [&] { moveMouseOver(&screen); };

    // Русск1 alone leaves its start colour at the first move over the form.
    EXPECT_EQ(changes.during(overForm), QStringList{u"Русск1"_s});
    EXPECT_EQ(changes.during(overForm), QStringList{});

    struct Hover {
        QWidget* control;
        QString name;
    };
    for (const Hover& h :
         {Hover{ru2, u"Русск2"_s}, Hover{results, u"Рез_тат"_s}, Hover{about, u"О_программе"_s}}) {
        SCOPED_TRACE(h.name.toStdString());
        // Four steps per control: entering changes it, staying does not, leaving restores it, and
        // a further move over the form does nothing. The order counts, as each step starts from
        // the colours the one before left.
        EXPECT_EQ(changes.during([&] { moveMouseOver(h.control); }), QStringList{h.name});
        EXPECT_EQ(changes.during([&] { moveMouseOver(h.control); }), QStringList{});
        EXPECT_EQ(changes.during(overForm), QStringList{h.name});
        EXPECT_EQ(changes.during(overForm), QStringList{});
    }

    // Русск1 takes the hover colour again and gives it back.
    auto* ru1 = child<QPushButton>(u"Русск1"_s);
    EXPECT_EQ(changes.during([&] { moveMouseOver(ru1); }), QStringList{u"Русск1"_s});
    EXPECT_EQ(shownColour(ru1), QColor(192, 255, 255));
    EXPECT_EQ(changes.during(overForm), QStringList{u"Русск1"_s});
    EXPECT_EQ(shownColour(ru1), QColor(192, 192, 255));

    // Going from one hover control straight to another leaves the first lit,
    // as before; only the new one changes.
    EXPECT_EQ(changes.during([&] { moveMouseOver(ru2); }), QStringList{u"Русск2"_s});
    EXPECT_EQ(changes.during([&] { moveMouseOver(results); }), QStringList{u"Рез_тат"_s});
    EXPECT_EQ(shownColour(ru2), QColor(192, 255, 255));
    // One move restores both lit controls. The list is in sorted order, not in hover order: е
    // comes before у, so Рез_тат precedes Русск2.
    EXPECT_EQ(changes.during(overForm), (QStringList{u"Рез_тат"_s, u"Русск2"_s}));
}

} // namespace
} // namespace fingrel
