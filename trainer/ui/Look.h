#pragma once

// The look every trainer screen shares.

#include <QColor>

#include <cstdint>

namespace fingrel {

// Colours are written as 0x00BBGGRR: blue, green and red bytes.
QColor colourFromBgr(std::uint32_t bgr);

} // namespace fingrel
