#include "TwipsPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace crossword {

void setGeometryTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void setGeometryTwips(QWidget* widget, QRect twips) {
    setGeometryTwips(widget, twips.x(), twips.y(), twips.width(), twips.height());
}

void moveTwips(QWidget* widget, int left, int top) {
    widget->move(twipsToPixels(left), twipsToPixels(top));
}

void moveTwips(QWidget* widget, QPoint twips) {
    moveTwips(widget, twips.x(), twips.y());
}

QPoint positionTwips(const QWidget* widget) {
    return {pixelsToTwips(widget->x()), pixelsToTwips(widget->y())};
}

QSize sizeTwips(const QWidget* widget) {
    return {pixelsToTwips(widget->width()), pixelsToTwips(widget->height())};
}

void centreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

} // namespace crossword
