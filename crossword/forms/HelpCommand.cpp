#include "forms/HelpCommand.h"

#include <QDir>
#include <QFileInfo>

namespace crossword {

using namespace Qt::StringLiterals;

QString chooseHelpDocument(const ShellPort& shell, const HelpPlaces& places) {
    const QString chm = u"crossword.chm"_s;
    if (shell.canOpen(chm)) {
        if (QFileInfo::exists(QDir(places.currentDir).filePath(chm)))
            return chm;
        const QString besideProgram = QDir(places.programDir).filePath(chm);
        if (QFileInfo::exists(besideProgram))
            return besideProgram;
    }
    const QDir program(places.programDir);
    for (const QString& candidate : {program.filePath(u"help/crossword.html"_s),
                                     program.filePath(u"../share/crossword/help/crossword.html"_s)}) {
        if (QFileInfo::exists(candidate))
            return QDir::cleanPath(candidate);
    }
    return chm;
}

QString chooseTeacherHelpDocument(const ShellPort& shell, const HelpPlaces& places) {
    const QDir program(places.programDir);
    for (const QString& candidate : {program.filePath(u"help/crossword-teacher.html"_s),
                                     program.filePath(u"../share/crossword/help/crossword-teacher.html"_s)}) {
        if (QFileInfo::exists(candidate))
            return QDir::cleanPath(candidate);
    }
    return chooseHelpDocument(shell, places);
}

void runTeacherHelpCommand(ShellPort& shell, const HelpPlaces& places) {
    shell.openDocument(chooseTeacherHelpDocument(shell, places));
}

void runHelpCommand(ShellPort& shell, const HelpPlaces& places) {
    // What the desktop does with it is not examined.
    shell.openDocument(chooseHelpDocument(shell, places));
}

} // namespace crossword
