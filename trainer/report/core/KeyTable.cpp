/*
 * Sums key records into counts per student and for the whole class, then turns them into error
 * rates, rankings and Russian text. buildKeyTable filters by date and level, adds each key to the
 * student and the class in the same pass, and ranks the class's hardest keys only once the sums
 * are complete. Rankings and percentages both come from rate(), so a key seen fewer than
 * kFewestSeen times stays out of them. At the input end, findKeyFiles lists each file once and
 * KeyRecordSet keeps each record once.
 */
#include "report/core/KeyTable.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;
using fingrel::keys::KeyRecord;
using fingrel::keys::KeyStats;

namespace fingrel::report {

std::optional<double> KeyTotals::rate() const {
    if (seen < kFewestSeen)
        return std::nullopt;
    return double(wrong()) / double(seen);
}

std::optional<int> KeyTotals::medianMs() const {
    // With an even number of times this is the upper of the two middle ones: 300, 400, 500 and 900
    // give 500, not 450.
    if (ms.empty())
        return std::nullopt;
    // Works on a copy because nth_element reorders what it is given, and this method is const.
    std::vector<int> sorted = ms;
    const auto middle = sorted.begin() + std::ptrdiff_t(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    return *middle;
}

QStringList KeyTotals::mostTypedInstead(int n) const {
    std::vector<std::pair<QString, qint64>> all;
    for (auto it = typed.begin(); it != typed.end(); ++it)
        all.emplace_back(it.key(), it.value());
    // Equal counts fall back to the character, so the order does not depend on how the hash
    // iterates: о 3, ф 1, а 1 with n = 2 gives о, а.
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    QStringList out;
    for (const auto& [key, count] : all) {
        if (out.size() >= n)
            break;
        out.append(key);
    }
    return out;
}

void KeyTotals::add(const KeyStats& stats) {
    seen += stats.seen;
    first += stats.first;
    for (auto it = stats.typed.begin(); it != stats.typed.end(); ++it)
        typed[it.key()] += it.value();
    // Keeps every single time instead of a running figure, since the median of a sum cannot be
    // worked out from the medians of its parts.
    ms.insert(ms.end(), stats.ms.begin(), stats.ms.end());
}

void KeyTotals::add(const KeyTotals& other) {
    seen += other.seen;
    first += other.first;
    for (auto it = other.typed.begin(); it != other.typed.end(); ++it)
        typed[it.key()] += it.value();
    ms.insert(ms.end(), other.ms.begin(), other.ms.end());
}

namespace {

// Rounds to a whole percent: 4 wrong of 34 is 0.1176 and shows as "12 %".
QString percentText(double rate) {
    return QString::number(qRound(rate * 100.0)) + u" %"_s;
}

struct WeakKey {
    QString key;
    double rate;
};

// Keys without a rate are left out rather than counted as 0, so too little data never looks like a
// key typed well.
std::vector<WeakKey> rated(const KeyboardTotals& keys) {
    std::vector<WeakKey> out;
    for (auto it = keys.begin(); it != keys.end(); ++it)
        if (const auto r = it.value().rate())
            out.push_back({it.key(), *r});
    return out;
}

bool worseFirst(const WeakKey& a, const WeakKey& b) {
    return a.rate != b.rate ? a.rate > b.rate : a.key < b.key;
}

} // namespace

QString KeyTable::weakestText(const QString& studentKey, int n) const {
    const auto it = students.find(studentKey);
    if (it == students.end())
        return {};
    // Both keyboards go into one list before sorting, so the n places are shared and may all fall
    // to one of them.
    std::vector<WeakKey> all = rated(it->ru);
    const std::vector<WeakKey> en = rated(it->en);
    all.insert(all.end(), en.begin(), en.end());
    std::sort(all.begin(), all.end(), worseFirst);
    QStringList parts;
    for (const WeakKey& k : all) {
        // The list is sorted worst first, so the first key without errors ends it; a student with
        // no errors gets an empty text.
        if (parts.size() >= n || k.rate <= 0)
            break;
        parts.append(keyDisplayName(k.key) + u' ' + percentText(k.rate));
    }
    return parts.join(u", "_s);
}

int keyLevelIndex(const QString& name) {
    // Must stay in the order of levelInfo(), since one index reads both lists: "Ру2" and "Рус2"
    // both give 1.
    static const QStringList screens = {u"Рус1"_s, u"Рус2"_s, u"Рус3"_s, u"Рус4"_s,
                                        u"Анг1"_s, u"Анг2"_s, u"Анг3"_s};
    const QString trimmed = name.trimmed();
    for (int i = 0; i < kLevels; ++i)
        if (trimmed == levelInfo()[std::size_t(i)].tag || trimmed == screens[i])
            return i;
    return -1;
}

namespace {

// Reads the finished sums of both the class and the students, so it has to run after all records
// are added.
void addHardest(KeyTable& table) {
    struct Candidate {
        QString layout;
        WeakKey key;
    };
    std::vector<Candidate> all;
    for (const QString& layout : {u"ru"_s, u"en"_s})
        for (const WeakKey& k : rated(table.wholeClass.layout(layout)))
            if (k.rate > 0)
                all.push_back({layout, k});
    std::sort(all.begin(), all.end(),
              [](const Candidate& a, const Candidate& b) { return worseFirst(a.key, b.key); });
    if (all.size() > 10)
        all.resize(10);
    for (const Candidate& c : all) {
        // Carries the class's full totals for the key, not just its rate, so the counts behind the
        // ranking stay available.
        HardKey hard{c.layout, c.key.key, table.wholeClass.layout(c.layout).value(c.key.key), {}};
        std::vector<std::pair<double, QString>> who;
        for (auto it = table.students.begin(); it != table.students.end(); ++it) {
            const auto mine = it->layout(c.layout).find(c.key.key);
            if (mine == it->layout(c.layout).end())
                continue;
            // The class rate comes from the pooled counts. If one student has 30 wrong of 100 and
            // another 10 of 100, the class has 40 of 200, or 20 %, and only the first is listed. A
            // student with too few sightings has no rate and is not named.
            if (const auto r = mine->rate(); r && *r >= c.key.rate)
                who.push_back({*r, it->surname});
        }
        std::sort(who.begin(), who.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [r, name] : who)
            hard.who.append(name + u' ' + percentText(r));
        table.hardest.push_back(std::move(hard));
    }
}

} // namespace

KeyTable buildKeyTable(const std::vector<KeyRecord>& records, const DateRange& range, int level) {
    KeyTable table;
    for (const KeyRecord& record : records) {
        if (!range.contains(record.date.date()))
            continue;
        // The entry is made before levels are filtered, so a student with records in the period
        // but none at the chosen level still appears, with empty keyboards.
        StudentKeys& student = table.students[studentKey(record.surname)];
        // Each record overwrites the spelling, so the last one in the input wins; that is the
        // newest when the records come sorted by date, as KeyRecordSet::add leaves them.
        student.surname = record.surname;
        for (const keys::LevelKeys& l : record.levels) {
            // An unknown level name gives -1, which matches no chosen level; such keys count only
            // when all levels are asked for.
            if (level >= 0 && keyLevelIndex(l.level) != level)
                continue;
            // Any layout other than "en" counts as Russian, the same rule StudentKeys::layout uses
            // for reading.
            KeyboardTotals& mine = l.layout == u"en"_s ? student.en : student.ru;
            KeyboardTotals& all = l.layout == u"en"_s ? table.wholeClass.en : table.wholeClass.ru;
            for (const KeyStats& k : l.keys) {
                // Joins capital and small letters under one key, so "А" and "а" share their
                // counts.
                const QString key = k.key.toLower();
                mine[key].add(k);
                all[key].add(k);
            }
        }
    }
    addHardest(table);
    return table;
}

QString keyDisplayName(const QString& key) {
    if (key == u" "_s)
        return u"пробел"_s;
    if (key.isEmpty())
        return u"пропуск"_s;
    return key;
}

QString keyDescription(const QString& key, const KeyTotals& t) {
    QString text = u"«%1»: увидено %2, ошибок %3"_s.arg(keyDisplayName(key)).arg(t.seen).arg(t.wrong());
    if (const auto r = t.rate())
        text += u" (%1)"_s.arg(percentText(*r));
    else
        text += u", мало данных"_s;
    if (const auto m = t.medianMs())
        text += u", медиана %1 мс"_s.arg(*m);
    QStringList instead;
    for (const QString& k : t.mostTypedInstead())
        instead.append(keyDisplayName(k) + u' ' + QString::number(t.typed.value(k)));
    if (!instead.isEmpty())
        text += u", вместо неё: "_s + instead.join(u", "_s);
    return text;
}

bool isKeyFile(const QString& path) {
    return QFileInfo(path).fileName().endsWith(u"клавиши.jsonl"_s);
}

QStringList findKeyFiles(const QStringList& paths) {
    QStringList found;
    QSet<QString> seen;
    // A missing file has an empty canonical path and is passed over silently, so callers may offer
    // a path without checking it. Links and relative paths to one file resolve to the same text
    // and are taken once.
    auto take = [&](const QString& file) {
        const QString canonical = QFileInfo(file).canonicalFilePath();
        if (!canonical.isEmpty() && QFileInfo(canonical).isFile() && !seen.contains(canonical)) {
            seen.insert(canonical);
            found.append(canonical);
        }
    };
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            // Links are not followed: a folder that leads back into itself ends nothing.
            QDirIterator it(path, {u"*клавиши.jsonl"_s}, QDir::Files | QDir::NoSymLinks,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                take(it.next());
        } else if (isKeyFile(path)) {
            take(path);
        } else if (info.isFile()) {
            // Only the last suffix is cut: Трен.1.txt leads to Трен.1-клавиши.jsonl.
            take(info.dir().filePath(info.completeBaseName() + u"-клавиши.jsonl"_s));
        }
    }
    // Makes the result independent of the order of the arguments and of the folder listing.
    std::sort(found.begin(), found.end());
    return found;
}

void KeyRecordSet::add(std::vector<KeyRecord>&& more) {
    for (KeyRecord& r : more) {
        int keys = 0;
        for (const auto& l : r.levels)
            keys += int(l.keys.size());
        // Two records are taken as the same when the second they were written, the student,
        // computer, account and the numbers of levels and keys all agree. The text is built before
        // the record is moved from below.
        const QString identity = r.date.toString(Qt::ISODate) + u'|' + studentKey(r.surname) + u'|' +
                                 r.computer + u'|' + r.account + u'|' + QString::number(r.levels.size()) +
                                 u'|' + QString::number(keys);
        if (seen_.contains(identity))
            continue;
        // Kept between calls, so a copy is dropped whether it comes in the same batch or in a
        // later one.
        seen_.insert(identity, 1);
        records.push_back(std::move(r));
    }
    // Stable, so records of the same moment stay in the order they were added.
    std::stable_sort(records.begin(), records.end(),
                     [](const KeyRecord& a, const KeyRecord& b) { return a.date < b.date; });
}

} // namespace fingrel::report
