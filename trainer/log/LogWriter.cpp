/*
 * Turns a session record into log text and then into bytes: recordBytes() encodes what
 * recordText() assembles from the date-time, the surname and the level lines. A printout shares
 * the path from levelLines() down, where the style picks the framing items.
 */
#include "log/LogWriter.h"

#include "log/LogDates.h"

#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace fingrel::resultslog {

namespace {

const QString kCrLf = u"\r\n"_s;

} // namespace

QString numberItem(int value) {
    // Widened before the sign is changed, because negating the smallest int would overflow.
    const long long v = value;
    return (v < 0 ? u"-"_s : u" "_s) + QString::number(v < 0 ? -v : v) + u' ';
}

QString levelLine(int level, const LevelResult& result, LineStyle style) {
    // The level indexes the table directly, so it must lie between 0 and kLevels - 1.
    const LevelInfo& info = levelInfo()[static_cast<std::size_t>(level)];
    const bool log = style == LineStyle::Log;
    // Level 0 with 120 units, 3 errors, 60 seconds and speed 120 gives " Ру1: зн 120 ош 3 вр 60
    // сек, скор 120 зн / мин;" in the log.
    QString line = log ? u' ' + info.tag + u": "_s + info.unit : info.printFirst;
    line += numberItem(result.count);
    if (info.withErrors)
        line += u"ош"_s + numberItem(result.errors);
    line += u"вр"_s + numberItem(result.seconds) + u"сек, скор"_s + numberItem(result.speed);
    line += log ? info.logLast : info.printLast;
    return line;
}

QStringList levelLines(const SessionRecord& record, LineStyle style) {
    QStringList lines;
    for (int level = 0; level < kLevels; ++level)
        if (const auto& result = record.levels[static_cast<std::size_t>(level)])
            lines.append(levelLine(level, *result, style));
    return lines;
}

QString recordText(const SessionRecord& record, const QLocale& locale) {
    QString text = kCrLf;
    text += dateTimeItem(record.when, locale) + record.surname + kCrLf;
    for (const QString& line : levelLines(record, LineStyle::Log))
        text += line + kCrLf;
    return text;
}

QByteArray recordBytes(const SessionRecord& record, const QLocale& locale) {
    QStringEncoder encoder("windows-1251");
    QByteArray bytes = encoder.encode(recordText(record, locale));
    return bytes;
}

} // namespace fingrel::resultslog
