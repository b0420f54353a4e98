/*
 * Checks how the help is chosen and shown, from the path handed to the shell to the window that
 * stands in when the shell refuses. A fake shell records the requests in opened, and its accept
 * and openable settings play the desktop's part. The choice of path needs only empty files laid
 * out in a temporary folder, while the window tests copy in the real HTML pages and read their
 * text and titles back. The last test compares those pages' source with the captions of the live
 * windows' menus.
 */
#include "forms/HelpCommand.h"
#include "platform/fakes/FakePorts.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/forms/FormsTestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace crossword;
using namespace crossword::testing;
using namespace Qt::StringLiterals;

namespace {

// Leaves an empty file, since callers only need it to exist. The folders come first because
// opening a QFile for writing does not create them. A failed ASSERT here returns from this helper
// only; the calling test runs on.
void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// The help pages as the program is installed with them, in help/ of dir.
void installHelpPages(const QTemporaryDir& dir) {
    const QString sources = QStringLiteral(CROSSWORD_SAMPLES "/../resources/help/");
    QDir(dir.path()).mkpath(u"help"_s);
    // QFile::copy refuses to overwrite, so a second call on the same folder fails.
    for (const QString& page : {u"crossword.html"_s, u"crossword-teacher.html"_s})
        ASSERT_TRUE(QFile::copy(sources + page, dir.filePath(u"help/"_s + page)));
}

// Clicks the first link to href, as the user does in the window.
void clickLink(QTextBrowser* browser, const QString& href) {
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(browser->document());
            // One character into the link, so the point falls after its first letter and not on
            // the boundary with the text before it.
            cursor.setPosition(fragment.position() + 1);
            browser->ensureCursorVisible();
            const QPoint at = browser->cursorRect(cursor).center();
            // cursorRect gives viewport coordinates, so the click goes to the viewport and not to
            // the browser widget itself.
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
            // The click may load another page into the document, so the block and fragment
            // iterators must not be used after it.
            return;
        }
    }
    ADD_FAILURE() << "no link to " << href.toStdString();
}

} // namespace

TEST(HelpCommand, ChoosesTheChmWhereItCanBeShownAndTheHtmlOtherwise) {
    struct Row {
        const char* name;
        bool chmViewer;
        QStringList files; // relative to the temporary folder
        // A leading @ marks a path under the temporary folder; without it the text is compared as
        // it stands.
        QString expected;  // relative, or as handed to the shell
    };
    const Row rows[] = {
        {"chm in the current folder",
         true,
         {u"cwd/crossword.chm"_s, u"bin/help/crossword.html"_s},
         u"crossword.chm"_s},
        {"chm beside the program",
         true,
         {u"bin/crossword.chm"_s, u"bin/help/crossword.html"_s},
         u"@bin/crossword.chm"_s},
        {"no chm viewer",
         false,
         {u"cwd/crossword.chm"_s, u"bin/help/crossword.html"_s},
         u"@bin/help/crossword.html"_s},
        {"viewer but no chm", true, {u"bin/help/crossword.html"_s}, u"@bin/help/crossword.html"_s},
        {"installed html",
         false,
         {u"share/crossword/help/crossword.html"_s},
         u"@share/crossword/help/crossword.html"_s},
        {"nothing at all", false, {}, u"crossword.chm"_s},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A new folder for each row keeps one row's files from being found by the next.
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath(u"cwd"_s));
        QDir().mkpath(dir.filePath(u"bin"_s));
        for (const QString& f : r.files)
            touch(dir.filePath(f));
        FakeShell shell;
        if (r.chmViewer)
            shell.openable << u"crossword.chm"_s;
        const HelpPlaces places{dir.filePath(u"cwd"_s), dir.filePath(u"bin"_s)};
        // For example, "@bin/crossword.chm" becomes the temporary folder's path plus
        // "/bin/crossword.chm", while "crossword.chm" stays a bare name, as expected for the
        // current folder and when no help exists.
        const QString expected = r.expected.startsWith(u'@') ? dir.filePath(r.expected.mid(1)) : r.expected;
        runHelpCommand(shell, places);
        // Comparing the whole list also proves that the shell was asked exactly once.
        EXPECT_EQ(shell.opened, QStringList{expected});
    }
}

// Where the desktop cannot open the help (no browser: Qt only says "Unable
// to detect a launcher" on stderr), the program shows the page itself.
TEST_F(ProgramTest, HelpTheDesktopRefusesIsShownInTheProgramsOwnWindow) {
    struct Row {
        const char* name;
        bool chm;     // a CHM viewer and crossword.chm in the current folder
        bool pages;   // the HTML pages installed
        bool teacher; // the teacher's part
        const char16_t* title;
        const char16_t* says; // part of the text shown
    };
    const Row rows[] = {
        {"students' page", false, true, false, u"Словокрут 2.0 — справка", u"Как разгадывать"},
        {"chm refused, its html twin", true, true, false, u"Словокрут 2.0 — справка", u"Как разгадывать"},
        {"teacher's page", false, true, true, u"Словокрут 2.0 — справка для учителя", u"Пароль редактора"},
        {"no pages installed", false, false, false, u"Словокрут 2.0 — справка", u"Справка не найдена"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QTemporaryDir places;
        if (r.pages)
            installHelpPages(places);
        if (r.chm)
            touch(places.filePath(u"crossword.chm"_s));
        FakeCrosswordPorts refusing;
        refusing.shell.accept = false;
        if (r.chm)
            refusing.shell.openable << u"crossword.chm"_s;
        // Each row builds its own program, because the shell and the folders differ by row. One
        // folder serves as both places, so the CHM and help/ lie side by side.
        CrosswordProgram helped(refusing.ports(), {places.path(), places.path()}, [] {});
        r.teacher ? helped.showTeacherHelp() : helped.showHelp();
        // A refused CHM must not lead to a second request for the HTML page: the window comes
        // straight after the first refusal.
        ASSERT_EQ(refusing.shell.opened.size(), 1);
        HelpWindow* window = helped.helpWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), QString::fromUtf16(r.title));
        EXPECT_TRUE(window->browser()->toPlainText().contains(QString::fromUtf16(r.says)));
    }
}

TEST_F(ProgramTest, HelpTheDesktopOpensNeedsNoWindowOfOurOwn) {
    installHelpPages(dir);
    program.showHelp();
    // The fixture's program looks for its help in dir, so the pages must be there before showHelp.
    EXPECT_EQ(fakes.shell.opened, QStringList{dir.filePath(u"help/crossword.html"_s)});
    EXPECT_EQ(program.helpWindow(), nullptr);
}

// The teacher's page links to the students' one; «Назад» comes back, and the
// window's title follows the page.
TEST_F(ProgramTest, HelpWindowFollowsLinksAndGoesBack) {
    installHelpPages(dir);
    // The refusal must be set before the help is asked for, or no window is created.
    fakes.shell.accept = false;
    program.showTeacherHelp();
    HelpWindow* window = program.helpWindow();
    ASSERT_NE(window, nullptr);
    QPushButton* back = window->findChild<QPushButton*>(u"back"_s);
    ASSERT_NE(back, nullptr);
    // The first page has nothing before it to go back to.
    EXPECT_FALSE(back->isEnabled());

    clickLink(window->browser(), u"crossword.html"_s);
    EXPECT_EQ(window->windowTitle(), u"Словокрут 2.0 — справка"_s);
    EXPECT_TRUE(window->browser()->toPlainText().contains(u"Как разгадывать"_s));
    ASSERT_TRUE(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(window->windowTitle(), u"Словокрут 2.0 — справка для учителя"_s);

    // Asked again, the one window shows the page asked for.
    program.showHelp();
    // The same pointer shows that the window was reused, with its page replaced.
    EXPECT_EQ(program.helpWindow(), window);
    EXPECT_EQ(window->windowTitle(), u"Словокрут 2.0 — справка"_s);
}

// Every command of the menus is named in the help: the player's in the
// students' page, the editor's there or in the teacher's part.
TEST_F(ProgramTest, HelpNamesEveryMenuCommand) {
    const QString sources = QStringLiteral(CROSSWORD_SAMPLES "/../resources/help/");
    auto text = [](const QString& path) {
        QFile file(path);
        // An unreadable file gives an empty string, which the assertions below turn into a
        // failure.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const QString students = text(sources + u"crossword.html"_s);
    const QString teachers = text(sources + u"crossword-teacher.html"_s);
    ASSERT_FALSE(students.isEmpty());
    ASSERT_FALSE(teachers.isEmpty());
    auto commands = [](QWidget* window) {
        QStringList captions;
        // The search goes through all descendants, so separators and actions lacking a caption or
        // an object name are filtered out.
        for (const QAction* action : window->findChildren<QAction*>())
            if (!action->isSeparator() && !action->text().isEmpty() && !action->objectName().isEmpty())
                captions << action->text();
        return captions;
    };

    CrosswordDocument document;
    document.cells[0].letter = u"я"_s;
    ASSERT_TRUE(program.openPlayer(writeCrossword(u"one.crs"_s, document), nullptr));
    const QStringList player = commands(program.player());
    // A known caption proves the list was really gathered; an empty one would let the loop below
    // pass without checking anything.
    EXPECT_TRUE(player.contains(u"Печать..."_s));
    // The search runs over the raw HTML, so a caption must stand there letter for letter, dots
    // included, unbroken by tags.
    for (const QString& caption : player)
        EXPECT_TRUE(students.contains(caption)) << caption.toStdString();

    program.openEditor();
    const QStringList editor = commands(program.editor());
    EXPECT_TRUE(editor.contains(u"Экспорт в ipuz..."_s));
    for (const QString& caption : editor)
        EXPECT_TRUE(students.contains(caption) || teachers.contains(caption)) << caption.toStdString();
}
