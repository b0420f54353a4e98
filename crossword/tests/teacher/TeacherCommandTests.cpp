// The print, PDF, check, numbering and ipuz commands of the two windows,
// driven through their menus on fake ports.

#include "model/CrosswordOpen.h"
#include "model/EditorPassword.h"
#include "model/IpuzFile.h"
#include "model/QuestionText.h"
#include "model/WindowTexts.h"
#include "model/Words.h"
#include "tests/support/PdfReadBack.h"
#include "tests/support/forms/FormsTestSupport.h"

#include <QAction>
#include <QFile>
#include <QTextEdit>

#include <map>

using namespace crossword;
using namespace crossword::testing;
using namespace Qt::StringLiterals;

namespace {

CrosswordDocument sample() {
    return readCrosswordFile(QString::fromUtf8(CROSSWORD_SAMPLES "/school.crs")).document;
}

// A crossword as the editor holds it: the question box does not show the one
// line end the writer adds after the text.
CrosswordDocument asEdited(CrosswordDocument document) {
    // The same round trip through the display text that a document shown in the editor makes;
    // without it, a comparison with the editor's document would fail on that line end.
    document.questionText = questionTextFromDisplay(questionTextForDisplay(document.questionText));
    return document;
}

QString sampleLetters() {
    QString letters;
    // Naming the member directly keeps the temporary document alive for the whole loop. An empty
    // cell adds nothing to the letters.
    for (const CellRecord& cell : sample().cells)
        letters += cell.letter;
    return letters;
}

// Lists a window's named actions as name=text, such as menuend=Выход. Actions without an object
// name are left out, since the tests find commands by that name.
QStringList actionTexts(QWidget& window) {
    QStringList names;
    for (const QAction* action : window.findChildren<QAction*>())
        if (!action->objectName().isEmpty())
            names << action->objectName() + u'=' + action->text();
    return names;
}

// Runs a menu command by its object name. A command takes its answers from the fakes while it
// runs, so they must be queued before this call. The ASSERT leaves only this helper: the test
// itself goes on after a missing action.
void trigger(QWidget& window, const QString& name) {
    QAction* action = window.findChild<QAction*>(name);
    ASSERT_NE(action, nullptr) << name.toStdString();
    action->trigger();
}

// Opens an editor on the fake ports before each test. The pointer is borrowed from the program,
// which is a member of the base fixture and so outlives the test body.
class EditorToolsTest : public ProgramTest {
protected:
    void SetUp() override {
        program.openEditor();
        editor = program.editor();
        ASSERT_NE(editor, nullptr);
    }

    void show(const CrosswordDocument& document) { editor->showDocument(document); }

    // Queues the password and the file, then runs Open. The password is worked out from the fake
    // date, so the result does not depend on the day the tests run. If the editor holds unsaved
    // changes, the test must queue an answer to that question too.
    void openWithPassword(const QString& path) {
        fakes.inputBox.answers.push_back(defaultEditorPassword(FakeDate().date));
        fakes.dialogs.openAnswers.push_back(path);
        trigger(*editor, u"menuopen"_s);
    }

    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    EditorWindow* editor = nullptr;
};

TEST_F(EditorToolsTest, MenuItemsInRussian) {
    const QStringList names = actionTexts(*editor);
    for (const QString& expected :
         {u"menuprint=Печать..."_s, u"menupdf=Сохранить как PDF..."_s, u"menuprintkey=Печать ответов..."_s,
          u"menupdfkey=Ответы в PDF..."_s, u"menucheck=Проверить кроссворд"_s, u"menunumber=Пронумеровать"_s,
          u"menuipuz=Экспорт в ipuz..."_s, u"menuopen=Открыть..."_s, u"menuend=Выход"_s})
        EXPECT_TRUE(names.contains(expected)) << expected.toStdString();
}

TEST_F(EditorToolsTest, CheckListsEachProblemWithItsCell) {
    CrosswordDocument d = sample();
    d.cells[cellIndex(3, 8)].letter = u"У"_s; // a capital in "урок"
    d.cells[cellIndex(9, 11)].number.clear(); // "доска" loses its number
    show(d);
    trigger(*editor, u"menucheck"_s);
    ASSERT_EQ(fakes.messages.texts.size(), 1);
    EXPECT_EQ(fakes.messages.titles.last(), u"Проверка кроссворда"_s);
    EXPECT_EQ(fakes.messages.icons, std::vector{MessageIcon::Warning});
    const QString report = fakes.messages.texts.last();
    // cellIndex counts from 0 and the report from 1: the cell changed at (3, 8) is row 4, column
    // 9, and the one at (9, 11) is row 10, column 12.
    EXPECT_TRUE(report.contains(u"Строка 4, столбец 9: «У» нельзя набрать"_s)) << report.toStdString();
    EXPECT_TRUE(report.contains(u"Строка 10, столбец 12: здесь начинается слово, но нет номера."_s))
        << report.toStdString();
    // The question text was not touched: question 7 is reported because of the edits to the grid,
    // with its line among the questions.
    EXPECT_TRUE(report.contains(u"Вопрос 7 (строка 15 вопросов)"_s)) << report.toStdString();
}

TEST_F(EditorToolsTest, TheSampleChecksClean) {
    show(sample());
    trigger(*editor, u"menucheck"_s);
    EXPECT_EQ(fakes.messages.texts, QStringList{u"Кроссворд проверен: ошибок не найдено."_s});
    // Good news, with the information icon rather than a warning.
    EXPECT_EQ(fakes.messages.icons, std::vector{MessageIcon::Information});
}

TEST_F(EditorToolsTest, NumberingAsksFirstThenReplacesTheNumbers) {
    CrosswordDocument d = sample();
    for (CellRecord& cell : d.cells)
        cell.number.clear();
    // Position 0 holds no letter in the sample, so numbering must clear this number as well as
    // fill in the others, or the last comparison fails.
    d.cells[0].number = u"5"_s; // a stray number on an empty position
    show(d);

    fakes.messages.yesNoAnswers = {false};
    trigger(*editor, u"menunumber"_s);
    EXPECT_EQ(fakes.messages.questions.size(), 1);
    EXPECT_EQ(editor->document(), asEdited(d)); // "Нет" changes nothing

    fakes.messages.yesNoAnswers = {true};
    trigger(*editor, u"menunumber"_s);
    EXPECT_EQ(editor->document(), asEdited(sample()));
}

// The Save dialog suggests a name from the crossword's file, and a name typed
// without an extension gets the one of what is written.
TEST_F(EditorToolsTest, MadeFilesAreSuggestedANameAndGetTheirExtension) {
    struct Row {
        const char* name;
        bool fromPlayer;
        const char16_t* command;
        const char16_t* suggested;
        const char16_t* extension;
    };
    const Row rows[] = {
        {"worksheet from the player", true, u"menupdf", u"школа.pdf", u".pdf"},
        {"worksheet from the editor", false, u"menupdf", u"школа.pdf", u".pdf"},
        {"answer key", false, u"menupdfkey", u"школа-ответы.pdf", u".pdf"},
        {"ipuz export", false, u"menuipuz", u"школа.ipuz", u".ipuz"},
    };
    show(sample());
    const QString crs = dir.filePath(u"школа.crs"_s);
    // Saving gives the crossword a file, from which the suggested names are made: школа.crs leads
    // to школа.pdf and школа-ответы.pdf. The player's row opens the same file.
    fakes.dialogs.saveAnswers.push_back(crs);
    trigger(*editor, u"menusave2"_s);
    ASSERT_TRUE(QFile::exists(crs));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QWidget* window = editor;
        if (r.fromPlayer) {
            ASSERT_TRUE(program.openPlayer(crs, nullptr));
            window = program.player();
        }
        const QString typed = dir.filePath(u"%1-учёба-лист"_s.arg(QString::fromUtf8(r.name).left(6)));
        fakes.dialogs.saveAnswers.push_back(typed);
        trigger(*window, QString::fromUtf16(r.command));
        EXPECT_EQ(fakes.dialogs.saveSuggestions.last(), QString::fromUtf16(r.suggested));
        EXPECT_TRUE(QFile::exists(typed + QString::fromUtf16(r.extension)));
        // Nothing may be left under the bare name: the extension has to be added before the file
        // is written.
        EXPECT_FALSE(QFile::exists(typed));
        EXPECT_TRUE(fakes.messages.texts.isEmpty()) << fakes.messages.texts.join(u'\n').toStdString();
    }
}

TEST_F(EditorToolsTest, MadeFilesKeepATypedExtensionAndAskBeforeReplacing) {
    show(sample());
    // A crossword with no file yet is suggested a name of its own.
    const QString named = dir.filePath(u"лист.pdf"_s);
    fakes.dialogs.saveAnswers.push_back(named);
    trigger(*editor, u"menupdf"_s);
    EXPECT_EQ(fakes.dialogs.saveSuggestions.last(), u"кроссворд.pdf"_s);
    ASSERT_TRUE(QFile::exists(named));
    EXPECT_FALSE(QFile::exists(named + u".pdf"_s));

    // "лист" would become the "лист.pdf" that is there: asked first.
    QFile file(named);
    // Puts a marker in place of the PDF, so that a replaced file can be told from a kept one.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();
    // The refusal comes first: it needs the marker still there, and the second turn destroys it.
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaced" : "kept");
        fakes.messages.questions.clear();
        fakes.messages.yesNoAnswers = {replace};
        fakes.dialogs.saveAnswers.push_back(dir.filePath(u"лист"_s));
        trigger(*editor, u"menupdf"_s);
        EXPECT_EQ(fakes.messages.questions, QStringList{u"Файл «лист.pdf» уже есть. Заменить его?"_s});
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll() == "kept", !replace);
        // Closed in each turn, because opening the same object again while it is open would fail.
        file.close();
        EXPECT_FALSE(QFile::exists(dir.filePath(u"лист"_s)));
    }
}

TEST_F(EditorToolsTest, ExportedIpuzOpensInThePlayerAtTheTopLeft) {
    show(sample());
    const QString path = dir.filePath(u"школа.ipuz"_s);
    fakes.dialogs.saveAnswers.push_back(path);
    trigger(*editor, u"menuipuz"_s);
    EXPECT_EQ(fakes.dialogs.saveFilters.last(), u"файлы ipuz (*.ipuz)"_s);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(fakes.messages.texts.isEmpty()) << fakes.messages.texts.join(u'\n').toStdString();

    ASSERT_TRUE(program.openPlayer(path, editor));
    PlayerWindow* player = program.player();
    ASSERT_NE(player, nullptr);
    const UsedArea area = usedArea(sample());
    const CrosswordDocument original = sample();
    // Walks the player's whole board and maps each position back to the sample. The export drops
    // the empty rows and columns before the crossword: the р at (3, 7) in the sample stands at (0,
    // 5) here, three rows up and two columns left.
    for (int i = 0; i < kCellCount; ++i) {
        const int r = cellRow(i) + area.top, c = cellColumn(i) + area.left;
        // Near the far edges r and c run past the board, where hasLetter must answer false. The
        // number is looked up only for a cell, so cellIndex is not given such a position.
        const bool cell = hasLetter(original, r, c);
        // isVisibleTo asks whether the cell would show if the player did, so the check holds even
        // when the window is not on screen.
        EXPECT_EQ(player->grid().letterCell(i)->isVisibleTo(player), cell) << i;
        if (cell) {
            EXPECT_EQ(player->grid().numberLabel(i)->text(), original.cells[cellIndex(r, c)].number) << i;
        }
    }
    EXPECT_EQ(player->grid().questionBox()->toPlainText(), questionTextForDisplay(original.questionText));
}

TEST_F(EditorToolsTest, AnEmptyGridIsNotExported) {
    // Nothing was put into the editor. The command has to stop before the Save dialog, so no
    // filter is recorded, and give one message.
    trigger(*editor, u"menuipuz"_s);
    EXPECT_TRUE(fakes.dialogs.saveFilters.isEmpty());
    ASSERT_EQ(fakes.messages.texts.size(), 1);
}

TEST_F(EditorToolsTest, OpenTakesIpuzAsANewCrosswordToSaveUnderANewName) {
    const QString path = writeFile(u"дом.ipuz"_s, exportIpuz(sample()).bytes);
    openWithPassword(path);
    EXPECT_EQ(fakes.dialogs.openFilters.last(),
              u"Кроссворды (*.crs);;Кроссворды ipuz (*.ipuz);;Все файлы (*)"_s);
    EXPECT_EQ(editor->grid().letterCell(cellIndex(0, 5))->text(), u"р"_s); // "ручка" from the corner
    EXPECT_EQ(editor->grid().numberLabel(cellIndex(0, 5))->text(), u"1"_s);
    // The title shows the ipuz path, but the document has no path of its own, so a plain save has
    // no file to write to and must ask.
    EXPECT_TRUE(editor->documentPath().isEmpty());
    EXPECT_EQ(editor->windowTitle(), captionWithPath(path));

    trigger(*editor, u"menusave1"_s); // asks for a name instead of overwriting the ipuz file
    EXPECT_EQ(fakes.dialogs.saveFilters.size(), 1);
}

TEST_F(EditorToolsTest, ABrokenIpuzChangesNothing) {
    show(sample());
    const QString before = editor->grid().questionBox()->toPlainText();
    const QString path = writeFile(u"сломан.ipuz"_s, "{\"version\": \"http://ipuz.org/v2\", ");
    fakes.messages.saveChangesAnswers = {SaveChangesAnswer::Discard}; // the grid shown is not saved
    openWithPassword(path);
    ASSERT_EQ(fakes.messages.texts.size(), 1);
    EXPECT_TRUE(fakes.messages.texts.last().startsWith(u"Кроссворд не открыт. "_s));
    // The old crossword must stay whole: if the grid were filled before the error is found, these
    // checks would fail.
    EXPECT_EQ(editor->grid().questionBox()->toPlainText(), before);
    EXPECT_EQ(editor->grid().letterCell(cellIndex(3, 7))->text(), u"р"_s);
    EXPECT_EQ(editor->windowTitle(), programCaption());
}

// The tests that read PDFs back stand apart, so the ones above still run without the poppler
// tools.
class PrintCommandsTest : public EditorToolsTest {
protected:
    void SetUp() override {
        // The base part comes first: it opens the editor these tests use.
        EditorToolsTest::SetUp();
        if (!popplerPresent())
            GTEST_SKIP() << "pdftotext and pdftoppm (poppler-utils) are needed to read the sheets back";
    }
};

TEST_F(PrintCommandsTest, PlayerPrintsTheWorksheetThroughThePreview) {
    const QString crs = writeCrossword(u"школа.crs"_s, sample());
    ASSERT_TRUE(program.openPlayer(crs, nullptr));
    PlayerWindow& player = *program.player();
    EXPECT_TRUE(actionTexts(player).contains(u"menuprint=Печать..."_s));
    EXPECT_TRUE(actionTexts(player).contains(u"menupdf=Сохранить как PDF..."_s));
    EXPECT_EQ(player.findChild<QAction*>(u"menuprintkey"_s), nullptr); // no answer key for students

    // Set before the command runs: the fake printer puts the sheet into this file, which is then
    // read back.
    fakes.printer.pdfPath = dir.filePath(u"printed.pdf"_s);
    trigger(player, u"menuprint"_s);
    EXPECT_EQ(fakes.printer.titles, QStringList{u"Кроссворд «Школа»"_s});
    EXPECT_TRUE(pdfIsA4(fakes.printer.pdfPath));
    const QString text = pdfText(fakes.printer.pdfPath);
    EXPECT_TRUE(text.contains(u"5. Книга, по которой учатся."_s)) << text.toStdString();
}

TEST_F(PrintCommandsTest, PlayerSavesTheWorksheetAsPdf) {
    const QString crs = writeCrossword(u"школа.crs"_s, sample());
    ASSERT_TRUE(program.openPlayer(crs, nullptr));
    const QString pdf = dir.filePath(u"лист.pdf"_s);
    fakes.dialogs.saveAnswers.push_back(pdf);
    trigger(*program.player(), u"menupdf"_s);
    EXPECT_EQ(fakes.dialogs.saveFilters.last(), u"файлы PDF (*.pdf)"_s);
    EXPECT_TRUE(pdfIsA4(pdf));
    EXPECT_TRUE(pdfText(pdf).contains(u"Кроссворд «Школа»"_s));
}

TEST_F(PrintCommandsTest, EditorAnswerKeyHasTheLettersAndTheWorksheetNone) {
    show(sample());
    const QString key = dir.filePath(u"ответы.pdf"_s);
    const QString sheet = dir.filePath(u"лист.pdf"_s);
    // Answers are taken in the order they are queued, so the key has to be made first.
    fakes.dialogs.saveAnswers = {key, sheet};
    trigger(*editor, u"menupdfkey"_s);
    trigger(*editor, u"menupdf"_s);
    ASSERT_TRUE(pdfIsA4(key));
    ASSERT_TRUE(pdfIsA4(sheet));

    // Without the letters of the title and the questions, what is left is the grid's.
    std::map<QChar, int> inKey = letterCounts(pdfText(key));
    std::map<QChar, int> inSheet = letterCounts(pdfText(sheet));
    // The title is the first line of the question text and is printed once, so taking away this
    // text's letters accounts for both. A letter found 5 times in the key and 3 times in the
    // questions leaves 2 for the grid.
    for (const auto& [letter, count] : letterCounts(sample().questionText)) {
        inKey[letter] -= count;
        inSheet[letter] -= count;
    }
    for (const auto& [letter, count] : letterCounts(u"ответы"_s))
        inKey[letter] -= count;
    // The worksheet's line for the student's name and class.
    for (const auto& [letter, count] : letterCounts(u"Фамилия, класс"_s))
        inSheet[letter] -= count;
    // Only exact zeros go. A letter missing from the page is left with a negative count, which
    // makes the comparison below fail instead of passing unseen.
    std::erase_if(inKey, [](const auto& entry) { return entry.second == 0; });
    std::erase_if(inSheet, [](const auto& entry) { return entry.second == 0; });
    EXPECT_EQ(inKey, letterCounts(sampleLetters()));
    EXPECT_TRUE(inSheet.empty());
}

TEST_F(PrintCommandsTest, AnUnwritablePdfIsReported) {
    show(sample());
    fakes.dialogs.saveAnswers.push_back(dir.filePath(u"нет/такой/папки.pdf"_s));
    trigger(*editor, u"menupdf"_s);
    EXPECT_EQ(fakes.messages.texts, QStringList{u"PDF не сохранён: файл нельзя записать."_s});
}

} // namespace
