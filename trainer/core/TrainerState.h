#pragma once

#include "core/KeyStats.h"
#include "core/LevelId.h"
#include "core/Saturating.h"

#include <QString>

#include <array>
#include <cstdint>

namespace fingrel {

// Statistics and plan of one level; every field a 16-bit signed value.
struct LevelStats {
    Int16 count = 0;          // units typed correctly
    Int16 errors = 0;         // wrong key presses (levels 1 and 2; En1's is also the penalty counter)
    Int16 seconds = 0;        // drill seconds counted so far
    Int16 speed = 0;          // units per minute
    Int16 plannedMinutes = 0; // planned working time
    Int16 finishedRuns = 0;   // how often the clock reached the plan
};

// The largest plan whose progress maximum (minutes x 60) still fits 16 bits.
constexpr Int16 kMaxPlannedMinutes = kInt16Max / 60; // 546

// Plans are capped, not refused: any larger value becomes 546 minutes, and a
// negative one 0.
constexpr Int16 capPlannedMinutes(long long minutes) {
    if (minutes < 0)
        return 0;
    return minutes > kMaxPlannedMinutes ? kMaxPlannedMinutes : static_cast<Int16>(minutes);
}

// The value of the title screen's minutes box as a plan: digits only, empty is 0,
// anything too large is capped.
Int16 planFromMinutesText(const QString& text);

// Whole part of count / (seconds / 60); 0 while no second was counted.
Int16 speedPerMinute(Int16 count, Int16 seconds);

// The one process-wide record of the trainer. It lives from start to exit and is
// never reset while the program runs.
struct TrainerState {
    QString surname;
    std::array<LevelStats, kLevelCount> levels{};
    Int16 returnsToTitle = 0;
    Int16 lastKeyCode = 0;
    Int16 mappedChar = 0;
    QString targetKeyText;
    std::int32_t clickData = 0;
    std::int32_t clickExtraInfo = 0;
    // Per run and target character: what was hard to type.
    KeyStats keyStats;

    LevelStats& level(LevelId id) { return levels[static_cast<std::size_t>(levelIndex(id))]; }
    const LevelStats& level(LevelId id) const { return levels[static_cast<std::size_t>(levelIndex(id))]; }
};

} // namespace fingrel
