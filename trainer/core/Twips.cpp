/*
 * Converts between twips and whole pixels, rounding to the nearest pixel.
 */
#include "core/Twips.h"

#include <cmath>

namespace fingrel {

int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

double pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// Position and size are rounded separately: left 7 and width 7 give 0 and 0, though their sum
// rounds to 1.
QRect twipsRect(double left, double top, double width, double height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

} // namespace fingrel
