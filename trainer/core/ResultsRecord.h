#pragma once

// What the trainer writes about a student when the student leaves: the record
// appended to the results log and the lines of the printout.

#include "core/Saturating.h"
#include "core/TrainerState.h"
#include "ports/Ports.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace fingrel {

// A number of the statistics: a space (a minus sign when negative), the digits
// and one more space: 12 gives " 12 ".
QString numberItem(Int16 value);

// The date in the locale's short date format followed by its time with seconds:
// "05.03.2009 14:07:31" under a Russian locale.
QString dateTimeItem(const QDateTime& when, const QLocale& locale);

enum class LineStyle { Log, Printout };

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
