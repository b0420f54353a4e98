/*
 * Switches the keyboard layout group, moves the pointer and clicks, over the X connection that Qt
 * itself holds. Each operation first asks for that connection; without it the layout calls change
 * nothing, while the pointer calls fall back to Qt's own means. The noted group is locked again
 * only if one was noted and a switch has succeeded since the last return.
 */
#include "platform/RealPorts.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <string>
#include <vector>

namespace fingrel {

namespace {

Display* qtDisplay() {
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return app ? app->display() : nullptr;
}

// The layouts of the server's keyboard, from _XKB_RULES_NAMES: "us,ru" means
// group 0 is "us" and group 1 "ru".
std::vector<std::string> xkbLayouts(Display* dpy) {
    std::vector<std::string> result;
    // True looks the atom up without creating it, so a server that lacks the name gives 0 and an
    // empty list.
    const Atom atom = XInternAtom(dpy, "_XKB_RULES_NAMES", True);
    if (atom == 0)
        return result;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long rest = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), atom, 0, 1024, False, XA_STRING, &type, &format,
                           &count, &rest, &data) != Success ||
        !data)
        return result;
    // Fields separated by NUL: rules, model, layout, variant, options.
    std::vector<std::string> fields;
    std::string field;
    for (unsigned long i = 0; i < count; ++i) {
        if (data[i] == 0) {
            fields.push_back(field);
            field.clear();
        } else {
            field.push_back(static_cast<char>(data[i]));
        }
    }
    // The loop stores a field only at a NUL, so the text after the last one is added here; "us,ru"
    // is then fields[2].
    fields.push_back(field);
    XFree(data);
    if (fields.size() < 3)
        return result;
    std::string layout;
    for (char c : fields[2]) {
        if (c == ',') {
            result.push_back(layout);
            layout.clear();
        } else {
            layout.push_back(c);
        }
    }
    // No comma follows the last layout: for "us,ru" the loop stores "us" and this line stores
    // "ru".
    result.push_back(layout);
    return result;
}

} // namespace

bool X11KeyboardLayout::activate(std::uint32_t layout) {
    const char* wanted = layout == kLayoutRussian ? "ru" : layout == kLayoutEnglishUS ? "us" : nullptr;
    Display* dpy = qtDisplay();
    if (!wanted || !dpy)
        return false;
    const auto layouts = xkbLayouts(dpy);
    // The position in the list is the group number, and XKB has at most four groups. With "us,ru",
    // Russian locks group 1.
    for (std::size_t group = 0; group < layouts.size() && group < 4; ++group) {
        if (layouts[group] == wanted) {
            if (!XkbLockGroup(dpy, XkbUseCoreKbd, static_cast<unsigned>(group)))
                return false;
            // The lock request is only queued until now; XSync sends it and waits until the server
            // has processed it.
            XSync(dpy, False);
            switched_ = true;
            return true;
        }
    }
    return false;
}

void X11KeyboardLayout::rememberCurrent() {
    Display* dpy = qtDisplay();
    XkbStateRec state{};
    if (dpy && XkbGetState(dpy, XkbUseCoreKbd, &state) == Success)
        startGroup_ = state.locked_group;
}

void X11KeyboardLayout::giveBack() {
    Display* dpy = qtDisplay();
    if (!dpy || !startGroup_ || !switched_)
        return;
    if (XkbLockGroup(dpy, XkbUseCoreKbd, *startGroup_))
        XSync(dpy, False);
    // Cleared so that a second call does nothing until activate() succeeds again.
    switched_ = false;
}

void X11Pointer::setCursorPos(QPoint pixels) {
    if (Display* dpy = qtDisplay()) {
        // With no source window the move is unconditional, and the root window as destination
        // makes the coordinates absolute.
        XWarpPointer(dpy, 0, DefaultRootWindow(dpy), 0, 0, 0, 0, pixels.x(), pixels.y());
        XSync(dpy, False);
        return;
    }
    QCursor::setPos(pixels);
}

void X11Pointer::leftClick(std::int32_t, std::int32_t) {
    // The data and extra-information arguments of a click have no X11 equivalent;
    // they are always 0.
    if (Display* dpy = qtDisplay()) {
        int event = 0, error = 0, major = 0, minor = 0;
        if (XTestQueryExtension(dpy, &event, &error, &major, &minor)) {
            XTestFakeButtonEvent(dpy, 1, True, 0);
            XTestFakeButtonEvent(dpy, 1, False, 0);
            // Sends both requests without waiting; the click returns later as ordinary events,
            // whereas the fallback below delivers its events before returning.
            XFlush(dpy);
            return;
        }
    }
    const QPoint global = QCursor::pos();
    QWidget* target = QApplication::widgetAt(global);
    if (!target)
        return;
    const QPointF local = target->mapFromGlobal(QPointF(global));
    QMouseEvent press(QEvent::MouseButtonPress, local, QPointF(global), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    // The button state after a release excludes the released button, hence NoButton here.
    QMouseEvent release(QEvent::MouseButtonRelease, local, QPointF(global), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

} // namespace fingrel
