#include "forms/HelpCommand.h"

#include <QDir>
#include <QFileInfo>

namespace crossword {

using namespace Qt::StringLiterals;

namespace {

// The installed HTML page of this name; empty when there is none.
QString htmlPage(const HelpPlaces& places, const QString& name) {
    const QDir program(places.programDir);
    for (const QString& candidate :
         {program.filePath(u"help/"_s + name), program.filePath(u"../share/crossword/help/"_s + name)}) {
        if (QFileInfo::exists(candidate))
            return QDir::cleanPath(candidate);
    }
    return {};
}

QString studentsPage(const HelpPlaces& places) {
    const QString page = htmlPage(places, u"crossword.html"_s);
    return page.isEmpty() ? QDir(places.programDir).filePath(u"help/crossword.html"_s) : page;
}

// Hands the document to the desktop; the page for the program's own window
// when the desktop refused it: the document itself when it is an HTML page,
// else the students' page.
std::optional<QString> openOrFallBack(ShellPort& shell, const QString& document, const HelpPlaces& places) {
    if (shell.openDocument(document))
        return std::nullopt;
    return document.endsWith(u".html"_s) ? document : studentsPage(places);
}

} // namespace

QString chooseHelpDocument(const ShellPort& shell, const HelpPlaces& places) {
    const QString chm = u"crossword.chm"_s;
    if (shell.canOpen(chm)) {
        if (QFileInfo::exists(QDir(places.currentDir).filePath(chm)))
            return chm;
        const QString besideProgram = QDir(places.programDir).filePath(chm);
        if (QFileInfo::exists(besideProgram))
            return besideProgram;
    }
    const QString page = htmlPage(places, u"crossword.html"_s);
    return page.isEmpty() ? chm : page;
}

QString chooseTeacherHelpDocument(const ShellPort& shell, const HelpPlaces& places) {
    const QString page = htmlPage(places, u"crossword-teacher.html"_s);
    return page.isEmpty() ? chooseHelpDocument(shell, places) : page;
}

std::optional<QString> runTeacherHelpCommand(ShellPort& shell, const HelpPlaces& places) {
    return openOrFallBack(shell, chooseTeacherHelpDocument(shell, places), places);
}

std::optional<QString> runHelpCommand(ShellPort& shell, const HelpPlaces& places) {
    return openOrFallBack(shell, chooseHelpDocument(shell, places), places);
}

} // namespace crossword
