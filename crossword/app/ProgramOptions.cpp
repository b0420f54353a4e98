#include "app/ProgramOptions.h"

#include <cstdio>
#include <cstdlib>
#include <set>

namespace crossword {
namespace {

// Qt's own options (QGuiApplication, QApplication and the X11 platform), which
// Qt takes with one dash or two; those in the first set take a value.
const std::set<std::string> kQtOptionsWithValue = {"platform",
                                                   "platformpluginpath",
                                                   "platformtheme",
                                                   "plugin",
                                                   "qmljsdebugger",
                                                   "qwindowgeometry",
                                                   "qwindowicon",
                                                   "qwindowtitle",
                                                   "session",
                                                   "display",
                                                   "geometry",
                                                   "name",
                                                   "title",
                                                   "icon",
                                                   "style",
                                                   "stylesheet",
                                                   "visual",
                                                   "im",
                                                   "inputstyle",
                                                   "dialogs",
                                                   "fn",
                                                   "font",
                                                   "bg",
                                                   "background",
                                                   "fg",
                                                   "foreground",
                                                   "btn",
                                                   "button"};
const std::set<std::string> kQtFlags = {"reverse", "widgetcount", "nograb", "dograb",
                                        "sync",    "testability", "cmap"};

std::string crosswordHelp(bool russian) {
    if (russian)
        return "Использование: crossword [--help | --version]\n"
               "«Словокрут» — кроссворды 20 × 20: учитель составляет кроссворд и сохраняет его в файл .crs,\n"
               "ученик открывает файл и решает его с экранной клавиатуры.\n"
               "Настройки: ~/.config/crossword/crossword.conf, для всех — "
               "/etc/xdg/crossword/crossword.conf.\n"
               "Пароль редактора задаёт crossword-password.\n\n"
               "  --help     показать эту справку и выйти\n"
               "  --version  показать версию и выйти\n\n"
               "Подробнее: man crossword\n";
    return "Usage: crossword [--help | --version]\n"
           "Crossword («Словокрут») builds and solves 20 x 20 crosswords: a teacher saves one as a .crs\n"
           "file, a student opens it and solves it with an on-screen letter keypad.\n"
           "Settings: ~/.config/crossword/crossword.conf, for everyone /etc/xdg/crossword/crossword.conf.\n"
           "The editor's password is set with crossword-password.\n\n"
           "  --help     show this help and exit\n"
           "  --version  show the version and exit\n\n"
           "More: man crossword\n";
}

std::string passwordHelp(bool russian) {
    if (russian)
        return "Использование: crossword-password [--system]\n"
               "Дважды спрашивает пароль редактора кроссвордов, не показывая набранное, и хранит только\n"
               "его хеш в ~/.config/crossword/crossword.conf (ключ passwordHash раздела [editor]).\n\n"
               "  --system   пароль для всех учётных записей компьютера, в "
               "/etc/xdg/crossword/crossword.conf\n"
               "             (нужны права администратора)\n"
               "  --help     показать эту справку и выйти\n"
               "  --version  показать версию и выйти\n\n"
               "Подробнее: man crossword-password\n";
    return "Usage: crossword-password [--system]\n"
           "Asks twice for the crossword editor's password without showing what is typed and stores\n"
           "only its hash in ~/.config/crossword/crossword.conf (key passwordHash of section [editor]).\n\n"
           "  --system   the password of every account of the computer, in "
           "/etc/xdg/crossword/crossword.conf\n"
           "             (needs the administrator's rights)\n"
           "  --help     show this help and exit\n"
           "  --version  show the version and exit\n\n"
           "More: man crossword-password\n";
}

// Whether the option is one the program leaves to others: Qt's for the
// crossword, --system for the password tool. Sets skipValue when the next
// argument is its value.
bool leftAlone(Program program, const std::string& option, bool twoDashes, bool& skipValue) {
    if (program == Program::Password)
        return option == "--system" || !twoDashes;
    const std::size_t equals = option.find('=');
    const std::size_t start = twoDashes ? 2 : 1;
    const std::string name =
        option.substr(start, equals == std::string::npos ? std::string::npos : equals - start);
    if (kQtOptionsWithValue.count(name)) {
        skipValue = equals == std::string::npos;
        return true;
    }
    return !twoDashes || kQtFlags.count(name) > 0;
}

} // namespace

std::optional<OptionsAnswer> answerOptions(Program program, const std::vector<std::string>& args,
                                           bool russian) {
    const std::string name = program == Program::Crossword ? "crossword" : "crossword-password";
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--")
            break;
        if (a == "--help" || (program == Program::Password && a == "-h"))
            return OptionsAnswer{
                0, program == Program::Crossword ? crosswordHelp(russian) : passwordHelp(russian), {}};
        if (a == "--version")
            return OptionsAnswer{0, name + " " CROSSWORD_VERSION "\n", {}};
        const bool twoDashes = a.rfind("--", 0) == 0;
        if (!twoDashes && a.rfind('-', 0) != 0)
            continue; // not an option
        bool skipValue = false;
        if (leftAlone(program, a, twoDashes, skipValue)) {
            i += skipValue ? 1 : 0;
            continue;
        }
        return OptionsAnswer{2,
                             {},
                             russian ? name + ": неизвестный ключ " + a + " (справка: " + name + " --help)\n"
                                     : name + ": unknown option " + a + " (see " + name + " --help)\n"};
    }
    return std::nullopt;
}

std::optional<int> handleOptions(Program program, int argc, char** argv) {
    const std::optional<OptionsAnswer> answer =
        answerOptions(program, {argv + 1, argv + argc}, russianMessages());
    if (!answer)
        return std::nullopt;
    std::fputs(answer->out.c_str(), stdout);
    std::fputs(answer->err.c_str(), stderr);
    return answer->exitCode;
}

bool russianMessages() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return std::string(value).rfind("ru", 0) == 0;
    }
    return false;
}

} // namespace crossword
