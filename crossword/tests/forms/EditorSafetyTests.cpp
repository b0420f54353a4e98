// The editor keeps the teacher's work: unsaved changes are asked about, the
// question text goes back to the file as it came, the password can be
// changed only by who knows it.

#include "model/EditorPassword.h"
#include "model/GridRules.h"
#include "tests/support/forms/FormsTestSupport.h"

#include <QAction>
#include <QFile>
#include <QPointer>
#include <QStringEncoder>
#include <QTextEdit>

using namespace crossword;
using namespace crossword::testing;
using namespace Qt::StringLiterals;

namespace {

// The default password for the fake date, so it stays the same whatever day the tests run.
const QString kPassword = defaultEditorPassword(FakeDate().date);

// A file that can't be opened reads as empty, so one side of a comparison must be known to hold
// something. The bytes come raw, line ends included.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

enum class Command { Create, Open, Exit, Close };

// For the trace of a failed round. With no default branch the compiler can warn about a command
// added without a name.
const char* nameOf(Command command) {
    switch (command) {
    case Command::Create:
        return "Создать";
    case Command::Open:
        return "Открыть";
    case Command::Exit:
        return "Выход";
    case Command::Close:
        return "close box";
    }
    return "";
}

const char* nameOf(SaveChangesAnswer answer) {
    switch (answer) {
    case SaveChangesAnswer::Save:
        return "Сохранить";
    case SaveChangesAnswer::Discard:
        return "Не сохранять";
    case SaveChangesAnswer::Cancel:
        return "Отмена";
    }
    return "";
}

} // namespace

// Each command that drops the crossword on screen, with the crossword changed
// since its save or not, and each answer to the question.
TEST_F(ProgramTest, UnsavedChangesAreAskedAboutBeforeTheyAreDropped) {
    CrosswordDocument other;
    other.cells[7].letter = u"д"_s;
    const QString otherPath = writeCrossword(u"other.crs"_s, other);
    const QString savedPath = dir.filePath(u"work.crs"_s);

    // Four commands, changed or not, three answers: 24 rounds, all in one fixture, so each has to
    // reset the fakes it reads.
    for (Command command : {Command::Create, Command::Open, Command::Exit, Command::Close}) {
        for (bool changed : {true, false}) {
            for (SaveChangesAnswer answer :
                 {SaveChangesAnswer::Save, SaveChangesAnswer::Discard, SaveChangesAnswer::Cancel}) {
                SCOPED_TRACE(std::string(nameOf(command)) + (changed ? ", changed, " : ", unchanged, ") +
                             nameOf(answer));
                // Each round needs an empty grid to start from: cell 1 must be blank at the first
                // save, or the file would hold a letter there in rounds that expect none.
                program.openEditor();
                settle();
                // Create destroys the window, and a QPointer turns null then, where a plain
                // pointer would dangle.
                QPointer<EditorWindow> editor = program.editor();
                ASSERT_TRUE(editor);
                // The work, saved.
                typeWithPad(editor->grid(), 0, keyOf(u'к'));
                fakes.dialogs.saveAnswers.push_back(savedPath);
                editor->menusave2_Click();
                const QByteArray saved = bytesOf(savedPath);
                ASSERT_FALSE(saved.isEmpty());
                // A further letter, or one put in and taken out again.
                typeWithPad(editor->grid(), 1, keyOf(u'о'));
                // Typing and erasing leaves the crossword as it was saved. That must count as
                // unchanged, so what matters is the content, not that a key was touched.
                if (!changed)
                    typeWithPad(editor->grid(), 1, kEraseKey);
                EXPECT_EQ(editor->hasUnsavedChanges(), changed);

                fakes.messages.questions.clear();
                // Answers are assigned, not appended: an unchanged round is not asked, and its
                // answer would otherwise be left for the next one.
                fakes.messages.saveChangesAnswers = {answer};
                fakes.inputBox.answers = {kPassword};
                fakes.dialogs.openAnswers = {otherPath};
                const int quitsBefore = quits;
                bool closed = false;
                switch (command) {
                case Command::Create:
                    editor->findChild<QAction*>(u"menunew"_s)->trigger();
                    break;
                case Command::Open:
                    editor->findChild<QAction*>(u"menuopen"_s)->trigger();
                    break;
                case Command::Exit:
                    editor->findChild<QAction*>(u"menuend"_s)->trigger();
                    break;
                case Command::Close:
                    closed = editor->close();
                    break;
                }
                settle();

                EXPECT_EQ(fakes.messages.questions,
                          changed ? QStringList{u"Сохранить изменения в кроссворде?"_s} : QStringList{});
                // Unchanged work goes on whatever the answer, as no question is put. With changed
                // work, Save and Discard go on and Cancel doesn't; only Save writes, so Discard
                // goes on with о lost and the file as it was.
                const bool goesOn = !changed || answer != SaveChangesAnswer::Cancel;
                const bool savesFirst = changed && answer == SaveChangesAnswer::Save;
                const ReadResult onDisk = readCrosswordFile(savedPath);
                ASSERT_TRUE(onDisk.complete());
                EXPECT_EQ(onDisk.document.cells[1].letter, savesFirst ? u"о"_s : QString());
                if (!savesFirst) {
                    EXPECT_EQ(bytesOf(savedPath), saved);
                }

                switch (command) {
                case Command::Create:
                    EXPECT_EQ(editor.isNull(), goesOn) << "a fresh editor replaces this one";
                    break;
                case Command::Open:
                    // Open keeps the same window and fills it anew, so the editor is still there
                    // in either case. The д in cell 7 occurs only in the other file.
                    EXPECT_EQ(editor->documentPath(), goesOn ? otherPath : savedPath);
                    EXPECT_EQ(editor->grid().letterCell(7)->text(), goesOn ? u"д"_s : QString());
                    break;
                case Command::Exit:
                    EXPECT_EQ(quits, quitsBefore + (goesOn ? 1 : 0));
                    break;
                case Command::Close:
                    EXPECT_EQ(closed, goesOn);
                    // A closed editor is hidden, not destroyed, which is what allows asking it
                    // here after settle().
                    EXPECT_EQ(editor->isVisible(), !goesOn);
                    break;
                }
            }
        }
    }
}

TEST_F(ProgramTest, SavingFirstANewCrosswordAsksForItsNameAndACancelKeepsTheWork) {
    program.openEditor();
    EditorWindow* editor = program.editor();
    typeWithPad(editor->grid(), 3, keyOf(u'я'));

    // "Сохранить", then no name: the editor stays with its work.
    fakes.messages.saveChangesAnswers = {SaveChangesAnswer::Save};
    // No save answer is queued, so the name dialog counts as cancelled. The one recorded filter
    // proves that it was shown.
    EXPECT_FALSE(editor->close());
    EXPECT_EQ(fakes.dialogs.saveFilters.size(), 1);
    EXPECT_TRUE(editor->hasUnsavedChanges());

    // "Сохранить" and a name: saved, then closed.
    const QString path = dir.filePath(u"new.crs"_s);
    fakes.messages.saveChangesAnswers = {SaveChangesAnswer::Save};
    fakes.dialogs.saveAnswers = {path};
    EXPECT_TRUE(editor->close());
    EXPECT_EQ(readCrosswordFile(path).document.cells[3].letter, u"я"_s);

    // A save that fails keeps the window too.
    program.openEditor();
    settle();
    editor = program.editor();
    typeWithPad(editor->grid(), 3, keyOf(u'я'));
    fakes.messages.saveChangesAnswers = {SaveChangesAnswer::Save};
    // The folder doesn't exist, so the write itself fails. The single message belongs to this
    // failure: the cancel and the good save before it said nothing.
    fakes.dialogs.saveAnswers = {dir.filePath(u"no such folder/x.crs"_s)};
    EXPECT_FALSE(editor->close());
    EXPECT_EQ(fakes.messages.texts.size(), 1);
}

TEST_F(ProgramTest, OpenAndSaveGiveTheFileBackByteForByte) {
    // A no-break space, which a text box would like to turn into a plain
    // one, and several empty lines at the end.
    QByteArray bytes;
    // One record of letter and number for each position, all empty but 21. The byte EA is к in
    // windows-1251, the encoding of the file.
    for (int i = 0; i < kCellCount; ++i)
        bytes += i == 21 ? "\"\xEA\",\"1\"\r\n" : "\"\",\"\"\r\n";
    bytes += QStringEncoder("windows-1251").encode(u"1.\u00A0Домашнее животное\r\n2. Второй\u00A0вопрос"_s);
    bytes += "\r\n\r\n\r\n\r\n";
    const QString path = dir.filePath(u"nbsp.crs"_s);
    writeBytes(path, bytes);

    program.openEditor();
    EditorWindow* editor = program.editor();
    // From the second cycle on, the editor opens what it wrote itself, so a change that only shows
    // on its own output is caught too.
    for (int cycle = 1; cycle <= 3; ++cycle) {
        SCOPED_TRACE(cycle);
        fakes.inputBox.answers = {kPassword};
        fakes.dialogs.openAnswers = {path};
        editor->menuopen_Click();
        ASSERT_EQ(editor->documentPath(), path);
        // Whatever the text box does to the text while it is loaded must not count as an edit.
        EXPECT_FALSE(editor->hasUnsavedChanges());
        editor->menusave1_Click();
        EXPECT_EQ(bytesOf(path), bytes);
    }
    EXPECT_TRUE(fakes.messages.texts.isEmpty());
}

TEST_F(ProgramTest, BothFileDialogsOfferCrosswordsAndAllFiles) {
    program.openEditor();
    EditorWindow* editor = program.editor();
    // The Open dialog comes only after the right password. No file names are queued, so both
    // dialogs are cancelled, yet their filters are recorded.
    fakes.inputBox.answers = {kPassword};
    editor->menuopen_Click();
    editor->menusave2_Click();
    // Opening also takes the ipuz files of other crossword programs.
    EXPECT_EQ(fakes.dialogs.openFilters,
              QStringList{u"Кроссворды (*.crs);;Кроссворды ipuz (*.ipuz);;Все файлы (*)"_s});
    EXPECT_EQ(fakes.dialogs.saveFilters, QStringList{u"Кроссворды (*.crs);;Все файлы (*)"_s});
}

TEST_F(ProgramTest, PasswordChangesOnlyForWhoKnowsItAndOnlyToAGoodOne) {
    program.openEditor();
    EditorWindow* editor = program.editor();
    QAction* change = editor->findChild<QAction*>(u"menupassword"_s);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->text(), u"Сменить пароль..."_s);

    struct Row {
        const char* name;
        std::deque<std::optional<QString>> answers; // current, new, again
        const char16_t* says;                       // nullptr: nothing said (cancelled)
        bool changes;
    };
    // An empty optional is a box that was cancelled, and that ends the matter without a message.
    // The entry мел has three characters, one fewer than the four required.
    const Row rows[] = {
        {"wrong current password",
         {u"0000"_s, u"мел2026"_s, u"мел2026"_s},
         u"Пароль неверен; пароль не изменён.",
         false},
        {"cancelled at once", {std::nullopt}, nullptr, false},
        {"cancelled", {kPassword, std::nullopt}, nullptr, false},
        {"typed differently",
         {kPassword, u"мел2026"_s, u"мел2027"_s},
         u"Пароли не совпадают. Пароль не изменён.",
         false},
        {"too short",
         {kPassword, u"мел"_s, u"мел"_s},
         u"Пароль должен быть не короче четырёх знаков. Пароль не изменён.",
         false},
        {"good", {kPassword, u"мел2026"_s, u"мел2026"_s}, u"Пароль изменён.", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Without a stored hash the default for the date is the current password again, which the
        // rows with kPassword rely on; afterwards a hash that is there can only come from this
        // row.
        fakes.passwords.hash.reset();
        fakes.messages.texts.clear();
        fakes.messages.icons.clear();
        fakes.inputBox.questions.clear();
        fakes.inputBox.answers = r.answers;
        change->trigger();
        EXPECT_EQ(fakes.messages.texts, r.says ? QStringList{QString::fromUtf16(r.says)} : QStringList{});
        if (r.says) {
            EXPECT_EQ(fakes.messages.icons,
                      std::vector{r.changes ? MessageIcon::Information : MessageIcon::Warning});
        }
        EXPECT_EQ(fakes.passwords.hash.has_value(), r.changes);
        if (r.changes) {
            // The password must not be readable in what is stored. Once a password is stored, the
            // default for the date stops working.
            EXPECT_FALSE(fakes.passwords.hash->contains(u"мел2026"_s));
            EXPECT_TRUE(editorPasswordAccepted(u"мел2026"_s, fakes.passwords.hash, FakeDate().date));
            EXPECT_FALSE(editorPasswordAccepted(kPassword, fakes.passwords.hash, FakeDate().date));
        }
        for (const FakeInputBox::Question& q : fakes.inputBox.questions)
            EXPECT_EQ(q.title, u"смена пароля"_s);
    }
}

// The help students open holds no password rule; the teacher's part opens
// from the editor once the password is given.
TEST_F(ProgramTest, TeachersHelpOpensFromTheEditorAfterThePassword) {
    const QString sources = QStringLiteral(CROSSWORD_SAMPLES "/../resources/help/");
    const QByteArray students = bytesOf(sources + u"crossword.html"_s);
    const QByteArray teachers = bytesOf(sources + u"crossword-teacher.html"_s);
    ASSERT_FALSE(students.isEmpty());
    ASSERT_FALSE(teachers.isEmpty());
    // The teachers' page must hold each of these: that proves the search words are spelled and
    // encoded as the pages have them, so their absence from the students' page means something.
    for (const char* rule : {"ддмм", "0903", "день и месяц", "crossword-password"}) {
        EXPECT_FALSE(students.contains(rule)) << rule;
        EXPECT_TRUE(teachers.contains(rule)) << rule;
    }

    // The program looks for its help under the test's folder, so the pages are copied there before
    // it opens them.
    QDir(dir.path()).mkpath(u"help"_s);
    for (const QString& page : {u"crossword.html"_s, u"crossword-teacher.html"_s})
        ASSERT_TRUE(QFile::copy(sources + page, dir.filePath(u"help/"_s + page)));
    program.openEditor();
    EditorWindow* editor = program.editor();
    QAction* contents = editor->findChild<QAction*>(u"menuhelp1"_s);
    ASSERT_NE(contents, nullptr);

    // A wrong password and a cancelled box both lead to the students' page; only the right one
    // opens the teachers'. Each click asks anew, hence three questions.
    fakes.inputBox.answers = {u"0000"_s};
    contents->trigger();
    fakes.inputBox.answers = {std::nullopt};
    contents->trigger();
    fakes.inputBox.answers = {kPassword};
    contents->trigger();
    EXPECT_EQ(fakes.shell.opened,
              (QStringList{dir.filePath(u"help/crossword.html"_s), dir.filePath(u"help/crossword.html"_s),
                           dir.filePath(u"help/crossword-teacher.html"_s)}));
    ASSERT_EQ(fakes.inputBox.questions.size(), 3u);
    EXPECT_EQ(fakes.inputBox.questions[0].title, u"справка для учителя"_s);
}
