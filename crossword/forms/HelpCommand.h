#pragma once

// The help command hands "crossword.chm" to the desktop. Where no program
// for CHM files is installed, or no such file is found, the program's own
// HTML help is opened instead. Where the desktop cannot open that either (a
// computer without a browser), the program shows the HTML page in its own
// help window.
//
// Lookup: "crossword.chm" in the current folder, then beside the program;
// the HTML page help/crossword.html beside the program, then
// ../share/crossword/help/crossword.html from the program's folder.

#include "platform/Ports.h"

#include <QString>

#include <optional>

namespace crossword {

struct HelpPlaces {
    QString currentDir;
    QString programDir;
};

QString chooseHelpDocument(const ShellPort& shell, const HelpPlaces& places);
// The HTML page the program's own window is to show when the desktop did not
// open the document; nullopt when it did.
std::optional<QString> runHelpCommand(ShellPort& shell, const HelpPlaces& places);

// The teacher's part (the editor's password, the administrator's settings):
// help/crossword-teacher.html beside the program, then
// ../share/crossword/help/crossword-teacher.html; the students' help where
// neither is found.
QString chooseTeacherHelpDocument(const ShellPort& shell, const HelpPlaces& places);
std::optional<QString> runTeacherHelpCommand(ShellPort& shell, const HelpPlaces& places);

} // namespace crossword
