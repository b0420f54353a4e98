#include "TwipsPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace crossword {

namespace {

// Fits a window's frame into the screen's free area (where its minimum size
// allows) and centres the frame there.
void fitAndCentre(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    const int tooWide = frame.width() - area.width();
    const int tooHigh = frame.height() - area.height();
    if (tooWide > 0 || tooHigh > 0) {
        window->resize(std::max(window->minimumWidth(), window->width() - std::max(tooWide, 0)),
                       std::max(window->minimumHeight(), window->height() - std::max(tooHigh, 0)));
        frame = window->frameGeometry();
    }
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

// Before a window is first shown its frame is unknown: a window manager adds
// its title bar and borders only once the window is up. This puts the window
// right once, as soon as the frame is known.
class CentreOnFrame final : public QObject {
public:
    explicit CentreOnFrame(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize && type != QEvent::Expose)
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (window->isVisible() && window->frameGeometry() != window->geometry()) {
            window->removeEventFilter(this);
            fitAndCentre(window);
            deleteLater();
        }
        return false;
    }
};

} // namespace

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
    fitAndCentre(window);
    if (!window->isVisible() && window->frameGeometry() == window->geometry() &&
        !window->findChild<CentreOnFrame*>(QString(), Qt::FindDirectChildrenOnly))
        new CentreOnFrame(window);
}

} // namespace crossword
