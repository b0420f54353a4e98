/*
 * Parses the arguments of the report program and runs the report without a window.
 * parseCommandLine fills a CommandLine and puts the first problem it meets into `error`. runBatch
 * does not look at that field, so the caller has to check it first. runBatch then loads the logs,
 * builds the class and key tables over the same date range and writes the files asked for, turning
 * the outcome into an exit code.
 */
#include "report/core/CommandLine.h"

#include "report/core/CsvExport.h"

using namespace Qt::StringLiterals;

namespace fingrel::report {

QString usageText() {
    return u"Журнал класса: результаты тренажёра со всех компьютеров в одном отчёте.\n"
           u"Использование:\n"
           u"  fingrel-report [ПУТЬ...]                      открыть окно с журналами из файлов и папок\n"
           u"  fingrel-report --pdf ФАЙЛ.pdf --csv ФАЙЛ.csv [--from ГГГГ-ММ-ДД] [--to ГГГГ-ММ-ДД] ПУТЬ...\n"
           u"                                                записать отчёт без окна\n"
           u"Без пути читается папка класса из настроек тренажёра (log/classFolder).\n"
           u"Коды выхода: 0 — отчёт записан, 1 — ничего не прочитано, 2 — неверная команда,\n"
           u"3 — файл отчёта не записан.\n"_s;
}

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine command;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Captures the loop index by reference and advances it, so the loop does not meet the
        // option's value again as a path. A missing or empty value sets the error and leaves
        // `into` untouched.
        auto value = [&](QString* into) {
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty()) {
                command.error = u"после %1 нужно значение"_s.arg(a);
                return false;
            }
            *into = arguments[++i];
            return true;
        };
        auto date = [&](QDate* into) {
            QString text;
            if (!value(&text))
                return;
            *into = QDate::fromString(text, Qt::ISODate);
            // The length check also refuses text that has anything more or less than the ten
            // characters of the form, even where the date itself parses.
            if (!into->isValid() || text.size() != 10)
                command.error = u"%1: нужна дата ГГГГ-ММ-ДД, а не «%2»"_s.arg(a, text);
        };
        if (a == u"--pdf"_s)
            value(&command.pdf);
        else if (a == u"--csv"_s)
            value(&command.csv);
        else if (a == u"--from"_s)
            date(&command.range.from);
        else if (a == u"--to"_s)
            date(&command.range.to);
        else if (a == u"-h"_s || a == u"--help"_s)
            command.help = true;
        else if (a == u"--"_s) {
            // Whatever follows "--" is taken as a path unread, so names that begin with dashes can
            // be given.
            command.paths.append(arguments.mid(i + 1));
            break;
        } else if (a.startsWith(u"--"_s))
            command.error = u"неизвестный ключ %1"_s.arg(a);
        else
            command.paths.append(a);
        // Stops at the first error so that a later argument cannot overwrite its message.
        if (!command.error.isEmpty())
            return command;
    }
    // These checks wait until the loop is done because the options may come in any order. Equal
    // dates pass and mean a single day.
    if (command.range.from.isValid() && command.range.to.isValid() && command.range.from > command.range.to)
        command.error = u"дата --from позже даты --to"_s;
    else if ((command.range.from.isValid() || command.range.to.isValid()) && !command.batch())
        command.error = u"--from и --to действуют вместе с --pdf или --csv"_s;
    return command;
}

// Returns early, before any file is written, when there is no input, nothing was read or a named
// output is one of the logs. After that a failed output does not stop the next one; it just sets
// the status.
int runBatch(const CommandLine& command, const PdfWriter& writePdf, QTextStream& out, QTextStream& err) {
    QStringList paths = command.paths;
    if (paths.isEmpty()) {
        const QString folder = configuredClassFolder();
        if (folder.isEmpty()) {
            err << u"fingrel-report: не указан ни один файл или папка, и папка класса не настроена\n"_s;
            err.flush();
            return kExitUsage;
        }
        paths.append(folder);
    }
    const LoadResult loaded = loadLogs(paths);
    // The summary goes out even when nothing was read, and is flushed before any error so that the
    // two streams appear in order on a terminal.
    out << loaded.summary() << u'\n';
    out.flush();
    if (!loaded.anythingRead()) {
        err << u"fingrel-report: не прочитано ни одной записи, отчёт не записан\n"_s;
        err.flush();
        return kExitNothingRead;
    }
    // Both names are checked before the first write. Otherwise a mistyped --pdf that names a log
    // would be found out after the CSV had been written, or the log itself would be replaced.
    for (const QString& output : {command.csv, command.pdf}) {
        if (!output.isEmpty() && loaded.isLog(output)) {
            err << u"fingrel-report: %1 — это журнал, отчёт в него не пишется\n"_s.arg(output);
            err.flush();
            return kExitNotWritten;
        }
    }
    const ClassTable table = buildClassTable(loaded.records, command.range);
    // The key files are looked for under the same paths as the logs, so the class folder chosen
    // above serves for both.
    const KeyTable keys = buildKeyTable(readKeyFiles(findKeyFiles(paths)).records, command.range);
    int status = kExitOk;
    if (!command.csv.isEmpty()) {
        QString error;
        // With key records, their table goes beside the class table's.
        const QString keysCsv = keys.empty() ? QString() : keyCsvPath(command.csv);
        // This name is derived from --csv and was not among the outputs checked above, so it needs
        // its own test. On a match neither CSV is written, but the PDF still gets its turn.
        if (!keysCsv.isEmpty() && loaded.isLog(keysCsv)) {
            err << u"fingrel-report: %1 — это журнал, отчёт в него не пишется\n"_s.arg(keysCsv);
            status = kExitNotWritten;
        } else if (writeFileAtomically(command.csv, classTableCsv(table), &error) &&
                   (keysCsv.isEmpty() || writeFileAtomically(keysCsv, keyTableCsv(table, keys), &error))) {
            out << u"CSV: "_s << command.csv << (keysCsv.isEmpty() ? QString() : u", "_s + keysCsv) << u'\n';
        } else {
            err << u"fingrel-report: %1 не записан: %2\n"_s.arg(command.csv, error);
            status = kExitNotWritten;
        }
    }
    if (!command.pdf.isEmpty()) {
        QString error;
        // An empty PdfWriter is tested first because calling an empty std::function throws.
        // Success leaves the status alone, so an earlier CSV failure still decides the exit code.
        if (writePdf && writePdf(command.pdf, table, keys.empty() ? nullptr : &keys, &error))
            out << u"PDF: "_s << command.pdf << u'\n';
        else {
            err << u"fingrel-report: %1 не записан: %2\n"_s.arg(command.pdf, error);
            status = kExitNotWritten;
        }
    }
    out.flush();
    err.flush();
    return status;
}

} // namespace fingrel::report
