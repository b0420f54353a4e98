/*
 * Gives the benchmarks a common way to time events and to choose between fake and real sound. A
 * caller that wants real sound starts it first and passes the result to portsWith(); a null
 * pointer there selects the silent fake.
 */
#include "bench/BenchSupport.h"

#include "bench/sound/PrivateSoundServer.h"
#include "platform/RealPorts.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <string>

namespace fingrel::bench {

double msPerEvent(int count, bool paint, const std::function<void(int)>& send) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        send(i);
        if (paint)
            QCoreApplication::processEvents();
    }
    // Read before the final processEvents(), so leftover events do not count. With 4 events in 2
    // ms the result is 0.5; count must be above zero.
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6 / count;
    QCoreApplication::processEvents();
    return ms;
}

Ports portsWith(FakePorts& fakes, QtSound* sound, RandomPort& random) {
    SoundPort& soundPort = sound ? static_cast<SoundPort&>(*sound) : fakes.sound;
    return {soundPort,     fakes.layout, fakes.pointer, fakes.pump,   fakes.screen,
            fakes.printer, fakes.clock,  random,        fakes.program};
}

std::unique_ptr<QtSound> startRealSound(PrivateSoundServer& server, const char* program,
                                        std::atomic<int>& notes) {
    std::string error;
    if (!server.start(error)) {
        std::fprintf(stderr, "%s: no private sound server: %s\n", program, error.c_str());
        return nullptr;
    }
    // Comes before the sound port is created, so that its output goes to this server.
    server.useForThisProcess();
    CuePlayerOptions options;
    // Holds a reference to the counter, which therefore has to outlive the returned port.
    options.note = [&notes](const std::string& text) {
        ++notes;
        std::fprintf(stderr, "sound: %s\n", text.c_str());
    };
    auto sound = std::make_unique<QtSound>(options);
    sound->startOutput();
    return sound;
}

} // namespace fingrel::bench
