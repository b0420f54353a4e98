/*
 * Answers help and version requests from the raw arguments, and picks the message language from
 * the environment. The caller passes that language in as a flag, so the argument scan itself never
 * reads the environment.
 */
#include "report/app/ReportOptions.h"

#include "report/core/CommandLine.h"

using namespace Qt::StringLiterals;

namespace fingrel::report {
namespace {

QString englishUsage() {
    return u"Class report («Журнал класса»): the typing trainer's logs of every computer in one report.\n"
           u"Usage:\n"
           u"  fingrel-report [PATH...]                      open the window with the logs of these files "
           u"and folders\n"
           u"  fingrel-report --pdf FILE.pdf --csv FILE.csv [--from YYYY-MM-DD] [--to YYYY-MM-DD] PATH...\n"
           u"                                                write the report without a window\n"
           u"  fingrel-report --help | --version\n"
           u"Without a path the class folder of the trainer's settings is read (log/classFolder).\n"
           u"Exit codes: 0 the report was written, 1 nothing was read, 2 a wrong command line,\n"
           u"3 a report file was not written.\n"
           u"More: man fingrel-report\n"_s;
}

} // namespace

std::optional<QString> informationAsked(const QStringList& arguments, bool russian) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // What follows a bare -- is no longer an option, so a path named --help can still be
        // given.
        if (a == u"--"_s)
            break;
        // Stepping over the value keeps "--pdf --help" from printing help: there --help is the
        // file's name. As the last argument, the step merely ends the loop.
        if (a == u"--pdf"_s || a == u"--csv"_s || a == u"--from"_s || a == u"--to"_s)
            ++i; // its value
        else if (a == u"--help"_s || a == u"-h"_s)
            return russian ? usageText() + u"Подробнее: man fingrel-report\n"_s : englishUsage();
        else if (a == u"--version"_s)
            return u"fingrel-report " FINGREL_VERSION "\n"_s;
    }
    return std::nullopt;
}

bool russianMessages() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        // An empty variable counts as unset. The first filled one decides alone: LC_ALL=C with
        // LANG=ru_RU.UTF-8 gives English.
        if (!value.isEmpty())
            return value.startsWith(u"ru"_s);
    }
    return false;
}

} // namespace fingrel::report
