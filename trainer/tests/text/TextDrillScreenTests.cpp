/*
 * Drives the text screens Рус4, Анг4 and Рус5 over fake ports, from the Пуск click to the result
 * button. A test opens a screen, queues list indices, clicks Пуск to put up the first target and
 * fills the answer box. A change in the box is what finds a match; the match is counted, empties
 * the box and draws the next target. Indices must be queued after open, because they are scaled by
 * the size of that screen's list, and before the draw that uses them. The trainer state outlives
 * the screens, so totals carry over within a test.
 */
#include "core/Twips.h"
#include "core/VirtualKeys.h"
#include "core/WordLists.h"
#include "drill/DrillFrame.h"
#include "drill/DrillScreens.h"
#include "drill/TextDrill.h"
#include "platform/KeyInput.h"
#include "platform/fakes/FakeNavigator.h"
#include "platform/fakes/FakePorts.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace fingrel {
namespace {

using testing::RecordingNavigator;

// A random value that lands on the given index of a list of that size.
double valueFor(int index, int size) {
    // Indices count from 1. Subtracting a half aims at the middle of the index's equal share of
    // [0, 1), away from edges where rounding could pick a neighbour: index 30 of 200 gives 29.5 /
    // 200 = 0.1475.
    return (index - 0.5) / size;
}

// The virtual-key code a character is typed with, as the key-down before its
// key press reports it.
Int16 keyCodeOf(QChar c) {
    if (c == u' ')
        return VkSpace;
    if (c == u'-')
        return VkOemMinus;
    // Digit keys have consecutive codes: 7 gives Vk0 + 7 = 55.
    if (c.isDigit())
        return static_cast<Int16>(Vk0 + c.digitValue());
    return VkA; // any letter key: the filters of these screens judge letters by their character
}

// Opens screens through createDrillScreen and keeps bare pointers to the frame and drill inside
// the one it owns. They hold until the next open replaces that screen.
class TextScreen : public ::testing::Test {
protected:
    void open(LevelId level) {
        screen_ = createDrillScreen(level, state, fakes.ports(), navigator);
        ASSERT_NE(screen_, nullptr);
        frame = dynamic_cast<DrillFrame*>(screen_.get());
        ASSERT_NE(frame, nullptr);
        drill = dynamic_cast<TextDrill*>(&frame->strategy());
        ASSERT_NE(drill, nullptr);
        frame->activate();
    }

    // The next draws land on these indices of the level's list.
    void nextIndices(std::initializer_list<int> indices) {
        // Without the reset, draws would go on from the middle of the earlier queue.
        fakes.random.values.clear();
        fakes.random.position = 0;
        for (int i : indices)
            fakes.random.values.push_back(valueFor(i, drill->list().size));
    }

    // Types the text key by key through the screen's key handlers.
    void type(const QString& text) {
        for (QChar c : text) {
            // The key-down goes first, as on a keyboard, so the key code is known when the
            // character arrives. A character that Windows-1251 lacks fails the test instead of
            // being typed as another.
            frame->keyDown(keyCodeOf(c));
            const std::optional<std::uint8_t> code = toCp1251(c);
            ASSERT_TRUE(code.has_value());
            frame->keyPress(*code);
        }
    }

    QLineEdit* box() const { return frame->text1(); }
    QString shownTarget() const { return frame->command2()->text(); }
    Int16 count() const { return frame->stats().count; }
    // Counts the match sound since the cues were last cleared, so a test that loops over levels
    // clears them after each.
    int clicks() const { return static_cast<int>(fakes.sound.cues.count(u"click2"_s)); }

    FakePorts fakes;
    TrainerState state;
    RecordingNavigator navigator;
    DrillFrame* frame = nullptr;
    TextDrill* drill = nullptr;

private:
    // Declared last and so destroyed first, before the fakes, state and navigator the screen was
    // created with.
    std::unique_ptr<ScreenWindow> screen_;
};

// Each index is paired with the text expected there, so a reordered list fails on the shown target
// instead of quietly testing another word.
struct LevelCase {
    const char* name;
    LevelId level;
    int firstIndex;
    QString firstText;
    int secondIndex;
    QString secondText;
};

// The order matters: the test of ended runs picks these rows by position.
const LevelCase kLevels[] = {
    {"Рус4", LevelId::Ru3, 30, u"окно"_s, 10, u"давление"_s},
    {"Анг4", LevelId::En3, 19, u"Microsoft"_s, 21, u"Paint"_s},
    {"Рус5", LevelId::Ru4, 62, u"Сила есть - ума не надо"_s, 1, u"С Новым Годом!"_s},
};

TEST_F(TextScreen, TheScreensAreTextDrillsOfTheirLevel) {
    for (const LevelCase& c : kLevels) {
        auto screen = createDrillScreen(c.level, state, fakes.ports(), navigator);
        ASSERT_NE(screen, nullptr) << c.name;
        EXPECT_EQ(screen->objectName(), QString::fromUtf8(c.name));
        auto* drillFrame = dynamic_cast<DrillFrame*>(screen.get());
        ASSERT_NE(drillFrame, nullptr) << c.name;
        auto* textDrill = dynamic_cast<TextDrill*>(&drillFrame->strategy());
        ASSERT_NE(textDrill, nullptr) << c.name;
        EXPECT_EQ(textDrill->level(), c.level);
        EXPECT_EQ(drillFrame->inputControl(), drillFrame->text1()) << c.name;
    }
}

TEST_F(TextScreen, TypedToItsLastLetterTheTargetClicksEmptiesTheBoxAndMovesOn) {
    for (const LevelCase& c : kLevels) {
        SCOPED_TRACE(c.name);
        open(c.level);
        nextIndices({c.firstIndex, c.secondIndex});
        frame->Command22_Click();
        ASSERT_EQ(shownTarget(), c.firstText);
        EXPECT_FALSE(frame->command22()->isVisibleTo(frame));

        // One letter short, such as окн for окно: no count and no click may come before the answer
        // is complete.
        type(c.firstText.chopped(1));
        EXPECT_EQ(box()->text(), c.firstText.chopped(1));
        EXPECT_EQ(count(), 0);
        EXPECT_EQ(clicks(), 0);

        type(c.firstText.right(1));
        EXPECT_EQ(clicks(), 1);
        EXPECT_EQ(fakes.sound.lastCue(), u"click2"_s);
        EXPECT_TRUE(box()->text().isEmpty());
        EXPECT_EQ(count(), 1);
        EXPECT_EQ(shownTarget(), c.secondText);
        // The queue's second number must have been used by the match itself, as Пуск was not
        // clicked again.
        EXPECT_EQ(drill->target().targetIndex, c.secondIndex);
        EXPECT_TRUE(frame->form().typingStarted);
        fakes.sound.cues.clear();
    }
}

TEST_F(TextScreen, AFinishedAnswerReachesTheKeyStatisticsLetterByLetter) {
    for (const LevelCase& c : kLevels) {
        SCOPED_TRACE(c.name);
        // Starts each level with empty statistics, so the run read below cannot come from the
        // level before.
        state.keyStats = KeyStats();
        open(c.level);
        nextIndices({c.firstIndex, c.secondIndex});
        frame->Command22_Click();
        type(c.firstText);
        ASSERT_EQ(count(), 1);
        type(c.secondText.left(1)); // unfinished when the run ends
        frame->Command1_Click();

        ASSERT_FALSE(state.keyStats.runs().empty());
        const KeyRun& run = state.keyStats.runs().back();
        EXPECT_EQ(run.level, c.level);
        std::uint32_t shown = 0;
        for (const auto& [code, tally] : run.chars) {
            // The text was typed without a mistake, so each showing of a letter is a first-try
            // success. Repeated letters share a tally: о in окно is shown twice.
            EXPECT_EQ(tally.firstTryRight, tally.shown) << int(code);
            shown += tally.shown;
        }
        // The tallies add up to the text's length, 4 for окно and 23 for the phrase with its
        // spaces and hyphen. The one letter of the unfinished second target must not be among
        // them.
        EXPECT_EQ(shown, static_cast<std::uint32_t>(c.firstText.size()));
        EXPECT_TRUE(run.extra.empty());
    }
}

// A wrong letter taken back with Backspace is a wrong key for the letter at
// its place; the letters before it stay right at the first try.
TEST_F(TextScreen, AWrongLetterTakenBackIsAWrongKeyForTheLetterAtItsPlace) {
    open(LevelId::Ru3);
    nextIndices({30, 10});
    frame->Command22_Click();
    ASSERT_EQ(shownTarget(), u"окно"_s);
    // ж lands in the second place, where к belongs, so the mistake must be charged to к and not to
    // the о before it.
    type(u"ож"_s);
    QTest::keyClick(box(), Qt::Key_Backspace);
    ASSERT_EQ(box()->text(), u"о"_s);
    type(u"кно"_s);
    ASSERT_EQ(count(), 1);
    frame->Command1_Click();

    ASSERT_FALSE(state.keyStats.runs().empty());
    const KeyRun& run = state.keyStats.runs().back();
    // at() throws when the run has no tally for the letter, so a missing letter cannot pass for
    // one with zeros.
    const auto tally = [&](char16_t c) { return run.chars.at(toCp1251(QChar(c)).value_or(0)); };
    EXPECT_EQ(tally(u'к').wrong, 1u);
    EXPECT_EQ(tally(u'к').firstTryRight, 0u);
    EXPECT_EQ(tally(u'к').typedInstead,
              (std::map<std::uint8_t, std::uint32_t>{{toCp1251(QChar(u'ж')).value_or(0), 1}}));
    // Both о of окно were right at once; taking back the letter after the first one must not spoil
    // it.
    EXPECT_EQ(tally(u'о').shown, 2u);
    EXPECT_EQ(tally(u'о').firstTryRight, 2u);
    EXPECT_EQ(tally(u'н').firstTryRight, 1u);
    EXPECT_TRUE(run.extra.empty());
}

// The box is checked on every change, typed or not, with the level's accepted forms.
TEST_F(TextScreen, AcceptedFormsOnEachScreen) {
    struct Row {
        const char* name;
        LevelId level;
        int index;
        QString box;
        bool matches;
    };
    const Row rows[] = {
        {"word between single spaces", LevelId::Ru3, 30, u" окно "_s, true},
        {"word after two spaces", LevelId::Ru3, 30, u"  окно"_s, false},
        {"English word with one space after", LevelId::En3, 19, u"Microsoft "_s, true},
        {"English word in lower case", LevelId::En3, 19, u"microsoft"_s, false},
        {"phrase after one space", LevelId::Ru4, 62, u" Сила есть - ума не надо"_s, true},
        {"phrase with one space after", LevelId::Ru4, 62, u"Сила есть - ума не надо "_s, false},
    };
    for (const Row& r : rows) {
        open(r.level);
        nextIndices({r.index, r.index + 1});
        frame->Command22_Click();
        const Int16 before = count(); // the level's totals carry over between screens
        // setText sends no key events and passes by the key filter, so a match here shows that the
        // check hangs on the box's content.
        box()->setText(r.box);
        EXPECT_EQ(count(), before + (r.matches ? 1 : 0)) << r.name;
        // A match empties the box, while a rejected form must be left as it is for the user to
        // correct.
        EXPECT_EQ(box()->text().isEmpty(), r.matches) << r.name;
    }
}

// Before the first start there is no target: a stray space or a letter typed
// and deleted again counts nothing and starts nothing.
TEST_F(TextScreen, NothingMatchesBeforeTheFirstStart) {
    for (const LevelCase& c : kLevels) {
        SCOPED_TRACE(c.name);
        open(c.level);
        // With the clock stopped here, finding it active at the end would mean that the typing had
        // started it.
        frame->stopClock();
        // The accepted forms allow a space beside the target. With an empty target a lone space,
        // or a box just emptied, could pass for an answer unless matching waits for a first draw.
        type(u" "_s);
        box()->clear();
        type(c.firstText.left(1));
        box()->backspace();
        EXPECT_TRUE(box()->text().isEmpty());
        EXPECT_EQ(count(), 0);
        EXPECT_EQ(clicks(), 0);
        EXPECT_EQ(fakes.random.draws, 0);
        EXPECT_TRUE(shownTarget().isEmpty());
        EXPECT_TRUE(frame->command22()->isVisibleTo(frame));
        EXPECT_FALSE(frame->timer2()->isActive());
    }
}

// After the result button the last target still stands: typed again, Рус4
// begins a new run through the start action, the others count and show the
// next target while the clock stays stopped.
TEST_F(TextScreen, TheLastTargetOfAnEndedRunStillMatches) {
    struct Row {
        LevelCase level;
        bool newRun;
        QString unit;
    };
    const Row rows[] = {
        {kLevels[0], true, u" сл/мин"_s},
        {kLevels[1], false, u" сл/мин"_s},
        {kLevels[2], false, u" фр/мин"_s},
    };
    for (const Row& r : rows) {
        const LevelCase& c = r.level;
        SCOPED_TRACE(c.name);
        open(c.level);
        nextIndices({c.firstIndex, c.secondIndex});
        frame->Command22_Click();
        // Leaves an unfinished answer in the box for the result button to clear.
        type(u"x"_s);
        frame->Command1_Click();
        EXPECT_TRUE(shownTarget().isEmpty());
        EXPECT_TRUE(box()->text().isEmpty());
        EXPECT_FALSE(frame->timer2()->isActive());
        EXPECT_TRUE(frame->command22()->isVisibleTo(frame));
        EXPECT_TRUE(navigator.board.line(c.level).endsWith(r.unit))
            << navigator.board.line(c.level).toStdString();
        // The button is blank, but the drill still holds the target, and that is what the next
        // change of the box is compared with.
        ASSERT_EQ(drill->target().targetText, c.firstText);

        box()->setText(c.firstText);
        EXPECT_EQ(count(), 1);
        EXPECT_EQ(shownTarget(), c.secondText);
        // A running clock and a hidden Пуск are the marks of the start action, which tell a new
        // run from a mere next target.
        EXPECT_EQ(frame->timer2()->isActive(), r.newRun);
        EXPECT_EQ(frame->command22()->isVisibleTo(frame), !r.newRun);
    }
}

TEST_F(TextScreen, ACorrectionInTheMiddleOfAPhraseMatchesAtOnce) {
    open(LevelId::Ru4);
    nextIndices({62, 1});
    frame->Command22_Click();
    // к stands where е belongs, so the text has the right length and the right last letter and
    // still must not count.
    type(u"Сила ксть - ума не надо"_s);
    EXPECT_EQ(count(), 0);

    // Back to the wrong letter, delete it, type the right one: through real key
    // events into the answer box.
    box()->setCursorPosition(6);
    QTest::keyClick(box(), Qt::Key_Backspace);
    EXPECT_EQ(box()->text(), u"Сила сть - ума не надо"_s);
    EXPECT_EQ(count(), 0);
    // Qt names the key by its upper-case letter, 0x0415 for Е, while the text carries the е that
    // is inserted. The match comes from a letter in the middle, so the whole box must be compared,
    // not just its end.
    QTest::sendKeyEvent(QTest::Press, box(), static_cast<Qt::Key>(0x0415), u"е"_s, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, box(), static_cast<Qt::Key>(0x0415), u"е"_s, Qt::NoModifier);

    EXPECT_EQ(count(), 1);
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(box()->text().isEmpty());
    EXPECT_EQ(shownTarget(), u"С Новым Годом!"_s);
}

TEST_F(TextScreen, AMatchedWordMayComeBackAtItsOtherIndex) {
    open(LevelId::Ru3);
    // The list holds май at both places. The shown text cannot tell the two draws apart, so the
    // index is checked as well.
    nextIndices({44, 144});
    frame->Command22_Click();
    type(u"май"_s);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(shownTarget(), u"май"_s);
    EXPECT_EQ(drill->target().targetIndex, 144);
    type(u"май"_s);
    EXPECT_EQ(count(), 2);
}

// The untypable phrases are never put up, so a run cannot get stuck on them.
TEST_F(TextScreen, UntypablePhrasesAreSkipped) {
    open(LevelId::Ru4);
    // The first two numbers land on phrases that must be passed over, so one click uses all three
    // and ends at entry 2.
    nextIndices({134, 165, 2});
    frame->Command22_Click();
    EXPECT_EQ(drill->target().targetIndex, 2);
    EXPECT_EQ(shownTarget(), russianPhrases().entry(2));
}

// The level's key filter stands between the keys and the box.
TEST_F(TextScreen, TheLevelsFilterActsOnTheAnswerBox) {
    struct Row {
        const char* name;
        LevelId level;
        QChar typed;
        // Written out because keyCodeOf gives every letter the code of A. Latin f and Russian а
        // share one physical key, code 70.
        Int16 keyCode;
        QString inBox;
        std::optional<std::uint32_t> layout;
    };
    const Row rows[] = {
        {"Latin on Рус4 becomes Russian", LevelId::Ru3, u'f', 70, u"а"_s, kLayoutRussian},
        {"Russian on Анг4 becomes Latin", LevelId::En3, u'а', 70, u"f"_s, kLayoutEnglishUS},
        {"a digit on Рус5 is dropped", LevelId::Ru4, u'1', 49, QString(), std::nullopt},
        {"a digit on Рус4 is dropped", LevelId::Ru3, u'7', 55, QString(), std::nullopt},
    };
    for (const Row& r : rows) {
        open(r.level);
        // Drops whatever opening the screen or an earlier row recorded, so a switch seen below
        // comes from this key.
        fakes.layout.activations.clear();
        frame->keyDown(r.keyCode);
        frame->keyPress(*toCp1251(r.typed));
        EXPECT_EQ(box()->text(), r.inBox) << r.name;
        // Holds for the dropped digits too: a key that leaves nothing in the box still marks
        // typing as started.
        EXPECT_TRUE(frame->form().typingStarted) << r.name;
        if (r.layout) {
            ASSERT_FALSE(fakes.layout.activations.empty()) << r.name;
            EXPECT_EQ(fakes.layout.activations.back(), *r.layout) << r.name;
        }
    }
}

TEST_F(TextScreen, TheContextMenuKeyReleasedInTheBoxRunsTheGuardOnce) {
    for (const LevelCase& c : kLevels) {
        SCOPED_TRACE(c.name);
        open(c.level);
        fakes.pointer.clicks.clear();
        // Ticks Timer1 by hand on each pass of the fake event pump, so the guard gets its ticks
        // without real time going by.
        fakes.pump.onPass = [this](int) { frame->Timer1_Timer(); };
        // The penalty goes to the errors of En1 whichever screen is open, and it adds up over the
        // loop, so it is compared with the value before the key.
        const Int16 penalties = state.level(LevelId::En1).errors;
        frame->keyUp(93, true);
        EXPECT_EQ(state.level(LevelId::En1).errors, penalties + 1);
        EXPECT_FALSE(fakes.pointer.clicks.empty());
        EXPECT_EQ(count(), 0);
        // Pressing the context-menu key, or releasing another key after it, must not run the guard
        // again.
        frame->keyDown(VkApps);
        frame->keyUp(65, true);
        EXPECT_EQ(state.level(LevelId::En1).errors, penalties + 1) << "only key 93 released runs it";
    }
}

TEST_F(TextScreen, DesignSizesLooksAndPlacement) {
    // Sizes are in twips, 15 to a pixel: a width of 7965 makes 531 pixels.
    struct Row {
        const char* name;
        LevelId level;
        QSizeF command2;
        int command2Points;
        QSizeF text1;
        QColor text1Back;
        bool text1Border;
    };
    const Row rows[] = {
        {"Рус4", LevelId::Ru3, {7965, 1452}, 36, {7725, 612}, QColor(255, 255, 255), true},
        {"Анг4", LevelId::En3, {6915, 1452}, 36, {6825, 612}, QColor(255, 255, 128), false},
        {"Рус5", LevelId::Ru4, {10575, 975}, 24, {9975, 612}, QColor(255, 255, 255), true},
    };
    const QSizeF screen = fakes.screen.size;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        open(r.level);
        QPushButton* target = frame->command2();
        EXPECT_EQ(target->size(),
                  QSize(twipsToPixels(r.command2.width()), twipsToPixels(r.command2.height())));
        EXPECT_EQ(target->font().family(), u"Arial"_s);
        EXPECT_EQ(target->font().pointSize(), r.command2Points);
        EXPECT_EQ(box()->size(), QSize(twipsToPixels(r.text1.width()), twipsToPixels(r.text1.height())));
        EXPECT_EQ(box()->font().pointSize(), 18);
        EXPECT_EQ(box()->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        EXPECT_EQ(box()->palette().color(QPalette::Base), r.text1Back);
        EXPECT_EQ(box()->palette().color(QPalette::Text), QColor(Qt::black));
        EXPECT_EQ(box()->hasFrame(), r.text1Border);

        // Measured on the widget rather than taken from the row, because 1452 twips is no whole
        // number of pixels and the placement starts from the size the widget really has.
        const double w2 = widthTwips(target);
        const double h2 = heightTwips(target);
        // The target is centred across and has 40% of the free height above it; the answer box
        // below has its top edge at half the screen height.
        EXPECT_EQ(target->pos(), QPoint(twipsToPixels((screen.width() - w2) / 2),
                                        twipsToPixels((screen.height() - h2) * 0.4)));
        const double w1 = widthTwips(box());
        EXPECT_EQ(box()->pos(),
                  QPoint(twipsToPixels((screen.width() - w1) * 0.5), twipsToPixels(screen.height() * 0.5)));
        EXPECT_TRUE(box()->text().isEmpty());
        EXPECT_TRUE(target->text().isEmpty());
    }
}

TEST_F(TextScreen, TheAnswerBoxKeepsTheFocus) {
    open(LevelId::Ru3);
    frame->show();
    // hasFocus is true only in the active window, so the frame has to be shown and activated
    // before focus can be checked.
    QApplication::setActiveWindow(frame);
    nextIndices({30, 10});
    box()->clearFocus();
    frame->Command22_Click();
    EXPECT_TRUE(box()->hasFocus()) << "the draw gives Text1 the focus";

    box()->clearFocus();
    // A right press does not click a QPushButton, so the focus can return only if the press itself
    // is handled.
    QTest::mousePress(frame->command2(), Qt::RightButton);
    EXPECT_TRUE(box()->hasFocus()) << "any button pressed on the target returns it";
    frame->hide();
}

// However long an unmatched answer grows, the box keeps the first
// characters that fit and drops the keys after them, so a key never costs more
// than one of a short answer. Whatever it holds is checked as before: corrected
// to the target, the answer matches at once.
TEST_F(TextScreen, ALongUnmatchedAnswerStopsAtTheBoxLengthAndStillComesBackToAMatch) {
    for (const LevelCase& c : kLevels) {
        SCOPED_TRACE(c.name);
        open(c.level);
        nextIndices({c.firstIndex, c.secondIndex});
        frame->Command22_Click();
        // The filler is a letter of the screen's own alphabet, which the filter does not convert,
        // and it differs from the target's last letter, so no stage of the typing completes the
        // answer.
        const QString filler = c.level == LevelId::En3 ? u"q"_s : u"ж"_s;
        const QString start = c.firstText.chopped(1);
        type(start + filler.repeated(kAnswerBoxMaxLength));
        // The typed text is longer than the limit by the length of `start`. For окно the box keeps
        // окн and kAnswerBoxMaxLength - 3 fillers, and the rest is dropped.
        EXPECT_EQ(box()->text(), start + filler.repeated(kAnswerBoxMaxLength - start.size()));
        type(filler);
        EXPECT_EQ(box()->text().size(), kAnswerBoxMaxLength);
        EXPECT_EQ(count(), 0);
        EXPECT_EQ(clicks(), 0);

        // The last letter typed over everything after the start.
        box()->setSelection(start.size(), kAnswerBoxMaxLength);
        type(c.firstText.right(1));
        EXPECT_EQ(count(), 1);
        EXPECT_EQ(clicks(), 1);
        EXPECT_TRUE(box()->text().isEmpty());
        EXPECT_EQ(shownTarget(), c.secondText);
        fakes.sound.cues.clear();
    }
}

// Emptying the box after a match or at the end of a run also forgets its undo
// history: a lesson of thousands of words must not keep every letter typed.
TEST_F(TextScreen, EmptyingTheBoxForgetsItsUndoHistory) {
    for (const LevelCase& c : kLevels) {
        SCOPED_TRACE(c.name);
        open(c.level);
        nextIndices({c.firstIndex, c.secondIndex});
        frame->Command22_Click();
        type(c.firstText);
        ASSERT_EQ(count(), 1);
        // QLineEdit keeps its undo history after clear() and drops it on setText, so an empty box
        // alone would not prove that the history is gone.
        EXPECT_FALSE(box()->isUndoAvailable()) << "after the match";

        type(c.secondText.left(2));
        // Makes sure there is a history to forget; otherwise the check after the result button
        // would prove nothing.
        ASSERT_TRUE(box()->isUndoAvailable());
        frame->Command1_Click();
        EXPECT_TRUE(box()->text().isEmpty());
        EXPECT_FALSE(box()->isUndoAvailable()) << "after the result button";
    }
}

} // namespace
} // namespace fingrel
