// The trainer's command line: only --help, --version and an unknown "--"
// option change what it does; Qt's own options and anything else are left
// to Qt and ignored.

#include "app/ProgramOptions.h"

#include <gtest/gtest.h>

namespace fingrel {
namespace {

// The defaults describe a command line that is left alone, so a row with just a name and arguments
// expects no answer at all.
struct Row {
    const char* name;
    std::vector<std::string> args;
    bool russian = false;
    bool answered = false;
    int exitCode = 0;
    const char* says = ""; // in the output (exit 0) or the error (exit 2)
};

TEST(ProgramOptions, OnlyHelpVersionAndUnknownDoubleDashOptionsAreAnswered) {
    // The rows pin down where an option's value ends: "--fusion" after "--style" is a value and
    // not an unknown option, while "--full" after "--platform xcb" is unknown, because xcb has
    // already been taken as the value. After a bare "--" nothing is treated as an option.
    const Row rows[] = {
        {"no arguments", {}},
        {"a plain word", {"Иванов"}},
        {"one-dash option", {"-x"}},
        {"Qt's platform with one dash", {"-platform", "offscreen"}},
        {"Qt's platform with two dashes", {"--platform", "offscreen"}},
        {"a Qt value that looks like an option", {"--style", "--fusion"}},
        {"Qt's option with its value joined", {"--platform=offscreen"}},
        {"Qt's flag", {"--reverse"}},
        {"after the end of options", {"--", "--colour"}},
        {"help", {"--help"}, false, true, 0, "Usage: fingrel"},
        {"help in Russian", {"--help"}, true, true, 0, "Использование: fingrel"},
        {"help after a Qt option", {"-platform", "xcb", "--help"}, false, true, 0, "--version"},
        {"version", {"--version"}, false, true, 0, "fingrel 1."},
        {"unknown option", {"--colour"}, false, true, 2, "fingrel: unknown option --colour"},
        {"unknown option in Russian", {"--colour"}, true, true, 2, "неизвестный ключ --colour"},
        {"unknown option after Qt's", {"--platform", "xcb", "--full"}, false, true, 2, "--full"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::optional<OptionsAnswer> answer = answerOptions(r.args, r.russian);
        // ASSERT, because the lines below dereference the answer; a mismatch ends the whole table
        // at that row.
        ASSERT_EQ(answer.has_value(), r.answered);
        if (!answer)
            continue;
        EXPECT_EQ(answer->exitCode, r.exitCode);
        // Help and version belong in out, a complaint in err; the other text must stay empty.
        const std::string& text = r.exitCode == 0 ? answer->out : answer->err;
        EXPECT_NE(text.find(r.says), std::string::npos) << text;
        EXPECT_TRUE((r.exitCode == 0 ? answer->err : answer->out).empty());
        if (r.exitCode != 0) { // one line
            // The first newline must also be the last character: "fingrel: x\n" has 11 characters
            // and its newline at index 10.
            EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
        }
    }
}

TEST(ProgramOptions, RussianHelpHasNoEnglishLinesAndEnglishNoRussianOnes) {
    // Dereferenced unchecked: the table above has a row for --help in both languages that expects
    // an answer.
    const std::string russian = answerOptions({"--help"}, true)->out;
    const std::string english = answerOptions({"--help"}, false)->out;
    // Each language is checked for its own wording of the same line as well as for the absence of
    // the other's, so an empty help text can't pass.
    EXPECT_NE(russian.find("показать версию"), std::string::npos);
    EXPECT_EQ(russian.find("show the version"), std::string::npos);
    EXPECT_NE(english.find("show the version"), std::string::npos);
    EXPECT_EQ(english.find("показать версию"), std::string::npos);
}

} // namespace
} // namespace fingrel
