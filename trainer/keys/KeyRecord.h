#pragma once

// The key record: for every session, per level worked, how often each
// character was the target, how often its first key was right, what was
// typed instead and how long the right key took. The trainer writes one line
// of JSON per session to «Трен-клавиши.jsonl» beside its results log (and
// `<computer>-<account>-клавиши.jsonl` in the class folder); the class report
// reads the lines back. Qt Core only.
//
// One line (UTF-8, ended by '\n'; unknown keys are ignored by the reader):
// {"v":1,"date":"2026-12-21T14:02:31","surname":"Иванов","computer":"pc-01",
//  "account":"ivan","levels":[{"level":"Рус2","layout":"ru","keys":[{"key":"а",
//  "seen":34,"first":30,"typed":{"о":3,"ф":1},"ms":[412,380,655]}],"extra":{}}]}
//
// The trainer fills a KeyRecord and appends keyRecordLine(record) to the file;
// the report calls readKeyRecords() on the file's bytes.

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QMap>
#include <QString>

#include <vector>

namespace fingrel::keys {

inline constexpr int kKeyRecordVersion = 1;
// The times kept per key and level entry; the writer keeps the first ones.
inline constexpr int kMaxTimesPerKey = 1000;
// A line longer than this is not a key record.
inline constexpr qsizetype kLongestLine = 4 * 1024 * 1024;

struct KeyStats {
    QString key;              // exactly one character as the student sees it; space is " "
    int seen = 0;             // times it was the target
    int first = 0;            // times the first key pressed for it was right (<= seen)
    QMap<QString, int> typed; // wrong characters typed instead; "" for a character left out
    std::vector<int> ms;      // milliseconds to each right key (levels 1 and 2 only)

    int wrong() const { return seen - first; }
    bool operator==(const KeyStats&) const = default;
};

struct LevelKeys {
    QString level;  // as the results log names it: "Ру2", "Ан1"...
    QString layout; // "ru" or "en"
    std::vector<KeyStats> keys;
    QMap<QString, int> extra; // characters typed with no target (word and phrase levels)
    bool operator==(const LevelKeys&) const = default;
};

struct KeyRecord {
    QDateTime date; // the computer's local time to the second, kept as UTC (no zone rule moves it)
    QString surname;
    QString computer; // host name
    QString account;  // user name
    std::vector<LevelKeys> levels;
    bool operator==(const KeyRecord&) const = default;
};

// One session as one line of JSON, ended by '\n'. Times beyond
// kMaxTimesPerKey are left out.
QByteArray keyRecordLine(const KeyRecord& record);

struct KeyReadResult {
    std::vector<KeyRecord> records; // in the order of the file
    int badLines = 0;               // lines that were not a key record, skipped
    // Bytes read up to the end of the last whole line: a last line without
    // its '\n' (a write in progress) is left for the next read.
    qsizetype consumed = 0;
};

// Reads the whole lines of a file's bytes (or of the bytes appended since
// `consumed` of an earlier read). Never trusts a line: one that is not such an
// object, or has a wrong type, a negative count, first > seen, a key that is
// not one character, too many times or an unknown version is counted in
// badLines and skipped; the other lines are still read. Empty lines are
// skipped without counting; a '\r' before the '\n' and a leading BOM are
// accepted.
KeyReadResult readKeyRecords(QByteArrayView bytes);

// One record from one line (without its '\n'); false when it is not one.
bool parseKeyRecordLine(QByteArrayView line, KeyRecord& out);

} // namespace fingrel::keys
