#pragma once

// The cue player: decodes the cue sounds and writes them to a sound output on
// a thread of its own, so the interface thread only ever posts a cue and never
// waits on the sound server.
//
// A newer cue cuts off the one playing. When the output cannot be loaded or
// the server cannot be reached (or goes away), cues are silent and one note
// goes to stderr for the outage; the next cue after the retry interval tries
// to connect again, so sound comes back with the server.

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fingrel {

struct PcmFormat {
    int rate = 0;
    int channels = 0;
    friend bool operator==(const PcmFormat&, const PcmFormat&) = default;
};

// Signed 16-bit samples, channels interleaved.
struct Pcm {
    PcmFormat format;
    std::vector<std::int16_t> samples;
};

// Reads a RIFF/WAVE file of integer PCM (8, 16, 24 or 32 bits) or 32-bit
// float, one or two channels; nullopt and a reason for anything else.
std::optional<Pcm> decodeWav(const QByteArray& bytes, std::string& why);

// Where the samples go. All calls come from the player's thread.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Opens a stream in this format; false and a reason when it cannot.
    virtual bool open(const PcmFormat& format, std::string& error) = 0;
    // Hands the samples over, waiting while the stream's small buffer is full,
    // so writing keeps pace with playback; false when the stream is lost.
    virtual bool write(std::span<const std::int16_t> samples, std::string& error) = 0;
    // Drops what was handed over but not played yet.
    virtual bool flush(std::string& error) = 0;
    virtual void close() = 0;
};

struct CuePlayerOptions {
    // Makes the output on the player's thread when playing starts; nullptr and
    // a reason when there is none (the library is missing).
    std::function<std::unique_ptr<AudioOutput>(std::string& error)> makeOutput;
    // Where the one note per outage goes; stderr when empty.
    std::function<void(const std::string&)> note;
    // After a failed connection, cues within this interval do not try again.
    std::chrono::milliseconds retryInterval{3000};
    // The time the retry interval is measured in; the steady clock when empty.
    std::function<std::chrono::steady_clock::time_point()> clock;
    // Reads a sound (a resource or file path); QFile when empty.
    std::function<QByteArray(const QString& path)> read;
};

class CuePlayer {
public:
    explicit CuePlayer(CuePlayerOptions options);
    ~CuePlayer();
    CuePlayer(const CuePlayer&) = delete;
    CuePlayer& operator=(const CuePlayer&) = delete;

    // Asks for the sound at this path to be played instead of whatever plays;
    // returns at once. Until start() only the latest cue is kept.
    void post(const QString& path);

    // Starts the player's thread, which makes the output and plays the cue
    // posted last, if any. Later calls do nothing.
    void start();
    bool started() const;

    // Waits until every cue posted so far has been played, cut off or
    // dropped; false when that did not happen within the limit. For tests and
    // benchmarks.
    bool waitIdle(std::chrono::milliseconds limit) const;

    // How many sounds were read and decoded; each only once.
    int decodedCount() const;

    struct State; // shared with the player's thread

private:
    std::shared_ptr<State> state_;
};

} // namespace fingrel
