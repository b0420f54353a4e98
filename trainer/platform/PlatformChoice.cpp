/*
 * Sets Qt's platform list to xcb, then wayland, unless the variable already holds text.
 */
#include "platform/PlatformChoice.h"

#include <QByteArray>
#include <QtGlobal>

namespace fingrel {

void preferX11Platform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
}

} // namespace fingrel
