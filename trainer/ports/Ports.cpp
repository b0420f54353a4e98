#include "ports/Ports.h"

namespace fingrel {

std::uint32_t timeOfDaySeed(const ClockPort& clock) {
    return static_cast<std::uint32_t>(clock.now().time().msecsSinceStartOfDay());
}

} // namespace fingrel
