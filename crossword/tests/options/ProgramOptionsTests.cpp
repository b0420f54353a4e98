// The command lines of crossword and crossword-password: --help and
// --version are answered, an unknown "--" option is refused in one line, and
// what belongs to Qt or to the password tool goes on.

#include "app/ProgramOptions.h"

#include <gtest/gtest.h>

namespace crossword {
namespace {

struct Row {
    const char* name;
    Program program;
    std::vector<std::string> args;
    bool russian = false;
    bool answered = false;
    int exitCode = 0;
    const char* says = ""; // in the output (exit 0) or the error (exit 2)
};

TEST(ProgramOptions, HelpVersionAndUnknownOptionsOfBothPrograms) {
    const Program c = Program::Crossword;
    const Program p = Program::Password;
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
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::optional<OptionsAnswer> answer = answerOptions(r.program, r.args, r.russian);
        ASSERT_EQ(answer.has_value(), r.answered);
        if (!answer)
            continue;
        EXPECT_EQ(answer->exitCode, r.exitCode);
        const std::string& text = r.exitCode == 0 ? answer->out : answer->err;
        EXPECT_NE(text.find(r.says), std::string::npos) << text;
        if (r.exitCode != 0) { // one line
            EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
        }
    }
}

} // namespace
} // namespace crossword
