// What a screen reader and a keyboard-only user meet in the crossword's
// windows. The full tree as a screen reader reads it is checked by
// tests/a11y; here the names that change and the focus paths.

#include "forms/NumberPad.h"
#include "tests/support/forms/FormsTestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>

using namespace crossword;
using namespace crossword::testing;
using namespace Qt::StringLiterals;

namespace {

// QAccessible keeps the interface it hands out, so nothing is deleted here. An object without one
// gives an empty name, and the comparison then fails instead of crashing.
QString accessibleName(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

// The word кот in row 2, columns 3 to 5, counted from 0, with a number on its first cell alone.
// Spoken names count from 1, so these cells are heard as row 3, columns 4 to 6.
CrosswordDocument catCrossword() {
    CrosswordDocument d;
    d.cells[cellIndex(2, 3)] = {u"к"_s, u"1"_s};
    d.cells[cellIndex(2, 4)] = {u"о"_s, QString()};
    d.cells[cellIndex(2, 5)] = {u"т"_s, QString()};
    return d;
}

class AccessibilityTest : public ProgramTest {
protected:
    // Only the active window has the focus, so the wait is needed before a test asks for
    // QApplication::focusWidget(). The checks are EXPECT because an ASSERT can't stand in a
    // function that returns a value.
    PlayerWindow& openPlayer() {
        EXPECT_TRUE(program.openPlayer(writeCrossword(u"cat.crs"_s, catCrossword()), nullptr));
        EXPECT_TRUE(QTest::qWaitForWindowActive(program.player()));
        return *program.player();
    }

    // The names of the widgets the focus visits, Tab after Tab, from the
    // focused one.
    static QStringList tabWalk(int tabs, Qt::KeyboardModifiers modifiers = {}) {
        // The starting widget is not in the list: each name is taken after its key press. The
        // focus widget is asked for again every time, as the key must go to where the last one
        // led, and some widget must have the focus before the first press.
        QStringList seen;
        for (int i = 0; i < tabs; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            seen << QApplication::focusWidget()->objectName();
        }
        return seen;
    }
};

} // namespace

TEST_F(AccessibilityTest, CellsSayWhereTheyAreAndWhatTheyHold) {
    PlayerWindow& player = openPlayer();
    CrosswordGrid& grid = player.grid();
    CellLabel* first = grid.letterCell(cellIndex(2, 3));
    EXPECT_EQ(accessibleName(first), u"Клетка: строка 3, столбец 4, номер 1, пусто"_s);
    EXPECT_EQ(accessibleName(grid.numberLabel(cellIndex(2, 3))), u"Номер клетки: строка 3, столбец 4, 1"_s);
    EXPECT_EQ(accessibleName(grid.letterCell(cellIndex(2, 4))),
              u"Клетка: строка 3, столбец 5, без номера, пусто"_s);
    EXPECT_FALSE(first->accessibleDescription().isEmpty());

    typeWithPad(grid, cellIndex(2, 3), keyOf(u'к'));
    EXPECT_EQ(accessibleName(first), u"Клетка: строка 3, столбец 4, номер 1, буква к"_s);
    // "назад" takes a wrong letter away, and the name follows.
    typeWithPad(grid, cellIndex(2, 4), keyOf(u'у'));
    // The check has to come first: it finds у where о belongs, and going back then clears that
    // cell.
    player.Command2_Click();
    player.Command1_Click();
    EXPECT_EQ(accessibleName(grid.letterCell(cellIndex(2, 4))),
              u"Клетка: строка 3, столбец 5, без номера, пусто"_s);

    EXPECT_EQ(accessibleName(grid.letterKey(1)), u"буква а"_s);
    EXPECT_EQ(accessibleName(grid.letterKey(32)), u"буква я"_s);
    EXPECT_EQ(accessibleName(grid.letterKey(33)), u"стереть букву"_s);
    EXPECT_EQ(accessibleName(grid.letterKey(34)), u"закрыть"_s);
    for (int key = 1; key <= 34; ++key)
        EXPECT_FALSE(grid.letterKey(key)->accessibleDescription().isEmpty()) << key;
    // A combo box's name is its current line here; the heading above it is
    // its label.
    QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(player.attempts());
    ASSERT_NE(combo, nullptr);
    const auto labels = combo->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.at(0).first->text(QAccessible::Name), u"попыток - ошибок"_s);
    EXPECT_EQ(player.attempts()->accessibleDescription(), u"Номер каждой проверки и число ошибок в ней"_s);
}

TEST_F(AccessibilityTest, NumberPadKeysSayTheirDigitAndTheDisplayItsNumber) {
    program.openEditor();
    EditorWindow& editor = *program.editor();
    NumberPad* pad = editor.numberPad();
    EXPECT_EQ(accessibleName(pad->key(1)), u"цифра 0"_s);
    EXPECT_EQ(accessibleName(pad->key(10)), u"цифра 9"_s);
    EXPECT_EQ(accessibleName(pad->key(11)), u"очистить номер"_s);
    EXPECT_EQ(accessibleName(pad->key(12)), u"записать номер: пусто"_s);
    // Key n types the digit n - 1, so keys 3 and 8 make 27. The display key speaks the number as
    // soon as it is typed, before it is put on the cell.
    QTest::mouseClick(editor.grid().numberLabel(5), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(pad->key(3), Qt::LeftButton);
    QTest::mouseClick(pad->key(8), Qt::LeftButton);
    EXPECT_EQ(accessibleName(pad->key(12)), u"записать номер: 27"_s);
    // Clicking the display commits: cell 5, in row 0 and column 5, now says its number though it
    // still has no letter.
    QTest::mouseClick(pad->key(12), Qt::LeftButton);
    EXPECT_EQ(accessibleName(editor.grid().letterCell(5)), u"Клетка: строка 1, столбец 6, номер 27, пусто"_s);
}

TEST_F(AccessibilityTest, TabWalksThePlayerFromTheGridToTheButtonsAndBack) {
    PlayerWindow& player = openPlayer();
    // Cell (2, 4) has index 2 * 20 + 4 = 44, hence Label1(44) below. It is not the first letter of
    // the word, so coming back to it shows that the grid remembers its highlighted cell.
    player.grid().keyboard().selectCell(cellIndex(2, 4));
    // "назад" is disabled while solving, so Tab passes it by; past the last
    // button the focus comes round to the grid again.
    EXPECT_EQ(tabWalk(4), (QStringList{u"Text3"_s, u"Combo1"_s, u"Command2"_s, u"Label1(44)"_s}));
    // Tab enters the grid on the highlighted cell, which shows it.
    EXPECT_TRUE(player.grid().keyboard().highlightShown());
    EXPECT_EQ(tabWalk(2, Qt::ShiftModifier), (QStringList{u"Command2"_s, u"Combo1"_s}));
    EXPECT_FALSE(player.grid().keyboard().highlightShown());
}

TEST_F(AccessibilityTest, TheEditorsQuestionBoxKeepsTabAndIsLeftWithControlTab) {
    program.openEditor();
    EditorWindow& editor = *program.editor();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    editor.grid().keyboard().selectCell(0);
    EXPECT_EQ(tabWalk(1), QStringList{u"Text3"_s});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(editor.grid().questionBox()->toPlainText(), u"\t"_s);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"Text3"_s);
    // The whole ring is cell, question box, Command1, Command2, cell. It is walked forwards from
    // the box and back to it, then Control+Shift+Tab leaves the box the other way.
    EXPECT_EQ(tabWalk(1, Qt::ControlModifier), QStringList{u"Command1"_s});
    EXPECT_EQ(tabWalk(2), (QStringList{u"Command2"_s, u"Label1(0)"_s}));
    EXPECT_EQ(tabWalk(3, Qt::ShiftModifier), (QStringList{u"Command2"_s, u"Command1"_s, u"Text3"_s}));
    EXPECT_EQ(tabWalk(1, Qt::ControlModifier | Qt::ShiftModifier), QStringList{u"Label1(0)"_s});
}

TEST_F(AccessibilityTest, AltReachesTheMenusAndTheCaptionsStayAsTheyWere) {
    PlayerWindow& player = openPlayer();
    QMenuBar* bar = player.menuBar();
    // No caption carries a mnemonic: this style would underline it always.
    for (QAction* action : bar->actions())
        EXPECT_FALSE(action->text().contains(u'&')) << action->text().toStdString();
    EXPECT_EQ(bar->actions().at(0)->text(), u"Кроссворд"_s);

    player.grid().keyboard().selectCell(cellIndex(2, 3));
    // Qt's menu bar takes the keyboard when Alt is let go with no other key pressed in between, so
    // press and release are sent as two separate events.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::NoModifier);
    ASSERT_EQ(bar->activeAction(), bar->actions().at(0));
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(bar->activeAction()->objectName(), u"menufont"_s);
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Down);
    QMenu* help = bar->activeAction()->menu();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(help));
    EXPECT_EQ(help->objectName(), u"menuhelp"_s);
    // Escape goes to the open menu and then to the bar, so that neither still holds the keyboard
    // when the test ends.
    QTest::keyClick(help, Qt::Key_Escape);
    QTest::keyClick(bar, Qt::Key_Escape);
}

TEST_F(AccessibilityTest, ThePlayerOpensOnTheFirstCell) {
    PlayerWindow& player = openPlayer();
    // The first cell means the first with a letter, index 43, not index 0, which holds none in
    // this crossword.
    EXPECT_EQ(QApplication::focusWidget(), player.grid().letterCell(cellIndex(2, 3)));
}

TEST_F(AccessibilityTest, TheQuestionsAreWalkedByCaret) {
    PlayerWindow& player = openPlayer();
    QTextEdit* box = player.grid().questionBox();
    // Every question is its own text block, numbered from 0, and setPlainText leaves the caret in
    // block 0. Down moves by lines as shown, so the questions must be short enough not to wrap; a
    // wrapped one would keep the caret in the same block.
    box->setPlainText(u"1. Домашний зверь\n2. Река\n3. Гора"_s);
    box->setFocus();
    struct Walk {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int line;
    };
    // Each row starts from where the one before left the caret.
    const Walk walks[] = {{Qt::Key_Down, {}, 1},
                          {Qt::Key_Down, {}, 2},
                          {Qt::Key_Up, {}, 1},
                          {Qt::Key_Home, Qt::ControlModifier, 0},
                          {Qt::Key_End, Qt::ControlModifier, 2}};
    for (const Walk& walk : walks) {
        QTest::keyClick(box, walk.key, walk.modifiers);
        EXPECT_EQ(box->textCursor().blockNumber(), walk.line) << walk.key;
    }
    EXPECT_EQ(box->toPlainText(), u"1. Домашний зверь\n2. Река\n3. Гора"_s);
}

TEST_F(AccessibilityTest, TheCheckSaysVerdictAndWrongCells) {
    PlayerWindow& player = openPlayer();
    CrosswordGrid& grid = player.grid();
    // Kept from before the check, because the verdict is put into the same description and going
    // back has to restore it.
    const QString attemptsDescription = player.attempts()->accessibleDescription();
    typeWithPad(grid, cellIndex(2, 3), keyOf(u'к'));
    typeWithPad(grid, cellIndex(2, 4), keyOf(u'у'));
    typeWithPad(grid, cellIndex(2, 5), keyOf(u'т'));
    player.checkButton()->setFocus();
    // Space on the focused button is the keyboard's way to check. The focus then moves to the
    // attempts, whose description carries the verdict: кут against кот is one error, at row 2,
    // column 4, spoken as 3 and 5.
    QTest::keyClick(player.checkButton(), Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), player.attempts());
    const QString said = player.attempts()->accessibleDescription();
    EXPECT_TRUE(said.contains(u"Попытка 1, ошибок 1."_s)) << said.toStdString();
    EXPECT_TRUE(said.endsWith(u"неверно: строка 3, столбец 5."_s)) << said.toStdString();

    player.Command1_Click();
    EXPECT_EQ(player.attempts()->accessibleDescription(), attemptsDescription);
    // Going back emptied just the wrong cell, so one letter completes the word.
    typeWithPad(grid, cellIndex(2, 4), keyOf(u'о'));
    player.Command2_Click();
    EXPECT_TRUE(player.attempts()->accessibleDescription().startsWith(u"Молодец!"_s));
    EXPECT_FALSE(player.attempts()->accessibleDescription().contains(u"неверно"_s));
}
