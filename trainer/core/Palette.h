#pragma once

// The trainer's colours, in one place. Values are 0x00BBGGRR as the screens' designs give them (blue in the
// high byte, red in the low one; `colourFromBgr()` in ui/Look.h turns them into a QColor). A value with the
// high bit set is not a colour but one of the desktop's system colours, by its index.

#include <cstdint>

namespace fingrel::palette {

// Plain colours the designs use on several screens.
constexpr std::uint32_t kBlack = 0x00000000;
constexpr std::uint32_t kRed = 0x000000FF;
constexpr std::uint32_t kYellow = 0x0000FFFF;
constexpr std::uint32_t kBlue = 0x00FF0000;
constexpr std::uint32_t kNavy = 0x00800000;
constexpr std::uint32_t kGreen = 0x0000C000;     // the title's and the results screen's background
constexpr std::uint32_t kDarkGreen = 0x00008000; // the help screen's background
constexpr std::uint32_t kOlive = 0x0000C0C0;
constexpr std::uint32_t kDarkRed = 0x000000C0;
constexpr std::uint32_t kPink = 0x00FF80FF;
constexpr std::uint32_t kMagenta = 0x00FF00FF;
constexpr std::uint32_t kSalmon = 0x008080FF;
constexpr std::uint32_t kOrange = 0x000080FF;
constexpr std::uint32_t kPaleYellow = 0x0080FFFF;
constexpr std::uint32_t kPaleGreen = 0x0080FF80;
constexpr std::uint32_t kDeepNavy = 0x00400000;
constexpr std::uint32_t kCreditBlue = 0x00C00000;

// The title's hover colours.
constexpr std::uint32_t kLevelHover = 0x00FFFFC0;
constexpr std::uint32_t kResultsHover = 0x0033AAFF;
constexpr std::uint32_t kAboutHover = 0x0099FFFF;

// The on-screen keyboard's keys.
constexpr std::uint32_t kKeyNormal = 0x00FFC0C0;    // light blue, idle
constexpr std::uint32_t kKeyHighlight = 0x000000FF; // red, the current target

// System colours by index, as the drill designs name them.
constexpr std::uint32_t kSystemButtonShadow = 0x80000010;
constexpr std::uint32_t kSystemActiveBorder = 0x8000000A;

constexpr bool isSystemColour(std::uint32_t value) {
    return (value & 0x80000000U) != 0;
}

} // namespace fingrel::palette
