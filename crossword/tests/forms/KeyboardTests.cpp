// The grid from the real keyboard, in the player and the editor.

#include "forms/NumberPad.h"
#include "tests/support/forms/FormsTestSupport.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QTextEdit>

using namespace crossword;
using namespace crossword::testing;
using namespace Qt::StringLiterals;

namespace {

// "кот" across row 2 from column 3, "ток" down column 5 from row 2.
CrosswordDocument catCrossword() {
    CrosswordDocument d;
    d.cells[cellIndex(2, 3)] = {u"к"_s, u"1"_s};
    d.cells[cellIndex(2, 4)] = {u"о"_s, QString()};
    d.cells[cellIndex(2, 5)] = {u"т"_s, u"2"_s};
    d.cells[cellIndex(3, 5)] = {u"о"_s, QString()};
    d.cells[cellIndex(4, 5)] = {u"к"_s, QString()};
    d.questionText = u"1. Мурлычет\r\n2. Электрический"_s;
    return d;
}

// A key as the keyboard sends it to the focused widget: its code and the
// text the active layout gives it.
void press(int key, const QString& text = QString(), Qt::KeyboardModifiers modifiers = {}) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &up);
}

// Letters typed under the US layout: "r" is the key of "к".
void typeUs(const QString& keys) {
    for (QChar c : keys)
        press(Qt::Key_A + (c.toLower().unicode() - u'a'), QString(c));
}

class KeyboardTest : public ProgramTest {
protected:
    PlayerWindow& openPlayer() {
        const QString path = writeCrossword(u"cat.crs"_s, catCrossword());
        EXPECT_TRUE(program.openPlayer(path, nullptr));
        PlayerWindow& player = *program.player();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&player));
        return player;
    }
};

} // namespace

TEST_F(KeyboardTest, WordTypedUnderTheUsLayoutFillsItsCellsAndChecksAsPadLetters) {
    PlayerWindow& player = openPlayer();
    CrosswordGrid& grid = player.grid();
    // Nothing is highlighted until a cell is clicked.
    EXPECT_FALSE(grid.keyboard().highlightShown());

    QTest::mouseClick(grid.letterCell(cellIndex(2, 3)), Qt::LeftButton, {}, QPoint(5, 20));
    // The pad still pops up, and the clicked cell is highlighted and focused.
    EXPECT_TRUE(grid.letterPad()->isVisible());
    EXPECT_TRUE(grid.keyboard().highlightShown());
    EXPECT_EQ(QApplication::focusWidget(), grid.letterCell(cellIndex(2, 3)));
    EXPECT_EQ(grid.keyboard().highlight()->geometry(), grid.letterCell(cellIndex(2, 3))->geometry());

    typeUs(u"rjn"_s);
    EXPECT_FALSE(grid.letterPad()->isVisible());
    EXPECT_EQ(grid.letterCell(cellIndex(2, 3))->text(), u"к"_s);
    EXPECT_EQ(grid.letterCell(cellIndex(2, 4))->text(), u"о"_s);
    EXPECT_EQ(grid.letterCell(cellIndex(2, 5))->text(), u"т"_s);

    // The same letters from the pad give the same state.
    PlayerState fromPad;
    for (const auto& [index, letter] :
         {std::pair{cellIndex(2, 3), u"к"_s}, {cellIndex(2, 4), u"о"_s}, {cellIndex(2, 5), u"т"_s}})
        fromPad = typeLetter(fromPad, index, letter);
    EXPECT_EQ(player.state(), fromPad);

    // The check counts them: the two cells down column 5 are still empty.
    player.Command2_Click();
    EXPECT_EQ(player.errorCount(), 2);
    EXPECT_FALSE(player.state().wrong[cellIndex(2, 3)]);
    EXPECT_FALSE(player.state().wrong[cellIndex(2, 5)]);

    // After the check a key changes nothing and says what to do, as a click does.
    grid.keyboard().selectCell(cellIndex(3, 5));
    typeUs(u"j"_s);
    EXPECT_EQ(player.state().typed[cellIndex(3, 5)], QString());
    EXPECT_EQ(grid.questionBox()->toPlainText(), u"Для дальнейшего редактирования нажми кнопку [назад]"_s);

    player.Command1_Click();
    grid.keyboard().selectCell(cellIndex(3, 5));
    // Under the Russian layout the key gives the letter itself; Shift gives a
    // capital, typed as the pad's small letter.
    press(Qt::Key_J, u"О"_s, Qt::ShiftModifier);
    press(Qt::Key_R, u"к"_s);
    player.Command2_Click();
    EXPECT_EQ(player.errorCount(), 0);
    EXPECT_EQ(player.state().phase, PlayerPhase::Solved);
}

TEST_F(KeyboardTest, ArrowsWalkTheCrosswordsCellsAndBackspaceErases) {
    PlayerWindow& player = openPlayer();
    CrosswordGrid& grid = player.grid();
    grid.keyboard().selectCell(cellIndex(2, 3));

    struct Step {
        int key;
        int cell;
    };
    // Right along the word, down the second one, and no further: the arrows
    // only reach the crossword's cells.
    for (const Step& s : {Step{Qt::Key_Right, cellIndex(2, 4)}, Step{Qt::Key_Right, cellIndex(2, 5)},
                          Step{Qt::Key_Right, cellIndex(2, 5)}, Step{Qt::Key_Down, cellIndex(3, 5)},
                          Step{Qt::Key_Down, cellIndex(4, 5)}, Step{Qt::Key_Down, cellIndex(4, 5)},
                          Step{Qt::Key_Left, cellIndex(2, 4)}, Step{Qt::Key_Up, cellIndex(2, 4)}}) {
        press(s.key);
        EXPECT_EQ(QApplication::focusWidget(), grid.letterCell(s.cell)) << s.cell;
        EXPECT_EQ(grid.selectedCell(), s.cell);
        EXPECT_EQ(grid.keyboard().highlight()->geometry(), grid.letterCell(s.cell)->geometry());
    }

    // After Down, letters go down the column.
    grid.keyboard().selectCell(cellIndex(2, 5));
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    typeUs(u"nj"_s);
    EXPECT_EQ(player.state().typed[cellIndex(2, 5)], u"т"_s);
    EXPECT_EQ(player.state().typed[cellIndex(3, 5)], u"о"_s);
    EXPECT_EQ(QApplication::focusWidget(), grid.letterCell(cellIndex(4, 5)));

    press(Qt::Key_Up);
    press(Qt::Key_Backspace, u"\b"_s);
    EXPECT_EQ(player.state().typed[cellIndex(3, 5)], QString());
    EXPECT_EQ(grid.letterCell(cellIndex(3, 5))->text(), QString());

    // Space opens the pad for the highlighted cell, Escape closes it.
    press(Qt::Key_Space, u" "_s);
    EXPECT_TRUE(grid.letterPad()->isVisible());
    press(Qt::Key_Escape);
    EXPECT_FALSE(grid.letterPad()->isVisible());
}

TEST_F(KeyboardTest, EditorTakesLettersAndNumbersFromTheKeyboard) {
    program.openEditor();
    EditorWindow& editor = *program.editor();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    CrosswordGrid& grid = editor.grid();
    const int cell = cellIndex(19, 18);
    QTest::mouseClick(grid.letterCell(cell), Qt::LeftButton, {}, QPoint(5, 20));
    EXPECT_TRUE(grid.letterPad()->isVisible());

    typeUs(u"lf"_s);
    EXPECT_EQ(editor.document().cells[cell].letter, u"д"_s);
    EXPECT_EQ(editor.document().cells[cell + 1].letter, u"а"_s);
    EXPECT_EQ(grid.letterCell(cell + 1)->text(), u"а"_s);
    // The grid's corner: the highlight stays there.
    EXPECT_EQ(QApplication::focusWidget(), grid.letterCell(cell + 1));

    press(Qt::Key_Left);
    // Digits build the number as the number pad's keys do: a second digit is
    // appended, a third starts a new number.
    struct Step {
        QString digit;
        QString number;
    };
    for (const Step& s : {Step{u"1"_s, u"1"_s}, Step{u"2"_s, u"12"_s}, Step{u"3"_s, u"3"_s}}) {
        press(Qt::Key_0 + s.digit.toInt(), s.digit);
        EXPECT_EQ(editor.document().cells[cell].number, s.number);
        EXPECT_EQ(grid.numberLabel(cell)->text(), s.number);
    }
    EXPECT_FALSE(grid.letterPad()->isVisible());
    EXPECT_EQ(editor.document().cells[cell].letter, u"д"_s);

    press(Qt::Key_Delete, u"\x7f"_s);
    EXPECT_EQ(editor.document().cells[cell].number, QString());
    EXPECT_EQ(editor.document().cells[cell].letter, u"д"_s);
    press(Qt::Key_Backspace, u"\b"_s);
    EXPECT_EQ(editor.document().cells[cell].letter, QString());

    // In the preview only the cells with letters are walked.
    editor.Command2_Click();
    grid.keyboard().selectCell(cell + 1);
    press(Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), grid.letterCell(cell + 1));
    // Back on the full grid the neighbour is there again.
    editor.Command1_Click();
    press(Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), grid.letterCell(cell));
}

// In the editor every cell is open: letters go along the word through the
// clicked cell, or the way the last arrow went, as they do in the player.
TEST_F(KeyboardTest, EditorTypesOnAlongTheWordBeingTyped) {
    program.openEditor();
    EditorWindow& editor = *program.editor();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    editor.showDocument(catCrossword());
    CrosswordGrid& grid = editor.grid();
    auto letterAt = [&](int row, int column) {
        return editor.document().cells[cellIndex(row, column)].letter;
    };

    // Retyping the word down from its second letter: down the column, and on
    // down through the cell where the word across meets it.
    QTest::mouseClick(grid.letterCell(cellIndex(3, 5)), Qt::LeftButton, {}, QPoint(5, 20));
    typeUs(u"jrf"_s);
    EXPECT_EQ(letterAt(3, 5), u"о"_s);
    EXPECT_EQ(letterAt(4, 5), u"к"_s);
    EXPECT_EQ(letterAt(5, 5), u"а"_s);
    EXPECT_EQ(letterAt(3, 6), QString());
    EXPECT_EQ(QApplication::focusWidget(), grid.letterCell(cellIndex(6, 5)));

    // The word across, clicked in its middle: across.
    QTest::mouseClick(grid.letterCell(cellIndex(2, 4)), Qt::LeftButton, {}, QPoint(5, 20));
    typeUs(u"jn"_s);
    EXPECT_EQ(letterAt(2, 4), u"о"_s);
    EXPECT_EQ(letterAt(2, 5), u"т"_s);
    EXPECT_EQ(letterAt(3, 4), QString());

    // A new word down on empty cells, after Down: down the column.
    const QString word = u"дом"_s;
    QTest::mouseClick(grid.letterCell(cellIndex(9, 1)), Qt::LeftButton, {}, QPoint(5, 20));
    press(Qt::Key_Down);
    typeUs(u"ljv"_s);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(letterAt(10 + r, 1), QString(word.at(r))) << r;
    EXPECT_EQ(letterAt(10, 2), QString());

    // A new word on empty cells with no arrow goes across, as it is read.
    QTest::mouseClick(grid.letterCell(cellIndex(15, 8)), Qt::LeftButton, {}, QPoint(5, 20));
    typeUs(u"ljv"_s);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(letterAt(15, 8 + c), QString(word.at(c))) << c;
}

TEST_F(KeyboardTest, PadsWorkAsBeforeOnTheHighlightedCell) {
    PlayerWindow& player = openPlayer();
    CrosswordGrid& grid = player.grid();
    typeWithPad(grid, cellIndex(2, 4), keyOf(u'о'));
    EXPECT_EQ(player.state().typed[cellIndex(2, 4)], u"о"_s);
    // The pad's letter leaves the highlight where it was.
    EXPECT_EQ(QApplication::focusWidget(), grid.letterCell(cellIndex(2, 4)));
    EXPECT_TRUE(grid.keyboard().highlightShown());
}
TEST_F(KeyboardTest, ASolvedGridKeepsItsBlueLettersAfterTheFocusWasOnACell) {
    PlayerWindow& player = openPlayer();
    CrosswordGrid& grid = player.grid();
    grid.keyboard().selectCell(cellIndex(2, 3));
    // At the end of "кот" the highlight turns down the second word.
    typeUs(u"rjnjr"_s);
    player.Command2_Click();
    ASSERT_EQ(player.state().phase, PlayerPhase::Solved);
    // Every letter is still drawn in the cells' blue, as before the keyboard
    // came in, the one that had the focus last too.
    for (int index : {cellIndex(2, 3), cellIndex(4, 5)}) {
        const QImage image = grid.letterCell(index)->grab().toImage();
        int blue = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor p = image.pixelColor(x, y);
                blue += p.blue() > 200 && p.red() < 80 && p.green() < 80;
            }
        EXPECT_GE(blue, 10) << index;
    }
}
