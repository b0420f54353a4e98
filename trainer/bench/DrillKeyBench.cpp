// Pushes key events through the Рус2 screen offscreen, the way a typist's
// keys arrive, one wrong key in four, and prints how many it handles per
// second, the resident memory after 10 000 keys and at the end, and whether
// every key was counted as right or wrong.
//
//   drill_key_bench [--real-sound] [events]      (default 100000)
//
// --real-sound plays the cues (every wrong key's "error") through the real
// sound port against a private PulseAudio with a null sink that the benchmark
// starts itself; without it the silent fake takes them.

#include "bench/BenchSupport.h"
#include "bench/soak/RssWatch.h"
#include "bench/sound/PrivateSoundServer.h"
#include "drill/DrillFrame.h"
#include "drill/SymbolDrill.h"
#include "platform/KeyInput.h"
#include "platform/RealPorts.h"
#include "platform/fakes/FakeNavigator.h"
#include "platform/fakes/FakePorts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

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

struct Run {
    long expectedRight = 0;
    long expectedWrong = 0;
    long firstCheckpointKiB = 0;
    double seconds = 0;
};

// Types the keys into the Рус2 frame: every fourth one wrong, a digit, which
// the filter drops. Prints the time and memory at 10000 keys and at the end.
Run typeKeys(DrillFrame& frame, const SymbolDrill& symbol, long events,
             const std::function<void()>& takeCounts) {
    Run run;
    QElapsedTimer timer;
    timer.start();
    for (long i = 0; i < events; ++i) {
        if (i % 4 == 3) {
            sendKey(frame.command26(), QLatin1Char('7'));
            ++run.expectedWrong;
        } else {
            sendKey(frame.command26(), fromCp1251(static_cast<std::uint8_t>(symbol.targetCode())));
            ++run.expectedRight;
        }
        if (i % 1000 == 999)
            frame.Timer2_Timer(); // the clock ticks now and then, as it would
        if (i % 10000 == 9999)
            takeCounts();
        if (i + 1 == 10000 || i + 1 == events) {
            const double at = static_cast<double>(timer.nsecsElapsed()) / 1e9;
            const long kib = soak::currentRssKiB().value_or(0);
            if (i + 1 == 10000)
                run.firstCheckpointKiB = kib;
            std::printf("%10ld %10.3f %12.0f %10ld\n", i + 1, at,
                        at > 0 ? static_cast<double>(i + 1) / at : 0.0, kib);
        }
    }
    run.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    return run;
}

// The summary; whether every key was counted.
bool printSummary(const Run& run, long events, long countedRight, long countedWrong, long endKiB) {
    const bool allCounted = countedRight == run.expectedRight && countedWrong == run.expectedWrong;
    std::printf("key events (press + release pairs): %ld\n", events);
    std::printf("time: %.3f s\n", run.seconds);
    std::printf("events per second: %.0f\n",
                run.seconds > 0 ? static_cast<double>(events) / run.seconds : 0.0);
    std::printf("counted right: %ld of %ld, wrong: %ld of %ld\n", countedRight, run.expectedRight,
                countedWrong, run.expectedWrong);
    std::printf("every key counted: %s\n", allCounted ? "yes" : "no");
    if (run.firstCheckpointKiB > 0 && events > 10000)
        std::printf("VmRSS from 10000 keys to the end: %+ld KiB (%+.2f %%)\n",
                    endKiB - run.firstCheckpointKiB,
                    100.0 * static_cast<double>(endKiB - run.firstCheckpointKiB) /
                        static_cast<double>(run.firstCheckpointKiB));
    return allCounted;
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    bool realSound = false;
    long events = 100000;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--real-sound") == 0)
            realSound = true;
        else if ((events = std::atol(argv[i])) <= 0) {
            std::fprintf(stderr, "usage: drill_key_bench [--real-sound] [events]\n");
            return 2;
        }
    }

    // Silent fakes for sound, layout and the rest; the real generator for the
    // draws; with --real-sound the real sound port on a server of our own.
    FakePorts fakes;
    StdRandom random;
    PrivateSoundServer server;
    std::unique_ptr<QtSound> sound;
    std::atomic<int> soundNotes{0};
    if (realSound && !(sound = bench::startRealSound(server, "drill_key_bench", soundNotes)))
        return 2;
    Ports ports = bench::portsWith(fakes, sound.get(), random);
    TrainerState state;
    state.level(LevelId::Ru2).plannedMinutes = 546;
    testing::NullNavigator navigator;
    auto drill = std::make_unique<SymbolDrill>(LevelId::Ru2);
    SymbolDrill* symbol = drill.get();
    DrillFrame frame(LevelId::Ru2, std::move(drill), state, ports, navigator);
    frame.activate();
    frame.Command22_Click();
    if (sound && !sound->player().waitIdle(std::chrono::seconds(10))) {
        std::fprintf(stderr, "drill_key_bench: the activation cue did not finish\n");
        return 2;
    }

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

    std::printf("sound: %s\n",
                realSound ? "the real port on a private PulseAudio (null sink)" : "the silent fake");
    std::printf("%10s %10s %12s %10s\n", "keys", "time, s", "keys/s", "VmRSS, KiB");
    std::printf("%10d %10s %12s %10ld\n", 0, "-", "-", soak::currentRssKiB().value_or(0));
    const Run run = typeKeys(frame, *symbol, events, takeCounts);
    takeCounts();
    const bool allCounted =
        printSummary(run, events, countedRight, countedWrong, soak::currentRssKiB().value_or(0));
    if (sound) {
        const bool idle = sound->player().waitIdle(std::chrono::seconds(10));
        std::printf("sound server notes: %d%s\n", soundNotes.load(),
                    idle ? "" : " (the last cue did not finish)");
        if (soundNotes.load() > 0)
            return 1; // the server was lost: the figures are not of the real path
    }
    return allCounted ? 0 : 1;
}
