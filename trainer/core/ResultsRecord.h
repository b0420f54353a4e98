#pragma once

// What the trainer writes about a student when the student leaves: the record
// appended to the results log and the lines of the printout, in the format of
// the log library (log/LogWriter.h).

#include "core/TrainerState.h"
#include "log/LogDates.h"
#include "log/LogRecord.h"
#include "log/LogWriter.h"
#include "ports/Ports.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace fingrel {

using resultslog::dateTimeItem;
using resultslog::LineStyle;
using resultslog::numberItem;

// The record of the state's work at that moment: the levels whose count is
// above 0, with their statistics.
resultslog::SessionRecord sessionRecord(const TrainerState& state, const QDateTime& when);

// The line of one level, in the log's or the printout's style.
QString levelLine(LevelId level, const LevelStats& stats, LineStyle style);

// The lines of the levels whose count is above 0, Ru1 to En3.
QStringList levelLines(const TrainerState& state, LineStyle style);

// The log record as text: an empty line, date-time and surname, the level lines,
// each line ended by CR LF.
QString logRecordText(const TrainerState& state, const QDateTime& when, const QLocale& locale);

// The record as Windows-1251 bytes; a character with no code becomes "?".
QByteArray logRecord(const TrainerState& state, const QDateTime& when, const QLocale& locale);

// The printout: heading, date-time-surname line, level lines.
QStringList printoutLines(const TrainerState& state, const QDateTime& when, const QLocale& locale);

// Sets A5 and prints the lines.
void printResults(PrinterPort& printer, const QStringList& lines);

} // namespace fingrel
