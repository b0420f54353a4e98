/*
 * Builds a crossword grid on a plain window and checks where its parts stand and how it answers
 * the mouse. Positions are compared in twips, the unit the layout is given in. The grid reports
 * clicks and chosen letters through signals and leaves it to its owner to call showLetter, so
 * tests record the signals and look at the cells separately. A letter goes to the selected cell,
 * so a cell has to be selected before the pad is used. Most tests share a fixture that builds the
 * grid in the player's design.
 */
#include "grid/CrosswordGrid.h"
#include "grid/TwipsPlacement.h"
#include "model/GridRules.h"
#include "tests/support/QtPrinters.h"

#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

using namespace crossword;
using namespace Qt::StringLiterals;

namespace {

class GridTest : public ::testing::Test {
protected:
    // The window is shown last, after the cells exist. Qt calls a child visible only when its
    // window is shown too, so the isVisible checks below depend on that call.
    void SetUp() override {
        setGeometryTwips(&window, 0, 0, 15240, 10830);
        grid = new CrosswordGrid(&window, playerGridDesign());
        grid->buildCrosswordGrid();
        window.show();
    }

    // Selecting and opening are two separate steps. The pad is placed by the index, while a key
    // reports its letter for the selected cell, so both get the same one here.
    void clickCellAndOpenPad(int index) {
        grid->setSelectedCell(index);
        grid->placeLetterPad(index);
    }

    QWidget window;
    CrosswordGrid* grid = nullptr;
};

} // namespace

TEST_F(GridTest, CellsAndNumberLabelsArePlacedRowByRow) {
    struct Row {
        const char* name;
        int index;
        QPoint cell;
        QPoint number;
    };
    // A cell stands at x = 120 + 450 × column and y = 360 + 480 × row, so row 7, column 3 is at
    // 1470, 3720. Number labels share the cell's corner in row 0 and sit 30 twips to the right of
    // it in the rows below.
    const Row rows[] = {
        {"first cell", 0, {120, 360}, {120, 360}},
        {"end of row 0", 19, {120 + 450 * 19, 360}, {120 + 450 * 19, 360}},
        {"first column of row 1", 20, {120, 840}, {150, 840}},
        {"middle", cellIndex(7, 3), {120 + 450 * 3, 360 + 480 * 7}, {150 + 450 * 3, 360 + 480 * 7}},
        {"first column of row 19", 380, {120, 360 + 480 * 19}, {150, 360 + 480 * 19}},
        {"last cell", 399, {120 + 450 * 19, 360 + 480 * 19}, {150 + 450 * 19, 360 + 480 * 19}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(positionTwips(grid->letterCell(r.index)), r.cell);
        EXPECT_EQ(positionTwips(grid->numberLabel(r.index)), r.number);
        // Size and font are compared with cell 0, so the test asks for sameness and does not fix
        // the values.
        EXPECT_EQ(grid->letterCell(r.index)->size(), grid->letterCell(0)->size());
        EXPECT_EQ(grid->letterCell(r.index)->font(), grid->letterCell(0)->font());
        // The object names carry the cell's index, counted from 0 along the rows.
        EXPECT_EQ(grid->letterCell(r.index)->objectName(), u"Label1(%1)"_s.arg(r.index));
        EXPECT_EQ(grid->numberLabel(r.index)->objectName(), u"Label2(%1)"_s.arg(r.index));
        EXPECT_TRUE(grid->letterCell(r.index)->isVisible());
    }
}

TEST(GridDesigns, PlayerAndEditorCellsDifferOnlyInSize) {
    // The windows are declared before the grids, so they are destroyed after the grids that were
    // built on them.
    QWidget playerWindow, editorWindow;
    CrosswordGrid player(&playerWindow, playerGridDesign());
    CrosswordGrid editor(&editorWindow, editorGridDesign());
    // Sizes are turned into pixels with the same function on both sides, so rounding cannot make
    // them differ. The editor's cells are 5 twips larger each way.
    EXPECT_EQ(player.letterCell(0)->size(), QSize(twipsToPixels(430), twipsToPixels(460)));
    EXPECT_EQ(editor.letterCell(0)->size(), QSize(twipsToPixels(435), twipsToPixels(465)));
    EXPECT_TRUE(player.questionBox()->isReadOnly());
    // The teacher writes questions in this box and the player only reads them.
    EXPECT_FALSE(editor.questionBox()->isReadOnly());
}

TEST_F(GridTest, LetterKeyReportsItsLetterForTheSelectedCellAndClosesPad) {
    std::vector<std::pair<int, QString>> chosen;
    // Every report is kept in order, so the size of the list also shows when a key reported
    // nothing or reported twice.
    QObject::connect(grid, &CrosswordGrid::letterChosen,
                     [&](int index, const QString& letter) { chosen.emplace_back(index, letter); });
    clickCellAndOpenPad(cellIndex(19, 1));
    EXPECT_TRUE(grid->letterPad()->isVisible());
    // The cell is in the bottom row, so the pad opens above it: x is 120 + 450 = 570, and y is
    // 1575 twips higher than the top of the cell.
    EXPECT_EQ(positionTwips(grid->letterPad()), QPoint(570, 360 + 480 * 19 - 1575));

    // Keys are numbered from 1 in alphabet order, so key 5 is "д".
    QTest::mouseClick(grid->letterKey(5), Qt::LeftButton);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen.back(), std::make_pair(cellIndex(19, 1), u"д"_s));
    EXPECT_FALSE(grid->letterPad()->isVisible());

    // The key closed the pad, so it has to be opened again before the next one is pressed.
    clickCellAndOpenPad(cellIndex(19, 1));
    QTest::mouseClick(grid->letterKey(kEraseKey), Qt::LeftButton);
    ASSERT_EQ(chosen.size(), 2u);
    // Erasing is reported by the same signal with an empty letter.
    EXPECT_EQ(chosen.back(), std::make_pair(cellIndex(19, 1), QString()));

    // Key 32 types "я" by its number, also while its caption is still empty.
    ASSERT_EQ(grid->letterKey(32)->text(), QString());
    clickCellAndOpenPad(cellIndex(19, 1));
    QTest::mouseClick(grid->letterKey(32), Qt::LeftButton);
    ASSERT_EQ(chosen.size(), 3u);
    EXPECT_EQ(chosen.back(), std::make_pair(cellIndex(19, 1), u"я"_s));

    // The grid shows what the window tells it; the close key changes nothing.
    grid->showLetter(3, u"ж"_s);
    EXPECT_EQ(grid->letterCell(3)->text(), u"ж"_s);
    clickCellAndOpenPad(3);
    // The count stays at 3: closing sends no empty letter, which would mean erasing.
    QTest::mouseClick(grid->letterKey(kCloseKey), Qt::LeftButton);
    EXPECT_EQ(chosen.size(), 3u);
    EXPECT_EQ(grid->letterCell(3)->text(), u"ж"_s);
    EXPECT_FALSE(grid->letterPad()->isVisible());
}

TEST_F(GridTest, KeyCaptionsAndKeyThirtyTwoAtLoad) {
    EXPECT_EQ(grid->letterKey(1)->text(), u"а"_s);
    // "к" is key 11 because the pad has no "ё"; with it "к" would be the twelfth.
    EXPECT_EQ(grid->letterKey(11)->text(), u"к"_s);
    EXPECT_EQ(grid->letterKey(31)->text(), u"ю"_s);
    EXPECT_EQ(grid->letterKey(33)->text(), QString());
    EXPECT_EQ(grid->letterKey(34)->text(), u"закрыть"_s);
    // The caption of key 32 is missing until captionLastLetterKey is called; the other letter keys
    // checked here have theirs at once.
    EXPECT_EQ(grid->letterKey(32)->text(), QString());
    grid->captionLastLetterKey();
    EXPECT_EQ(grid->letterKey(32)->text(), u"я"_s);
    // Keys stand six to a row, 375 twips apart. Key 34 is the fourth in the sixth row, at 3 × 375
    // = 1125 and 5 × 375 = 1875; key 12 ends the second row.
    EXPECT_EQ(positionTwips(grid->letterKey(34)), QPoint(1125, 1875));
    EXPECT_EQ(positionTwips(grid->letterKey(12)), QPoint(1875, 375));
}

TEST_F(GridTest, PressOnBackgroundOrQuestionBoxHidesPads) {
    QWidget extra(&window);
    // A pad added this way is hidden together with the letter pad.
    grid->addPad(&extra);
    struct Row {
        const char* name;
        QWidget* target;
    };
    // A text edit gets its mouse presses on the viewport, so the press is sent there and not to
    // the box itself.
    const Row rows[] = {{"window background", &window}, {"question box", grid->questionBox()->viewport()}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Both pads are opened anew in each round, because the round before has hidden them.
        clickCellAndOpenPad(0);
        extra.show();
        QTest::mousePress(r.target, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_FALSE(grid->letterPad()->isVisible());
        EXPECT_FALSE(extra.isVisible());
    }
}

TEST_F(GridTest, CellClickReportsItsIndex) {
    std::vector<int> letters, numbers;
    QObject::connect(grid, &CrosswordGrid::letterCellClicked, [&](int i) { letters.push_back(i); });
    QObject::connect(grid, &CrosswordGrid::numberLabelClicked, [&](int i) { numbers.push_back(i); });
    QTest::mouseClick(grid->letterCell(42), Qt::LeftButton, {}, QPoint(25, 25));
    QTest::mouseClick(grid->numberLabel(399), Qt::LeftButton, {}, QPoint(2, 2));
    // The whole lists are compared, so a click on a number must not be reported as a click on a
    // letter cell as well, nor the other way round.
    EXPECT_EQ(letters, std::vector<int>{42});
    EXPECT_EQ(numbers, std::vector<int>{399});
}

TEST_F(GridTest, FontCycle) {
    struct Row {
        int from;
        int to;
    };
    // The cycle is 12, 14, 16, 18 and back to 12. Sizes outside it, such as 13 and 22, stay as
    // they are and are not moved to the nearest step.
    for (const Row& r : {Row{12, 14}, Row{14, 16}, Row{16, 18}, Row{18, 12}, Row{22, 22}, Row{13, 13}}) {
        SCOPED_TRACE(r.from);
        QFont font = grid->questionBox()->font();
        font.setPointSize(r.from);
        grid->questionBox()->setFont(font);
        // The pad is opened first so that the last check can see the font change closing it.
        clickCellAndOpenPad(1);
        grid->cycleQuestionFont();
        EXPECT_EQ(grid->questionBox()->font().pointSize(), r.to);
        EXPECT_FALSE(grid->letterPad()->isVisible());
    }
}
