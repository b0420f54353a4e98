/*
 * Drives the player window from loading a crossword to solving it, through mouse clicks, the
 * letter pad and direct calls to the window's handlers. The tests go through the fixture, which
 * writes a document to a .crs file, has the program open it and hands back the window. Typed
 * letters then pass through the pad, a check marks wrong cells and shows a verdict, and going back
 * restores the questions. Dialogs, messages and the shell are fakes, so a test queues answers
 * beforehand and reads afterwards what was asked or said. The last test also opens the editor and
 * reads pixels from both windows.
 */
#include "grid/TwipsPlacement.h"
#include "model/PlayerRules.h"
#include "tests/support/forms/FormsTestSupport.h"

#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>

using namespace crossword;
using namespace crossword::testing;
using namespace Qt::StringLiterals;

namespace {

const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);

// "кот" across row 2 from column 3, clue 1 on its first cell; a number
// without a letter on cell 0; two questions.
CrosswordDocument catCrossword() {
    CrosswordDocument d;
    d.cells[cellIndex(2, 3)] = {u"к"_s, u"1"_s};
    d.cells[cellIndex(2, 4)] = {u"о"_s, QString()};
    d.cells[cellIndex(2, 5)] = {u"т"_s, QString()};
    d.cells[0].number = u"9"_s;
    // The text is stored with "\r\n" between its lines, while the question box gives it back with
    // "\n" alone, so the expected strings in the tests differ from this one.
    d.questionText = u"1. Домашнее животное\r\n2. Второй вопрос"_s;
    return d;
}

// Writes a document to a file and opens it, so each test also passes through the file format and
// not only through the window.
class PlayerTest : public ProgramTest {
protected:
    PlayerWindow& open(const CrosswordDocument& document) {
        // The path is kept as a member because the window title ends with it. The returned
        // reference stands for the program's current player, so once another crossword replaces
        // the window, go through program.player() again.
        path = writeCrossword(u"cat.crs"_s, document);
        EXPECT_TRUE(program.openPlayer(path, nullptr));
        return *program.player();
    }

    // Types through the pad as a student would, so it works only while a cell may open the pad.
    // Only the first character of the letter is used, and an empty string is not allowed.
    void fill(PlayerWindow& player, int index, const QString& letter) {
        typeWithPad(player.grid(), index, keyOf(letter.at(0)));
    }

    QString path;
};

} // namespace

TEST_F(PlayerTest, LoadShowsOnlyTheCrosswordsCellsEmptyWithTheirNumbers) {
    PlayerWindow& player = open(catCrossword());
    CrosswordGrid& grid = player.grid();
    EXPECT_EQ(player.windowTitle(), u"Словокрут 2.0  -  "_s + path);
    EXPECT_EQ(grid.questionBox()->toPlainText(), u"1. Домашнее животное\n2. Второй вопрос"_s);
    EXPECT_EQ(grid.questionBox()->font().pointSize(), 12);
    EXPECT_TRUE(grid.questionBox()->isReadOnly());
    EXPECT_FALSE(player.backButton()->isEnabled());
    EXPECT_TRUE(player.checkButton()->isEnabled());
    EXPECT_EQ(grid.letterKey(32)->text(), u"я"_s);

    int shownCells = 0, shownNumbers = 0;
    for (int i = 0; i < kCellCount; ++i) {
        // Each visible widget adds 1, since true counts as 1. Counting over the whole grid also
        // catches a cell that shows where the crossword has none, which looking at the three known
        // cells would miss.
        shownCells += grid.letterCell(i)->isVisible();
        shownNumbers += grid.numberLabel(i)->isVisible();
        EXPECT_EQ(grid.letterCell(i)->text(), QString()) << i;
    }
    EXPECT_EQ(shownCells, 3);
    EXPECT_EQ(shownNumbers, 1);
    EXPECT_TRUE(grid.numberLabel(cellIndex(2, 3))->isVisible());
    EXPECT_EQ(grid.numberLabel(cellIndex(2, 3))->text(), u"1"_s);
    // A number stored where there is no letter is never shown.
    EXPECT_FALSE(grid.numberLabel(0)->isVisible());
    EXPECT_EQ(sizeTwips(player.clientArea()), QSize(15240, 10830));
}

TEST_F(PlayerTest, NumberClickOpensThePadLikeACellClick) {
    PlayerWindow& player = open(catCrossword());
    // The click lands on the number, not the cell, yet the pad must be tied to the cell beneath
    // that number: the "к" chosen next has to appear in cell (2, 3).
    QTest::mouseClick(player.grid().numberLabel(cellIndex(2, 3)), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(player.grid().letterPad()->isVisible());
    QTest::mouseClick(player.grid().letterKey(keyOf(u'к')), Qt::LeftButton);
    EXPECT_EQ(player.grid().letterCell(cellIndex(2, 3))->text(), u"к"_s);
}

TEST_F(PlayerTest, EmptyCellsCountAsWrong) {
    PlayerWindow& player = open(catCrossword());
    fill(player, cellIndex(2, 3), u"к"_s);
    QTest::mouseClick(player.checkButton(), Qt::LeftButton);

    // One of the three letters is typed, so the two cells left empty make the count 2. The right
    // cell stays white and the two empty ones turn yellow.
    EXPECT_EQ(player.errorCount(), 2);
    EXPECT_EQ(player.grid().cellBackground(cellIndex(2, 3)), kWhite);
    EXPECT_EQ(player.grid().cellBackground(cellIndex(2, 4)), kYellow);
    EXPECT_EQ(player.grid().cellBackground(cellIndex(2, 5)), kYellow);
    EXPECT_EQ(player.grid().questionBox()->toPlainText(), notSolvedText(2));
    EXPECT_EQ(player.grid().questionBox()->font().pointSize(), 22);
    EXPECT_EQ(player.grid().questionBox()->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    EXPECT_FALSE(player.checkButton()->isEnabled());
    EXPECT_TRUE(player.backButton()->isEnabled());
}

TEST_F(PlayerTest, UpperCaseLetterInTheFileIsNotMatchedByTheLowerCaseKey) {
    CrosswordDocument d;
    // The comparison minds the case: the file holds "К", the pad types "к", and the cell counts as
    // one error.
    d.cells[10].letter = u"К"_s;
    PlayerWindow& player = open(d);
    fill(player, 10, u"к"_s);
    player.Command2_Click();
    EXPECT_EQ(player.errorCount(), 1);
}

TEST_F(PlayerTest, ThreeChecksListThreeAttemptsAndTheLastIsTheComboText) {
    // Five cells: "школа" in row 0.
    CrosswordDocument d;
    const QString word = u"школа"_s;
    for (int c = 0; c < 5; ++c)
        d.cells[c].letter = word.at(c);
    PlayerWindow& player = open(d);

    player.Command2_Click(); // nothing typed: 5 errors
    // Command1_Click is the way back and Command2_Click the check. Going back has to come before
    // more typing, because a cell does not open the pad while a verdict is showing.
    player.Command1_Click();
    for (int c = 0; c < 3; ++c)
        fill(player, c, word.at(c));
    player.Command2_Click(); // 2 errors
    // Going back keeps the three right letters, so only the last two are typed before the final
    // check. That is how the errors run 5, 2, 0.
    player.Command1_Click();
    for (int c = 3; c < 5; ++c)
        fill(player, c, word.at(c));
    player.Command2_Click(); // solved

    QComboBox* combo = player.attempts();
    ASSERT_EQ(combo->count(), 3);
    // An item holds the attempt's number and then its errors, with the oldest attempt first. The
    // spaces are part of the expected text.
    EXPECT_EQ(combo->itemText(0), u"      1     -      5"_s);
    EXPECT_EQ(combo->itemText(1), u"      2     -      2"_s);
    EXPECT_EQ(combo->itemText(2), u"      3     -      0"_s);
    EXPECT_EQ(combo->currentText(), combo->itemText(2));
    EXPECT_EQ(player.attemptCount(), 3);
}

TEST_F(PlayerTest, SolvedDisablesEveryCellAndBothButtons) {
    PlayerWindow& player = open(catCrossword());
    fill(player, cellIndex(2, 3), u"к"_s);
    fill(player, cellIndex(2, 4), u"о"_s);
    fill(player, cellIndex(2, 5), u"т"_s);
    player.Command2_Click();

    EXPECT_EQ(player.grid().questionBox()->toPlainText(), u"Молодец!\nТы разгадал весь кроссворд."_s);
    EXPECT_FALSE(player.checkButton()->isEnabled());
    EXPECT_FALSE(player.backButton()->isEnabled());
    // The loop takes in the hidden cells too, not just the three with letters. ASSERT stops at the
    // first cell still enabled instead of reporting the same failure for the rest of the grid.
    for (int i = 0; i < kCellCount; ++i) {
        ASSERT_FALSE(player.grid().letterCell(i)->isEnabled()) << i;
        ASSERT_FALSE(player.grid().numberLabel(i)->isEnabled()) << i;
    }
    // The click goes to a cell that was filled correctly, and the pad must stay closed: a solved
    // crossword can no longer be changed.
    QTest::mouseClick(player.grid().letterCell(cellIndex(2, 3)), Qt::LeftButton, {}, QPoint(5, 20));
    EXPECT_FALSE(player.grid().letterPad()->isVisible());
}

TEST_F(PlayerTest, BackClearsWrongLettersAndTheirYellowStaysUntilTheNextCheck) {
    PlayerWindow& player = open(catCrossword());
    fill(player, cellIndex(2, 3), u"к"_s);
    fill(player, cellIndex(2, 4), u"а"_s); // wrong
    fill(player, cellIndex(2, 5), u"т"_s);
    player.Command2_Click();
    ASSERT_EQ(player.errorCount(), 1);

    // While the verdict shows, a cell click only repeats the hint.
    player.grid().cycleQuestionFont();
    EXPECT_EQ(player.grid().questionBox()->font().pointSize(), 22);
    QTest::mouseClick(player.grid().letterCell(cellIndex(2, 3)), Qt::LeftButton, {}, QPoint(5, 20));
    EXPECT_FALSE(player.grid().letterPad()->isVisible());
    EXPECT_EQ(player.grid().questionBox()->toPlainText(), backHintText());

    // Going back empties only the wrong cell (2, 4) and leaves the right "к" alone. The error
    // count returns to 0 although the crossword is not solved, so a count of 0 by itself does not
    // mean success.
    QTest::mouseClick(player.backButton(), Qt::LeftButton);
    EXPECT_EQ(player.grid().letterCell(cellIndex(2, 4))->text(), QString());
    EXPECT_EQ(player.grid().letterCell(cellIndex(2, 3))->text(), u"к"_s);
    EXPECT_EQ(player.grid().cellBackground(cellIndex(2, 4)), kYellow);
    EXPECT_EQ(player.errorCount(), 0);
    EXPECT_EQ(player.grid().questionBox()->font().pointSize(), 12);
    EXPECT_EQ(player.grid().questionBox()->toPlainText(), u"1. Домашнее животное\n2. Второй вопрос"_s);
    EXPECT_TRUE(player.checkButton()->isEnabled());
    EXPECT_FALSE(player.backButton()->isEnabled());

    fill(player, cellIndex(2, 4), u"о"_s);
    // Typing the right letter does not repaint the cell. The colour belongs to the last check, and
    // only the next one turns it white.
    EXPECT_EQ(player.grid().cellBackground(cellIndex(2, 4)), kYellow);
    player.Command2_Click();
    EXPECT_EQ(player.grid().cellBackground(cellIndex(2, 4)), kWhite);
    EXPECT_EQ(player.errorCount(), 0);
}

TEST_F(PlayerTest, CrosswordWithoutLettersIsSolvedAtOnce) {
    CrosswordDocument d;
    // A number alone does not make a cell part of the crossword. With no letters to compare there
    // can be no errors, so the first check gives the solved verdict.
    d.cells[7].number = u"3"_s;
    PlayerWindow& player = open(d);
    for (int i = 0; i < kCellCount; ++i)
        ASSERT_FALSE(player.grid().letterCell(i)->isVisible()) << i;
    player.Command2_Click();
    EXPECT_EQ(player.errorCount(), 0);
    EXPECT_TRUE(player.grid().questionBox()->toPlainText().startsWith(u"Молодец!"_s));
}

TEST_F(PlayerTest, MenusAndAboutOnADoubleClick) {
    PlayerWindow& player = open(catCrossword());
    QStringList names;
    for (const QAction* action : player.findChildren<QAction*>())
        if (!action->objectName().isEmpty())
            names << action->objectName() + u'=' + action->text();
    for (const QString& expected :
         {u"menuopen=Открыть..."_s, u"menuend=Выход"_s, u"menufont=Шрифт"_s, u"menuhelp1=Содержание..."_s,
          u"menuhelp2=О программе"_s, u"crossvord=Кроссворд"_s, u"menuhelp=Справка"_s})
        EXPECT_TRUE(names.contains(expected)) << expected.toStdString();

    // The null check before the double click shows that the click itself creates the window.
    EXPECT_EQ(program.about(), nullptr);
    QTest::mouseDClick(player.attemptsHeading(), Qt::LeftButton);
    ASSERT_NE(program.about(), nullptr);
    EXPECT_TRUE(program.about()->isVisible());
    EXPECT_EQ(program.about()->objectName(), u"Form2"_s);
    // The school's four lines, as the settings give them.
    EXPECT_EQ(program.about()->text()->toPlainText(), fakes.about.lines.join(u'\n'));

    // The player asks nothing before it goes, whatever the student typed.
    typeWithPad(player.grid(), cellIndex(2, 3), keyOf(u'к'));
    player.findChild<QAction*>(u"menuend"_s)->trigger();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(player.close());
    EXPECT_TRUE(fakes.messages.questions.isEmpty());
}

TEST_F(PlayerTest, OpenReplacesTheWindowAndACancelOrBadFileKeepsIt) {
    PlayerWindow& first = open(catCrossword());
    fill(first, cellIndex(2, 3), u"к"_s);

    // No answer is queued in the fake dialog, which counts as a cancel. Comparing addresses
    // afterwards shows that the same window stayed, not a new one on the same file.
    first.menuopen_Click(); // cancelled
    EXPECT_EQ(program.player(), &first);
    EXPECT_EQ(fakes.dialogs.openFilters,
              QStringList{u"Кроссворды (*.crs);;Кроссворды ipuz (*.ipuz);;Все файлы (*)"_s});

    const QString broken = dir.filePath(u"broken.crs"_s);
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One line with two empty fields is far too short for a whole grid, so the reader finds the
    // file incomplete. It is closed before the menu command so that the bytes are on disk when it
    // is read.
    file.write("\"\",\"\"\r\n");
    file.close();
    fakes.dialogs.openAnswers.push_back(broken);
    first.menuopen_Click();
    EXPECT_EQ(program.player(), &first);
    // The typed letter is still there, so the failed file was turned down before anything in the
    // open window changed.
    EXPECT_EQ(first.grid().letterCell(cellIndex(2, 3))->text(), u"к"_s);
    ASSERT_EQ(fakes.messages.texts.size(), 1);
    EXPECT_TRUE(fakes.messages.texts[0].contains(u"неполный"_s));

    CrosswordDocument other;
    other.cells[1].letter = u"я"_s;
    const QString second = writeCrossword(u"other.crs"_s, other);
    fakes.dialogs.openAnswers.push_back(second);
    first.menuopen_Click();
    settle();
    // From here on the test asks the program for its player, since the reference taken at the
    // start belongs to the window that has been replaced.
    ASSERT_NE(program.player(), nullptr);
    EXPECT_EQ(program.crosswordPath(), second);
    EXPECT_EQ(program.player()->windowTitle(), u"Словокрут 2.0  -  "_s + second);
    EXPECT_TRUE(program.player()->grid().letterCell(1)->isVisible());
    EXPECT_EQ(program.player()->attempts()->count(), 0);
}

TEST_F(PlayerTest, HelpAndAboutCommandsCloseThePad) {
    PlayerWindow& player = open(catCrossword());
    player.grid().placeLetterPad(cellIndex(2, 3));
    player.menuhelp1_Click();
    EXPECT_FALSE(player.grid().letterPad()->isVisible());
    EXPECT_EQ(fakes.shell.opened, QStringList{u"crossword.chm"_s});

    // The first command has already closed the pad, so it is placed again. Otherwise the second
    // check would pass without testing anything.
    player.grid().placeLetterPad(cellIndex(2, 3));
    player.menuhelp2_Click();
    EXPECT_FALSE(player.grid().letterPad()->isVisible());
    ASSERT_NE(program.about(), nullptr);
    AboutWindow* about = program.about();
    player.menuhelp2_Click();
    // Asking a second time keeps the same window instead of making another.
    EXPECT_EQ(program.about(), about);
}

namespace {

// The darkest pixel on the way from the centre of cell a to the centre of
// cell b, its next neighbour across or down, as the window draws them.
int darkestBetween(QWidget* clientArea, const CrosswordGrid& grid, int a, int b) {
    // The cells' geometry is used directly as image coordinates. This needs positions counted from
    // the client area's corner and one image pixel for each logical one.
    const QImage image = clientArea->grab().toImage();
    const QPoint from = grid.letterCell(a)->geometry().center();
    const QPoint to = grid.letterCell(b)->geometry().center();
    int darkest = 255;
    // The step is one pixel right or down: from (50, 40) to (90, 40) it is (1, 0), and 40 pixels
    // are looked at. Cell b must lie straight to the right of a or straight below it, because
    // otherwise p never meets the end point and the loop does not finish.
    for (QPoint p = from; p != to; p += QPoint(to.x() > from.x(), to.y() > from.y()))
        darkest = std::min(darkest, image.pixelColor(p).lightness());
    return darkest;
}

// The centre shows the background only while the cell is empty, since a letter could cover that
// pixel. The test that uses this types nothing.
QColor centreColour(QWidget* clientArea, const CrosswordGrid& grid, int index) {
    return clientArea->grab().toImage().pixelColor(grid.letterCell(index)->geometry().center());
}

} // namespace

// The light grey gaps between white cells hardly show: every cell has a line
// of its own, so that the empty cells of a word stay apart, in both windows,
// and the cells keep their colours inside it.
TEST_F(PlayerTest, EveryCellOfAWordHasAVisibleBorderAndKeepsItsColour) {
    CrosswordDocument d = catCrossword();
    // Together with the "т" of "кот" these letters make "ток" down column 5. The player shows only
    // cells with letters, so a pair of neighbours going down has to be added.
    d.cells[cellIndex(3, 5)].letter = u"о"_s;
    d.cells[cellIndex(4, 5)].letter = u"к"_s;
    PlayerWindow& player = open(d);
    program.openEditor();
    EditorWindow& editor = *program.editor();
    struct Row {
        const char* name;
        // The common base type lets one loop read the player and the editor alike.
        CrosswordWindow* window;
        int a, b;
    };
    const Row rows[] = {
        {"player, across", &player, cellIndex(2, 3), cellIndex(2, 4)},
        {"player, down", &player, cellIndex(3, 5), cellIndex(4, 5)},
        {"editor, across", &editor, cellIndex(10, 10), cellIndex(10, 11)},
        {"editor, down", &editor, cellIndex(10, 10), cellIndex(11, 10)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QWidget* area = r.window->clientArea();
        EXPECT_EQ(centreColour(area, r.window->grid(), r.a), kWhite);
        EXPECT_EQ(centreColour(area, r.window->grid(), r.b), kWhite);
        // Lightness runs from 0 for black to 255 for white, so between two white centres there
        // must be a pixel of 160 or darker.
        EXPECT_LE(darkestBetween(area, r.window->grid(), r.a, r.b), 160) << "no line between the cells";
    }

    // A wrong cell stays yellow inside its line.
    player.Command2_Click();
    const int wrong = cellIndex(2, 3);
    ASSERT_EQ(player.grid().cellBackground(wrong), kYellow);
    // The line before asks the grid which colour it holds; this one reads the colour that was
    // really drawn.
    EXPECT_EQ(centreColour(player.clientArea(), player.grid(), wrong), kYellow);
    EXPECT_LE(darkestBetween(player.clientArea(), player.grid(), wrong, cellIndex(2, 4)), 160);
}
