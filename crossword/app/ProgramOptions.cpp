/*
 * Decides whether a command line gets a text and an exit code or the program goes on.
 * handleOptions() turns argv into strings, picks the language from the environment and passes both
 * to answerOptions(), whose answer printAnswer() writes out. answerOptions() prints nothing itself
 * and asks leftAlone() about dashed arguments it has no answer for. readGenerateArguments() runs
 * that same check first, then goes through the arguments again for numbers and file names, so the
 * two passes must agree on which argument is an option's value. The only shared state is the
 * constant sets of option names.
 */
#include "app/ProgramOptions.h"

#include <algorithm>
#include <charconv>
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
// These take no value, so the argument after one is looked at in its own right: "--reverse --help"
// still shows the help. The set matters only for the two-dash spelling, since leftAlone() lets any
// one-dash option of the crossword through.
const std::set<std::string> kQtFlags = {"reverse", "widgetcount", "nograb", "dograb",
                                        "sync",    "testability", "cmap"};

// The two languages are separate literals, so a change to one has to be made in the other by hand.
// Each text ends with its own line end because printAnswer() adds none.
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

// The option names here are plain text, tied to nothing: a new option also has to go into
// kGenerateOptions, or answerOptions() refuses it, and into the chain of comparisons in
// readGenerateArguments().
std::string generateHelp(bool russian) {
    if (russian)
        return "Использование: crossword-generate [--variant N] [--starts N] [--steps N] [--time-limit МС]\n"
               "                          СЛОВА.txt КРОССВОРД.crs\n"
               "Составляет кроссворд 20 × 20 из списка слов с вопросами, как «Составить из списка...»\n"
               "в редакторе. В списке по слову на строку: «слово — вопрос», «слово;вопрос», слово и вопрос\n"
               "через табуляцию или CSV; UTF-8, Windows-1251 или UTF-16. Вместо КРОССВОРД.crs можно дать -,\n"
               "тогда файл не пишется. На стандартный вывод идёт одна строка итога.\n\n"
               "  --variant N      вариант раскладки: 1 — как «Составить», 2, 3... — «Другой вариант»\n"
               "  --starts N       сколько раскладок строить с нуля\n"
               "  --steps N        сколько шагов улучшения делать\n"
               "  --time-limit МС  предел времени поиска в миллисекундах (0 — без предела)\n"
               "  --help           показать эту справку и выйти\n"
               "  --version        показать версию и выйти\n\n"
               "Подробнее: man crossword-generate\n";
    return "Usage: crossword-generate [--variant N] [--starts N] [--steps N] [--time-limit MS]\n"
           "                          WORDS.txt CROSSWORD.crs\n"
           "Makes a 20 x 20 crossword from a list of words with questions, as «Составить из списка...»\n"
           "of the editor does. The list has a word a line: \"слово — вопрос\", \"слово;вопрос\", the word\n"
           "and the question split by a tab, or CSV; UTF-8, Windows-1251 or UTF-16. CROSSWORD.crs may be -\n"
           "to write no file. One summary line goes to the standard output.\n\n"
           "  --variant N      the layout's variant: 1 as «Составить», 2, 3... as «Другой вариант»\n"
           "  --starts N       how many layouts to make from scratch\n"
           "  --steps N        how many steps of improvement to take\n"
           "  --time-limit MS  the search's time limit in milliseconds (0: none)\n"
           "  --help           show this help and exit\n"
           "  --version        show the version and exit\n\n"
           "More: man crossword-generate\n";
}

// The generator's options, each with a number.
const std::set<std::string> kGenerateOptions = {"--variant", "--starts", "--steps", "--time-limit"};

// The name opens the --version line and appears twice in a refusal, the second time as the command
// to type for help.
std::string programName(Program program) {
    switch (program) {
    case Program::Crossword:
        return "crossword";
    case Program::Password:
        return "crossword-password";
    case Program::Generate:
        return "crossword-generate";
    }
    // Reached only by a value outside the enum, as each enumerator returns above. With no default
    // case, a compiler that warns about switches can point out an enumerator added later.
    return {};
}

std::string help(Program program, bool russian) {
    switch (program) {
    case Program::Crossword:
        return crosswordHelp(russian);
    case Program::Password:
        return passwordHelp(russian);
    case Program::Generate:
        return generateHelp(russian);
    }
    return {};
}

// The one line of a wrong command line, with where to find the help.
OptionsAnswer refusal(Program program, const std::string& english, const std::string& russian,
                      bool inRussian) {
    // For example, "crossword: unknown option --foo (see crossword --help)". The text goes into
    // err with exit code 2, and out stays empty, so a script reading the standard output gets
    // nothing from a refusal.
    const std::string name = programName(program);
    return OptionsAnswer{2,
                         {},
                         inRussian ? name + ": " + russian + " (справка: " + name + " --help)\n"
                                   : name + ": " + english + " (see " + name + " --help)\n"};
}

// Whether the option is one the program leaves to others: Qt's for the
// crossword, --system for the password tool, its own options with their
// numbers for the generator. Sets skipValue when the next argument is its
// value.
bool leftAlone(Program program, const std::string& option, bool twoDashes, bool& skipValue) {
    // Any one-dash option passes here; a two-dash one passes only if it is exactly --system.
    // skipValue stays false, as --system takes no value.
    if (program == Program::Password)
        return option == "--system" || !twoDashes;
    if (program == Program::Generate) {
        if (option == "-")
            return true; // the crossword file "-": none
        // "--steps=300" is looked up as "--steps" and carries its value, while a bare "--steps"
        // has it in the next argument. Without "=", substr() gets npos as its length and keeps the
        // whole text. One-dash options other than "-" are not in the set and so are refused.
        const std::size_t equals = option.find('=');
        skipValue = equals == std::string::npos;
        return kGenerateOptions.count(option.substr(0, equals)) > 0;
    }
    // Dashes and any "=value" are cut off before the lookup: in "--style=fusion" the "=" is at 7
    // and the name starts at 2, which leaves the five letters "style". "-platform" starts at 1 and
    // runs to the end.
    const std::size_t equals = option.find('=');
    const std::size_t start = twoDashes ? 2 : 1;
    const std::string name =
        option.substr(start, equals == std::string::npos ? std::string::npos : equals - start);
    // The value has to be skipped with its option, or a value that begins with dashes would be
    // taken for an option of its own.
    if (kQtOptionsWithValue.count(name)) {
        skipValue = equals == std::string::npos;
        return true;
    }
    // An unknown option with one dash is left for Qt to judge; with two dashes it must be one of
    // the known flags.
    return !twoDashes || kQtFlags.count(name) > 0;
}

} // namespace

std::optional<OptionsAnswer> answerOptions(Program program, const std::vector<std::string>& args,
                                           bool russian) {
    // The first argument that calls for an answer decides: "--help --foo" shows the help, "--foo
    // --help" is refused.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // What follows "--" is not examined, so a file may even be called "--help".
        // readGenerateArguments() stops reading options at the same place.
        if (a == "--")
            break;
        // For the crossword "-h" is not a help request; it passes through leftAlone() like other
        // one-dash options.
        if (a == "--help" || (program != Program::Crossword && a == "-h"))
            return OptionsAnswer{0, help(program, russian), {}};
        // CROSSWORD_VERSION has to be a string literal, since it is joined to its neighbours at
        // compile time.
        if (a == "--version")
            return OptionsAnswer{0, programName(program) + " " CROSSWORD_VERSION "\n", {}};
        // rfind() with position 0 can match only at the very start, which makes it a prefix test.
        const bool twoDashes = a.rfind("--", 0) == 0;
        if (!twoDashes && a.rfind('-', 0) != 0)
            continue; // not an option
        // Has to start as false for each argument, because leftAlone() does not set it on every
        // path.
        bool skipValue = false;
        if (leftAlone(program, a, twoDashes, skipValue)) {
            // Steps over the value as well. In "--variant --help" the second word is thus a value
            // and no help is shown; readGenerateArguments() then refuses it as not a number. A
            // step past the last argument just ends the loop.
            i += skipValue ? 1 : 0;
            continue;
        }
        return refusal(program, "unknown option " + a, "неизвестный ключ " + a, russian);
    }
    return std::nullopt;
}

// Needs argc of at least 1, as the range starts after the program's name. Nothing here needs a Qt
// application object, so it can run before one is made.
std::optional<int> handleOptions(Program program, int argc, char** argv) {
    const std::optional<OptionsAnswer> answer =
        answerOptions(program, {argv + 1, argv + argc}, russianMessages());
    if (!answer)
        return std::nullopt;
    return printAnswer(*answer);
}

// Both streams are written without a check, since an empty text prints nothing. The code is
// returned, not acted on: ending the program is up to the caller.
int printAnswer(const OptionsAnswer& answer) {
    std::fputs(answer.out.c_str(), stdout);
    std::fputs(answer.err.c_str(), stderr);
    return answer.exitCode;
}

std::variant<GenerateArguments, OptionsAnswer> readGenerateArguments(const std::vector<std::string>& args,
                                                                     bool russian) {
    // Must come first: the loop below takes whatever is not a generator option for a file name,
    // which holds only once unknown options have been refused.
    if (std::optional<OptionsAnswer> answer = answerOptions(Program::Generate, args, russian))
        return *answer;
    GenerateArguments given;
    std::vector<std::string> files;
    // Turns false at the first "--"; after that everything is a file name, a second "--" included.
    bool options = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const std::size_t equals = a.find('=');
        const std::string option = a.substr(0, equals);
        if (options && a == "--") {
            options = false;
            continue;
        }
        // The whole argument is stored, not the part before "=", so a file called "list=1.txt"
        // keeps its name. A lone "-" comes through here too.
        if (!options || !kGenerateOptions.count(option)) {
            files.push_back(a);
            continue;
        }
        const bool joined = equals != std::string::npos;
        // This check is what allows args[++i] below to read without running past the end.
        if (!joined && i + 1 >= args.size())
            return refusal(Program::Generate, option + " needs a whole number from 0",
                           "после " + option + " нужно целое число от 0", russian);
        // The increment consumes the value, so it is not read again as a file name.
        const std::string text = joined ? a.substr(equals + 1) : args[++i];
        long long value = -1;
        // from_chars() stops at the first character that does not fit and reports no error for
        // "12x", so the end must be compared too. It takes no leading space or plus sign, and a
        // number too large for long long comes back as an error. "--steps=" gives an empty text,
        // also refused.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
            return refusal(Program::Generate, option + " " + text + ": not a whole number from 0",
                           option + " " + text + ": нужно целое число от 0", russian);
        // A number above the cap is lowered without a message, before the cast, so that it fits an
        // int: "--starts 5000000" becomes 1000000. The variant needs no cap, as a long long from 0
        // fits 64 unsigned bits. The last branch takes whatever is left, so a new option needs its
        // own branch before it. An option given twice keeps its last number.
        if (option == "--variant")
            given.variant = std::uint64_t(value);
        else if (option == "--starts")
            given.starts = int(std::min(value, 1'000'000LL));
        else if (option == "--steps")
            given.steps = int(std::min(value, 100'000'000LL));
        else
            given.timeLimitMs = int(std::min(value, 100'000'000LL));
    }
    // Order alone tells the two files apart: the word list first, then the crossword. Options may
    // stand before, between or after them.
    if (files.size() != 2)
        return refusal(Program::Generate, "needs two files, the list of words and the crossword",
                       "нужны два файла: список слов и кроссворд", russian);
    given.words = files[0];
    given.crossword = files[1];
    return given;
}

bool russianMessages() {
    // The order is that of precedence: LC_ALL=C with LANG=ru_RU.UTF-8 gives English.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to an empty text counts as unset and the next one is asked. Only the
        // first two letters are compared, so "ru" and "ru_RU.UTF-8" both match.
        if (value && *value)
            return std::string(value).rfind("ru", 0) == 0;
    }
    return false;
}

} // namespace crossword
