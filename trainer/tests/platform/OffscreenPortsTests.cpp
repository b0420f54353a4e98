// The real ports where the outside world is missing: offscreen there is no X11,
// and test machines have no audio device. Each must fall back to something
// harmless, never hang and never crash.

#include "QtPrinters.h"
#include "RealPorts.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace fingrel;
using namespace Qt::StringLiterals;

TEST(PortsWithoutX11, LayoutSwitchingIsReportedAsNotDone) {
    ASSERT_NE(QGuiApplication::platformName(), u"xcb"_s);
    X11KeyboardLayout layout;
    EXPECT_FALSE(layout.activate(kLayoutRussian));
    EXPECT_FALSE(layout.activate(kLayoutEnglishUS));
}

TEST(PortsWithoutX11, ClickFallsBackToTheWidgetUnderTheCursor) {
    QPushButton button(u"Пуск"_s);
    button.setGeometry(100, 100, 120, 60);
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    X11Pointer pointer;
    pointer.setCursorPos(button.mapToGlobal(button.rect().center()));
    pointer.leftClick(0, 0);
    EXPECT_EQ(clicks, 1);
    pointer.setCursorPos(QPoint(900, 700)); // nothing there
    pointer.leftClick(0, 0);
    EXPECT_EQ(clicks, 1);
}

TEST(PortsWithoutAudio, ANewerCueTakesOverAndUnknownNamesChangeNothing) {
    // There is no audio device here: the cues play silently, but which sound is
    // under way is still tracked, and a cue without a sound leaves it alone.
    QtSound sound;
    EXPECT_TRUE(sound.currentSource().isEmpty());
    sound.playCue(u"SUCCESS"_s);
    EXPECT_EQ(sound.currentSource(), u":/sounds/success.wav"_s);
    sound.playCue(u"FANFAR08"_s);
    EXPECT_EQ(sound.currentSource(), u":/sounds/poor.wav"_s);
    sound.playCue(u"no such cue"_s);
    sound.playCue(u""_s);
    EXPECT_EQ(sound.currentSource(), u":/sounds/poor.wav"_s);
    for (int round = 0; round < 3; ++round)
        sound.playCue(u"click2"_s); // the same effect again, reused
    EXPECT_EQ(sound.currentSource(), u":/sounds/click.wav"_s);
    sound.beep();

    // Every sound is read to its end (or given up) without a device; the test
    // waits for that so the process ends with nothing half-read.
    QDeadlineTimer deadline(10000);
    while (sound.loading() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(sound.loading());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(MessagePump, ReturnsWhenATimerFires) {
    // The pump waits for the next event instead of spinning; a pending timer is
    // such an event, so it returns.
    QtMessagePump pump;
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    for (int i = 0; i < 10 && !fired; ++i)
        pump.processPending();
    EXPECT_TRUE(fired);
}
