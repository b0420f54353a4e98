#pragma once

// Writes the records of the results log: Windows-1251 text, lines ended by
// CR LF, each record an empty line, the date-time directly followed by the
// surname, and one line per level worked. The printout shares the level lines
// with other first and last items.

#include "log/LogRecord.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace fingrel::resultslog {

// A number of the statistics: a space (a minus sign when negative), the digits
// and one more space: 12 gives " 12 ".
QString numberItem(int value);

enum class LineStyle { Log, Printout };

// The line of one level (its index in levelInfo()), in the log's or the
// printout's style.
QString levelLine(int level, const LevelResult& result, LineStyle style);

// The lines of the levels the record holds, in the log's order.
QStringList levelLines(const SessionRecord& record, LineStyle style);

// The record as text: an empty line, date-time and surname, the level lines,
// each line ended by CR LF.
QString recordText(const SessionRecord& record, const QLocale& locale);

// The record as Windows-1251 bytes; a character with no code becomes "?".
QByteArray recordBytes(const SessionRecord& record, const QLocale& locale);

} // namespace fingrel::resultslog
