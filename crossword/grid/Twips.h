#pragma once

// Window designs are in twips; Qt works in logical pixels, 15 twips each.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace crossword {

constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
constexpr int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

void setGeometryTwips(QWidget* widget, int left, int top, int width, int height);
void moveTwips(QWidget* widget, int left, int top);
QPoint positionTwips(const QWidget* widget);
QSize sizeTwips(const QWidget* widget);

// Centres a top-level window's frame on the screen it is on.
void centreOnScreen(QWidget* window);

} // namespace crossword
