#pragma once

// The command lines of crossword and crossword-password: --help and --version
// are answered before anything starts, and an unknown "--" option is refused
// in one line. The crossword takes no arguments of its own and leaves the
// toolkit's options ("-platform xcb", "--style fusion") to Qt; the password
// tool takes --system.

#include <optional>
#include <string>
#include <vector>

namespace crossword {

enum class Program { Crossword, Password };

struct OptionsAnswer {
    int exitCode = 0;
    std::string out; // for the standard output
    std::string err; // for the standard error
};

// The arguments without the program's name. An answer means: print it and
// end with its code; none means: go on as usual.
std::optional<OptionsAnswer> answerOptions(Program program, const std::vector<std::string>& args,
                                           bool russian);

// Answers the command line of main(), when it asks for an answer: the exit
// code to end with.
std::optional<int> handleOptions(Program program, int argc, char** argv);

// Whether the messages of the environment (LC_ALL, LC_MESSAGES, LANG, the
// first one set) are Russian.
bool russianMessages();

} // namespace crossword
