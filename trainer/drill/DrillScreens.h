#pragma once

#include "DrillStrategy.h"
#include "LevelId.h"
#include "Navigator.h"
#include "Ports.h"
#include "ScreenWindow.h"
#include "TrainerState.h"

#include <memory>

namespace fingrel {

// The level's own drill; nullptr for a level whose drill is not part of the
// program.
std::unique_ptr<DrillStrategy> createDrillStrategy(LevelId level);

// The drill screen of a level: a DrillFrame with the level's drill, named as its
// screen (Рус1 ... Анг4). nullptr when the level has no drill.
std::unique_ptr<ScreenWindow> createDrillScreen(LevelId level, TrainerState& state, Ports ports,
                                                Navigator& navigator);

} // namespace fingrel
