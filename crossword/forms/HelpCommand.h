#pragma once

// The help command hands "crossword.chm" to the desktop. Where no program
// for CHM files is installed, or no such file is found, the program's own
// HTML help is opened instead.
//
// Lookup: "crossword.chm" in the current folder, then beside the program;
// the HTML page help/crossword.html beside the program, then
// ../share/crossword/help/crossword.html from the program's folder.

#include "platform/Ports.h"

#include <QString>

namespace crossword {

struct HelpPlaces {
    QString currentDir;
    QString programDir;
};

QString chooseHelpDocument(const ShellPort& shell, const HelpPlaces& places);
void runHelpCommand(ShellPort& shell, const HelpPlaces& places);

// The teacher's part (the editor's password, the administrator's settings):
// help/crossword-teacher.html beside the program, then
// ../share/crossword/help/crossword-teacher.html; the students' help where
// neither is found.
QString chooseTeacherHelpDocument(const ShellPort& shell, const HelpPlaces& places);
void runTeacherHelpCommand(ShellPort& shell, const HelpPlaces& places);

} // namespace crossword
