// The typing trainer on the desktops a school has, beyond a bare X server:
// - Wayland (run through scripts/with-weston.sh): weston with XWayland. The
//   trainer, started as a desktop would start it (no QT_QPA_PLATFORM, a Wayland
//   session), comes up on XWayland, full screen, and what is typed on physical
//   keys is counted, though the layout cannot be switched there;
// - a window manager on X11 (scripts/with-xvfb.sh scripts/with-openbox.sh): the
//   title screen covers the whole screen.

#include "E2eSupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>

#include <gtest/gtest.h>

// After GoogleTest, whose names Xlib's macros (None, Bool) would clash with.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

using namespace e2e;
using namespace Qt::StringLiterals;

namespace {

Display* display() {
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return app ? app->display() : nullptr;
}

std::optional<WindowInfo> waitForDesktopWindow(const QString& title, int timeoutMs = 15000) {
    std::optional<WindowInfo> found;
    waitUntil(
        [&] {
            for (const WindowInfo& w : desktopWindows())
                if (w.title == title)
                    found = w;
            return found.has_value();
        },
        timeoutMs);
    return found;
}

// Whether the window manager holds the window in its full-screen state.
bool inFullScreenState(unsigned long window) {
    Display* dpy = display();
    const Atom state = XInternAtom(dpy, "_NET_WM_STATE", False);
    const Atom fullScreen = XInternAtom(dpy, "_NET_WM_STATE_FULLSCREEN", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, rest = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(dpy, window, state, 0, 64, False, XA_ATOM, &type, &format, &count, &rest, &data) ==
            Success &&
        data) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count; ++i)
            found = found || atoms[i] == fullScreen;
        XFree(data);
    }
    return found;
}

// The titles of the windows, bottom to top, for failure messages.
QString stacking() {
    QStringList titles;
    for (const WindowInfo& w : desktopWindows())
        titles.append(w.title);
    return titles.join(u" < "_s);
}

bool topIs(const QString& title) {
    return waitUntil([&] {
        const auto windows = desktopWindows();
        return !windows.isEmpty() && windows.last().title == title;
    });
}

// Positions on a 1024 x 768 screen, from the screens' placement factors (twips,
// 15 to the pixel): the centre of each control.
namespace at {
constexpr double W = 15360, H = 11520;
constexpr QPoint px(double xTwips, double yTwips) {
    return {int(xTwips / 15), int(yTwips / 15)};
}
constexpr double boxH = 495;
constexpr QPoint surnameBox = px(W / 2, (H - boxH) * 0.29 + boxH / 2);
constexpr QPoint minutesBox = px(W / 2, (H - boxH) * 0.4 + boxH / 2);
constexpr double levelRowTop = (H - boxH) * 0.4 + boxH + 800 + 360 + 200;
constexpr QPoint ruLevel2 = px(W * 0.25 + 712 + 306, levelRowTop + 306);
constexpr QPoint start = px(W / 2, (H - 735) * 0.15 + 367);
constexpr QPoint result = px((W - 2175) * 0.92 + 1087, (H - 735) * 0.8 + 367);
constexpr QPoint exit = px(W * 0.8 + 967, H * 0.9 + 307);
constexpr QPoint no = {580, 574};
} // namespace at

QString fromCp1251(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

// The trainer as a desktop starts it: whatever platform Qt would choose by
// itself, unless the program asks for one.
class DesktopTrainer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sandbox.isValid());
        ASSERT_NE(display(), nullptr) << "this test needs an X server";
        QProcessEnvironment env = sandbox.environment();
        env.remove(u"QT_QPA_PLATFORM"_s);
        trainer.setProcessEnvironment(env);
        trainer.setWorkingDirectory(sandbox.home());
        trainer.setProcessChannelMode(QProcess::MergedChannels);
        trainer.start(QStringLiteral(FINGREL_BIN), {});
        ASSERT_TRUE(trainer.waitForStarted(10000));
    }
    void TearDown() override {
        if (trainer.state() != QProcess::NotRunning) {
            trainer.kill();
            trainer.waitForFinished(5000);
        }
    }
    std::string output() { return QString::fromUtf8(trainer.readAll()).toStdString(); }
    QString logPath() const { return sandbox.dataHome() + u"/fingrel/Трен.txt"_s; }

    Sandbox sandbox;
    QProcess trainer;
};

} // namespace

TEST_F(DesktopTrainer, OnWaylandTheTrainerRunsOnXWaylandFullScreenAndCountsWhatIsTyped) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) << "run through scripts/with-weston.sh";
    // Its window is an X11 window: the trainer chose XWayland over Wayland.
    const auto title = waitForDesktopWindow(u"Пальчатка"_s);
    ASSERT_TRUE(title) << output();
    EXPECT_EQ(title->geometry, QRect(0, 0, 1024, 768)) << "the compositor did not make it full screen";

    // Registration: the surname on the physical keys of "Ivanov". XWayland has
    // only the layout the compositor gives it, so the trainer maps the keys.
    ASSERT_TRUE(click(at::surnameBox));
    ASSERT_TRUE(typeUs(u"Ivanov"_s));
    ASSERT_TRUE(click(at::minutesBox));
    ASSERT_TRUE(typeUs(u"5"_s));

    // A level-2 run, then the result button.
    ASSERT_TRUE(click(at::ruLevel2));
    ASSERT_TRUE(topIs(u"Рус2"_s)) << output();
    const auto drill = waitForDesktopWindow(u"Рус2"_s);
    ASSERT_TRUE(drill);
    EXPECT_EQ(drill->geometry, QRect(0, 0, 1024, 768));
    ASSERT_TRUE(click(at::start));
    // Every key that carries a target of the Russian symbol drill, once, so at
    // least one is right whatever was drawn.
    struct Press {
        const char* keysym;
        bool shift;
    };
    std::vector<Press> keys;
    for (const char* k : {"a",         "b",          "c",     "d",     "e", "f",           "g",
                          "h",         "i",          "j",     "k",     "l", "m",           "n",
                          "o",         "p",          "q",     "r",     "s", "t",           "u",
                          "v",         "w",          "x",     "y",     "z", "bracketleft", "bracketright",
                          "semicolon", "apostrophe", "comma", "period"})
        keys.push_back({k, false});
    keys.insert(keys.end(), {{"slash", false}, {"slash", true}, {"2", true}, {"4", true}, {"6", true}});
    int typed = 0;
    for (const Press& p : keys) {
        ASSERT_TRUE(key(p.keysym, p.shift));
        ++typed;
    }
    ASSERT_TRUE(click(at::result));
    ASSERT_TRUE(topIs(u"Результат"_s)) << output();

    // Выход writes the log, Нет ends the program.
    ASSERT_TRUE(click(at::exit));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(logPath()); })) << "no log after Выход";
    ASSERT_TRUE(click(at::no));
    ASSERT_TRUE(waitUntil([&] { return trainer.state() == QProcess::NotRunning; }, 15000))
        << "the trainer did not end";
    EXPECT_EQ(trainer.exitCode(), 0);

    QFile log(logPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = fromCp1251(log.readAll()).split(u"\r\n"_s);
    ASSERT_GE(lines.size(), 4) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines[1].endsWith(u"Шмфтщм"_s)) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(u" Ру2: зн "_s)) << lines[2].toStdString();
    static const QRegularExpression numbers(u"зн (\\d+) ош (\\d+) вр"_s);
    const auto m = numbers.match(lines[2]);
    ASSERT_TRUE(m.hasMatch()) << lines[2].toStdString();
    EXPECT_GE(m.captured(1).toInt(), 1) << "every target is on one of the keys";
    EXPECT_EQ(m.captured(1).toInt() + m.captured(2).toInt(), typed) << lines[2].toStdString();
}

TEST_F(DesktopTrainer, UnderAWindowManagerTheTitleScreenCoversTheScreen) {
    ASSERT_TRUE(qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) << "run on X11 with a window manager";
    // A window manager announces itself on the root window.
    Display* dpy = display();
    const Atom check = XInternAtom(dpy, "_NET_SUPPORTING_WM_CHECK", True);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, rest = 0;
    unsigned char* data = nullptr;
    ASSERT_NE(check, 0u) << "no window manager: run through scripts/with-openbox.sh";
    ASSERT_EQ(XGetWindowProperty(dpy, DefaultRootWindow(dpy), check, 0, 1, False, XA_WINDOW, &type, &format,
                                 &count, &rest, &data),
              Success);
    ASSERT_EQ(count, 1u) << "no window manager: run through scripts/with-openbox.sh";
    XFree(data);
    const auto title = waitForDesktopWindow(u"Пальчатка"_s);
    ASSERT_TRUE(title) << output();
    // Asked for the way a window manager honours it, not only by its geometry.
    EXPECT_TRUE(waitUntil([&] { return inFullScreenState(title->id); })) << "not in the full-screen state";
    EXPECT_TRUE(waitUntil([] {
        const auto w = waitForDesktopWindow(u"Пальчатка"_s, 100);
        return w && w->geometry == QRect(0, 0, 1024, 768);
    })) << "the title screen does not cover the screen";
    EXPECT_TRUE(topIs(u"Пальчатка"_s)) << stacking().toStdString();
}
