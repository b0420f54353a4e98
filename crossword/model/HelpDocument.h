#pragma once

// Which help document the help command hands to the desktop. "crossword.chm"
// where a program for CHM files is installed and the file is found: in the
// current folder, then beside the program. Otherwise the HTML page
// help/crossword.html beside the program, then
// ../share/crossword/help/crossword.html from the program's folder. The
// teacher's part is crossword-teacher.html in the same places, else the
// students' help. Qt Core only: the desktop is asked by the caller.

#include <QString>

namespace crossword {

struct HelpPlaces {
    QString currentDir;
    QString programDir;
};

inline const QString kHelpChm = QStringLiteral("crossword.chm");

// The installed HTML page of this name; empty when there is none.
QString installedHelpPage(const HelpPlaces& places, const QString& name);
// The students' page, or where it belongs beside the program when it is missing.
QString studentsHelpPage(const HelpPlaces& places);

// chmOpens: whether the desktop has a program for CHM files.
QString chooseHelpDocument(bool chmOpens, const HelpPlaces& places);
QString chooseTeacherHelpDocument(bool chmOpens, const HelpPlaces& places);

} // namespace crossword
