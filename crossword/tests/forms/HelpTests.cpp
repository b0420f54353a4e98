#include "forms/HelpCommand.h"
#include "platform/fakes/FakePorts.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace crossword;
using namespace crossword::testing;
using namespace Qt::StringLiterals;

namespace {

void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

TEST(HelpCommand, ChoosesTheChmWhereItCanBeShownAndTheHtmlOtherwise) {
    struct Row {
        const char* name;
        bool chmViewer;
        QStringList files; // relative to the temporary folder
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
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath(u"cwd"_s));
        QDir().mkpath(dir.filePath(u"bin"_s));
        for (const QString& f : r.files)
            touch(dir.filePath(f));
        FakeShell shell;
        if (r.chmViewer)
            shell.openable << u"crossword.chm"_s;
        const HelpPlaces places{dir.filePath(u"cwd"_s), dir.filePath(u"bin"_s)};
        const QString expected = r.expected.startsWith(u'@') ? dir.filePath(r.expected.mid(1)) : r.expected;
        runHelpCommand(shell, places);
        EXPECT_EQ(shell.opened, QStringList{expected});
    }
}
