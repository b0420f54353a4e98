#pragma once

// The class as the teacher sees it: one row per student over a range of dates,
// with lessons, typing time and per level the best and the latest speed and
// the share of wrong keys among all keys typed. A record without a level line
// (the trainer opened and left without typing) is a visit, not a lesson.

#include "log/LogRecord.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace fingrel::report {

// The log's records under the names the report uses.
using resultslog::kLevels;
using resultslog::LevelInfo;
using resultslog::levelInfo;
using resultslog::LevelResult;
using resultslog::SessionRecord;

// Days from `from` to `to`, both included; an invalid end leaves that side open.
struct DateRange {
    QDate from;
    QDate to;
    bool contains(const QDate& day) const;
    bool isOpen() const { return !from.isValid() && !to.isValid(); }
    // "01.09.2024 – 31.12.2024", "с 01.09.2024", "все даты"
    QString text() const;
};

// Monday to Sunday of the week of `today`.
DateRange weekOf(const QDate& today);
// The school half-year of `today`: 1 September to 31 December, or 1 January to
// 31 May; in the summer months the term that ended in May.
DateRange termOf(const QDate& today);

// Surnames match after trimming, inner spaces made single, case folding and
// ё written as е.
QString studentKey(const QString& surname);

struct LevelSummary {
    int sessions = 0;
    int best = 0;   // highest speed
    int latest = 0; // speed of the most recent session
    qint64 count = 0;
    qint64 errors = 0;
    qint64 seconds = 0;
    bool worked() const { return sessions > 0; }
    // Wrong keys as a share of all keys typed (wrong and right), 0 to 100 %;
    // none on levels without an error count.
    std::optional<double> errorPercent(int level) const;
};

struct Student {
    QString key;
    QString surname;                            // the most recent spelling
    std::vector<const SessionRecord*> sessions; // lessons in the range, in time order
    int idleVisits = 0;                         // records in the range with no level worked (all levels only)
    qint64 seconds = 0;
    std::array<LevelSummary, kLevels> levels;
    QDateTime first() const;
    QDateTime last() const;
};

struct ClassTable {
    DateRange range;
    int level = -1;                // the level filter, -1 for all
    std::vector<Student> students; // who worked or visited in the range, by surname
    QStringList notPractised;      // students seen in the logs but not in the range
    bool anyIdleVisits() const;
};

// Builds the table from records in time order. With a level given, only
// sessions in which that level was worked count, and visits without work are
// left out. A student who only visited has a row with no lessons.
ClassTable buildClassTable(const std::vector<SessionRecord>& records, const DateRange& range, int level = -1);

// Speeds grouped in bins of one width, chosen so that there are at most ten.
struct Histogram {
    int binWidth = 1;
    std::vector<int> counts; // counts[i]: speeds in [i * binWidth, (i + 1) * binWidth)
};
Histogram speedHistogram(const std::vector<int>& speeds);

// "1 ч 05 мин", "12 мин", "0 мин"
QString durationText(qint64 seconds);
// 2.54 -> "2,5"
QString decimalText(double value);

// What the error share of the table, the CSV and the PDF means, in words.
QString errorPercentMeaning();
// What a visit without work is, in words.
QString idleVisitMeaning();

} // namespace fingrel::report
