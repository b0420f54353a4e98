#pragma once

// A sound server of our own for benchmarks and tests: `pulseaudio -n` with its
// own runtime folder, a private socket and a null sink, so nothing is heard and
// no desktop's server is touched. What reaches the sink can be recorded from
// its monitor.

#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace fingrel {

class PrivateSoundServer {
public:
    PrivateSoundServer();
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    // Starts the server and waits until it takes connections; false and a
    // reason when it cannot (no pulseaudio, or it would not start). Starting a
    // running server again does nothing.
    bool start(std::string& error);
    // Ends the server at once, as a crash would (SIGKILL).
    void kill();
    bool running() const { return pid_ > 0; }

    // "unix:<socket>", for PULSE_SERVER or --server.
    QString address() const;
    // Points this process's PulseAudio clients at the server (PULSE_SERVER).
    void useForThisProcess() const;
    // The null sink's monitor, the source a recorder reads.
    static QString monitorSource() { return QStringLiteral("cues.monitor"); }
    // What the server printed, for a failure's message.
    QString log() const;

private:
    QTemporaryDir dir_;
    pid_t pid_ = -1;
};

// Records the server's monitor into a file as raw signed 16-bit mono samples
// at this rate (parec), until stopped or the server ends.
class MonitorRecording {
public:
    MonitorRecording(const PrivateSoundServer& server, int rate);
    ~MonitorRecording();
    MonitorRecording(const MonitorRecording&) = delete;
    MonitorRecording& operator=(const MonitorRecording&) = delete;

    bool start(std::string& error);
    void stop();
    // The samples recorded so far.
    std::vector<std::int16_t> samples() const;

private:
    const PrivateSoundServer& server_;
    int rate_;
    QTemporaryDir dir_;
    pid_t pid_ = -1;
};

} // namespace fingrel
