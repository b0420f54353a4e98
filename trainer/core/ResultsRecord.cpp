/*
 * Converts the trainer's state into the log library's SessionRecord and leaves the formatting to
 * that library. The log text, the log bytes and the printout's level lines all go through
 * sessionRecord, so they list the same levels with the same numbers. printResults only passes
 * finished lines to the printer port.
 */
#include "core/ResultsRecord.h"

using namespace Qt::StringLiterals;

namespace fingrel {

// levelIndex values serve unchanged as the library's level numbers, so both sides must count the
// same levels.
static_assert(kLevelCount == resultslog::kLevels, "the log lists every level");

namespace {

resultslog::LevelResult resultOf(const LevelStats& stats) {
    return {stats.count, stats.errors, stats.seconds, stats.speed};
}

} // namespace

resultslog::SessionRecord sessionRecord(const TrainerState& state, const QDateTime& when) {
    resultslog::SessionRecord record;
    record.when = when;
    record.surname = state.surname;
    // A level with count 0 is left out even when it has errors or seconds; its slot stays as the
    // new record had it.
    for (LevelId level : kAllLevels)
        if (state.level(level).count > 0)
            record.levels[static_cast<std::size_t>(levelIndex(level))] = resultOf(state.level(level));
    return record;
}

QString levelLine(LevelId level, const LevelStats& stats, LineStyle style) {
    return resultslog::levelLine(levelIndex(level), resultOf(stats), style);
}

QStringList levelLines(const TrainerState& state, LineStyle style) {
    // Only level lines are wanted here, so a null date-time is enough.
    return resultslog::levelLines(sessionRecord(state, {}), style);
}

QString logRecordText(const TrainerState& state, const QDateTime& when, const QLocale& locale) {
    return resultslog::recordText(sessionRecord(state, when), locale);
}

QByteArray logRecord(const TrainerState& state, const QDateTime& when, const QLocale& locale) {
    return resultslog::recordBytes(sessionRecord(state, when), locale);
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
