// The Windows-key guard on a real X server: its loop clicks with XTest and
// handles events between clicks. The real message pump must wait for the next
// event instead of returning at once, or the loop spins and floods the server
// with clicks for the whole second the guard lasts.

#include "core/DrillLogic.h"
#include "core/DrillTables.h"
#include "drill/WindowsKeyGuard.h"
#include "platform/RealPorts.h"
#include "platform/fakes/FakePorts.h"
#include "tests/support/XTestInput.h"

#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace fingrel;
using namespace fingrel::testing;
using namespace Qt::StringLiterals;

namespace {

// The real pump, counting how often the guard loop goes round.
class CountingPump final : public MessagePumpPort {
public:
    void processPending() override {
        ++passes;
        real.processPending();
    }
    QtMessagePump real;
    int passes = 0;
};

// Ten ticks of 100 ms: a guard of one second. Its clicks land on a window of
// this process, so each click also brings events of its own.
KeyRow oneSecondGuard(QPoint at) {
    KeyRow row{};
    row.guardPoint = at;
    row.guardLength = 10;
    return row;
}

// Far more than a waiting loop needs (ten timer ticks and the events of the
// clicks), far fewer than a spinning one makes (hundreds of thousands).
constexpr int kMostPasses = 400;

} // namespace

TEST(GuardOnARealDisplay, TheLoopWaitsForEventsAndStillEnds) {
    ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s) << "this test needs a real X server";
    ASSERT_TRUE(xtestAvailable());

    QWidget window;
    window.setGeometry(0, 0, 1024, 768);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int clicksSeen = 0;
    struct ClickCounter : QObject {
        int& seen;
        explicit ClickCounter(int& s) : seen(s) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::MouseButtonPress)
                ++seen;
            return false;
        }
    } counter(clicksSeen);
    window.installEventFilter(&counter);

    FakePorts fakes;
    X11Pointer pointer;
    CountingPump pump;
    SystemClock clock;
    Ports ports{fakes.sound,   fakes.layout, pointer,      pump,         fakes.screen,
                fakes.printer, clock,        fakes.random, fakes.program};
    TrainerState state;
    DrillFormState form;
    const KeyRow keys = oneSecondGuard({500, 400});
    QTimer timer1;
    WindowsKeyGuard guard(keys, state, ports, form, timer1);
    int ticks = 0;
    QObject::connect(&timer1, &QTimer::timeout, [&] {
        ++ticks;
        guard.tick();
    });

    ASSERT_TRUE(guard.run());

    // It ended on its tenth tick, not through the last-resort time limit.
    EXPECT_EQ(ticks, 10);
    EXPECT_FALSE(guard.running());
    EXPECT_EQ(state.level(LevelId::En1).errors, 1);
    EXPECT_FALSE(timer1.isActive());
    EXPECT_GE(pump.passes, 10) << "the loop must go round at least once per tick";
    RecordProperty("passes", pump.passes);
    EXPECT_LE(pump.passes, kMostPasses) << "the guard loop spins instead of waiting for events";
    // The clicks did reach the window under the cursor.
    EXPECT_TRUE(waitFor([&] { return clicksSeen >= 1; }));
}
