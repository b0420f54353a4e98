/*
 * Picks a help document by testing which files exist, falling back from one place to the next. The
 * teacher's choice falls back to the students' one, and that to the bare CHM name, so a chosen
 * name is not proof that the file exists.
 */
#include "model/HelpDocument.h"

#include <QDir>
#include <QFileInfo>

namespace crossword {

using namespace Qt::StringLiterals;

QString installedHelpPage(const HelpPlaces& places, const QString& name) {
    const QDir program(places.programDir);
    for (const QString& candidate :
         {program.filePath(u"help/"_s + name), program.filePath(u"../share/crossword/help/"_s + name)}) {
        // The cleaned path no longer contains the "../" of the second candidate.
        if (QFileInfo::exists(candidate))
            return QDir::cleanPath(candidate);
    }
    return {};
}

QString studentsHelpPage(const HelpPlaces& places) {
    const QString page = installedHelpPage(places, u"crossword.html"_s);
    return page.isEmpty() ? QDir(places.programDir).filePath(u"help/crossword.html"_s) : page;
}

QString chooseHelpDocument(bool chmOpens, const HelpPlaces& places) {
    if (chmOpens) {
        // The name returned here is relative, so it opens the tested file only while
        // places.currentDir is the current folder.
        if (QFileInfo::exists(QDir(places.currentDir).filePath(kHelpChm)))
            return kHelpChm;
        const QString besideProgram = QDir(places.programDir).filePath(kHelpChm);
        if (QFileInfo::exists(besideProgram))
            return besideProgram;
    }
    const QString page = installedHelpPage(places, u"crossword.html"_s);
    return page.isEmpty() ? kHelpChm : page;
}

QString chooseTeacherHelpDocument(bool chmOpens, const HelpPlaces& places) {
    const QString page = installedHelpPage(places, u"crossword-teacher.html"_s);
    return page.isEmpty() ? chooseHelpDocument(chmOpens, places) : page;
}

} // namespace crossword
