// Files that hold far more than the grid can show: what the labels are given
// is capped, and a long question text comes in after the grid, never lost.

#include "model/GridRules.h"
#include "model/QuestionText.h"
#include "tests/support/forms/FormsTestSupport.h"

#include <QTextEdit>

using namespace crossword;
using namespace crossword::testing;
using namespace Qt::StringLiterals;

namespace {

class LongFieldsTest : public ProgramTest {
protected:
    // The editor with a file opened through the password.
    EditorWindow& openInEditor(const QString& path) {
        program.openEditor();
        EditorWindow& editor = *program.editor();
        fakes.inputBox.answers.push_back(fakes.date.date.toString(u"ddMM"_s));
        fakes.dialogs.openAnswers.push_back(path);
        editor.menuopen_Click();
        return editor;
    }
};

} // namespace

TEST_F(LongFieldsTest, CellsDrawTheVisibleEndOfALongFieldAndKeepItWhole) {
    CrosswordDocument d;
    const QString letter = QString(5000, u'ж') + u"к"_s;
    const QString number = u"12"_s + QString(5000, u'9');
    d.cells[7] = {letter, number};
    const QString path = writeCrossword(u"long.crs"_s, d);

    EditorWindow& editor = openInEditor(path);
    ASSERT_EQ(editor.documentPath(), path);
    // The letter is right-aligned, so its end shows; the number starts on the left.
    EXPECT_EQ(editor.grid().letterCell(7)->text(), letter.right(kCellTextShown));
    EXPECT_EQ(editor.grid().numberLabel(7)->text(), number.left(kCellTextShown));
    EXPECT_EQ(editor.document().cells[7], d.cells[7]);

    const QString copy = dir.filePath(u"copy.crs"_s);
    fakes.dialogs.saveAnswers.push_back(copy);
    editor.menusave2_Click();
    EXPECT_EQ(readCrosswordFile(copy).document.cells, readCrosswordFile(path).document.cells);
}

TEST_F(LongFieldsTest, ALongQuestionTextComesInOnceTheWindowIsPaintedAndIsNeverCut) {
    CrosswordDocument d;
    d.cells[0] = {u"к"_s, u"1"_s};
    d.questionText = u"1. Кто мурлычет?\r\n"_s.repeated(5000) + u"конец"_s;
    const QString path = writeCrossword(u"questions.crs"_s, d);

    EditorWindow& editor = openInEditor(path);
    QTextEdit* box = editor.grid().questionBox();
    // The editor holds the text as typed, without the line end the writer adds after it.
    const QString typed =
        questionTextFromDisplay(questionTextForDisplay(readCrosswordFile(path).document.questionText));
    // Before the window is painted the box holds the start of the text and
    // takes no typing, while the crossword is the whole of it.
    ASSERT_FALSE(editor.grid().questionsComplete());
    EXPECT_EQ(box->toPlainText().size(), kQuestionsAtOnce);
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(editor.document().questionText, typed);

    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    editor.repaint();
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor.grid().questionsComplete(); }));
    EXPECT_TRUE(box->toPlainText().endsWith(u"конец"_s));
    EXPECT_FALSE(box->isReadOnly());
    EXPECT_EQ(editor.document().questionText, typed);
}

TEST_F(LongFieldsTest, AVerdictBeforeTheLongTextCameInIsNotOverwritten) {
    CrosswordDocument d;
    d.cells[0] = {u"к"_s, u"1"_s};
    d.questionText = QString(100000, u'к');
    ASSERT_TRUE(program.openPlayer(writeCrossword(u"long.crs"_s, d), nullptr));
    PlayerWindow& player = *program.player();
    player.Command2_Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&player));
    player.repaint();
    QCoreApplication::processEvents();
    EXPECT_TRUE(player.grid().questionsComplete());
    EXPECT_TRUE(player.grid().questionBox()->toPlainText().startsWith(u"К сожалению"_s));
    // "назад" brings the whole text back.
    player.Command1_Click();
    EXPECT_EQ(player.grid().questionBox()->toPlainText().size(), 100000);
}
