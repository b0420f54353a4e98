/*
 * Notes the timestamp of each key or mouse button press and release through an event filter on the
 * application, and lets the events go on unchanged.
 */
#include "ui/InputMoments.h"

#include <QCoreApplication>
#include <QInputEvent>

namespace fingrel {

InputMoments::InputMoments(QObject* parent) : QObject(parent) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

InputMoments::~InputMoments() {
    // The application object may already be gone at this point.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool InputMoments::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // Only the low 32 bits are kept: 4294967297 is stored as 1.
        last_ = static_cast<std::uint32_t>(static_cast<const QInputEvent*>(event)->timestamp());
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace fingrel
