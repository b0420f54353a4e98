#pragma once

// Drives the real programs from outside, as a student or teacher would: the
// program runs as its own process on the test's X server with a private home
// folder; input is physical keys and mouse clicks sent through XTest, and what
// is checked is what a user keeps and sees (files, windows, screenshots).

#include <QDir>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <functional>

#include <optional>

namespace e2e {

// A temporary home with its own XDG folders.
class Sandbox {
public:
    Sandbox();
    bool isValid() const { return dir_.isValid(); }
    QString home() const { return dir_.path(); }
    QString dataHome() const { return dir_.filePath(QStringLiteral(".local/share")); }
    QString configHome() const { return dir_.filePath(QStringLiteral(".config")); }
    QString documents() const { return dir_.filePath(QStringLiteral("Documents")); }
    QProcessEnvironment environment() const;

private:
    QTemporaryDir dir_;
};

struct WindowInfo {
    unsigned long id = 0;
    QString title;
    QRect geometry; // on the screen, in pixels
};

class Program {
public:
    Program(const QString& executable, const Sandbox& sandbox, const QStringList& args = {});
    ~Program();
    bool start();
    // Waits until a viewable top-level window of this title is mapped.
    std::optional<WindowInfo> waitForWindow(const QString& title, int timeoutMs = 10000);
    // The title of the topmost viewable window, or empty.
    QString topWindowTitle() const;
    bool isRunning() const { return process_.state() != QProcess::NotRunning; }
    bool waitForExit(int timeoutMs);
    // Sends a signal to the program (SIGTERM as the session's end sends it).
    bool sendSignal(int signal);
    int exitCode() const { return process_.exitCode(); }
    QString output();

private:
    QString executable_;
    QStringList args_;
    QProcess process_;
};

// Physical input through XTest.
bool click(QPoint pixels);
bool key(const char* usKeysym, bool shift = false);
bool typeUs(const QString& usText);
int lockedGroup();
// Processes events (so XTest requests are flushed and answered) until done or timeout.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 10000);
// Screenshot of the whole screen into the build folder's e2e-shots/<name>.png.
QString screenshot(const QString& name);

// The viewable titled top-level windows, bottom to top: several windows may
// carry one title and differ only in their place and size.
QList<WindowInfo> windowsOnScreen();
// Two clicks in quick succession at one place.
bool doubleClick(QPoint pixels);
// The key with Control held, such as "c" for copying.
bool keyWithControl(const char* usKeysym);
// Locks the XKB group of the core keyboard (0 = first layout).
bool lockGroup(int group);
// The whole screen as it is shown now.
QImage grabScreen();
// Where the pointer is now, in screen pixels.
QPoint pointerPosition();
// The window that has the keyboard focus (keys typed now go there), or 0.
unsigned long focusedWindow();
// The programs' windows on the screen, bottom to top, whether a window manager
// has put each into a frame of its own or not; the place is the window's own.
QList<WindowInfo> desktopWindows();

} // namespace e2e
