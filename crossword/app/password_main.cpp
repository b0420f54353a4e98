// Sets the crossword editor's password: asks for it twice without showing
// what is typed and stores only its salted hash in the program's settings
// ("--system": for every account of the computer).

#include "app/ProgramOptions.h"
#include "platform/PasswordCommand.h"

#include <QCoreApplication>

#include <iostream>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace {

// Reads one line with the terminal's echo off (when there is a terminal).
bool readHidden(const char* prompt, std::string& line) {
    std::cerr << prompt << std::flush;
    termios saved{};
    const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    const bool ok = static_cast<bool>(std::getline(std::cin, line));
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        std::cerr << '\n';
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (const auto exitCode = crossword::handleOptions(crossword::Program::Password, argc, argv))
        return *exitCode;
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return crossword::runPasswordCommand(args, crossword::SettingsFiles::standard(), readHidden, std::cerr);
}
