#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace fingrel {

// Screens are laid out in twips (1/1440 inch). Qt works in logical pixels, and
// there are always 15 twips to a logical pixel (1440 / 96).
constexpr double kTwipsPerPixel = 15.0;

int twipsToPixels(double twips);
double pixelsToTwips(int pixels);
QRect twipsRect(double left, double top, double width, double height);

} // namespace fingrel
