#pragma once

// The help command hands the help document (model/HelpDocument.h says which)
// to the desktop. Where the desktop cannot open it (a computer without a
// browser), the program shows the HTML page in its own help window.

#include "model/HelpDocument.h"
#include "platform/Ports.h"

#include <QString>

#include <optional>

namespace crossword {

QString chooseHelpDocument(const ShellPort& shell, const HelpPlaces& places);
// The HTML page the program's own window is to show when the desktop did not
// open the document; nullopt when it did.
std::optional<QString> runHelpCommand(ShellPort& shell, const HelpPlaces& places);

// The teacher's part (the editor's password, the administrator's settings).
QString chooseTeacherHelpDocument(const ShellPort& shell, const HelpPlaces& places);
std::optional<QString> runTeacherHelpCommand(ShellPort& shell, const HelpPlaces& places);

} // namespace crossword
