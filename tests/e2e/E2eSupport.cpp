/*
 * Gives tests the means to run a program as its own process, send it input through the X server
 * and look at what the screen shows. Sandbox prepares folders and environment, and Program starts
 * the process with them and ends it. The X calls made here share the connection of the test's own
 * Qt application, so a QGuiApplication on the xcb platform must exist first. Sending input does
 * not wait for the program to react, so callers follow it with a wait, which keeps Qt's event loop
 * running between checks.
 */
#include "E2eSupport.h"

#include "tests/support/XTestInput.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <signal.h>

namespace e2e {

namespace {

// Null without a Qt application or on a platform other than X11, so callers test it before any X
// call. The connection belongs to Qt and must not be closed here.
Display* display() {
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return app ? app->display() : nullptr;
}

QString windowTitle(Display* dpy, Window w) {
    const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    const Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, rest = 0;
    unsigned char* data = nullptr;
    QString title;
    // The length 1024 counts 32-bit units, so at most 4096 bytes of title are read. A window
    // without this property gives an empty title, which the callers treat as untitled.
    if (XGetWindowProperty(dpy, w, netName, 0, 1024, False, utf8, &type, &format, &count, &rest, &data) ==
            Success &&
        data) {
        title = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
        XFree(data);
    }
    return title;
}

// Viewable top-level windows, bottom to top.
QList<WindowInfo> viewableWindows() {
    QList<WindowInfo> result;
    Display* dpy = display();
    if (!dpy)
        return result;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // XQueryTree lists children in stacking order, bottommost first; topWindowTitle() relies on
    // this when it takes the last entry.
    if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &count))
        return result;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attrs{};
        if (!XGetWindowAttributes(dpy, children[i], &attrs) || attrs.map_state != IsViewable)
            continue;
        const QString title = windowTitle(dpy, children[i]);
        if (title.isEmpty())
            continue;
        // X gives a position relative to the parent. The parent is the root window here, so x and
        // y are already screen coordinates.
        result.append({children[i], title, QRect(attrs.x, attrs.y, attrs.width, attrs.height)});
    }
    if (children)
        XFree(children);
    return result;
}

} // namespace

Sandbox::Sandbox() {
    QDir home(dir_.path());
    home.mkpath(QStringLiteral(".local/share"));
    home.mkpath(QStringLiteral(".config"));
    home.mkpath(QStringLiteral("Documents"));
}

QProcessEnvironment Sandbox::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Replaces the inherited values, while the rest, such as DISPLAY, stays and leads the program
    // to the same X server.
    env.insert(QStringLiteral("HOME"), home());
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
    env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), documents());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Without this variable a Qt program does not register with the desktop's session manager.
    env.remove(QStringLiteral("SESSION_MANAGER"));
    return env;
}

// The sandbox's environment and path are taken here, but its folder goes when the Sandbox is
// destroyed, so the Sandbox must outlive the Program.
Program::Program(const QString& executable, const Sandbox& sandbox, const QStringList& args)
    : executable_(executable), args_(args) {
    process_.setProcessEnvironment(sandbox.environment());
    process_.setWorkingDirectory(sandbox.home());
    process_.setProcessChannelMode(QProcess::MergedChannels);
}

Program::~Program() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        // Waits for the killed process to be gone, so that it no longer uses the sandbox's folder
        // when that is removed.
        process_.waitForFinished(5000);
    }
}

bool Program::start() {
    process_.start(executable_, args_);
    // True means the process runs, not that it has a window yet; waitForWindow() tells that.
    return process_.waitForStarted(10000);
}

std::optional<WindowInfo> Program::waitForWindow(const QString& title, int timeoutMs) {
    std::optional<WindowInfo> found;
    waitUntil(
        [&] {
            // The loop does not stop at a match, so among windows of one title the topmost wins.
            // Windows of other processes are matched too.
            for (const WindowInfo& w : viewableWindows())
                if (w.title == title)
                    found = w;
            // A program that has ended cuts the wait short instead of using up the whole timeout.
            return found.has_value() || !isRunning();
        },
        timeoutMs);
    return found;
}

QString Program::topWindowTitle() const {
    const auto windows = viewableWindows();
    return windows.isEmpty() ? QString() : windows.last().title;
}

bool Program::waitForExit(int timeoutMs) {
    return waitUntil([&] { return !isRunning(); }, timeoutMs);
}

bool Program::sendSignal(int signal) {
    const qint64 pid = process_.processId();
    // processId() is 0 when nothing runs, and kill() with pid 0 would signal the test's own
    // process group.
    return pid > 0 && ::kill(static_cast<pid_t>(pid), signal) == 0;
}

// Reading consumes the text: a second call returns only what came since. Error output is included,
// as the channels are merged.
QString Program::output() {
    return QString::fromUtf8(process_.readAll());
}

bool click(QPoint pixels) {
    Display* dpy = display();
    if (!dpy)
        return false;
    // Button events carry no position and act where the pointer is, so the motion goes first.
    // Screen -1 means the one the pointer is on.
    XTestFakeMotionEvent(dpy, -1, pixels.x(), pixels.y(), 0);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XSync(dpy, False);
    return true;
}

bool key(const char* usKeysym, bool shift) {
    return fingrel::testing::tapKey(usKeysym, shift);
}

bool typeUs(const QString& usText) {
    return fingrel::testing::typeUsKeys(usText);
}

int lockedGroup() {
    return fingrel::testing::lockedGroup();
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    return QTest::qWaitFor(done, timeoutMs);
}

// Waits until the screen has stopped changing (two grabs a moment apart are
// alike), so that a window just shown is painted in the picture.
void waitForSettledScreen() {
    QImage last = grabScreen();
    waitUntil(
        [&] {
            QTest::qWait(100);
            QImage now = grabScreen();
            const bool settled = now == last;
            // Each grab is compared with the one before it: grabs A, B, B settle at the third,
            // after about 200 ms. A screen that keeps changing ends the wait at 3 seconds, without
            // an error.
            last = std::move(now);
            return settled;
        },
        3000);
}

QString screenshot(const QString& name) {
    waitForSettledScreen();
    const QString folder = QStringLiteral(E2E_SHOTS_DIR);
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    QProcess import;
    import.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path});
    import.waitForFinished(30000);
    return import.exitCode() == 0 ? path : QString();
}

// Sees only direct children of the root window; desktopWindows() also finds those inside a window
// manager's frame.
QList<WindowInfo> windowsOnScreen() {
    return viewableWindows();
}

bool doubleClick(QPoint pixels) {
    Display* dpy = display();
    if (!dpy)
        return false;
    XTestFakeMotionEvent(dpy, -1, pixels.x(), pixels.y(), 0);
    for (int i = 0; i < 2; ++i) {
        XTestFakeButtonEvent(dpy, 1, True, 0);
        XTestFakeButtonEvent(dpy, 1, False, 0);
    }
    XSync(dpy, False);
    return true;
}

bool keyWithControl(const char* usKeysym) {
    Display* dpy = display();
    if (!dpy)
        return false;
    const KeySym sym = XStringToKeysym(usKeysym);
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(dpy, sym);
    const KeyCode control = XKeysymToKeycode(dpy, XK_Control_L);
    // Keycode 0 means that no key carries the symbol. Leaving before the first event keeps Control
    // from being left pressed.
    if (code == 0 || control == 0)
        return false;
    XTestFakeKeyEvent(dpy, control, True, 0);
    XTestFakeKeyEvent(dpy, code, True, 0);
    XTestFakeKeyEvent(dpy, code, False, 0);
    XTestFakeKeyEvent(dpy, control, False, 0);
    XSync(dpy, False);
    return true;
}

bool lockGroup(int group) {
    Display* dpy = display();
    if (!dpy || group < 0 || group > 3)
        return false;
    if (!XkbLockGroup(dpy, XkbUseCoreKbd, static_cast<unsigned>(group)))
        return false;
    // Makes the server apply the lock before returning, so a program started next finds the group
    // already set.
    XSync(dpy, False);
    return true;
}

QImage grabScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->grabWindow(0).toImage() : QImage();
}

QPoint pointerPosition() {
    Display* dpy = display();
    if (!dpy)
        return {-1, -1};
    Window root = 0, child = 0;
    int rootX = -1, rootY = -1, winX = 0, winY = 0;
    unsigned int mask = 0;
    // The root coordinates are the screen position. Without a connection the answer is (-1, -1),
    // which is off the screen.
    XQueryPointer(dpy, DefaultRootWindow(dpy), &root, &child, &rootX, &rootY, &winX, &winY, &mask);
    return {rootX, rootY};
}

unsigned long focusedWindow() {
    Display* dpy = display();
    if (!dpy)
        return 0;
    Window focus = 0;
    int revertTo = 0;
    // X may also report PointerRoot, the value 1, which is no window's id.
    XGetInputFocus(dpy, &focus, &revertTo);
    return focus;
}

namespace {

// The children of `w`, bottom to top.
QList<Window> childWindows(Display* dpy, Window w) {
    QList<Window> result;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(dpy, w, &root, &parent, &children, &count))
        return result;
    result.reserve(static_cast<qsizetype>(count));
    for (unsigned int i = 0; i < count; ++i)
        result.append(children[i]);
    if (children)
        XFree(children);
    return result;
}

// The first viewable titled window at or under `w`, with its place on the screen.
std::optional<WindowInfo> titledWindowIn(Display* dpy, Window w, int depth) {
    XWindowAttributes attrs{};
    // Children of an unmapped window cannot be viewable, so the whole branch is dropped.
    if (!XGetWindowAttributes(dpy, w, &attrs) || attrs.map_state != IsViewable)
        return std::nullopt;
    if (const QString title = windowTitle(dpy, w); !title.isEmpty()) {
        int x = 0, y = 0;
        Window child = 0;
        // Inside a frame, attrs.x and attrs.y count from the frame. A window at (4, 24) in a
        // borderless frame at (100, 50) becomes (104, 74).
        XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &x, &y, &child);
        return WindowInfo{w, title, QRect(x, y, attrs.width, attrs.height)};
    }
    // The search starts at depth 1 with a child of the root, so it reaches that window, its
    // children and its grandchildren.
    if (depth >= 3)
        return std::nullopt;
    const QList<Window> children = childWindows(dpy, w);
    std::optional<WindowInfo> found;
    // Goes from the topmost child down and stops at the first hit, so each branch gives at most
    // one window.
    for (auto child = children.crbegin(); child != children.crend() && !found; ++child)
        found = titledWindowIn(dpy, *child, depth + 1);
    return found;
}

} // namespace

QList<WindowInfo> desktopWindows() {
    QList<WindowInfo> result;
    Display* dpy = display();
    if (!dpy)
        return result;
    // Off the screen, such as a window manager's own 1 x 1 window at -100, -100.
    const QRect screen(0, 0, DisplayWidth(dpy, DefaultScreen(dpy)), DisplayHeight(dpy, DefaultScreen(dpy)));
    // A window partly on the screen is kept: on a 1024-pixel-wide screen one starting at x = 1000
    // counts, one at x = 1024 does not.
    for (Window child : childWindows(dpy, DefaultRootWindow(dpy)))
        if (auto w = titledWindowIn(dpy, child, 1); w && w->geometry.intersects(screen))
            result.append(*w);
    return result;
}

} // namespace e2e
