/*
 * Drives the editor window the way a teacher does, by clicks and menu commands, and checks what
 * the screen, the messages and the files then hold. Every test starts with a new, empty editor;
 * answers for the password box and the file dialogs are queued in fakes before a command runs, and
 * a dialog with no answer left counts as cancelled. Opening goes from the password to the Open
 * dialog to the grid, saving from the grid to a file that is often read back. The last test takes
 * a crossword through its file into the player window.
 */
#include "forms/NumberPad.h"
#include "grid/TwipsPlacement.h"
#include "model/EditorPassword.h"
#include "tests/support/forms/FormsTestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QTextEdit>

#include <unistd.h>

using namespace crossword;
using namespace crossword::testing;
using namespace Qt::StringLiterals;

namespace {

class EditorTest : public ProgramTest {
protected:
    void SetUp() override {
        program.openEditor();
        editor = program.editor();
        ASSERT_NE(editor, nullptr);
    }

    CrosswordGrid& grid() { return editor->grid(); }

    // Clicking the number label opens the pad. The keys are key numbers, not digits: key k types k
    // - 1, so {3, 4} gives 23. An empty list only opens the pad, and kDisplayKey at the end puts
    // the number on the cell.
    void typeNumber(int index, std::initializer_list<int> keys) {
        QTest::mouseClick(grid().numberLabel(index), Qt::LeftButton, {}, QPoint(2, 2));
        for (int k : keys)
            QTest::mouseClick(editor->numberPad()->key(k), Qt::LeftButton);
    }

    QString saveAs(const QString& name) {
        const QString path = dir.filePath(name);
        fakes.dialogs.saveAnswers.push_back(path);
        editor->menusave2_Click();
        return path;
    }

    // Answers the password box, then the Open dialog.
    void openWithPassword(const std::optional<QString>& password, const std::optional<QString>& path) {
        // The password is queued on every call, and nullopt stands for a cancelled box. A path
        // that is queued but not reached, after a wrong password, stays in the fake's queue for
        // later.
        fakes.inputBox.answers.push_back(password);
        if (path)
            fakes.dialogs.openAnswers.push_back(path);
        editor->menuopen_Click();
    }

    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Belongs to the program, not to the test. A command that replaces the window makes it stale,
    // so it must be fetched again.
    EditorWindow* editor = nullptr;
};

QString todaysPassword() {
    return defaultEditorPassword(FakeDate().date);
}

} // namespace

TEST_F(EditorTest, LoadDesign) {
    EXPECT_EQ(editor->objectName(), u"Form4"_s);
    EXPECT_EQ(editor->windowTitle(), u"Словокрут 2.0"_s);
    EXPECT_EQ(editor->documentPath(), QString());
    EXPECT_EQ(grid().letterCell(0)->size(), QSize(twipsToPixels(435), twipsToPixels(465)));
    EXPECT_EQ(sizeTwips(editor->clientArea()), QSize(15240, 10830));
    EXPECT_FALSE(grid().questionBox()->isReadOnly());
    EXPECT_FALSE(editor->numberPad()->isVisible());
    // The clear key shows no caption, and key 10 shows 9, as the keys run one ahead of the digits.
    EXPECT_EQ(editor->numberPad()->key(11)->text(), QString());
    EXPECT_EQ(editor->numberPad()->key(10)->text(), u"9"_s);
    for (int i = 0; i < kCellCount; ++i)
        ASSERT_TRUE(grid().letterCell(i)->isVisible()) << i;
}

TEST_F(EditorTest, MenusCarryTheNamesOfTheEditorsDesign) {
    QStringList names;
    // findChildren goes through all levels, so actions inside the menus are found as well. Those
    // without an object name are left out, and joining name and caption lets one lookup check
    // both.
    for (const QAction* action : editor->findChildren<QAction*>())
        if (!action->objectName().isEmpty())
            names << action->objectName() + u'=' + action->text();
    // The «Кроссворд» menu is krossword here; the player's is crossvord.
    for (const QString& expected :
         {u"krossword=Кроссворд"_s, u"menuopen=Открыть..."_s, u"menunew=Создать"_s, u"menusave1=Сохранить"_s,
          u"menusave2=Сохранить как..."_s, u"menuend=Выход"_s, u"menufont=Шрифт"_s, u"menuhelp=Справка"_s,
          u"menuhelp1=Содержание..."_s, u"menuhelp2=О программе"_s})
        EXPECT_TRUE(names.contains(expected)) << expected.toStdString();
    EXPECT_FALSE(names.contains(u"crossvord=Кроссворд"_s));
}

TEST_F(EditorTest, NumberPadTypesCommitsAndRemovesNumbers) {
    typeNumber(21, {3, 4});
    EXPECT_EQ(editor->numberPad()->display(), u"23"_s);
    QTest::mouseClick(editor->numberPad()->key(kDisplayKey), Qt::LeftButton);
    EXPECT_EQ(grid().numberLabel(21)->text(), u"23"_s);
    EXPECT_FALSE(editor->numberPad()->isVisible());

    // Opened again, the pad starts with the number the cell has. Clear empties the display, and
    // committing an empty display removes the number.
    typeNumber(21, {});
    EXPECT_EQ(editor->numberPad()->display(), u"23"_s);
    QTest::mouseClick(editor->numberPad()->key(kClearKey), Qt::LeftButton);
    QTest::mouseClick(editor->numberPad()->key(kDisplayKey), Qt::LeftButton);
    EXPECT_EQ(grid().numberLabel(21)->text(), QString());

    // The pad sits on the number label, 500 higher in the last row.
    typeNumber(385, {});
    // (500 twips is not a whole number of pixels: within half a pixel.)
    EXPECT_EQ(positionTwips(editor->numberPad()).x(), positionTwips(grid().numberLabel(385)).x());
    EXPECT_NEAR(positionTwips(editor->numberPad()).y(), positionTwips(grid().numberLabel(385)).y() - 500,
                kTwipsPerPixel / 2);
    // Rows have 20 positions, so 365 lies right above 385, in the last row but one, where the pad
    // needs no shift and sits exactly on its label.
    typeNumber(365, {});
    EXPECT_EQ(positionTwips(editor->numberPad()), positionTwips(grid().numberLabel(365)));
    // Opening one pad closes the other.
    QTest::mouseClick(grid().letterCell(5), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(editor->numberPad()->isVisible());
    EXPECT_TRUE(grid().letterPad()->isVisible());
    typeNumber(5, {});
    EXPECT_FALSE(grid().letterPad()->isVisible());
}

TEST_F(EditorTest, PreviewHidesEmptyPositionsYetSaveWritesAllOfThem) {
    typeWithPad(grid(), 2, keyOf(u'д'));
    typeNumber(2, {2, kDisplayKey});
    typeNumber(3, {6, kDisplayKey}); // a number on a position without a letter

    QTest::mouseClick(editor->previewButton(), Qt::LeftButton);
    EXPECT_TRUE(grid().letterCell(2)->isVisible());
    EXPECT_TRUE(grid().numberLabel(2)->isVisible());
    EXPECT_FALSE(grid().letterCell(3)->isVisible());
    EXPECT_FALSE(grid().numberLabel(3)->isVisible());
    EXPECT_FALSE(grid().letterCell(0)->isVisible());

    // Saved while the preview is on: position 3 is hidden for want of a letter, yet its number 5
    // must reach the file, so saving can't go by what is visible.
    const QString path = saveAs(u"preview.crs"_s);
    const ReadResult back = readCrosswordFile(path);
    ASSERT_TRUE(back.complete());
    EXPECT_EQ(back.document.cells[2], (CellRecord{u"д"_s, u"1"_s}));
    EXPECT_EQ(back.document.cells[3], (CellRecord{QString(), u"5"_s}));

    QTest::mouseClick(editor->backButton(), Qt::LeftButton);
    for (int i = 0; i < kCellCount; ++i) {
        ASSERT_TRUE(grid().letterCell(i)->isVisible()) << i;
        ASSERT_TRUE(grid().numberLabel(i)->isVisible()) << i;
    }
}

TEST_F(EditorTest, SaveCommands) {
    // Right after the window loads there is no file name yet: Save asks for one.
    editor->menusave1_Click();
    // The dialog was shown, and with no answer queued it was cancelled, so the crossword still has
    // no name.
    ASSERT_EQ(fakes.dialogs.saveFilters.size(), 1);
    EXPECT_EQ(editor->documentPath(), QString());
    EXPECT_EQ(editor->windowTitle(), u"Словокрут 2.0"_s);

    // A name without the extension is used as typed.
    const QString path = dir.filePath(u"без расширения"_s);
    fakes.dialogs.saveAnswers.push_back(path);
    editor->menusave1_Click();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(path + u".crs"_s));
    EXPECT_EQ(editor->documentPath(), path);
    EXPECT_EQ(editor->windowTitle(), u"Словокрут 2.0  -  "_s + path);

    // Save on a named document writes without a dialog.
    grid().questionBox()->setPlainText(u"1. Вопрос\n2. Ещё"_s);
    editor->menusave1_Click();
    EXPECT_EQ(fakes.dialogs.saveFilters.size(), 2);
    // The box separates lines with a bare line feed; the file gets CRLF, and one after the last
    // line as well.
    EXPECT_EQ(readCrosswordFile(path).document.questionText, u"1. Вопрос\r\n2. Ещё\r\n"_s);

    // A cancelled Save As changes nothing.
    editor->menusave2_Click();
    EXPECT_EQ(editor->documentPath(), path);
    EXPECT_EQ(editor->windowTitle(), u"Словокрут 2.0  -  "_s + path);
    EXPECT_TRUE(fakes.messages.texts.isEmpty());
}

TEST_F(EditorTest, FailedOrRefusedSaveSaysSoAndKeepsTheEarlierFile) {
    const QString path = saveAs(u"kept.crs"_s);
    const QByteArray earlier = [&] {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }();

    // These characters have no place in windows-1251, so the save must be refused, and the earlier
    // file must keep its bytes.
    grid().questionBox()->setPlainText(u"1. 東京"_s);
    editor->menusave1_Click();
    ASSERT_EQ(fakes.messages.texts.size(), 1);
    EXPECT_TRUE(fakes.messages.texts[0].startsWith(u"Кроссворд не сохранён"_s));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), earlier);

    saveAs(u"no such folder/x.crs"_s);
    ASSERT_EQ(fakes.messages.texts.size(), 2);
    EXPECT_TRUE(fakes.messages.texts[1].contains(u"не сохранён"_s));
}

// A folder closed for new files, as the school's shared folders are. Root
// writes anywhere, so this runs as an ordinary user (the as-user test).
TEST_F(EditorTest, SaveIntoAReadOnlyFolderSaysSoAndKeepsTheCaption) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root, every folder is writable: this case runs as nobody";
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"общая"_s));
    const QString shared = dir.filePath(u"общая"_s);
    // Read and execute without write: the folder can be entered and listed, but no file can be
    // created in it.
    ASSERT_TRUE(QFile::setPermissions(shared, QFile::ReadOwner | QFile::ExeOwner));
    struct Row {
        const char* name;
        bool savedBefore; // the crossword has a file of its own elsewhere
    };
    // The order matters: both rows share one editor, so the row without a file must run before the
    // one that gives it a file.
    for (const Row& r : {Row{"new crossword", false}, Row{"saved before", true}}) {
        SCOPED_TRACE(r.name);
        typeWithPad(grid(), r.savedBefore ? 1 : 0, keyOf(u'ж'));
        const QString earlier = r.savedBefore ? saveAs(u"своя.crs"_s) : QString();
        const QString caption = editor->windowTitle();
        fakes.messages.texts.clear();

        const QString refused = shared + u"/урок.crs"_s;
        fakes.dialogs.saveAnswers.push_back(refused);
        editor->menusave2_Click();
        EXPECT_FALSE(QFile::exists(refused));
        ASSERT_EQ(fakes.messages.texts.size(), 1);
        const QString message = fakes.messages.texts[0];
        EXPECT_TRUE(message.contains(u"в этой папке нельзя создавать файлы"_s)) << message.toStdString();
        // The reason given must be the folder; a message about a write-protected file would send
        // the teacher looking in the wrong place, as the file doesn't exist.
        EXPECT_FALSE(message.contains(u"закрыт для записи"_s)) << message.toStdString();
        EXPECT_EQ(editor->windowTitle(), caption);
        EXPECT_EQ(editor->documentPath(), earlier);

        // "Сохранить" then goes where the crossword was, or asks for a name.
        const qsizetype dialogs = fakes.dialogs.saveFilters.size();
        // With no answer queued the new crossword's dialog is cancelled. The saved one writes to
        // its own file without asking, which shows that the refused path was not taken over.
        editor->menusave1_Click();
        EXPECT_EQ(fakes.dialogs.saveFilters.size(), dialogs + (r.savedBefore ? 0 : 1));
        if (r.savedBefore) {
            EXPECT_EQ(readCrosswordFile(earlier).document.cells[1].letter, u"ж"_s);
        }
    }
    // Write permission comes back so that the test's folder can be cleared away with whatever is
    // in it.
    QFile::setPermissions(shared, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(EditorTest, WrongPasswordSaysSoAndChangesNothingElse) {
    typeWithPad(grid(), 0, keyOf(u'ф'));
    const QString path = saveAs(u"a.crs"_s);
    CrosswordDocument other;
    other.cells[1].letter = u"ы"_s;
    const QString otherPath = writeCrossword(u"b.crs"_s, other);

    struct Row {
        const char* name;
        std::optional<QString> entry;
        bool told; // the teacher is told the password is wrong
    };
    // An empty entry is an answer, and a wrong one; nullopt is a cancelled box and gets no
    // message. Tomorrow's password fails because the default goes by the day.
    const Row rows[] = {{"wrong", u"0000"_s, true},
                        {"empty", QString(), true},
                        {"tomorrow's", defaultEditorPassword(FakeDate().date.addDays(1)), true},
                        {"cancelled", std::nullopt, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The wrong password stops the command before the Open dialog, so the queued path is never
        // used and would pile up from row to row.
        fakes.dialogs.openAnswers.clear();
        fakes.messages.texts.clear();
        openWithPassword(r.entry, otherPath);
        EXPECT_EQ(editor->windowTitle(), u"Словокрут 2.0  -  "_s + path);
        EXPECT_EQ(fakes.dialogs.openFilters.size(), 0u + 0);
        EXPECT_EQ(grid().letterCell(0)->text(), u"ф"_s);
        EXPECT_EQ(editor->documentPath(), path);
        EXPECT_EQ(fakes.messages.texts,
                  r.told ? QStringList{u"Пароль неверен: кроссворд не открыт."_s} : QStringList{});
    }
    ASSERT_FALSE(fakes.inputBox.questions.empty());
    EXPECT_EQ(fakes.inputBox.questions[0].title, u"открытие кроссворда"_s);
    EXPECT_EQ(fakes.inputBox.questions[0].prompt, u"введите пароль"_s);
    EXPECT_EQ(fakes.inputBox.questions[0].topLeftTwips, QPoint(3800, 5000));
}

TEST_F(EditorTest, WrongPasswordWithNoFileKeepsTheBareCaption) {
    openWithPassword(u"nope"_s, std::nullopt);
    EXPECT_EQ(editor->windowTitle(), u"Словокрут 2.0"_s);
    EXPECT_EQ(fakes.messages.texts, QStringList{u"Пароль неверен: кроссворд не открыт."_s});
}

TEST_F(EditorTest, RightPasswordOpensTheCrossword) {
    CrosswordDocument d;
    d.cells[44] = {u"ю"_s, u"123"_s};
    d.questionText = u"1. Первый\r\n2. Второй"_s;
    const QString path = writeCrossword(u"c.crs"_s, d);
    // A larger font and a running preview are set up first so that the checks below prove opening
    // undoes both: the font is 12 again and hidden cells are back.
    QFont bigger = grid().questionBox()->font();
    bigger.setPointSize(18);
    grid().questionBox()->setFont(bigger);
    QTest::mouseClick(editor->previewButton(), Qt::LeftButton);

    openWithPassword(todaysPassword(), path);
    EXPECT_EQ(editor->documentPath(), path);
    EXPECT_EQ(editor->windowTitle(), u"Словокрут 2.0  -  "_s + path);
    EXPECT_EQ(grid().letterCell(44)->text(), u"ю"_s);
    EXPECT_EQ(grid().numberLabel(44)->text(), u"123"_s);
    EXPECT_EQ(grid().questionBox()->toPlainText(), u"1. Первый\n2. Второй"_s);
    EXPECT_EQ(grid().questionBox()->font().pointSize(), 12);
    // All 400 positions are shown again after opening.
    EXPECT_TRUE(grid().letterCell(0)->isVisible());

    // A three-character number from the file ignores the digit keys.
    typeNumber(44, {3});
    // Three characters fill the display, so the 2 from key 3 is dropped: the result is not 1232.
    EXPECT_EQ(editor->numberPad()->display(), u"123"_s);
}

TEST_F(EditorTest, StoredPasswordReplacesTheDateDefault) {
    fakes.passwords.hash = hashEditorPassword(u"секрет"_s);
    ASSERT_TRUE(fakes.passwords.hash && !fakes.passwords.hash->contains(u"секрет"_s));
    const QString path = writeCrossword(u"d.crs"_s, CrosswordDocument{});

    // Refused now that a hash is stored. The path it queued stays behind, which changes nothing
    // here as the second call uses the same one.
    openWithPassword(todaysPassword(), path);
    EXPECT_EQ(editor->documentPath(), QString());
    openWithPassword(u"секрет"_s, path);
    EXPECT_EQ(editor->documentPath(), path);
}

TEST_F(EditorTest, BrokenFileIsNeverOverwrittenByTheGridThatStayed) {
    // A built grid, saved.
    typeWithPad(grid(), 9, keyOf(u'щ'));
    grid().questionBox()->setPlainText(u"мои вопросы"_s);
    const QString built = saveAs(u"built.crs"_s);
    const QByteArray builtBytes = bytesOf(built);
    // One record where a whole file has 400, so reading stops short and the file counts as
    // incomplete.
    const QByteArray brokenBytes("\"\xea\",\"1\"\r\n");
    const QString broken = dir.filePath(u"broken.crs"_s);
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(brokenBytes);
    file.close();

    openWithPassword(todaysPassword(), broken);
    // The grid and the questions stay, and belong to no file now.
    EXPECT_EQ(grid().letterCell(9)->text(), u"щ"_s);
    EXPECT_EQ(grid().letterCell(0)->text(), QString());
    EXPECT_EQ(grid().questionBox()->toPlainText(), u"мои вопросы"_s);
    // The name must go: were it kept, the next Save would write this grid into a file without
    // asking.
    EXPECT_EQ(editor->documentPath(), QString());
    EXPECT_EQ(editor->windowTitle(), u"Словокрут 2.0  -  новый кроссворд (не сохранён)"_s);
    ASSERT_EQ(fakes.messages.texts.size(), 1);
    EXPECT_TRUE(fakes.messages.texts[0].contains(u"неполный"_s));

    // "Сохранить" asks for a name as for a new crossword; cancelled, nothing is written.
    const qsizetype dialogs = fakes.dialogs.saveFilters.size();
    editor->menusave1_Click();
    EXPECT_EQ(fakes.dialogs.saveFilters.size(), dialogs + 1);
    EXPECT_EQ(bytesOf(broken), brokenBytes);
    EXPECT_EQ(bytesOf(built), builtBytes);
}

TEST_F(EditorTest, CreateStartsAFreshEditor) {
    typeWithPad(grid(), 9, keyOf(u'щ'));
    saveAs(u"e.crs"_s);
    // The crossword was just saved, so Create has nothing to ask about. settle() lets the change
    // of windows finish before the new one is fetched.
    editor->menunew_Click();
    settle();
    EditorWindow* fresh = program.editor();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->grid().letterCell(9)->text(), QString());
    EXPECT_EQ(fresh->documentPath(), QString());
    EXPECT_EQ(fresh->windowTitle(), u"Словокрут 2.0"_s);
    // The fixture's pointer would otherwise still name the replaced window.
    editor = fresh;
}

TEST_F(EditorTest, EditedCrosswordOpensInThePlayerWithSameCellsNumbersAndQuestions) {
    const QString word = u"мир"_s;
    for (int c = 0; c < 3; ++c)
        typeWithPad(grid(), cellIndex(4, 6 + c), keyOf(word.at(c)));
    // Key 8 types 7, the number of the question below.
    typeNumber(cellIndex(4, 6), {8, kDisplayKey});
    grid().questionBox()->setPlainText(u"7. Противоположность войны"_s);
    QTest::mouseClick(editor->previewButton(), Qt::LeftButton);
    const QString path = saveAs(u"мир.crs"_s);

    ASSERT_TRUE(program.openPlayer(path, editor));
    settle();
    PlayerWindow* player = program.player();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->grid().letterCell(cellIndex(4, 6))->isVisible());
    EXPECT_TRUE(player->grid().numberLabel(cellIndex(4, 6))->isVisible());
    EXPECT_EQ(player->grid().numberLabel(cellIndex(4, 6))->text(), u"7"_s);
    // Column 9 comes right after the word, which fills 6 to 8: it has no letter and stays hidden.
    EXPECT_FALSE(player->grid().letterCell(cellIndex(4, 9))->isVisible());
    EXPECT_EQ(player->grid().questionBox()->toPlainText(), u"7. Противоположность войны"_s);
    // The player starts with blank cells, so the word has to be typed again before the check.
    for (int c = 0; c < 3; ++c)
        typeWithPad(player->grid(), cellIndex(4, 6 + c), keyOf(word.at(c)));
    player->Command2_Click();
    EXPECT_EQ(player->errorCount(), 0);
    EXPECT_TRUE(player->grid().questionBox()->toPlainText().startsWith(u"Молодец!"_s));
}
