#pragma once

// Which keys a student, and the class, still get wrong: the key records of the
// class summed per student, keyboard (ru/en) and key over the chosen period
// and level, the error rate of each key, a student's weakest keys and the
// class's hardest ones. Finding and reading the key files is here too.

#include "keys/KeyRecord.h"
#include "report/core/ClassTable.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace fingrel::report {

// A key seen fewer times than this has too little data for a rate.
inline constexpr int kFewestSeen = 20;

struct KeyTotals {
    qint64 seen = 0;
    qint64 first = 0;
    QHash<QString, qint64> typed; // what was typed instead; "" for a character left out
    std::vector<int> ms;          // every time kept, for the median

    qint64 wrong() const { return seen - first; }
    // wrong / seen; none below kFewestSeen.
    std::optional<double> rate() const;
    std::optional<int> medianMs() const;
    // The three characters most often typed instead, most frequent first.
    QStringList mostTypedInstead(int n = 3) const;
    void add(const keys::KeyStats& stats);
    void add(const KeyTotals& other);
};

// Keys of one keyboard, by the character in lower case ("а", " ").
using KeyboardTotals = QHash<QString, KeyTotals>;

struct StudentKeys {
    QString surname; // the most recent spelling
    KeyboardTotals ru;
    KeyboardTotals en;
    const KeyboardTotals& layout(const QString& name) const { return name == u"en" ? en : ru; }
};

struct HardKey {
    QString layout; // "ru" or "en"
    QString key;
    KeyTotals totals;
    QStringList who; // students whose own rate on it is at least the class's, worst first: "Иванов 40 %"
};

struct KeyTable {
    QHash<QString, StudentKeys> students; // by studentKey()
    StudentKeys wholeClass;
    std::vector<HardKey> hardest; // at most 10, the highest error rate first

    bool empty() const { return students.isEmpty(); }
    // "ы 32 %, ъ 20 %, ж 15 %": the student's weakest keys of both keyboards.
    QString weakestText(const QString& studentKey, int n = 3) const;
};

// A level of the key records ("Ру2" as the results log names it, or the
// screen's name "Рус2") as the report's level index; -1 when unknown.
int keyLevelIndex(const QString& name);

// Sums the records of the period and level (-1: all), matched to students by
// studentKey(surname).
KeyTable buildKeyTable(const std::vector<keys::KeyRecord>& records, const DateRange& range, int level = -1);

// "а", "пробел", "пропуск" (the empty text: a character left out).
QString keyDisplayName(const QString& key);
// "увидено 34, ошибок 4 (12 %), медиана 412 мс, вместо неё: о 3, ф 1"
QString keyDescription(const QString& key, const KeyTotals& totals);

// The key files of the paths: files named *клавиши.jsonl in the folders (and
// their subfolders), such files given directly, and the one beside a log given
// directly (Трен.txt -> Трен-клавиши.jsonl).
QStringList findKeyFiles(const QStringList& paths);
bool isKeyFile(const QString& path);

// One key record per session: the same record read from two files (the
// computer's and the class folder's copy) counts once.
struct KeyRecordSet {
    std::vector<keys::KeyRecord> records;
    int badLines = 0;
    void add(std::vector<keys::KeyRecord>&& more);

private:
    QHash<QString, int> seen_;
};

} // namespace fingrel::report
