#pragma once

// --help and --version of fingrel-report, answered before anything starts:
// the help in Russian under a Russian locale, in English otherwise. The rest
// of the command line is read by parseCommandLine().

#include <QString>
#include <QStringList>

#include <optional>

namespace fingrel::report {

// What to print for the arguments (without the program's name), when they
// ask for help or the version.
std::optional<QString> informationAsked(const QStringList& arguments, bool russian);

// Whether the messages of the environment (LC_ALL, LC_MESSAGES, LANG, the
// first one set) are Russian.
bool russianMessages();

} // namespace fingrel::report
