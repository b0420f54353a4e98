/*
 * Decodes WAV cues into 16-bit samples and plays them on a dedicated thread, which callers reach
 * through a single slot guarded by a mutex. post() overwrites the slot and wakes run(); play()
 * then fetches the decoded sound, connects if needed and writes short chunks, looking at the slot
 * between them so that a newer cue cuts in. The output, the sound cache and the connection flags
 * are used by that thread alone and need no lock. The player and its thread share ownership of the
 * state, so a thread stuck in the output can outlive the player.
 */
#include "platform/CuePlayer.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

namespace fingrel {

// ---- WAV files

namespace {

// Starts at the last byte, which is the highest: the bytes 0x34 0x12 give 0x1234. The caller must
// make sure that all the bytes lie within the array.
std::uint32_t littleEndian(const QByteArray& b, qsizetype at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
    return v;
}

std::int16_t toSample16(const QByteArray& b, qsizetype at, int bits, bool isFloat) {
    if (isFloat) {
        const std::uint32_t raw = littleEndian(b, at, 4);
        float f = 0;
        std::memcpy(&f, &raw, sizeof f);
        // Limited before scaling, because converting a float outside the integer's range is
        // undefined: 1.5 becomes 1.0 and then 32767.
        f = std::clamp(f, -1.0f, 1.0f);
        return static_cast<std::int16_t>(f * 32767.0f);
    }
    switch (bits) {
    case 8: // unsigned, centred on 128
        // 0 gives -32768, 128 gives 0 and 255 gives 32512.
        return static_cast<std::int16_t>((static_cast<int>(static_cast<std::uint8_t>(b[at])) - 128) * 256);
    case 16:
        return static_cast<std::int16_t>(littleEndian(b, at, 2));
    default: // 24 or 32: keep the top 16 bits
        // The top two bytes come last in little-endian order: they start at offset 1 of a 24-bit
        // sample and at offset 2 of a 32-bit one.
        return static_cast<std::int16_t>(littleEndian(b, at + bits / 8 - 2, 2));
    }
}

} // namespace

// Walks the chunks in file order and ends at the first data chunk, which needs a fmt chunk before
// it; chunks with other names are stepped over.
std::optional<Pcm> decodeWav(const QByteArray& b, std::string& why) {
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") {
        why = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    int tag = 0, channels = 0, rate = 0, bits = 0, blockAlign = 0;
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        // The declared size may run past the end of the file, so contents are measured by
        // available, while the step to the next chunk uses the declared size.
        const qsizetype size = littleEndian(b, at + 4, 4);
        const qsizetype body = at + 8;
        // A data chunk cut short by a truncated file still plays what is there.
        const qsizetype available = std::min<qsizetype>(size, b.size() - body);
        if (id == "fmt ") {
            if (available < 16) {
                why = "short fmt chunk";
                return std::nullopt;
            }
            tag = static_cast<int>(littleEndian(b, body, 2));
            channels = static_cast<int>(littleEndian(b, body + 2, 2));
            rate = static_cast<int>(littleEndian(b, body + 4, 4));
            blockAlign = static_cast<int>(littleEndian(b, body + 12, 2));
            bits = static_cast<int>(littleEndian(b, body + 14, 2));
            if (tag == 0xFFFE && available >= 26) // WAVE_FORMAT_EXTENSIBLE: the real tag opens the sub-format
                tag = static_cast<int>(littleEndian(b, body + 24, 2));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                why = "data before fmt";
                return std::nullopt;
            }
            const bool isFloat = tag == 3;
            const bool knownBits =
                isFloat ? bits == 32 : (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            if ((tag != 1 && tag != 3) || !knownBits) {
                why = "not integer PCM or 32-bit float";
                return std::nullopt;
            }
            // The block size must match exactly, for instance 4 bytes for two 16-bit channels;
            // this also rules out a zero divisor in the frame count below.
            if (channels < 1 || channels > 2 || rate < 1000 || rate > 192000 ||
                blockAlign != channels * bits / 8) {
                why = "unsupported channels, rate or block size";
                return std::nullopt;
            }
            Pcm pcm;
            pcm.format = {rate, channels};
            const int bytesPerSample = bits / 8;
            // Only whole frames count: 10 bytes in blocks of 4 give 2 frames, and the last 2 bytes
            // are dropped.
            const qsizetype frames = available / blockAlign;
            pcm.samples.reserve(static_cast<std::size_t>(frames * channels));
            for (qsizetype i = 0; i < frames * channels; ++i)
                pcm.samples.push_back(toSample16(b, body + i * bytesPerSample, bits, isFloat));
            return pcm;
        }
        // RIFF pads a chunk of odd length with one byte that its size leaves out, so a size of 5
        // moves on by 6.
        at = body + size + (size & 1);
    }
    why = "no data chunk";
    return std::nullopt;
}

// ---- the player

struct CuePlayer::State {
    CuePlayerOptions options;

    // Shared between the posting thread and the player's thread.
    mutable std::mutex mutex;
    // Serves both directions, waking the thread for a cue or a stop and waking waiters when a cue
    // is handled or the thread ends; hence notify_all() everywhere.
    mutable std::condition_variable changed;
    // A slot and not a queue: a cue posted before the last one was taken replaces it.
    std::optional<QString> pending;
    std::uint64_t posted = 0;  // cues posted so far
    std::uint64_t handled = 0; // of them played, cut off or dropped
    bool running = false;      // the player's thread is started
    bool stop = false;
    bool finished = false;
    std::thread thread;

    // The player's thread only.
    QHash<QString, std::shared_ptr<const Pcm>> sounds; // null: unreadable, noted once
    // Atomic because decodedCount() reads it from other threads without taking the mutex.
    std::atomic<int> decoded{0};
    // Set at the first attempt even if that fails, so makeOutput is called at most once.
    bool outputMade = false;
    std::unique_ptr<AudioOutput> output;
    bool open = false;
    PcmFormat openFormat;
    bool streamHoldsSound = false; // samples written that may still be playing
    bool outage = false;           // noted, and not connected since
    std::optional<std::chrono::steady_clock::time_point> lastFailedConnect;

    void note(const std::string& text) const {
        if (options.note)
            options.note(text);
        else
            std::fprintf(stderr, "fingrel: %s\n", text.c_str());
    }

    void noteOutage(const std::string& text) {
        if (!outage)
            note(text);
        outage = true;
    }

    std::chrono::steady_clock::time_point now() const {
        return options.clock ? options.clock() : std::chrono::steady_clock::now();
    }

    // Takes the mutex itself, so the caller must not hold it. A stop counts as a newer cue, which
    // lets the destructor break off a long sound.
    bool newerCue() const {
        std::lock_guard lock(mutex);
        return pending.has_value() || stop;
    }

    std::shared_ptr<const Pcm> sound(const QString& path) {
        if (auto it = sounds.constFind(path); it != sounds.constEnd())
            return it.value();
        QByteArray bytes;
        if (options.read) {
            bytes = options.read(path);
        } else {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                bytes = file.readAll();
        }
        std::string why;
        std::shared_ptr<const Pcm> pcm;
        if (auto decodedPcm = decodeWav(bytes, why)) {
            pcm = std::make_shared<const Pcm>(std::move(*decodedPcm));
            ++decoded;
        } else {
            note("cannot play " + path.toStdString() + ": " + why);
        }
        // A failure is stored too, as null, so a bad sound is not read or noted again.
        sounds.insert(path, pcm);
        return pcm;
    }

    // Does not set lastFailedConnect, so ensureOpen() can reconnect at once instead of sitting out
    // the retry interval.
    void lose(const std::string& error) {
        output->close();
        open = false;
        streamHoldsSound = false;
        noteOutage("the sound server went away (" + error + "); cues stay silent until it answers again");
    }

    // A stream in this format, connecting when there is none.
    bool ensureOpen(const PcmFormat& format) {
        if (open && openFormat == format)
            return true;
        // An open stream has one fixed format, so a cue with another rate or channel count needs a
        // new one.
        if (open) {
            output->close();
            open = false;
        }
        const auto at = now();
        // With the default 3 seconds, a cue 2 seconds after a failure stays silent without an
        // attempt, and one after 3 seconds tries again.
        if (lastFailedConnect && at - *lastFailedConnect < options.retryInterval)
            return false;
        std::string error;
        if (!output->open(format, error)) {
            lastFailedConnect = at;
            noteOutage("no sound server (" + error + "); cues stay silent until it answers");
            return false;
        }
        lastFailedConnect.reset();
        outage = false;
        open = true;
        openFormat = format;
        streamHoldsSound = false;
        return true;
    }

    enum class Written { Done, CutOff, Lost };

    // Reports through wroteAny whether part of the cue was handed over before a loss, which
    // decides if play() may repeat it.
    Written write(const Pcm& pcm, bool& wroteAny, std::string& error) {
        if (streamHoldsSound) { // the end of the cue before may still be playing: cut it off
            if (!output->flush(error))
                return Written::Lost;
            streamHoldsSound = false;
        }
        // 10 ms at a time, so a newer cue cuts in within one chunk.
        const std::size_t chunk =
            static_cast<std::size_t>(std::max(1, pcm.format.rate / 100) * pcm.format.channels);
        const std::span<const std::int16_t> all(pcm.samples);
        // At 44100 Hz in stereo a chunk is 441 frames, or 882 samples; as a multiple of the
        // channel count it never splits a frame. The last chunk may be shorter.
        for (std::size_t at = 0; at < all.size(); at += chunk) {
            if (newerCue()) {
                if (!output->flush(error))
                    return Written::Lost;
                streamHoldsSound = false;
                return Written::CutOff;
            }
            if (!output->write(all.subspan(at, std::min(chunk, all.size() - at)), error))
                return Written::Lost;
            wroteAny = true;
            streamHoldsSound = true;
        }
        return Written::Done;
    }

    bool haveOutput() {
        if (!outputMade) {
            outputMade = true;
            std::string error;
            if (options.makeOutput)
                output = options.makeOutput(error);
            if (!output)
                noteOutage("no sound output (" + (error.empty() ? std::string("none configured") : error) +
                           "); cues stay silent");
        }
        return output != nullptr;
    }

    void play(const QString& path) {
        // Checked first, so that without an output no sound is read or decoded.
        if (!haveOutput())
            return;
        const std::shared_ptr<const Pcm> pcm = sound(path);
        if (!pcm || pcm->samples.empty())
            return;
        // A connection that broke between two cues (the server restarted) is
        // seen at the first write; one new connection is tried at once then.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!ensureOpen(pcm->format))
                return;
            bool wroteAny = false;
            std::string error;
            if (write(*pcm, wroteAny, error) != Written::Lost)
                return;
            lose(error);
            // Once some of the cue has been handed over, a second attempt would repeat its
            // beginning, so the rest is dropped.
            if (wroteAny)
                return;
        }
    }

    void run() {
        std::unique_lock lock(mutex);
        for (;;) {
            // The condition is tested before sleeping, so a cue posted before start() is picked up
            // without another signal.
            changed.wait(lock, [this] { return stop || pending.has_value(); });
            if (stop)
                break;
            const QString path = *pending;
            pending.reset();
            // Covers the cues that were overwritten in the slot as well: after three quick posts
            // only the third is played, yet handled goes from 0 to 3.
            const std::uint64_t upTo = posted;
            // Released while playing, so that post() does not wait for the output and newerCue()
            // can lock the mutex, which is not recursive.
            lock.unlock();
            play(path);
            lock.lock();
            handled = upTo;
            changed.notify_all();
        }
        // Closing may take time in the output, so it runs unlocked; finished is set only
        // afterwards, since the destructor waits for it.
        lock.unlock();
        if (output && open)
            output->close();
        lock.lock();
        finished = true;
        changed.notify_all();
    }
};

CuePlayer::CuePlayer(CuePlayerOptions options) : state_(std::make_shared<State>()) {
    state_->options = std::move(options);
}

CuePlayer::~CuePlayer() {
    std::unique_lock lock(state_->mutex);
    state_->stop = true;
    state_->changed.notify_all();
    if (!state_->thread.joinable())
        return;
    // A server that stopped answering (not gone, only frozen) can hold the
    // thread in a call; the program does not wait for it at exit.
    const bool ended =
        state_->changed.wait_for(lock, std::chrono::seconds(2), [this] { return state_->finished; });
    // Taken out of the state, because destroying a std::thread that is still joinable ends the
    // program. The lock is released next, as a thread that is still busy needs the mutex to
    // finish.
    std::thread thread = std::move(state_->thread);
    lock.unlock();
    if (ended)
        thread.join();
    else
        thread.detach(); // it holds the state until it returns
}

void CuePlayer::post(const QString& path) {
    std::lock_guard lock(state_->mutex);
    state_->pending = path;
    ++state_->posted;
    state_->changed.notify_all();
}

void CuePlayer::start() {
    std::lock_guard lock(state_->mutex);
    if (state_->running)
        return;
    state_->running = true;
    // The lambda holds its own shared pointer, which keeps the state alive for as long as the
    // thread runs.
    state_->thread = std::thread([state = state_] { state->run(); });
}

bool CuePlayer::started() const {
    std::lock_guard lock(state_->mutex);
    return state_->running;
}

bool CuePlayer::waitIdle(std::chrono::milliseconds limit) const {
    std::unique_lock lock(state_->mutex);
    if (!state_->running)
        return true; // nothing is under way before the start
    // The count is compared afresh at each wake, so cues posted during the wait are waited for
    // too.
    return state_->changed.wait_for(lock, limit, [this] { return state_->handled == state_->posted; });
}

int CuePlayer::decodedCount() const {
    return state_->decoded.load();
}

} // namespace fingrel
