#pragma once

// The report from the command line:
//   fingrel-report --pdf report.pdf --csv report.csv [--from YYYY-MM-DD] [--to YYYY-MM-DD] PATH...
// Runs without a display, says what it read and exits with
//   0  the report was written,
//   1  nothing could be read,
//   2  the command line is wrong,
//   3  a report file could not be written.

#include "report/core/ClassTable.h"
#include "report/core/KeyTable.h"
#include "report/core/LogSources.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

namespace fingrel::report {

enum ExitCode { kExitOk = 0, kExitNothingRead = 1, kExitUsage = 2, kExitNotWritten = 3 };

struct CommandLine {
    QStringList paths;
    QString pdf;
    QString csv;
    DateRange range;
    bool help = false;
    QString error; // set when the arguments make no sense
    bool batch() const { return !pdf.isEmpty() || !csv.isEmpty(); }
};

CommandLine parseCommandLine(const QStringList& arguments); // without the program name
QString usageText();

// Writes the PDF of the class; set by the part of the program that draws.
// keys: the class's key statistics when key files were found, else null.
using PdfWriter =
    std::function<bool(const QString& path, const ClassTable& table, const KeyTable* keys, QString* error)>;

// Reads the logs (the class folder when no path is given) and writes the
// files asked for. out gets the summary line, err the problems.
int runBatch(const CommandLine& command, const PdfWriter& writePdf, QTextStream& out, QTextStream& err);

} // namespace fingrel::report
