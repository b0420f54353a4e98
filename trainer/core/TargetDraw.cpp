/*
 * Draws up to maxDraws times, then walks the circle once, so the number of tries is bounded
 * whatever the source answers.
 */
#include "core/TargetDraw.h"

namespace fingrel {

std::optional<int> drawTarget(RandomPort& random, const TargetDraw& draw, std::optional<int> walkFrom) {
    int value = draw.first;
    for (int attempt = 0; attempt < draw.maxDraws; ++attempt) {
        value = draw.formula(random.next());
        if (draw.acceptable(value))
            return value;
    }
    const int start = walkFrom.value_or(value);
    const int size = draw.last - draw.first + 1;
    for (int step = 1; step <= size; ++step) {
        // With first 1, last 5 and start 5, step 1 gives 1 and step 5 comes back to 5 itself.
        // Adding size keeps the offset non-negative for a start below first.
        const int candidate = draw.first + ((start - draw.first + step) % size + size) % size;
        if (draw.acceptable(candidate))
            return candidate;
    }
    return std::nullopt;
}

} // namespace fingrel
