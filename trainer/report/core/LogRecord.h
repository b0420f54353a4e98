#pragma once

// One record of a student's results log as the report reads it back: when the
// student left the trainer, the surname typed on the title screen and the
// levels that were worked.

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

namespace fingrel::report {

inline constexpr int kLevels = 7;

// The seven levels in the order the log lists them.
struct LevelInfo {
    QString tag;     // "Ру1" as written in the log
    QString unit;    // "зн", "сл" or "фр"
    bool withErrors; // only the keyboard and symbol levels count errors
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
    // The wall-clock time the trainer wrote, to the second. Kept as UTC so
    // that no time-zone rule moves it; it is the computer's local time.
    QDateTime when;
    QString surname; // as written, outer spaces removed
    std::array<std::optional<LevelResult>, kLevels> levels;
    QString source; // the file it was read from (the first one, for copies)

    int totalSeconds() const;
};

} // namespace fingrel::report
