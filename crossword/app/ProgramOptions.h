#pragma once

// The command lines of crossword, crossword-password and crossword-generate:
// --help and --version are answered before anything starts, and an unknown
// "--" option is refused in one line. The crossword takes no arguments of its
// own and leaves the toolkit's options ("-platform xcb", "--style fusion") to
// Qt; the password tool takes --system; the generator takes --variant,
// --starts, --steps and --time-limit with a number each, and two files.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace crossword {

enum class Program { Crossword, Password, Generate };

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

// Prints the answer to the standard output and error; its exit code.
int printAnswer(const OptionsAnswer& answer);

// What crossword-generate was asked to do. An option not given keeps the
// generator's own default.
struct GenerateArguments {
    std::optional<std::uint64_t> variant;
    std::optional<int> starts;
    std::optional<int> steps;
    std::optional<int> timeLimitMs;
    std::string words;     // the list of words with questions
    std::string crossword; // the file written; "-": none
};

// The generator's arguments (without the program's name): the options with
// their numbers ("--steps 300" or "--steps=300") and the two files ("--" ends
// the options). The answer of answerOptions() when it gives one (--help,
// --version, an unknown option); a wrong number or not two files are
// answered in one line with exit code 2.
std::variant<GenerateArguments, OptionsAnswer> readGenerateArguments(const std::vector<std::string>& args,
                                                                     bool russian);

// Whether the messages of the environment (LC_ALL, LC_MESSAGES, LANG, the
// first one set) are Russian.
bool russianMessages();

} // namespace crossword
