#pragma once

// The crossword-password command: asks for the editor's new password twice
// and stores only its salted hash, in the user's settings or, with
// "--system", in the settings of every account of the computer.

#include "platform/SettingsFiles.h"

#include <QStringList>

#include <functional>
#include <ostream>
#include <string>

namespace crossword {

// Reads one line without showing it; false at the end of the input.
using HiddenLineReader = std::function<bool(const char* prompt, std::string& line)>;

// args without the program's name. Returns the exit code; messages go to err.
int runPasswordCommand(const QStringList& args, const SettingsFiles& files, const HiddenLineReader& read,
                       std::ostream& err);

} // namespace crossword
