#include "forms/HelpCommand.h"

namespace crossword {

using namespace Qt::StringLiterals;

namespace {

// Hands the document to the desktop; the page for the program's own window
// when the desktop refused it: the document itself when it is an HTML page,
// else the students' page.
std::optional<QString> openOrFallBack(ShellPort& shell, const QString& document, const HelpPlaces& places) {
    if (shell.openDocument(document))
        return std::nullopt;
    return document.endsWith(u".html"_s) ? document : studentsHelpPage(places);
}

} // namespace

QString chooseHelpDocument(const ShellPort& shell, const HelpPlaces& places) {
    return chooseHelpDocument(shell.canOpen(kHelpChm), places);
}

QString chooseTeacherHelpDocument(const ShellPort& shell, const HelpPlaces& places) {
    return chooseTeacherHelpDocument(shell.canOpen(kHelpChm), places);
}

std::optional<QString> runTeacherHelpCommand(ShellPort& shell, const HelpPlaces& places) {
    return openOrFallBack(shell, chooseTeacherHelpDocument(shell, places), places);
}

std::optional<QString> runHelpCommand(ShellPort& shell, const HelpPlaces& places) {
    return openOrFallBack(shell, chooseHelpDocument(shell, places), places);
}

} // namespace crossword
