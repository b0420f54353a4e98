#pragma once

// The trainer's command line. It answers --help and --version and refuses an
// unknown "--" option; everything else, the toolkit's own options included
// ("-platform xcb", "--style fusion"), is left alone, as the trainer otherwise
// takes no arguments.

#include <optional>
#include <string>
#include <vector>

namespace fingrel {

struct OptionsAnswer {
    int exitCode = 0;
    std::string out; // for the standard output
    std::string err; // for the standard error
};

// The arguments without the program's name. An answer means: print it and
// end with its code; none means: start as usual.
std::optional<OptionsAnswer> answerOptions(const std::vector<std::string>& args, bool russian);

// Answers the command line of main(), when it asks for an answer: the exit
// code to end with.
std::optional<int> handleOptions(int argc, char** argv);

// Whether the messages of the environment (LC_ALL, LC_MESSAGES, LANG, the
// first one set) are Russian.
bool russianMessages();

} // namespace fingrel
