#pragma once

#include "core/LevelId.h"
#include "core/Navigator.h"
#include "core/TrainerState.h"
#include "drill/DrillStrategy.h"
#include "ports/Ports.h"
#include "ui/ScreenWindow.h"

#include <array>
#include <memory>

namespace fingrel {

// The level's own drill; nullptr for a level whose drill is not part of the
// program.
std::unique_ptr<DrillStrategy> createDrillStrategy(LevelId level);

// The drill screen of a level: a DrillFrame with the level's drill, named as its
// screen (Рус1 ... Анг4). nullptr when the level has no drill.
std::unique_ptr<ScreenWindow> createDrillScreen(LevelId level, TrainerState& state, Ports ports,
                                                Navigator& navigator);

// The program's drill screens, one per level, each created the first time it is
// shown and then kept. A screen the student closed (Анг1 before its guard ran)
// is destroyed at once and forgotten, so its next showing loads it afresh.
class DrillScreenSet {
public:
    DrillScreenSet(TrainerState& state, Ports ports, Navigator& navigator);
    ~DrillScreenSet();
    DrillScreenSet(const DrillScreenSet&) = delete;
    DrillScreenSet& operator=(const DrillScreenSet&) = delete;

    // Loads the level's screen if needed and shows it; nullptr when the level has none.
    ScreenWindow* show(LevelId level);
    // The loaded screen of the level, or nullptr.
    ScreenWindow* loaded(LevelId level) const;

private:
    TrainerState& state_;
    Ports ports_;
    Navigator& navigator_;
    std::array<std::unique_ptr<ScreenWindow>, kLevelCount> screens_;
};

} // namespace fingrel
