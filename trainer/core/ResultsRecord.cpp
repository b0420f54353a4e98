#include "core/ResultsRecord.h"

#include <QStringEncoder>

#include <array>

using namespace Qt::StringLiterals;

namespace fingrel {

namespace {

struct LineFormat {
    LevelId level;
    QString logFirst;
    QString printFirst;
    bool withErrors;
    QString logLast;
    QString printLast;
};

const std::array<LineFormat, kLevelCount>& formats() {
    static const std::array<LineFormat, kLevelCount> table = {{
        {LevelId::Ru1, u" Ру1: зн"_s, u"    Ру1: зн"_s, true, u"зн / мин;"_s, u"зн / мин;   "_s},
        {LevelId::Ru2, u" Ру2: зн"_s, u"   Ру2: зн"_s, true, u"зн / мин;"_s, u"зн / мин;     "_s},
        {LevelId::Ru3, u" Ру3: сл"_s, u"   Ру3: сл"_s, false, u"сл / мин;   "_s, u"сл / мин;   "_s},
        {LevelId::Ru4, u" Ру4: фр"_s, u"   Ру4: фр"_s, false, u"фр / мин;   "_s, u"фр / мин;   "_s},
        {LevelId::En1, u" Ан1: зн"_s, u"   Ан1: зн"_s, true, u"зн / мин;"_s, u"зн / мин;   "_s},
        {LevelId::En2, u" Ан2: зн"_s, u"   Ан2: зн"_s, true, u"зн / мин;"_s, u"зн / мин; "_s},
        {LevelId::En3, u" Ан3: сл"_s, u"   Ан3: сл"_s, false, u"сл / мин;   "_s, u"сл / мин"_s},
    }};
    return table;
}

const QString kCrLf = u"\r\n"_s;

} // namespace

QString numberItem(Int16 value) {
    const long long v = value;
    return (v < 0 ? u"-"_s : u" "_s) + QString::number(v < 0 ? -v : v) + u' ';
}

QString dateTimeItem(const QDateTime& when, const QLocale& locale) {
    // The locale's long time format carries the seconds; its time-zone part is
    // not wanted here.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(u't');
    timeFormat = timeFormat.trimmed();
    return locale.toString(when.date(), QLocale::ShortFormat) + u' ' +
           locale.toString(when.time(), timeFormat);
}

QString levelLine(LevelId level, const LevelStats& stats, LineStyle style) {
    const LineFormat& f = formats()[static_cast<std::size_t>(levelIndex(level))];
    const bool log = style == LineStyle::Log;
    QString line = log ? f.logFirst : f.printFirst;
    line += numberItem(stats.count);
    if (f.withErrors)
        line += u"ош"_s + numberItem(stats.errors);
    line += u"вр"_s + numberItem(stats.seconds) + u"сек, скор"_s + numberItem(stats.speed);
    line += log ? f.logLast : f.printLast;
    return line;
}

QStringList levelLines(const TrainerState& state, LineStyle style) {
    QStringList lines;
    for (LevelId level : kAllLevels)
        if (state.level(level).count > 0)
            lines.append(levelLine(level, state.level(level), style));
    return lines;
}

QString logRecordText(const TrainerState& state, const QDateTime& when, const QLocale& locale) {
    QString text = kCrLf;
    text += dateTimeItem(when, locale) + state.surname + kCrLf;
    for (const QString& line : levelLines(state, LineStyle::Log))
        text += line + kCrLf;
    return text;
}

QByteArray logRecord(const TrainerState& state, const QDateTime& when, const QLocale& locale) {
    QStringEncoder encoder("windows-1251");
    QByteArray bytes = encoder.encode(logRecordText(state, when, locale));
    return bytes;
}

QStringList printoutLines(const TrainerState& state, const QDateTime& when, const QLocale& locale) {
    QStringList lines;
    lines.append(u"     Результаты работы на клавиатурном тренажёре"_s);
    lines.append(u"     "_s + dateTimeItem(when, locale) + state.surname);
    lines.append(levelLines(state, LineStyle::Printout));
    return lines;
}

void printResults(PrinterPort& printer, const QStringList& lines) {
    printer.setPaperSize(PrinterPort::kPaperA5);
    for (const QString& line : lines)
        printer.printLine(line);
}

} // namespace fingrel
