#pragma once

// The one draw every drill makes its next target with: numbers from the
// random source, through the screen's formula, until a value is acceptable.

#include "ports/Ports.h"

#include <functional>
#include <optional>

namespace fingrel {

struct TargetDraw {
    // A source that keeps answering rejected values cannot hold the draw for
    // ever: after this many draws the walk below decides.
    int maxDraws = 0;
    // The values walked round in a circle, first to last, from where the walk
    // starts to the next acceptable one.
    int first = 0;
    int last = 0;
    std::function<int(double r)> formula; // r uniform in [0, 1)
    std::function<bool(int value)> acceptable;
};

// The first acceptable value the source gives; when maxDraws draws gave none,
// the next acceptable value after walkFrom (after the last draw when unset).
// Nothing when no value of the circle is acceptable. Does not seed the source.
std::optional<int> drawTarget(RandomPort& random, const TargetDraw& draw, std::optional<int> walkFrom = {});

} // namespace fingrel
