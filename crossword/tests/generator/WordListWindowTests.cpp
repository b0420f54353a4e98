// «Составить из списка...» end to end, offscreen on fake ports: a pasted list
// becomes a crossword in the editor, is saved, opened in the player and
// solved; the unsaved-changes question, «Другой вариант», the notes of words
// that cannot go in and a list read from a file.

#include "forms/WordListWindow.h"
#include "model/CrosswordCheck.h"
#include "model/QuestionLines.h"
#include "model/WindowTexts.h"
#include "tests/support/forms/FormsTestSupport.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QStringEncoder>
#include <QTableWidget>
#include <QTextEdit>

using namespace crossword;
using namespace crossword::testing;
using namespace Qt::StringLiterals;

namespace {

// Ten rows that mix the long dash, the semicolon and the tab, with two words capitalised. Tests
// below rely on the count of ten, on the order of the rows and on no two questions being alike.
const QString kSchoolList = u"ручка — Ею пишут синими чернилами.\n"
                            u"класс;Комната, где проходят уроки.\n"
                            u"тетрадь\tВ ней пишут домашнее задание.\n"
                            u"Пенал — Коробочка для ручек и карандашей.\n"
                            u"звонок — Он сообщает о начале и конце урока.\n"
                            u"урок — Занятие длиной сорок пять минут.\n"
                            u"парта — Стол ученика.\n"
                            u"учебник — Книга, по которой учатся.\n"
                            u"доска — На ней пишут мелом у всего класса.\n"
                            u"Дневник — Сюда учитель ставит отметки.\n"_s;

// Small numbers keep the search short in tests. Options not set here keep their defaults.
GeneratorOptions smallBudget() {
    GeneratorOptions options;
    options.starts = 4;
    options.steps = 400;
    options.patience = 200;
    return options;
}

// Starts each test with the editor open and the list window opened from its menu. Tests press the
// window's own buttons; dialogs and message boxes are answered from queues in the fakes, so an
// answer has to be queued before the click that needs it.
class WordListWindowTest : public ProgramTest {
protected:
    void SetUp() override {
        program.openEditor();
        editor = program.editor();
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests can use both
        // pointers without checking them again.
        ASSERT_NE(editor, nullptr);
        // The action is found by its object name, which lets the visible menu text be checked
        // separately below.
        QAction* action = editor->findChild<QAction*>(u"menuwordlist"_s);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), u"Составить из списка..."_s);
        action->trigger();
        // This finds the window only if it is a child of the editor in Qt's object tree.
        window = editor->findChild<WordListWindow*>();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        // Must come before the first click on the make button, or that search would run with the
        // window's own options.
        window->setSearchOptions(smallBudget());
    }

    // Goes through the real clipboard and the button, so the window's own parsing and checking run
    // on the text.
    void paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::mouseClick(window->pasteButton(), Qt::LeftButton);
    }

    // Column 2 holds the reason a word cannot go in. A table cell that was never filled has no
    // item, and that counts as an empty note.
    QString note(int row) const {
        const QTableWidgetItem* item = window->table()->item(row, 2);
        return item ? item->text() : QString();
    }

    // Plain pointers looked up in SetUp; the fixture does not delete them.
    EditorWindow* editor = nullptr;
    WordListWindow* window = nullptr;
};

// The word each clue's number starts in its direction, read from the grid.
QString wordAt(const CrosswordDocument& document, const QString& number, Direction direction) {
    // One numbered cell can start a word across and another down, so the number alone is not
    // enough and the direction has to match too.
    for (const Word& word : findWords(document)) {
        if (word.direction != direction || document.cells[word.start].number != number)
            continue;
        QString letters;
        for (int k = 0; k < word.length; ++k)
            letters += document.cells[word.cell(k)].letter;
        return letters;
    }
    // No such word gives an empty string, which cannot equal a word of the list, so the caller's
    // comparison fails as it should.
    return {};
}

} // namespace

TEST_F(WordListWindowTest, APastedListBecomesACrosswordThatIsSavedOpenedAndSolved) {
    paste(kSchoolList);
    ASSERT_EQ(window->entries().size(), 10u);
    // The third row is the one split by a tab, so this also shows that the tab survives the
    // clipboard.
    EXPECT_EQ(window->entries()[2].word, u"тетрадь"_s);
    EXPECT_EQ(window->entries()[2].question, u"В ней пишут домашнее задание."_s);
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(note(row), QString()) << row;

    QTest::mouseClick(window->makeButton(), Qt::LeftButton);
    EXPECT_TRUE(fakes.messages.questions.isEmpty()); // the empty editor had nothing to lose
    // This is a copy, so it can still be compared with the player's grid after the editor has
    // moved on.
    const CrosswordDocument made = editor->document();
    EXPECT_TRUE(checkCrossword(made).empty()) << describeCheck(checkCrossword(made)).toStdString();
    // The new crossword counts as unsaved work and has no path yet, which is why the caption says
    // so and why saving has to ask for a name.
    EXPECT_TRUE(editor->hasUnsavedChanges());
    EXPECT_TRUE(editor->documentPath().isEmpty());
    EXPECT_EQ(editor->windowTitle(), captionUnsaved());
    // The search has to place the whole list within the small budget; nine words of ten would fail
    // here.
    EXPECT_TRUE(window->resultLabel()->text().contains(u"Вариант 1: в кроссворде 10 из 10 слов"_s))
        << window->resultLabel()->text().toStdString();

    // Every word reads back from the grid beside its question, capitals small.
    const Questions questions = parseQuestions(made.questionText);
    ASSERT_EQ(questions.clues.size(), 10u);
    // A clue is matched to its row by the text of the question, then its number and direction lead
    // to the letters in the grid. Lowering the capitals is enough because no word in this list has
    // a "ё".
    for (const WordEntry& entry : window->entries()) {
        bool found = false;
        for (const QuestionLine& clue : questions.clues)
            if (clue.text == entry.question)
                found = wordAt(made, clue.number, *clue.direction) == entry.word.toLower();
        EXPECT_TRUE(found) << entry.word.toStdString();
    }
    // Both headings are expected, so the crossword must have words in both directions.
    const QString shown = editor->grid().questionBox()->toPlainText();
    EXPECT_TRUE(shown.startsWith(u"По горизонтали:\n"_s)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(u"\n\nПо вертикали:\n"_s)) << shown.toStdString();

    // Saved: "Сохранить" asks for a name, as for any new crossword.
    const QString path = dir.filePath(u"school.crs"_s);
    // The name is queued first, because triggering the action takes it straight away.
    fakes.dialogs.saveAnswers.push_back(path);
    editor->findChild<QAction*>(u"menusave1"_s)->trigger();
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(editor->hasUnsavedChanges());
    EXPECT_EQ(editor->windowTitle(), captionWithPath(path));

    // Opened in the player and solved with the letter pad.
    ASSERT_TRUE(program.openPlayer(path, editor));
    settle();
    PlayerWindow* player = program.player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->grid().questionBox()->toPlainText(), editor->grid().questionBox()->toPlainText());
    // Walks the cells and not the words, so a letter shared by two words is typed once. Cells
    // without a letter are skipped.
    for (int i = 0; i < kCellCount; ++i)
        if (!made.cells[i].letter.isEmpty())
            typeWithPad(player->grid(), i, keyOf(made.cells[i].letter.at(0)));
    QTest::mouseClick(player->checkButton(), Qt::LeftButton);
    // After the check the verdict stands in the box that held the questions.
    EXPECT_EQ(player->grid().questionBox()->toPlainText(), u"Молодец!\nТы разгадал весь кроссворд."_s);
}

TEST_F(WordListWindowTest, AnotherVariantReplacesItsOwnCrosswordWithoutAsking) {
    paste(kSchoolList);
    QTest::mouseClick(window->makeButton(), Qt::LeftButton);
    // Copied before the next click, because the other variants replace the editor's document.
    const CrosswordDocument first = editor->document();
    ASSERT_TRUE(window->otherButton()->isEnabled());
    bool changed = false;
    // Another variant may come out the same as the first, so up to four are tried and the loop
    // stops at the first that differs. Each one tried must still be a valid crossword.
    for (int i = 0; i < 4 && !changed; ++i) {
        QTest::mouseClick(window->otherButton(), Qt::LeftButton);
        changed = editor->document() != first;
        EXPECT_TRUE(checkCrossword(editor->document()).empty());
    }
    EXPECT_TRUE(changed);
    // The editor holds unsaved changes all this time, yet there is no question: what gets replaced
    // is the window's own result and not the teacher's work.
    EXPECT_TRUE(fakes.messages.questions.isEmpty());
    EXPECT_GE(window->variant(), 2u);
    EXPECT_TRUE(window->resultLabel()->text().startsWith(u"Вариант %1:"_s.arg(window->variant())));

    // «Составить» starts from variant 1 again: the same crossword as at first.
    QTest::mouseClick(window->makeButton(), Qt::LeftButton);
    // This holds only while the search is repeatable: the same list, options and variant number
    // must give the same grid.
    EXPECT_EQ(editor->document(), first);
}

TEST_F(WordListWindowTest, TheTeachersOwnWorkIsNotDroppedWithoutTheQuestion) {
    // One letter typed by hand turns the empty grid into the teacher's own work.
    typeWithPad(editor->grid(), 0, keyOf(u'д'));
    paste(kSchoolList);
    // Cancelled: the grid keeps the teacher's letter.
    fakes.messages.saveChangesAnswers.push_back(SaveChangesAnswer::Cancel);
    QTest::mouseClick(window->makeButton(), Qt::LeftButton);
    EXPECT_EQ(fakes.messages.questions, QStringList{saveChangesQuestion()});
    EXPECT_EQ(editor->document().cells[0].letter, u"д"_s);
    // The label must also say that the crossword was not placed, since the cancelled grid looks
    // the same as before.
    EXPECT_TRUE(window->resultLabel()->text().startsWith(u"Кроссворд не поставлен"_s));

    // Not saved: the list's crossword takes the grid.
    fakes.messages.saveChangesAnswers.push_back(SaveChangesAnswer::Discard);
    QTest::mouseClick(window->makeButton(), Qt::LeftButton);
    // The fake keeps all questions asked so far, so 2 means one more than after the cancelled
    // attempt.
    EXPECT_EQ(fakes.messages.questions.size(), 2);
    EXPECT_TRUE(checkCrossword(editor->document()).empty());

    // A letter changed in the made crossword is the teacher's work again.
    int cell = 0;
    // The search decides where the words go, so the test looks for the first filled cell and does
    // not assume a position.
    while (editor->document().cells[cell].letter.isEmpty())
        ++cell;
    // No word of the list contains "я", so this is a real change whichever cell was found.
    typeWithPad(editor->grid(), cell, keyOf(u'я'));
    fakes.messages.saveChangesAnswers.push_back(SaveChangesAnswer::Cancel);
    QTest::mouseClick(window->otherButton(), Qt::LeftButton);
    EXPECT_EQ(fakes.messages.questions.size(), 3);
    EXPECT_EQ(editor->document().cells[cell].letter, u"я"_s);
}

TEST_F(WordListWindowTest, EachRowSaysWhyItsWordCannotGoIn) {
    // The rows cover one letter, a hyphen, a good word, its repeat in capitals, a word with no
    // question and a long word that still fits.
    paste(u"я — Последняя буква.\nкто-то — Неизвестный.\nкот — Мяукает.\nКОТ — Ловит мышей.\nокно\n"
          u"электрификация — Длинное слово.\n"_s);
    ASSERT_EQ(window->entries().size(), 6u);
    EXPECT_EQ(note(0), u"одна буква: слово кроссворда — не короче двух букв"_s);
    EXPECT_EQ(note(1), u"в слове дефис: его нет на клавиатуре букв"_s);
    EXPECT_EQ(note(2), QString());
    EXPECT_EQ(note(3), u"слово уже есть в строке 3"_s);
    EXPECT_EQ(note(4), u"нет вопроса"_s);
    EXPECT_EQ(note(5), QString());
    // A row typed in the table is checked as it is typed.
    QTableWidget* table = window->table();
    ASSERT_EQ(table->rowCount(), 7); // one empty row to type into
    // Setting an item stands in for typing. The table takes ownership of it, and the window has to
    // notice the change without any button.
    table->setItem(6, 0, new QTableWidgetItem(u"cat"_s));
    EXPECT_EQ(note(6), u"латинская буква «c»: на клавиатуре букв только русские"_s);
    // Filling the spare row adds a new one, so there is again an empty row at the end.
    EXPECT_EQ(table->rowCount(), 8);

    QTest::mouseClick(window->makeButton(), Qt::LeftButton);
    // The total counts words that can go in, not rows: of seven filled rows "кот" and
    // "электрификация" are left. They share "к" and "т", so they can cross.
    EXPECT_TRUE(window->resultLabel()->text().contains(u"в кроссворде 2 из 2 слов"_s))
        << window->resultLabel()->text().toStdString();
}

TEST_F(WordListWindowTest, WordsThatFitNowhereAreNamed) {
    // "шум" shares no letter with "кот", so one of them stays out.
    paste(u"кот — Мяукает.\nшум — Громкие звуки.\n"_s);
    QTest::mouseClick(window->makeButton(), Qt::LeftButton);
    const QString result = window->resultLabel()->text();
    EXPECT_TRUE(result.contains(u"в кроссворде 1 из 2 слов"_s)) << result.toStdString();
    // Either word may be the one placed, so both outcomes are accepted.
    EXPECT_TRUE(result.contains(u"Не поместились: кот."_s) || result.contains(u"Не поместились: шум."_s))
        << result.toStdString();
    // Adding the two conditions as numbers demands exactly one note: the word that was placed must
    // not get one.
    EXPECT_EQ(int(!note(0).isEmpty()) + int(!note(1).isEmpty()), 1);
    EXPECT_TRUE(note(0) == u"не поместилось в этот вариант"_s ||
                note(1) == u"не поместилось в этот вариант"_s);
    // A single word with nothing crossing it still passes the check.
    EXPECT_TRUE(checkCrossword(editor->document()).empty());
}

TEST_F(WordListWindowTest, AListFromAWindows1251CsvFile) {
    const QString path = dir.filePath(u"words.csv"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QStringEncoder cp1251("windows-1251");
    const QByteArray bytes =
        cp1251.encode(u"Слово;Вопрос\r\nёлка;\"Зимой и летом; одним цветом\"\r\nлиса;Рыжая плутовка\r\n"_s);
    file.write(bytes);
    // Closing writes out what QFile has buffered; the window opens the same path next.
    file.close();
    fakes.dialogs.openAnswers.push_back(path);
    QTest::mouseClick(window->openButton(), Qt::LeftButton);
    ASSERT_EQ(window->entries().size(), 2u);
    // The list keeps "ё" as the teacher wrote it; the change to "е" shows up in the grid below.
    EXPECT_EQ(window->entries()[0].word, u"ёлка"_s);
    EXPECT_EQ(window->entries()[0].question, u"Зимой и летом; одним цветом"_s);
    QTest::mouseClick(window->makeButton(), Qt::LeftButton);
    // "елка" as the pad types it.
    const CrosswordDocument made = editor->document();
    QString letters;
    for (const CellRecord& cell : made.cells)
        letters += cell.letter;
    // "лиса" has no "е", so this letter can come only from "елка", which proves that the word was
    // placed.
    EXPECT_TRUE(letters.contains(u'е'));
    EXPECT_FALSE(letters.contains(u'ё'));
    EXPECT_TRUE(checkCrossword(made).empty());
}

TEST_F(WordListWindowTest, AnEmptyListTouchesNothing) {
    typeWithPad(editor->grid(), 0, keyOf(u'д'));
    // The click ends before the question about unsaved work: the teacher's letter is in the grid,
    // yet no question is asked and none has an answer queued.
    QTest::mouseClick(window->makeButton(), Qt::LeftButton);
    EXPECT_EQ(window->resultLabel()->text(), u"В списке нет слов, которые можно поставить в кроссворд."_s);
    EXPECT_TRUE(fakes.messages.questions.isEmpty());
    EXPECT_EQ(editor->document().cells[0].letter, u"д"_s);
}
