/*
 * Sends key events to the X server through XTest, over the display connection Qt already holds,
 * and reads the layout group back. Text goes character by character through tapKey, which turns a
 * key symbol into a key code and sends its press and release. Without an X11 display these calls
 * report false or -1.
 */
#include "tests/support/XTestInput.h"

#include <QGuiApplication>
#include <QTest>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace fingrel::testing {

namespace {

Display* display() {
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return app ? app->display() : nullptr;
}

bool sendKeycode(Display* dpy, KeyCode code, bool press) {
    if (!XTestFakeKeyEvent(dpy, code, press ? True : False, 0))
        return false;
    XFlush(dpy);
    return true;
}

} // namespace

bool xtestAvailable() {
    Display* dpy = display();
    int event = 0, error = 0, major = 0, minor = 0;
    return dpy && XTestQueryExtension(dpy, &event, &error, &major, &minor);
}

bool tapKey(const char* usKeysym, bool shift) {
    Display* dpy = display();
    if (!dpy)
        return false;
    const KeySym sym = XStringToKeysym(usKeysym);
    if (sym == NoSymbol)
        return false;
    const KeyCode code = XKeysymToKeycode(dpy, sym);
    const KeyCode shiftCode = XKeysymToKeycode(dpy, XK_Shift_L);
    // Key code 0 means that no key of the current keyboard map carries the symbol.
    if (code == 0)
        return false;
    bool ok = true;
    if (shift)
        ok = ok && sendKeycode(dpy, shiftCode, true);
    ok = ok && sendKeycode(dpy, code, true) && sendKeycode(dpy, code, false);
    if (shift)
        ok = ok && sendKeycode(dpy, shiftCode, false);
    // Waits until the server has processed the requests; False leaves arriving events in the queue
    // for Qt.
    XSync(dpy, False);
    return ok;
}

bool typeUsKeys(const QString& usText) {
    for (QChar c : usText) {
        const bool upper = c.isUpper();
        // A letter or digit is its own key symbol name, so it can be looked up directly. A comma
        // is named "comma" instead, so it ends the typing with false.
        const QByteArray sym = QString(c.toLower()).toLatin1();
        if (!tapKey(sym.constData(), upper))
            return false;
    }
    return true;
}

int lockedGroup() {
    Display* dpy = display();
    if (!dpy)
        return -1;
    XkbStateRec state{};
    if (XkbGetState(dpy, XkbUseCoreKbd, &state) != Success)
        return -1;
    return state.locked_group;
}

bool waitFor(const std::function<bool()>& done, int timeoutMs) {
    return QTest::qWaitFor(done, timeoutMs);
}

} // namespace fingrel::testing
