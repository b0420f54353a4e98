/*
 * Decides from the raw command line whether the program starts or only prints something and ends.
 * handleOptions() picks the language from the environment, lets answerOptions() scan the arguments
 * and prints what it returns. The scan keeps no state and prints nothing itself, so it can be
 * called with any argument list. The first argument that calls for an answer settles the outcome,
 * and later ones are not looked at.
 */
#include "app/ProgramOptions.h"

#include <cstdio>
#include <cstdlib>
#include <set>

namespace fingrel {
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
// Looked up without their dashes. This set matters only for the two-dash spelling, because an
// unlisted option with one dash is passed over anyway.
const std::set<std::string> kQtFlags = {"reverse", "widgetcount", "nograb", "dograb",
                                        "sync",    "testability", "cmap"};

std::string helpText(bool russian) {
    if (russian)
        return "Использование: fingrel [--help | --version]\n"
               "«Пальчатка» — клавиатурный тренажёр слепой печати для начинающих, на русском и английском.\n"
               "Ученик вводит фамилию и время работы, выбирает язык и уровень и печатает под секундомер;\n"
               "результаты дописываются в журнал ~/.local/share/fingrel/Трен.txt.\n"
               "Папку класса задаёт ключ classFolder раздела [log] в /etc/xdg/fingrel/fingrel.conf.\n\n"
               "  --help     показать эту справку и выйти\n"
               "  --version  показать версию и выйти\n\n"
               "Подробнее: man fingrel\n";
    return "Usage: fingrel [--help | --version]\n"
           "Fingrel («Пальчатка») is a touch-typing trainer for beginners, in Russian and English.\n"
           "A student types a surname and a working time, picks a language and a level and types\n"
           "against the clock; the results are appended to ~/.local/share/fingrel/Трен.txt.\n"
           "The class folder is key classFolder of section [log] in /etc/xdg/fingrel/fingrel.conf.\n\n"
           "  --help     show this help and exit\n"
           "  --version  show the version and exit\n\n"
           "More: man fingrel\n";
}

} // namespace

// Scans from left to right and stops at the first answer: "--version --bad" prints the version
// with code 0, while "--bad --version" is refused with code 2.
std::optional<OptionsAnswer> answerOptions(const std::vector<std::string>& args, bool russian) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Whatever follows a bare "--" is not examined, so "-- --help" starts the program.
        if (a == "--")
            break;
        // Only the exact spelling counts; "--help=1" falls through to the refusal below.
        if (a == "--help")
            return OptionsAnswer{0, helpText(russian), {}};
        if (a == "--version")
            return OptionsAnswer{0, "fingrel " FINGREL_VERSION "\n", {}};
        const bool twoDashes = a.rfind("--", 0) == 0;
        if (!twoDashes && a.rfind('-', 0) != 0)
            continue; // not an option
        const std::size_t equals = a.find('=');
        const std::size_t start = twoDashes ? 2 : 1;
        // Cuts off the dashes and any "=value", so both spellings of an option find the same
        // entry. For "--style=fusion" the sign is at 7 and the start at 2, which leaves the 5
        // characters "style". A lone "-" gives an empty name and is passed over below.
        const std::string name =
            a.substr(start, equals == std::string::npos ? std::string::npos : equals - start);
        if (kQtOptionsWithValue.count(name)) {
            // In "-platform xcb" the value is the next argument and has to be skipped, or a value
            // that begins with "--" would be taken for an option. "--platform=xcb" carries its
            // value itself, so the next argument is still examined. When the value is missing at
            // the end of the line, the index just passes the size and the loop ends.
            if (equals == std::string::npos)
                ++i; // its value
            continue;
        }
        if (!twoDashes || kQtFlags.count(name))
            continue; // one dash: not ours
        // Reached only by a two-dash option that neither set knows. The message quotes the
        // argument as typed, with its "=value", and goes to the error text, leaving the standard
        // output empty.
        return OptionsAnswer{2,
                             {},
                             russian ? "fingrel: неизвестный ключ " + a + " (справка: fingrel --help)\n"
                                     : "fingrel: unknown option " + a + " (see fingrel --help)\n"};
    }
    return std::nullopt;
}

// main() calls this before it creates QApplication, so it relies on the C library alone, and an
// answer needs no display. Having no answer is distinct from exit code 0, which stands for a
// successful --help or --version.
std::optional<int> handleOptions(int argc, char** argv) {
    const std::optional<OptionsAnswer> answer = answerOptions({argv + 1, argv + argc}, russianMessages());
    if (!answer)
        return std::nullopt;
    std::fputs(answer->out.c_str(), stdout);
    std::fputs(answer->err.c_str(), stderr);
    return answer->exitCode;
}

bool russianMessages() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset and the next one is tried. The first non-empty one
        // decides even when it is not Russian: LC_ALL=C with LANG=ru_RU.UTF-8 gives English.
        if (value && *value)
            return std::string(value).rfind("ru", 0) == 0;
    }
    return false;
}

} // namespace fingrel
