// The real ports where the outside world is missing: offscreen there is no X11,
// and test machines have no audio device. Each must fall back to something
// harmless, never hang and never crash.

#include "platform/PulseOutput.h"
#include "platform/RealPorts.h"
#include "tests/support/QtPrinters.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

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

namespace {

// Whether this process has the library mapped, from /proc/self/maps.
bool mapped(const char* library) {
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "no /proc/self/maps";
    return maps.readAll().contains(library);
}

// Notes the player sends, collected from its thread.
struct Notes {
    std::mutex mutex;
    std::vector<std::string> texts;
    std::function<void(const std::string&)> sink() {
        return [this](const std::string& text) {
            std::lock_guard lock(mutex);
            texts.push_back(text);
        };
    }
    std::vector<std::string> taken() {
        std::lock_guard lock(mutex);
        return texts;
    }
};

// Runs an action when the widget it watches gets a paint event.
class PaintSpy final : public QObject {
public:
    explicit PaintSpy(std::function<void()> action) : action_(std::move(action)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            action_();
        return false;
    }

private:
    std::function<void()> action_;
};

// A sound server address that leads nowhere, and the player's notes collected.
class PortsWithoutAudio : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(nowhere.isValid());
        qputenv("PULSE_SERVER", "unix:" + nowhere.filePath(u"no-server"_s).toLocal8Bit());
    }
    CuePlayerOptions quietOptions() {
        CuePlayerOptions options;
        options.note = notes.sink();
        return options;
    }

    QTemporaryDir nowhere;
    Notes notes;
};

} // namespace

TEST_F(PortsWithoutAudio, ANewerCueTakesOverAndNoServerMeansOneNote) {
    // No sound server answers here (the address leads nowhere): the cues play
    // silently, which sound was asked for last is still tracked, a cue without
    // a sound leaves it alone, and the missing server is noted once.
    CuePlayerOptions options = quietOptions();
    options.retryInterval = std::chrono::milliseconds(0); // every cue tries again
    QtSound sound(options);
    EXPECT_TRUE(sound.currentSource().isEmpty());
    sound.playCue(u"SUCCESS"_s);
    EXPECT_EQ(sound.currentSource(), u":/sounds/success.wav"_s);
    sound.startOutput();
    sound.playCue(u"FANFAR08"_s);
    EXPECT_EQ(sound.currentSource(), u":/sounds/poor.wav"_s);
    sound.playCue(u"no such cue"_s);
    sound.playCue(u""_s);
    EXPECT_EQ(sound.currentSource(), u":/sounds/poor.wav"_s);
    for (int round = 0; round < 3; ++round) {
        sound.playCue(u"click2"_s);
        ASSERT_TRUE(sound.player().waitIdle(std::chrono::seconds(20)));
    }
    EXPECT_EQ(sound.currentSource(), u":/sounds/click.wav"_s);
    sound.beep();

    const std::vector<std::string> taken = notes.taken();
    ASSERT_EQ(taken.size(), 1u) << "one note for the whole outage";
    EXPECT_NE(taken[0].find("no sound server"), std::string::npos) << taken[0];
}

TEST_F(PortsWithoutAudio, TheSoundLibraryIsLoadedOnlyWhenTheOutputStarts) {
    CuePlayerOptions options = quietOptions();
    QtSound sound(options);
    sound.playCue(u"J0074827"_s);
    sound.playCue(u"error"_s);
    EXPECT_FALSE(mapped(kPulseSimpleLibrary)) << "loaded before the output started";
    sound.startOutput();
    ASSERT_TRUE(sound.player().waitIdle(std::chrono::seconds(20)));
    EXPECT_TRUE(mapped(kPulseSimpleLibrary));
}

TEST_F(PortsWithoutAudio, TheOutputStartsAfterTheFirstPaint) {
    CuePlayerOptions options = quietOptions();
    QtSound sound(options);
    sound.startOutputAfterFirstPaint();
    QCoreApplication::processEvents();
    EXPECT_FALSE(sound.player().started()) << "started with nothing painted";

    QWidget window;
    window.resize(200, 100);
    bool painted = false;
    PaintSpy spy([&] { painted = true; });
    window.installEventFilter(&spy);
    window.show();
    QDeadlineTimer deadline(10000);
    while (!sound.player().started() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(painted);
    EXPECT_TRUE(sound.player().started());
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
