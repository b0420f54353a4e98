#include "log/LogDates.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace fingrel::resultslog {

QString dateTimeItem(const QDateTime& when, const QLocale& locale) {
    // The locale's long time format carries the seconds; its time-zone part is
    // not wanted here.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(u't');
    timeFormat = timeFormat.trimmed();
    QString item =
        locale.toString(when.date(), QLocale::ShortFormat) + u' ' + locale.toString(when.time(), timeFormat);
    // Newer locale data puts a narrow no-break space before AM and PM, which
    // the log's code page (Windows-1251) has no letter for: a plain space
    // stands there, as it always did.
    item.replace(u'\u202F', u' ').replace(u'\u00A0', u' ');
    return item;
}

namespace {

int fullYear(int year, int digits) {
    return digits == 2 ? 2000 + year : year;
}

} // namespace

int readDateTimeItem(const QString& line, QDateTime* when) {
    // Day.month.year, year-month-day, or month/day/year with AM or PM.
    static const QRegularExpression dotted(
        u"^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4}|\\d{2}) (\\d{1,2}):(\\d{2}):(\\d{2})"_s);
    static const QRegularExpression iso(u"^(\\d{4})-(\\d{2})-(\\d{2}) (\\d{1,2}):(\\d{2}):(\\d{2})"_s);
    static const QRegularExpression us(
        u"^(\\d{1,2})/(\\d{1,2})/(\\d{4}|\\d{2}) (\\d{1,2}):(\\d{2}):(\\d{2})[ \\x{00A0}\\x{202F}]?([AP]M)"_s);
    // Day, the month's English short name and the year: a computer with no
    // locale set up (LANG=C) writes that.
    static const QRegularExpression named(
        u"^(\\d{1,2}) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) (\\d{4}) (\\d{1,2}):(\\d{2}):(\\d{2})"_s);
    // Anything else that starts like a date and a time is a date gone wrong.
    static const QRegularExpression dateLike(
        u"^\\d{1,4}[./-]\\d{1,2}[./-]\\d{1,4} \\d{1,2}:\\d{1,2}:\\d{1,2}"_s);

    // Every format starts with a digit, which no level line does.
    if (line.isEmpty() || !line.front().isDigit())
        return 0;
    struct Format {
        const QRegularExpression& pattern;
        int day, month, year; // the groups of the date's parts; the time's are 4 to 6
        bool twelveHour;      // AM or PM in group 7
        bool monthName;       // the month by its short name
    };
    static const Format formats[] = {{dotted, 1, 2, 3, false, false},
                                     {iso, 3, 2, 1, false, false},
                                     {us, 2, 1, 3, true, false},
                                     {named, 1, 2, 3, false, true}};
    static const QStringList monthNames = {u"Jan"_s, u"Feb"_s, u"Mar"_s, u"Apr"_s, u"May"_s, u"Jun"_s,
                                           u"Jul"_s, u"Aug"_s, u"Sep"_s, u"Oct"_s, u"Nov"_s, u"Dec"_s};
    for (const Format& f : formats) {
        const auto m = f.pattern.match(line);
        if (!m.hasMatch())
            continue;
        int h = m.captured(4).toInt();
        if (f.twelveHour) {
            if (h < 1 || h > 12)
                return -1;
            h = h % 12 + (m.captured(7) == u"PM"_s ? 12 : 0);
        }
        const int month =
            f.monthName ? int(monthNames.indexOf(m.captured(f.month))) + 1 : m.captured(f.month).toInt();
        const QDate date(fullYear(m.captured(f.year).toInt(), int(m.capturedLength(f.year))), month,
                         m.captured(f.day).toInt());
        const QTime time(h, m.captured(5).toInt(), m.captured(6).toInt());
        if (!date.isValid() || !time.isValid())
            return -1;
        if (when)
            *when = QDateTime(date, time, Qt::UTC);
        return int(m.capturedLength(0));
    }
    return dateLike.match(line).hasMatch() ? -1 : 0;
}

} // namespace fingrel::resultslog
