// The command lines of crossword, crossword-password and crossword-generate:
// --help and --version are answered, an unknown option is refused in one line,
// and what belongs to Qt, to the password tool or to the generator goes on;
// the generator's numbers and files are read, and a wrong one refused.

#include "app/ProgramOptions.h"

#include <gtest/gtest.h>

namespace crossword {
namespace {

// The defaults describe a command line that goes on: a row with only a name, a program and
// arguments expects no answer at all. Rows that are answered must fill in the remaining fields in
// order.
struct Row {
    const char* name;
    Program program;
    std::vector<std::string> args;
    bool russian = false;
    bool answered = false;
    int exitCode = 0;
    const char* says = ""; // in the output (exit 0) or the error (exit 2)
};

TEST(ProgramOptions, HelpVersionAndUnknownOptionsOfTheThreePrograms) {
    const Program c = Program::Crossword;
    const Program p = Program::Password;
    const Program g = Program::Generate;
    // The same words are judged by program: --platform goes on for crossword, which leaves it to
    // Qt, but is refused for the password tool. For the generator, position matters as well: in
    // "--steps --help" the second word is the value of the first, and after "--" every word is a
    // file, so neither row is answered with help, while "w.txt --help" is.
    const Row rows[] = {
        {"crossword without arguments", c, {}},
        {"Qt's platform", c, {"-platform", "offscreen"}},
        {"Qt's platform with two dashes", c, {"--platform", "offscreen"}},
        {"Qt's style joined", c, {"--style=fusion"}},
        {"crossword help", c, {"--help"}, false, true, 0, "Usage: crossword [--help"},
        {"crossword help in Russian", c, {"--help"}, true, true, 0, "Использование: crossword"},
        {"crossword version", c, {"--version"}, false, true, 0, "crossword 1."},
        {"crossword unknown option",
         c,
         {"--open", "x.crs"},
         false,
         true,
         2,
         "crossword: unknown option --open"},
        {"crossword takes no --system", c, {"--system"}, true, true, 2, "неизвестный ключ --system"},
        {"password --system goes on", p, {"--system"}},
        {"password without arguments goes on", p, {}},
        {"password -h", p, {"-h"}, false, true, 0, "--system"},
        {"password help in Russian", p, {"--help"}, true, true, 0, "для всех учётных записей"},
        {"password version", p, {"--version"}, false, true, 0, "crossword-password 1."},
        {"password unknown option", p, {"--all"}, false, true, 2, "crossword-password: unknown option --all"},
        {"password takes no Qt option", p, {"--platform", "xcb"}, false, true, 2, "--platform"},
        {"generate with its options goes on",
         g,
         {"--variant", "3", "--starts", "2", "--steps=10", "--time-limit", "0", "w.txt", "-"}},
        {"generate's value is not an option", g, {"--steps", "--help", "w.txt", "o.crs"}},
        {"generate's files after --", g, {"--", "-x.txt", "--help"}},
        {"generate help", g, {"w.txt", "--help"}, false, true, 0, "Usage: crossword-generate [--variant N]"},
        {"generate -h", g, {"-h"}, false, true, 0, "--time-limit MS"},
        {"generate help in Russian", g, {"--help"}, true, true, 0, "Использование: crossword-generate"},
        {"generate help names the formats", g, {"--help"}, true, true, 0, "Windows-1251 или UTF-16"},
        {"generate version", g, {"--version"}, false, true, 0, "crossword-generate 1."},
        {"generate unknown option",
         g,
         {"--seed", "4"},
         false,
         true,
         2,
         "crossword-generate: unknown option --seed"},
        {"generate refuses one dash", g, {"-v", "w.txt", "-"}, true, true, 2, "неизвестный ключ -v"},
        {"generate takes no Qt option", g, {"-platform", "xcb"}, false, true, 2, "unknown option -platform"},
        {"generate's option joined wrongly", g, {"--stepsx=3"}, false, true, 2, "--stepsx=3"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // An empty optional tells the program to carry on with its arguments; a filled one holds
        // the text to print and the code to exit with.
        const std::optional<OptionsAnswer> answer = answerOptions(r.program, r.args, r.russian);
        // Must be an ASSERT: the lines below read the answer. It ends the whole test, so rows
        // after a failing one are not tried.
        ASSERT_EQ(answer.has_value(), r.answered);
        if (!answer)
            continue;
        EXPECT_EQ(answer->exitCode, r.exitCode);
        const std::string& text = r.exitCode == 0 ? answer->out : answer->err;
        EXPECT_NE(text.find(r.says), std::string::npos) << text;
        // The first line feed has to be the last character. In a text without one, find() gives
        // npos, which is not the last index of a text that has characters, so a missing line end
        // fails too.
        if (r.exitCode != 0) { // one line
            EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
        }
    }
}

// What readGenerateArguments should make of args. The two file names default to the pair that most
// rows pass.
struct GenerateRow {
    const char* name;
    std::vector<std::string> args;
    // Needs 64 bits: the row with 9000000000 is past the range of a 32-bit number and must come
    // through unchanged.
    std::optional<std::uint64_t> variant;
    // Optional, so that an option left out differs from one given as 0: "--steps=0" must give 0,
    // not an empty value.
    std::optional<int> starts;
    std::optional<int> steps;
    std::optional<int> timeLimitMs;
    const char* words = "w.txt";
    const char* crossword = "o.crs";
};

TEST(ProgramOptions, GeneratorArgumentsAreRead) {
    const std::optional<int> none;
    // In "--steps 4 -- --steps -" the first --steps takes 4, "--" ends the options, and the second
    // "--steps" is then the word list's name, with "-" as the crossword. Numbers beyond the caps
    // are lowered, not refused: 5000000 starts become 1000000, and 999999999999 steps, too many
    // for a 32-bit int, become 100000000.
    const GenerateRow rows[] = {
        {"files only", {"w.txt", "o.crs"}, {}, none, none, none},
        {"every option",
         {"--variant", "7", "--starts", "3", "--steps", "300", "--time-limit", "50", "w.txt", "o.crs"},
         7,
         3,
         300,
         50},
        {"joined values", {"--steps=0", "--variant=2", "w.txt", "o.crs"}, 2, none, 0, none},
        {"options after the files", {"w.txt", "o.crs", "--starts", "5"}, {}, 5, none, none},
        {"the last value counts", {"--steps", "1", "--steps", "2", "w.txt", "o.crs"}, {}, none, 2, none},
        {"no crossword file", {"w.txt", "-"}, {}, none, none, none, "w.txt", "-"},
        {"files after --", {"--steps", "4", "--", "--steps", "-"}, {}, none, 4, none, "--steps", "-"},
        {"a large variant",
         {"--variant", "9000000000", "w.txt", "o.crs"},
         9'000'000'000ULL,
         none,
         none,
         none},
        {"numbers beyond the caps",
         {"--starts", "5000000", "--steps", "999999999999", "--time-limit", "999999999", "w.txt", "o.crs"},
         {},
         1'000'000,
         100'000'000,
         100'000'000},
    };
    for (const GenerateRow& r : rows) {
        SCOPED_TRACE(r.name);
        const auto read = readGenerateArguments(r.args, false);
        // The result holds either the arguments or an answer to print; get_if gives null when it
        // is the answer.
        const GenerateArguments* given = std::get_if<GenerateArguments>(&read);
        // The streamed part is evaluated only when the assertion fails. That matters here, since
        // std::get would throw if the result held the arguments.
        ASSERT_NE(given, nullptr) << std::get<OptionsAnswer>(read).err;
        EXPECT_EQ(given->variant, r.variant);
        EXPECT_EQ(given->starts, r.starts);
        EXPECT_EQ(given->steps, r.steps);
        EXPECT_EQ(given->timeLimitMs, r.timeLimitMs);
        EXPECT_EQ(given->words, r.words);
        EXPECT_EQ(given->crossword, r.crossword);
    }
}

// A command line that ends in an answer instead of arguments: a refusal with exit code 2, or help
// and version with 0.
struct WrongRow {
    const char* name;
    std::vector<std::string> args;
    bool russian;
    int exitCode;
    const char* says; // in the output (exit 0) or the error (exit 2)
};

TEST(ProgramOptions, WrongGeneratorArgumentsAreRefusedInOneLine) {
    // The messages name the option and its value with a space between them, however they were
    // joined: "--steps=1.5" is reported as "--steps 1.5:", and the empty value of "--starts="
    // leaves "--starts :". The twenty nines exceed the largest 64-bit number,
    // 18446744073709551615, and are refused, unlike the merely large values above, which are
    // capped. Help and version win over a wrong number of files.
    const WrongRow rows[] = {
        {"no files", {}, false, 2, "crossword-generate: needs two files"},
        {"one file", {"w.txt"}, true, 2, "нужны два файла: список слов и кроссворд"},
        {"three files", {"a", "b", "c"}, false, 2, "needs two files"},
        {"no value", {"w.txt", "o.crs", "--steps"}, false, 2, "--steps needs a whole number from 0"},
        {"no value in Russian",
         {"w.txt", "o.crs", "--variant"},
         true,
         2,
         "после --variant нужно целое число"},
        {"an empty value", {"--starts=", "w.txt", "o.crs"}, false, 2, "--starts : not a whole number"},
        {"not a number", {"--steps", "many", "w.txt", "o.crs"}, false, 2, "--steps many: not a whole number"},
        {"a negative number", {"--time-limit", "-5", "w.txt", "o.crs"}, true, 2, "--time-limit -5: нужно"},
        {"a number with a tail", {"--variant", "3x", "w.txt", "o.crs"}, false, 2, "--variant 3x:"},
        {"a fraction", {"--steps=1.5", "w.txt", "o.crs"}, false, 2, "--steps 1.5:"},
        {"too large for any number",
         {"--variant", "99999999999999999999", "w", "o"},
         false,
         2,
         "--variant 9"},
        {"an unknown option first", {"--colour", "w.txt", "o.crs"}, false, 2, "unknown option --colour"},
        {"help wins over wrong files", {"--help"}, false, 0, "Usage: crossword-generate"},
        {"version", {"a", "b", "c", "--version"}, false, 0, "crossword-generate 1."},
    };
    for (const WrongRow& r : rows) {
        SCOPED_TRACE(r.name);
        const auto read = readGenerateArguments(r.args, r.russian);
        const OptionsAnswer* answer = std::get_if<OptionsAnswer>(&read);
        // Null here means that the arguments were accepted after all.
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->exitCode, r.exitCode);
        const std::string& text = r.exitCode == 0 ? answer->out : answer->err;
        EXPECT_NE(text.find(r.says), std::string::npos) << text;
        // A refusal writes to the error text alone. Its hint at --help must be in the language of
        // the row, so a Russian message with an English hint fails.
        if (r.exitCode != 0) {
            EXPECT_TRUE(answer->out.empty());
            EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
            EXPECT_NE(text.find(r.russian ? "(справка: crossword-generate --help)"
                                          : "(see crossword-generate --help)"),
                      std::string::npos)
                << text;
        }
    }
}

} // namespace
} // namespace crossword
