// Pushes key events through the Рус2 screen offscreen, the way a typist's
// keys arrive, one wrong key in four, and prints how many it handles per
// second, the resident memory after 10 000 keys and at the end, and whether
// every key was counted as right or wrong.
//
//   drill_key_bench [--real-sound] [events]          (default 100000)
//   drill_key_bench --key-record-cost [events]       (default 100000 per round)
//
// --real-sound plays the cues (every wrong key's "error") through the real
// sound port against a private PulseAudio with a null sink that the benchmark
// starts itself; without it the silent fake takes them.
// --key-record-cost types the keys in rounds, each on a fresh screen, by turns
// with the key statistics recording and without, and prints what recording
// costs a key.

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

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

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
// the filter drops. With `verbose`, prints the time and memory at 10000 keys
// and at the end.
Run typeKeys(DrillFrame& frame, const SymbolDrill& symbol, long events,
             const std::function<void()>& takeCounts, bool verbose = true) {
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
        if (verbose && (i + 1 == 10000 || i + 1 == events)) {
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

// The Рус2 screen with a plan long enough for any run, Пуск pressed; the key
// statistics recording or not.
struct Ru2Screen {
    Ru2Screen(Ports& ports, bool record)
        : symbol(new SymbolDrill(LevelId::Ru2)), frame(LevelId::Ru2, std::unique_ptr<SymbolDrill>(symbol),
                                                       preparedState(state, record), ports, navigator) {
        frame.activate();
        frame.Command22_Click();
    }
    static TrainerState& preparedState(TrainerState& state, bool record) {
        state.keyStats.setRecording(record);
        state.level(LevelId::Ru2).plannedMinutes = 546;
        return state;
    }

    TrainerState state;
    testing::NullNavigator navigator;
    SymbolDrill* symbol; // owned by the frame
    DrillFrame frame;
};

// One round of the cost of the key record: a fresh Рус2 screen and state,
// `events` keys, the key statistics recording or not. The seconds it took, or
// a negative number when a recording round did not record every key.
double timedRound(Ports& ports, FakePorts& fakes, bool record, long events) {
    Ru2Screen screen(ports, record);
    TrainerState& state = screen.state;
    DrillFrame& frame = screen.frame;
    LevelStats& stats = state.level(LevelId::Ru2);
    auto takeCounts = [&] {
        stats.count = 0;
        stats.errors = 0;
        fakes.sound.cues.clear();
    };
    const Run run = typeKeys(frame, *screen.symbol, events, takeCounts, false);
    long right = 0;
    long wrong = 0;
    for (const KeyRun& keyRun : state.keyStats.runs())
        for (const auto& [code, tally] : keyRun.chars) {
            right += tally.timed;
            wrong += tally.wrong;
        }
    if (record && (right != run.expectedRight || wrong != run.expectedWrong)) {
        std::fprintf(stderr, "drill_key_bench: the key record holds %ld right and %ld wrong of %ld and %ld\n",
                     right, wrong, run.expectedRight, run.expectedWrong);
        return -1;
    }
    if (!record && !state.keyStats.runs().empty())
        return -1;
    return run.seconds;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Rounds by turns with and without the key record (which goes first changes
// every round, so a busy moment of the machine falls on both); prints each
// round and the medians, in microseconds per key.
int keyRecordCost(Ports& ports, FakePorts& fakes, long events) {
    constexpr int kRounds = 9;
    constexpr double kTargetUs = 5.0;
    if (timedRound(ports, fakes, true, std::min(events, 10000L)) < 0) // warm-up
        return 1;
    std::vector<double> with, without, cost;
    std::printf("%6s %16s %19s %14s\n", "round", "with record, us", "without record, us", "difference, us");
    for (int r = 0; r < kRounds; ++r) {
        const bool recordFirst = r % 2 == 0;
        const double first = timedRound(ports, fakes, recordFirst, events);
        const double second = timedRound(ports, fakes, !recordFirst, events);
        if (first < 0 || second < 0)
            return 1;
        const double perKey = 1e6 / static_cast<double>(events);
        with.push_back((recordFirst ? first : second) * perKey);
        without.push_back((recordFirst ? second : first) * perKey);
        cost.push_back(with.back() - without.back());
        std::printf("%6d %16.3f %19.3f %+14.3f\n", r + 1, with.back(), without.back(), cost.back());
    }
    const double medianCost = median(cost);
    std::printf("keys per round: %ld (press + release pairs, one wrong in four)\n", events);
    std::printf("median per key: %.3f us with the key record, %.3f us without\n", median(with),
                median(without));
    std::printf(
        "recording keys costs a drill key: %+.3f us (median of the rounds' differences; target < %.0f "
        "us): %s\n",
        medianCost, kTargetUs, medianCost < kTargetUs ? "met" : "not met");
    return medianCost < kTargetUs ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    bool realSound = false;
    bool recordCost = false;
    long events = 100000;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--real-sound") == 0)
            realSound = true;
        else if (std::strcmp(argv[i], "--key-record-cost") == 0)
            recordCost = true;
        else if ((events = std::atol(argv[i])) <= 0) {
            std::fprintf(stderr, "usage: drill_key_bench [--real-sound | --key-record-cost] [events]\n");
            return 2;
        }
    }
    if (realSound && recordCost) {
        std::fprintf(stderr, "drill_key_bench: --key-record-cost times the keys with the silent fake\n");
        return 2;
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
    if (recordCost)
        return keyRecordCost(ports, fakes, events);
    Ru2Screen screen(ports, true);
    TrainerState& state = screen.state;
    DrillFrame& frame = screen.frame;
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
    const Run run = typeKeys(frame, *screen.symbol, events, takeCounts);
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
