#pragma once

// One record of the results log: when the student left the trainer, the
// surname typed on the title screen and the levels that were worked. The
// trainer writes it and the class report reads it back.

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

namespace fingrel::resultslog {

inline constexpr int kLevels = 7;

// The seven levels in the order the log lists them, with the items that
// frame each level's line.
struct LevelInfo {
    QString tag;        // "Ру1" as written in the log
    QString unit;       // "зн", "сл" or "фр"
    bool withErrors;    // only the keyboard and symbol levels count errors
    QString logLast;    // the last item of the line in the log
    QString printFirst; // the first item of the line in the printout
    QString printLast;  // the last item of the line in the printout
};
const std::array<LevelInfo, kLevels>& levelInfo();

struct LevelResult {
    int count = 0;   // units typed correctly
    int errors = 0;  // wrong keys; 0 on levels without an error count
    int seconds = 0; // counted seconds
    int speed = 0;   // units per minute as the trainer computed it
    bool operator==(const LevelResult&) const = default;
};

struct SessionRecord {
    // The wall-clock time the trainer wrote, to the second. The reader keeps
    // it as UTC so that no time-zone rule moves it; it is the computer's
    // local time. The writer writes its date and time as they stand.
    QDateTime when;
    QString surname; // as written, outer spaces removed
    std::array<std::optional<LevelResult>, kLevels> levels;
    QString source; // the file it was read from (the first one, for copies)

    int totalSeconds() const;
};

} // namespace fingrel::resultslog
