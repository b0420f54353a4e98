// Sets the crossword editor's password: asks for it twice without showing
// what is typed and stores only its salted hash in the program's settings.

#include "EditorPassword.h"
#include "RealPorts.h"

#include <QString>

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

int main() {
    std::string first, second;
    if (!readHidden("Новый пароль редактора: ", first) || !readHidden("Ещё раз: ", second)) {
        std::cerr << "Пароль не изменён.\n";
        return 1;
    }
    if (first != second) {
        std::cerr << "Пароли не совпадают; пароль не изменён.\n";
        return 1;
    }
    const QString password = QString::fromStdString(first);
    if (password.isEmpty()) {
        std::cerr << "Пустой пароль не годится; пароль не изменён.\n";
        return 1;
    }
    const QString hash = crossword::hashEditorPassword(password);
    if (hash.isEmpty()) {
        std::cerr << "Пароль не удалось зашифровать; пароль не изменён.\n";
        return 1;
    }
    crossword::SettingsPasswordStore store;
    if (!store.storeEditorPasswordHash(hash)) {
        std::cerr << "Настройки не удалось записать; пароль не изменён.\n";
        return 1;
    }
    std::cerr << "Пароль редактора сохранён.\n";
    return 0;
}
