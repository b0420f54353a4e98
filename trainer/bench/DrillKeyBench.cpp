// Pushes key events through the Рус2 screen offscreen, the way a typist's
// keys arrive, and prints how many it handles per second and whether every key
// was counted as right or wrong.
//
//   drill_key_bench [events]      (default 100000)

#include "DrillFrame.h"
#include "FakeNavigator.h"
#include "FakePorts.h"
#include "KeyInput.h"
#include "RealPorts.h"
#include "SymbolDrill.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

using namespace fingrel;

namespace {

// A key as the Russian layout types it: letters by their key, the punctuation
// by the X11 key code of its physical key (" on Shift+2, ; on Shift+4, : on
// Shift+6, . and , on the /? key).
void sendKey(QWidget* target, QChar c) {
    int key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
    quint32 x11Code = 0;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    switch (c.unicode()) {
    case u'"':
        x11Code = 11;
        mods = Qt::ShiftModifier;
        break;
    case u';':
        x11Code = 13;
        mods = Qt::ShiftModifier;
        break;
    case u':':
        x11Code = 15;
        mods = Qt::ShiftModifier;
        break;
    case u'.':
        x11Code = 61;
        break;
    case u',':
        x11Code = 61;
        mods = Qt::ShiftModifier;
        break;
    default:
        break;
    }
    QKeyEvent press(QEvent::KeyPress, key, mods, x11Code, 0, 0, QString(c));
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, x11Code, 0, 0, QString(c));
    QCoreApplication::sendEvent(target, &release);
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const long events = argc > 1 ? std::atol(argv[1]) : 100000;

    // Silent fakes for sound, layout and the rest; the real generator for the draws.
    FakePorts fakes;
    StdRandom random;
    Ports ports{fakes.sound,   fakes.layout, fakes.pointer, fakes.pump,   fakes.screen,
                fakes.printer, fakes.clock,  random,        fakes.program};
    TrainerState state;
    state.level(LevelId::Ru2).plannedMinutes = 546;
    testing::NullNavigator navigator;
    auto drill = std::make_unique<SymbolDrill>(LevelId::Ru2);
    SymbolDrill* symbol = drill.get();
    DrillFrame frame(LevelId::Ru2, std::move(drill), state, ports, navigator);
    frame.activate();
    frame.Command22_Click();

    // The 16-bit counters would stop at 32767: collect them every 10000 keys.
    LevelStats& stats = state.level(LevelId::Ru2);
    long countedRight = 0;
    long countedWrong = 0;
    auto takeCounts = [&] {
        countedRight += stats.count;
        countedWrong += stats.errors;
        stats.count = 0;
        stats.errors = 0;
        fakes.sound.cues.clear(); // the fake remembers every cue; the program does not
    };

    // Every fourth key is wrong: a digit, which the filter drops.
    long expectedRight = 0;
    long expectedWrong = 0;
    QElapsedTimer timer;
    timer.start();
    for (long i = 0; i < events; ++i) {
        if (i % 4 == 3) {
            sendKey(frame.command26(), QLatin1Char('7'));
            ++expectedWrong;
        } else {
            sendKey(frame.command26(), fromCp1251(static_cast<std::uint8_t>(symbol->targetCode())));
            ++expectedRight;
        }
        if (i % 1000 == 999)
            frame.Timer2_Timer(); // the clock ticks now and then, as it would
        if (i % 10000 == 9999)
            takeCounts();
    }
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    takeCounts();

    const bool allCounted = countedRight == expectedRight && countedWrong == expectedWrong;
    std::printf("key events (press + release pairs): %ld\n", events);
    std::printf("time: %.3f s\n", seconds);
    std::printf("events per second: %.0f\n", seconds > 0 ? static_cast<double>(events) / seconds : 0.0);
    std::printf("counted right: %ld of %ld, wrong: %ld of %ld\n", countedRight, expectedRight, countedWrong,
                expectedWrong);
    std::printf("every key counted: %s\n", allCounted ? "yes" : "no");
    return allCounted ? 0 : 1;
}
