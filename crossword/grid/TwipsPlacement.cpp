#include "grid/TwipsPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace crossword {

using namespace Qt::StringLiterals;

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

// Before a window is shown its frame is unknown: a window manager adds its
// title bar and borders, and may place the window by its own rules, only once
// the window is up. This runs an action once, as soon as the window is on the
// screen with its frame (never where no window manager frames windows).
class OnceFramed final : public QObject {
public:
    OnceFramed(QWidget* window, std::function<void(QWidget*)> action)
        : QObject(window), window_(window), action_(std::move(action)) {
        window->winId(); // the native window, whose events tell when it is up
        window->windowHandle()->installEventFilter(this);
        window->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Expose && type != QEvent::Move && type != QEvent::Resize)
            return false;
        QWindow* handle = window_->windowHandle();
        if (handle && handle->isExposed() && window_->frameGeometry() != window_->geometry()) {
            handle->removeEventFilter(this);
            window_->removeEventFilter(this);
            action_(window_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<void(QWidget*)> action_;
};

} // namespace

void showWithFrameAt(QWidget* window, QPoint frameTopLeft) {
    // One at a time: where no window manager frames windows, none ever acts.
    const QString name = u"crosswordShowWithFrameAt"_s;
    delete window->findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
    window->move(frameTopLeft);
    auto* keep = new OnceFramed(window, [frameTopLeft](QWidget* shown) {
        if (shown->pos() != frameTopLeft)
            shown->move(frameTopLeft);
    });
    keep->setObjectName(name);
    window->show();
}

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
    static const char* const waiting = "crosswordCentresOnFrame";
    if (!window->isVisible() && !window->property(waiting).toBool()) {
        window->setProperty(waiting, true);
        new OnceFramed(window, fitAndCentre);
    }
}

} // namespace crossword
