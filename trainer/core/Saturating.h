#pragma once

#include <cstdint>
#include <limits>

namespace fingrel {

// The trainer keeps its numbers as 16-bit signed values. They never wrap:
// arithmetic stops at the limits instead.
using Int16 = std::int16_t;

constexpr Int16 kInt16Max = std::numeric_limits<Int16>::max();
constexpr Int16 kInt16Min = std::numeric_limits<Int16>::min();

constexpr Int16 saturate16(long long v) {
    if (v > kInt16Max)
        return kInt16Max;
    if (v < kInt16Min)
        return kInt16Min;
    return static_cast<Int16>(v);
}

constexpr Int16 addSaturating(Int16 a, long long b) {
    return saturate16(static_cast<long long>(a) + b);
}

// Increments a 16-bit field in place, stopping at 32767.
constexpr void increment(Int16& field, long long by = 1) {
    field = addSaturating(field, by);
}

// An 8-bit press counter that never faults after 255 presses: it stops there,
// keeping its parity meaningful for the last press that still counted.
constexpr void increment(std::uint8_t& field) {
    if (field < std::numeric_limits<std::uint8_t>::max())
        ++field;
}

} // namespace fingrel
