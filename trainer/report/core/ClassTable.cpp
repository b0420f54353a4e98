/*
 * Turns the flat list of session records into per-student totals, and holds the small date,
 * histogram and text helpers that go with them. buildClassTable makes one pass over the records,
 * grouping them by studentKey, then splits the students into those active in the range and those
 * who were not, and sorts both groups. The result points into the caller's records instead of
 * copying them, and it relies on their time order for the latest speed, the latest spelling and
 * the first and last lesson.
 */
#include "report/core/ClassTable.h"

#include <QHash>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace fingrel::report {

bool DateRange::contains(const QDate& day) const {
    return (!from.isValid() || day >= from) && (!to.isValid() || day <= to);
}

QString DateRange::text() const {
    const QString f = from.toString(u"dd.MM.yyyy"_s);
    const QString t = to.toString(u"dd.MM.yyyy"_s);
    if (from.isValid() && to.isValid())
        return f + u" – "_s + t;
    if (from.isValid())
        return u"с "_s + f;
    if (to.isValid())
        return u"по "_s + t;
    return u"все даты"_s;
}

DateRange weekOf(const QDate& today) {
    // dayOfWeek() is 1 for Monday, so a Wednesday (3) goes back two days and a Sunday (7) six.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    return {monday, monday.addDays(6)};
}

DateRange termOf(const QDate& today) {
    const int year = today.year();
    if (today.month() >= 9)
        return {QDate(year, 9, 1), QDate(year, 12, 31)};
    return {QDate(year, 1, 1), QDate(year, 5, 31)};
}

QString studentKey(const QString& surname) {
    QString key = surname.simplified().toCaseFolded();
    // Case folding comes first, so replacing the lower-case letter covers the capital Ё too.
    key.replace(u'ё', u'е');
    return key;
}

// A negative error total counts as zero. With 190 right and 10 wrong keys, typed is 200 and the
// share 5 %. The level indexes levelInfo(), so it must be a real level and not the -1 that stands
// for all; nothing typed gives no value rather than a division by zero.
std::optional<double> LevelSummary::errorPercent(int level) const {
    const qint64 typed = count + std::max<qint64>(0, errors);
    if (!levelInfo()[std::size_t(level)].withErrors || typed <= 0)
        return std::nullopt;
    return 100.0 * double(std::max<qint64>(0, errors)) / double(typed);
}

bool ClassTable::anyIdleVisits() const {
    return std::any_of(students.begin(), students.end(), [](const Student& s) { return s.idleVisits > 0; });
}

QDateTime Student::first() const {
    return sessions.empty() ? QDateTime() : sessions.front()->when;
}
QDateTime Student::last() const {
    return sessions.empty() ? QDateTime() : sessions.back()->when;
}

// The students' session pointers refer to elements of `records`, so that vector must outlive the
// table and must not be resized or reordered while the table is in use.
ClassTable buildClassTable(const std::vector<SessionRecord>& records, const DateRange& range, int level) {
    ClassTable table;
    table.range = range;
    table.level = level;

    // Maps a student's key to a position in `all`. A position stays right when the vector
    // reallocates as it grows; a pointer would not.
    QHash<QString, std::size_t> index;
    std::vector<Student> all;
    for (const SessionRecord& record : records) {
        const QString key = studentKey(record.surname);
        auto it = index.find(key);
        if (it == index.end()) {
            it = index.insert(key, all.size());
            all.emplace_back();
            all.back().key = key;
        }
        Student& student = all[*it];
        // Records come in time order: the last one seen is the latest spelling.
        student.surname = record.surname;
        // The student was entered and the surname updated before this filter, so somebody with
        // records solely outside the range still ends up in notPractised, under the latest
        // spelling.
        if (!range.contains(record.when.date()))
            continue;
        // This test has to precede the idle check: with a level filter, a record without any level
        // drops out here and is not counted as a visit.
        if (level >= 0 && !record.levels[std::size_t(level)])
            continue;
        if (std::none_of(record.levels.begin(), record.levels.end(), [](const auto& l) { return bool(l); })) {
            ++student.idleVisits;
            continue;
        }
        student.sessions.push_back(&record);
        student.seconds += level >= 0 ? record.levels[std::size_t(level)]->seconds : record.totalSeconds();
        for (int i = 0; i < kLevels; ++i) {
            const auto& result = record.levels[std::size_t(i)];
            // With a filter set, a session's other levels are left out, so their summaries stay at
            // zero sessions.
            if (!result || (level >= 0 && i != level))
                continue;
            LevelSummary& s = student.levels[std::size_t(i)];
            ++s.sessions;
            s.best = std::max(s.best, result->speed);
            s.latest = result->speed;
            s.count += result->count;
            s.errors += result->errors;
            s.seconds += result->seconds;
        }
    }
    for (Student& student : all) {
        // Idle visits alone are enough for a row. A level filter leaves idleVisits at 0, so then a
        // matching session is needed.
        if (student.sessions.empty() && student.idleVisits == 0)
            table.notPractised.append(student.surname);
        else
            table.students.push_back(std::move(student));
    }
    // Names compare by key first, so case and ё do not affect the order. The raw spelling settles
    // ties, which keeps the order the same from run to run.
    const auto byName = [](const QString& a, const QString& b) {
        const int c = QString::localeAwareCompare(studentKey(a), studentKey(b));
        return c != 0 ? c < 0 : a < b;
    };
    std::sort(table.students.begin(), table.students.end(),
              [&](const Student& a, const Student& b) { return byName(a.surname, b.surname); });
    std::sort(table.notPractised.begin(), table.notPractised.end(), byName);
    return table;
}

Histogram speedHistogram(const std::vector<int>& speeds) {
    Histogram h;
    if (speeds.empty())
        return h;
    const int top = *std::max_element(speeds.begin(), speeds.end());
    // Takes the first width that puts the top speed in bin 9 or lower. For a top of 87, widths 1,
    // 2 and 5 give bins 87, 43 and 17, and width 10 gives bin 8, hence nine bins.
    for (int width : {1, 2, 5, 10, 20, 25, 50, 100, 200, 500, 1000, 2000, 5000, 10000}) {
        h.binWidth = width;
        if (top / width < 10)
            break;
    }
    h.counts.assign(std::size_t(top / h.binWidth + 1), 0);
    for (int speed : speeds)
        ++h.counts[std::size_t(std::max(0, speed) / h.binWidth)];
    return h;
}

QString durationText(qint64 seconds) {
    // Rounds to the nearest minute: 89 s gives 1 and 90 s gives 2. Rounding before the split into
    // hours means that 3599 s reads "1 ч 00 мин" and not 60 minutes.
    const qint64 minutes = (seconds + 30) / 60;
    if (minutes < 60)
        return QString::number(minutes) + u" мин"_s;
    return u"%1 ч %2 мин"_s.arg(minutes / 60).arg(minutes % 60, 2, 10, QChar(u'0'));
}

QString decimalText(double value) {
    return QString::number(std::round(value * 10.0) / 10.0, 'f', 1).replace(u'.', u',');
}

QString errorPercentMeaning() {
    return u"доля неверных нажатий среди всех нажатий (верных и неверных), от 0 до 100 %"_s;
}

QString idleVisitMeaning() {
    return u"тренажёр открыт и закрыт без набора: не занятие"_s;
}

} // namespace fingrel::report
