#pragma once

// The date-time item that opens each record of the results log, as the
// trainer writes it and as the class report reads it back.

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace fingrel::resultslog {

// The date in the locale's short date format followed by its time with seconds:
// "05.03.2009 14:07:31" under a Russian locale. The date and time are written
// as they stand, with no time-zone conversion; the spaces in them are plain
// ones, which the log's code page has.
QString dateTimeItem(const QDateTime& when, const QLocale& locale);

// The date-time item at the start of a record's first line, in the formats the
// trainer writes under the usual locales: "05.03.2009 14:07:31" (Russian),
// "2009-03-05 14:07:31", "3/5/09 2:07:31 PM" (US), and "5 Mar 2009 14:07:31"
// where no locale is set up. Returns the length taken, 0
// when the line does not start with a date-time, -1 when it does but the date
// or time does not exist.
int readDateTimeItem(const QString& line, QDateTime* when);

} // namespace fingrel::resultslog
