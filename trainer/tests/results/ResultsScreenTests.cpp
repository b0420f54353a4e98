/*
 * Drives the results screen by calling its slots directly and reads the outcome from its child
 * widgets, found by object name, and from fake ports that note sounds, printing and the program's
 * end. The screen shares the student's state and the Leaving service with the test, so a change to
 * the state shows in the next record, and a record written by the screen counts for the service
 * too. Timer ticks are made by hand. A separate group sends real key events with timestamps to
 * check which keys reach the buttons.
 */
#include "core/Greeting.h"
#include "core/ResultsRecord.h"
#include "platform/fakes/FakePorts.h"
#include "screens/ResultsScreen.h"
#include "tests/support/DrillTestSupport.h"
#include "tests/support/QtPrinters.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace fingrel;
using namespace fingrel::testing;
using namespace Qt::StringLiterals;

namespace {

// The screen is declared last because it is built from all the members above it. The surname is
// set only after that, which works because the greeting is written by activate().
class ResultsScreenTest : public ::testing::Test {
protected:
    ResultsScreenTest() : screen(state, fakes.ports(), nav, leaving) { state.surname = u"Петрова"_s; }

    // EXPECT_NE does not end the test, so a missing widget is reported by name before the caller
    // goes on to use the pointer.
    template <typename T> T* child(const QString& name) const {
        T* found = screen.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QLabel* label(const QString& name) const { return child<QLabel>(name); }
    QPushButton* button(const QString& name) const { return child<QPushButton>(name); }

    // Gives empty bytes while no log exists, which is how the tests see that no record was
    // written.
    QByteArray logBytes() const {
        QFile file(leaving.logPaths().first());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

    QTemporaryDir dir;
    FakePorts fakes;
    TrainerState state;
    RecordingNavigator nav;
    Leaving leaving{fakes.clock, {dir.filePath(u"data/fingrel/Трен.txt"_s)}};
    ResultsScreen screen;
};

} // namespace

// The feminine form needs a lower-case "а" or "я" at the end. ПЕТРОВА in capitals therefore gets
// the masculine one, as does an empty surname. Both spaces before the name belong to the text.
TEST(Greeting, EndingFollowsTheLastLowerCaseLetter) {
    struct Case {
        QString surname;
        QString header;
    };
    const Case cases[] = {{u"Петрова"_s, u"Уважаемая  Петрова!"_s},
                          {u"Смирнов"_s, u"Уважаемый  Смирнов!"_s},
                          {u"Зоя"_s, u"Уважаемая  Зоя!"_s},
                          {u"ПЕТРОВА"_s, u"Уважаемый  ПЕТРОВА!"_s},
                          {QString(), u"Уважаемый  !"_s}};
    for (const Case& c : cases)
        EXPECT_EQ(greeting(c.surname), c.header);
}

TEST_F(ResultsScreenTest, ActivationWritesTheHeaderAndStacksTheLevelLines) {
    EXPECT_EQ(screen.objectName(), u"Рез"_s);
    screen.setLevelLine(LevelId::Ru2, u"Русский, 2 уровень, к-во знаков 45"_s);
    screen.activate();
    EXPECT_EQ(label(u"Label1"_s)->text(), u"Уважаемая  Петрова!"_s);
    const QLabel* label2 = label(u"Label2"_s);
    // Integer division makes the gap 6 pixels. Each line is expected that far below the bottom of
    // the one before it, starting from Label2.
    int expectedTop = label2->y() + label2->height() + 100 / 15;
    for (LevelId level : kAllLevels) {
        const QLabel* line = label(levelInfo(level).resultsLabel);
        EXPECT_NEAR(line->y(), expectedTop, 1) << levelInfo(level).resultsLabel.toStdString();
        expectedTop = line->y() + line->height() + 100 / 15;
    }
    EXPECT_EQ(label(u"Ру2"_s)->text(), u"Русский, 2 уровень, к-во знаков 45"_s);
    // Centred by the line it holds.
    const QLabel* ru2 = label(u"Ру2"_s);
    // The middle of the label is compared, since its left edge depends on how wide the text is in
    // the font at hand. Two pixels allow for rounding.
    EXPECT_NEAR(ru2->x() + ru2->width() / 2.0, screen.width() / 2.0, 2);
}

TEST_F(ResultsScreenTest, LevelLinesStayUntilTheSameLevelWritesAgain) {
    screen.setLevelLine(LevelId::Ru2, u"first"_s);
    screen.setLevelLine(LevelId::En2, u"other"_s);
    // Going back and coming again must not clear the lines: Ан2 still shows the earlier run's text
    // after Ру2 has been rewritten.
    screen.В_начало_Click();
    screen.activate();
    screen.setLevelLine(LevelId::Ru2, u"second"_s);
    EXPECT_EQ(label(u"Ру2"_s)->text(), u"second"_s);
    EXPECT_EQ(label(u"Ан2"_s)->text(), u"other"_s);
}

// All three signs of the last verdict go, the text and both pictures, so the next run starts
// without them. The pictures are switched on first, or their being hidden would prove nothing.
TEST_F(ResultsScreenTest, BackToTheTitleClearsTheVerdictAndCountsTheReturn) {
    screen.setVerdict(u"Неважно, надо ещё потренироваться!"_s);
    screen.setGoodPictureVisible(true);
    screen.setPoorPictureVisible(true);
    screen.В_начало_Click();
    EXPECT_EQ(nav.shown, QStringList{u"title"_s});
    EXPECT_EQ(nav.minutesFocused, 1); // the student goes on with the minutes box
    EXPECT_EQ(fakes.sound.cues, QStringList{u"click2"_s});
    EXPECT_TRUE(label(u"Оценка"_s)->text().isEmpty());
    EXPECT_TRUE(label(u"Image1"_s)->isHidden());
    EXPECT_TRUE(label(u"Image2"_s)->isHidden());
    EXPECT_EQ(state.returnsToTitle, 1);
}

// The message comes first and the activation second: activate() normally writes the greeting into
// the same Label1 and must leave the refusal standing. Only the exit stays open.
TEST_F(ResultsScreenTest, ARefusedSurnameKeepsItsMessageAndClosesTheWayBack) {
    screen.lockWithMessage(u"Нужно выйти из программы и зайти снова!"_s);
    screen.activate();
    EXPECT_EQ(label(u"Label1"_s)->text(), u"Нужно выйти из программы и зайти снова!"_s);
    EXPECT_EQ(label(u"Label1"_s)->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_FALSE(button(u"В_начало"_s)->isEnabled());
    EXPECT_TRUE(button(u"Выход"_s)->isEnabled());
}

TEST_F(ResultsScreenTest, ExitAppendsTheRecordThenAsksAboutPrinting) {
    state.level(LevelId::Ru2).count = 45;
    screen.activate();
    screen.Выход_Click();
    // The fake clock and the unchanged state give the same bytes the screen has just written.
    const QByteArray record = logRecord(state, fakes.clock.now(), QLocale::system());
    EXPECT_EQ(logBytes(), record);
    EXPECT_EQ(fakes.sound.cues, QStringList{u"click2"_s});
    EXPECT_TRUE(button(u"В_начало"_s)->isHidden());
    EXPECT_TRUE(button(u"Выход"_s)->isHidden());
    EXPECT_FALSE(label(u"Хотите"_s)->isHidden());
    EXPECT_FALSE(button(u"Да"_s)->isHidden());
    EXPECT_FALSE(button(u"Нет"_s)->isHidden());
    // ОК belongs to the next step and appears only after Да.
    EXPECT_TRUE(button(u"ОК"_s)->isHidden());

    // A second record (as from a second visit) keeps the first one.
    screen.Выход_Click();
    EXPECT_EQ(logBytes(), record + record);
}

// The end of the desktop session writes the record as Выход does, once, and
// only when there is work in it.
TEST_F(ResultsScreenTest, TheSessionEndWritesTheRecordOfTheWorkOnce) {
    // The service is called directly, as no button is pressed when a session ends. The screen
    // shares it but must neither play a sound nor change its buttons.
    leaving.sessionEnds(state);
    EXPECT_TRUE(logBytes().isEmpty()); // nothing done: no record

    state.level(LevelId::Ru2).count = 45;
    leaving.sessionEnds(state);
    const QByteArray record = logRecord(state, fakes.clock.now(), QLocale::system());
    EXPECT_EQ(logBytes(), record);
    EXPECT_EQ(leaving.writtenLog(), leaving.logPaths().first());
    leaving.sessionEnds(state); // the save request, then the signal
    EXPECT_EQ(logBytes(), record);
    EXPECT_TRUE(fakes.sound.cues.isEmpty()); // nobody to hear it
    EXPECT_FALSE(button(u"Выход"_s)->isHidden());
}

// The screen writes through the same service object, so the service knows that this work is
// already recorded.
TEST_F(ResultsScreenTest, NoSecondRecordAtTheSessionEndAfterExit) {
    state.level(LevelId::Ru2).count = 45;
    screen.Выход_Click();
    const QByteArray afterExit = logBytes();
    ASSERT_FALSE(afterExit.isEmpty());
    leaving.sessionEnds(state);
    EXPECT_EQ(logBytes(), afterExit);
}

// A plain file takes the place of the log's folder and there is no fallback path, so the write
// fails. The question about printing must still appear, and the third tick must still end the
// program.
TEST_F(ResultsScreenTest, AnUnwritableLogDoesNotStopTheWayOut) {
    QFile blocker(dir.filePath(u"blocked"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Leaving blockedLog(fakes.clock, {dir.filePath(u"blocked/Трен.txt"_s)});
    ResultsScreen blocked(state, fakes.ports(), nav, blockedLog);
    blocked.Выход_Click();
    EXPECT_FALSE(blocked.findChild<QLabel*>(u"Хотите"_s)->isHidden());
    blocked.Нет_Click();
    for (int i = 0; i < 3; ++i)
        blocked.Timer1_Timer();
    EXPECT_EQ(fakes.program.ended, 1);
}

// Да only changes the question and the buttons; printing waits for ОК. Since the fake printer by
// default reports nothing to tell the student, the program ends at once, without the three ticks.
TEST_F(ResultsScreenTest, YesThenOkPrintsOnA5AndEnds) {
    state.level(LevelId::Ru2).count = 45;
    screen.Выход_Click();
    screen.Да_Click();
    EXPECT_EQ(label(u"Хотите"_s)->text(), u"Вставьте в принтер лист А5 и подтвердите печать"_s);
    EXPECT_TRUE(button(u"Да"_s)->isHidden());
    EXPECT_FALSE(button(u"ОК"_s)->isHidden());
    EXPECT_FALSE(button(u"Нет"_s)->isHidden());
    EXPECT_EQ(fakes.sound.cues, (QStringList{u"click2"_s, u"click2"_s}));
    EXPECT_EQ(fakes.program.ended, 0);

    screen.ОК_Click();
    EXPECT_EQ(fakes.printer.paperCodes, std::vector<int>{PrinterPort::kPaperA5});
    EXPECT_EQ(fakes.printer.lines, printoutLines(state, fakes.clock.now(), QLocale::system()));
    // Heading, date line and the one level with a count.
    EXPECT_EQ(fakes.printer.lines.size(), 3);
    EXPECT_EQ(fakes.printer.finished, 1);
    EXPECT_EQ(fakes.program.ended, 1);
    EXPECT_EQ(fakes.sound.cues.size(), 2); // no cue for ОК
}

// When the page went elsewhere, ОК shows the notice and starts the timer instead of ending the
// program. The fake printer's preset outcome chooses between the two messages.
TEST_F(ResultsScreenTest, APageNoPrinterTookIsNamedForThreeTicksBeforeTheEnd) {
    struct Case {
        const char* name;
        PrintOutcome outcome;
        QString told; // a part of what Сообщение says
    };
    const Case cases[] = {
        {"written as a PDF",
         {PrintOutcome::Kind::PdfFile, u"/home/ученик/Документы/Пальчатка.pdf"_s},
         u"/home/ученик/Документы/Пальчатка.pdf"_s},
        {"not even the PDF", {PrintOutcome::Kind::Lost, u"/nowhere/x.pdf"_s}, u"не удалось"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New ports for each case, as the counts of finished pages and program ends start from
        // zero. The log path is shared, which does no harm: records are only appended.
        FakePorts ports;
        ports.printer.outcome = c.outcome;
        Leaving log(ports.clock, {dir.filePath(u"data/fingrel/Трен.txt"_s)});
        // Inside this loop the name "leaving" means the screen and hides the fixture's service of
        // the same name; the service in use is "log".
        ResultsScreen leaving(state, ports.ports(), nav, log);
        leaving.activate();
        leaving.Выход_Click();
        const QLabel* notice = leaving.findChild<QLabel*>(u"Сообщение"_s);
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->isHidden()) << "the log took the record: nothing to say yet";
        leaving.Да_Click();
        leaving.ОК_Click();
        EXPECT_EQ(ports.printer.finished, 1);
        EXPECT_EQ(ports.program.ended, 0) << "the student must be able to read where the page went";
        EXPECT_FALSE(notice->isHidden());
        EXPECT_TRUE(notice->text().contains(c.told)) << notice->text().toStdString();
        // With ОК and Нет gone the page cannot be sent a second time while the notice is up.
        EXPECT_TRUE(leaving.findChild<QPushButton*>(u"ОК"_s)->isHidden());
        EXPECT_TRUE(leaving.findChild<QPushButton*>(u"Нет"_s)->isHidden());
        const QTimer* timer = leaving.findChild<QTimer*>(u"Timer1"_s);
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), 1000);
        // Two ticks of 1000 ms leave the notice readable; the third ends the program.
        leaving.Timer1_Timer();
        leaving.Timer1_Timer();
        EXPECT_EQ(ports.program.ended, 0);
        leaving.Timer1_Timer();
        EXPECT_EQ(ports.program.ended, 1);
    }
}

namespace {

// The timestamp is set by hand because the screen tells old keys from new ones by it. sendEvent()
// delivers the event before it returns, passing the application's event filters on the way, so no
// event loop has to run.
void sendKey(QWidget* to, QEvent::Type type, Qt::Key key, ulong time, bool autoRepeat = false) {
    QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? u" "_s : QString(), autoRepeat);
    event.setTimestamp(time);
    QCoreApplication::sendEvent(to, &event);
}

} // namespace

// The run ends while the student is still typing: the Space already on its
// way, its auto-repeat and its release land on the results screen, whose
// «В начало» must not take them, so the verdict stays in sight.
TEST(ResultsScreenKeys, KeysFromTheLastMomentOfARunPressNoButton) {
    QTemporaryDir dir;
    FakePorts fakes;
    TrainerState state;
    RecordingNavigator nav;
    Leaving leaving(fakes.clock, {dir.filePath(u"Трен.txt"_s)});
    // Handed to the screen as a pointer, so it is declared first and outlives the screen.
    InputMoments inputs;
    ResultsScreen screen(state, fakes.ports(), nav, leaving, &inputs);
    QWidget drill; // where the run's keys went
    QPushButton* back = screen.findChild<QPushButton*>(u"В_начало"_s);
    ASSERT_NE(back, nullptr);

    // This press must come before activate(): its time, 10000, is the last input from which the
    // screen measures. The press at 10120 is only 120 ms later and falls within the guard.
    sendKey(&drill, QEvent::KeyPress, Qt::Key_Space, 10000);
    screen.activate();                                       // time up: the results screen appears
    sendKey(back, QEvent::KeyRelease, Qt::Key_Space, 10060); // the drill's key let go
    sendKey(back, QEvent::KeyPress, Qt::Key_Space, 10120);   // the next one, already under way
    // The repeat arrives 500 ms after the last input but belongs to a press that was refused, so
    // it is refused as well, and so is the release after it.
    sendKey(back, QEvent::KeyPress, Qt::Key_Space, 10500, true);
    sendKey(back, QEvent::KeyRelease, Qt::Key_Space, 10600);
    EXPECT_TRUE(nav.shown.isEmpty()) << "a key from the run pressed В начало";
    // Besides not being clicked, the button must not be left looking pressed.
    EXPECT_FALSE(back->isDown());

    // The student has read the verdict and presses Space on purpose.
    sendKey(back, QEvent::KeyPress, Qt::Key_Space, 14000);
    // A Qt button clicks when Space is released, so the way back opens only if both the press and
    // its release get through.
    sendKey(back, QEvent::KeyRelease, Qt::Key_Space, 14080);
    EXPECT_EQ(nav.shown, QStringList{u"title"_s});
}

// Declining plays its own cue and starts the timer; the end comes on the third tick, the timer
// then stops, and nothing has gone to the printer.
TEST_F(ResultsScreenTest, NoEndsTheProgramOnTheThirdTick) {
    screen.Выход_Click();
    screen.Нет_Click();
    EXPECT_EQ(fakes.sound.lastCue(), u"спасибо"_s);
    const QTimer* timer = screen.findChild<QTimer*>(u"Timer1"_s);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    screen.Timer1_Timer();
    screen.Timer1_Timer();
    EXPECT_EQ(fakes.program.ended, 0);
    screen.Timer1_Timer();
    EXPECT_EQ(fakes.program.ended, 1);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(fakes.printer.finished, 0);
}

TEST_F(ResultsScreenTest, VerdictAndPicturesAreWhatTheDrillsWrite) {
    screen.setVerdict(u"Неплохо"_s);
    screen.setGoodPictureVisible(true);
    EXPECT_EQ(label(u"Оценка"_s)->text(), u"Неплохо"_s);
    EXPECT_FALSE(label(u"Image1"_s)->isHidden());
    // Each picture is switched on its own: showing the good one does not bring up the other.
    EXPECT_TRUE(label(u"Image2"_s)->isHidden());
    screen.activate(); // the activation leaves the verdict alone
    EXPECT_EQ(label(u"Оценка"_s)->text(), u"Неплохо"_s);
}

TEST_F(ResultsScreenTest, ALineWrittenAfterTheScreenCameUpStaysCentredOnTheScreen) {
    // A drill shows the screen first and writes its line and verdict afterwards.
    screen.resize(1024, 768);
    // Activation lays the screen out while these labels are still empty, so each later write has
    // to centre its label again.
    screen.activate();
    screen.setLevelLine(
        LevelId::Ru2,
        u"Русский, 2 уровень, к-во знаков 45, к-во ошибок 3, время 1,5 мин, скорость 30 зн/мин"_s);
    screen.setVerdict(u"Неплохо, но не надо успокаиваться на достигнутом!"_s);
    for (const QString& name : {u"Ру2"_s, u"Оценка"_s}) {
        SCOPED_TRACE(name.toStdString());
        const QLabel* l = label(name);
        EXPECT_NEAR(l->x() + l->width() / 2.0, screen.width() / 2.0, 2);
        // A long text could be centred and still run off both sides; these two checks keep it
        // within the screen.
        EXPECT_GE(l->x(), 0);
        EXPECT_LE(l->x() + l->width(), screen.width());
    }
}

TEST_F(ResultsScreenTest, HeaderRefusalAndVerdictCentreOnTheirTextAtFirstVisit) {
    // Reads the position at each call, so the same label can be checked again after its text has
    // changed.
    auto centre = [](const QLabel* l) { return l->x() + l->width() / 2.0; };
    screen.activate(); // the first visit: the header was empty when the lefts were set
    const QLabel* header = label(u"Label1"_s);
    EXPECT_NEAR(centre(header), screen.width() / 2.0, 2);

    screen.setVerdict(u"Неплохо, но не надо успокаиваться на достигнутом!"_s);
    EXPECT_NEAR(centre(label(u"Оценка"_s)), screen.width() / 2.0, 2);

    screen.lockWithMessage(u"Нужно выйти из программы и зайти снова!"_s);
    // The refusal replaces the greeting in the same label and is longer, so the label has to be
    // placed anew.
    EXPECT_NEAR(centre(header), screen.width() / 2.0, 2);
    EXPECT_LE(header->x() + header->width(), screen.width());

    // The disabled В_начало writes its caption in grey: no black letters.
    QPushButton* back = button(u"В_начало"_s);
    // Relies on lockWithMessage() above having disabled the button; enabled, it would be drawn in
    // its normal colours.
    ASSERT_FALSE(back->isEnabled());
    const QImage face = back->grab().toImage();
    int darkest = 255;
    // Three pixels on each side are left out, so that the dark lines of the frame do not count as
    // letters.
    for (int y = 3; y < face.height() - 3; ++y)
        for (int x = 3; x < face.width() - 3; ++x) {
            const QColor c = face.pixelColor(x, y);
            // A pixel counts by its brightest channel: black gives 0, a grey of 160 gives 160, and
            // pure red gives 255 and so does not pass for dark. The lowest value found is the
            // darkest point of the caption.
            darkest = std::min(darkest, std::max({c.red(), c.green(), c.blue()}));
        }
    // Above 100 rules out black letters; below 200 on the next line rules out an empty face, on
    // which the first check alone would pass.
    EXPECT_GT(darkest, 100);
    EXPECT_LT(darkest, 200); // the caption is there
}
