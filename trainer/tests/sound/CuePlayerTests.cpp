// The cue player's logic against an output of the test's own: posting never
// waits, a newer cue cuts off the older one, a missing or lost server means
// silence and one note, and sound comes back with the server.

#include "platform/CuePlayer.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace fingrel;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto kLimit = 20s; // only ever reached when something hangs

QByteArray le(std::uint32_t v, int bytes) {
    QByteArray b;
    for (int i = 0; i < bytes; ++i)
        b.append(static_cast<char>((v >> (8 * i)) & 0xff));
    return b;
}

// A WAV file: a fmt chunk of this tag, then the data bytes as given.
QByteArray wavFile(int tag, int channels, int rate, int bits, const QByteArray& data, int fmtSize = 16) {
    QByteArray fmt = le(static_cast<std::uint32_t>(tag), 2) + le(static_cast<std::uint32_t>(channels), 2) +
                     le(static_cast<std::uint32_t>(rate), 4) +
                     le(static_cast<std::uint32_t>(rate * channels * bits / 8), 4) +
                     le(static_cast<std::uint32_t>(channels * bits / 8), 2) +
                     le(static_cast<std::uint32_t>(bits), 2);
    if (fmtSize > 16) { // the extensible form: size, valid bits, channel mask, sub-format GUID
        fmt +=
            le(22, 2) + le(static_cast<std::uint32_t>(bits), 2) + le(0, 4) + le(1, 2) + QByteArray(14, '\0');
    }
    QByteArray body = "WAVE" + QByteArray("fmt ") + le(static_cast<std::uint32_t>(fmt.size()), 4) + fmt +
                      "data" + le(static_cast<std::uint32_t>(data.size()), 4) + data;
    return "RIFF" + le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

// A 16-bit mono cue of n samples, every one of them this value, so what the
// output received tells which cue it came from.
QByteArray steadyCue(int rate, int n, std::int16_t value) {
    QByteArray data;
    for (int i = 0; i < n; ++i)
        data += le(static_cast<std::uint16_t>(value), 2);
    return wavFile(1, 1, rate, 16, data);
}

constexpr int kRate = 8000;        // 80 samples a chunk
constexpr int kLongSamples = 8000; // one second
constexpr int kShortSamples = 400;
constexpr std::int16_t kLong = 1000, kShort = 2000, kOther = 3000;

// What the output was asked to do, in order.
struct Event {
    enum Kind { Open, Write, Flush, Close } kind;
    std::int16_t value = 0; // Write: the first sample
    std::size_t samples = 0;
    PcmFormat format{};
};

// The sound server as the test plays it. Shared with the output, which the
// player owns and may outlive the test's view of it.
struct Server {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Event> events;
    bool up = true;                // opens succeed
    bool connectionBroken = false; // writes on the open stream fail until it is opened again
    bool holdWrites = false;       // a write waits until released
    int writesWaiting = 0;

    // The condition is checked with the lock held: it reads the fields itself.
    template <typename Pred> bool waitFor(Pred pred) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, kLimit, [&] { return pred(); });
    }
    void set(auto change) {
        std::lock_guard lock(mutex);
        change();
        changed.notify_all();
    }
    std::vector<Event> log() {
        std::lock_guard lock(mutex);
        return events;
    }
    // Samples of this value written since the last flush or open before them.
    std::size_t samplesOf(std::int16_t value) {
        std::lock_guard lock(mutex);
        std::size_t n = 0;
        for (const Event& e : events)
            if (e.kind == Event::Write && e.value == value)
                n += e.samples;
        return n;
    }
    int count(Event::Kind kind) {
        std::lock_guard lock(mutex);
        int n = 0;
        for (const Event& e : events)
            n += e.kind == kind;
        return n;
    }
};

class FakeOutput final : public AudioOutput {
public:
    explicit FakeOutput(std::shared_ptr<Server> server) : server_(std::move(server)) {}

    bool open(const PcmFormat& format, std::string& error) override {
        std::lock_guard lock(server_->mutex);
        server_->events.push_back({Event::Open, 0, 0, format});
        server_->changed.notify_all();
        if (!server_->up) {
            error = "Connection refused";
            return false;
        }
        server_->connectionBroken = false;
        return true;
    }
    bool write(std::span<const std::int16_t> samples, std::string& error) override {
        std::unique_lock lock(server_->mutex);
        ++server_->writesWaiting;
        server_->changed.notify_all();
        server_->changed.wait(lock, [&] { return !server_->holdWrites; });
        --server_->writesWaiting;
        if (!server_->up || server_->connectionBroken) {
            error = "Connection terminated";
            return false;
        }
        server_->events.push_back({Event::Write, samples.front(), samples.size(), {}});
        server_->changed.notify_all();
        return true;
    }
    bool flush(std::string& error) override {
        std::lock_guard lock(server_->mutex);
        if (!server_->up || server_->connectionBroken) {
            error = "Connection terminated";
            return false;
        }
        server_->events.push_back({Event::Flush});
        server_->changed.notify_all();
        return true;
    }
    void close() override {
        std::lock_guard lock(server_->mutex);
        server_->events.push_back({Event::Close});
        server_->changed.notify_all();
    }

private:
    std::shared_ptr<Server> server_;
};

struct Notes {
    std::mutex mutex;
    std::vector<std::string> texts;
    std::vector<std::string> taken() {
        std::lock_guard lock(mutex);
        return texts;
    }
};

class CuePlayerTest : public ::testing::Test {
protected:
    CuePlayerOptions options() {
        CuePlayerOptions o;
        o.makeOutput = [server = server](std::string&) { return std::make_unique<FakeOutput>(server); };
        o.note = [notes = notes](const std::string& text) {
            std::lock_guard lock(notes->mutex);
            notes->texts.push_back(text);
        };
        o.retryInterval = 3s;
        o.clock = [now = now] {
            return std::chrono::steady_clock::time_point(std::chrono::milliseconds(now->load()));
        };
        o.read = [reads = reads](const QString& path) -> QByteArray {
            ++*reads;
            if (path == u"long"_s)
                return steadyCue(kRate, kLongSamples, kLong);
            if (path == u"short"_s)
                return steadyCue(kRate, kShortSamples, kShort);
            if (path == u"other"_s)
                return steadyCue(16000, kShortSamples, kOther);
            return "not a sound";
        };
        return o;
    }

    void idle(CuePlayer& player) {
        ASSERT_TRUE(player.waitIdle(kLimit)) << "the player did not finish its cues";
    }

    std::shared_ptr<Server> server = std::make_shared<Server>();
    std::shared_ptr<Notes> notes = std::make_shared<Notes>();
    std::shared_ptr<std::atomic<long>> now = std::make_shared<std::atomic<long>>(100000);
    std::shared_ptr<std::atomic<int>> reads = std::make_shared<std::atomic<int>>(0);
};

TEST_F(CuePlayerTest, PostingReturnsWhileTheOutputIsStuck) {
    CuePlayer player(options());
    player.start();
    server->set([&] { server->holdWrites = true; });
    player.post(u"long"_s);
    ASSERT_TRUE(server->waitFor([&] { return server->writesWaiting == 1; }));

    // The output is stuck in a write, as with a server that stopped reading:
    // a storm of cues from the interface thread still returns.
    auto storm = std::async(std::launch::async, [&] {
        for (int i = 0; i < 1000; ++i)
            player.post(i % 2 ? u"long"_s : u"short"_s);
        player.post(u"short"_s);
    });
    ASSERT_EQ(storm.wait_for(kLimit), std::future_status::ready) << "posting waited for the output";
    EXPECT_FALSE(player.waitIdle(0ms)) << "the stuck cue cannot have finished";

    server->set([&] { server->holdWrites = false; });
    idle(player);
    // Only the first chunk of the stuck cue and then the cue posted last went out.
    EXPECT_EQ(server->samplesOf(kLong), std::size_t(kRate / 100));
    EXPECT_EQ(server->samplesOf(kShort), std::size_t(kShortSamples));
}

TEST_F(CuePlayerTest, ANewerCueCutsOffTheOneUnderWay) {
    CuePlayer player(options());
    player.start();
    server->set([&] { server->holdWrites = true; });
    player.post(u"long"_s);
    ASSERT_TRUE(server->waitFor([&] { return server->writesWaiting == 1; }));
    player.post(u"short"_s);
    server->set([&] { server->holdWrites = false; });
    idle(player);

    const std::vector<Event> log = server->log();
    // Open, the long cue's first chunk, a flush that drops it, the short cue whole.
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0].kind, Event::Open);
    EXPECT_EQ(log[0].format, (PcmFormat{kRate, 1}));
    EXPECT_EQ(log[1].kind, Event::Write);
    EXPECT_EQ(log[1].value, kLong);
    EXPECT_EQ(log[2].kind, Event::Flush);
    EXPECT_LT(server->samplesOf(kLong), std::size_t(kLongSamples));
    EXPECT_EQ(server->samplesOf(kShort), std::size_t(kShortSamples));
    for (std::size_t i = 3; i < log.size(); ++i)
        EXPECT_EQ(log[i].value, kShort) << "event " << i;

    // A cue written in full may still sound from the stream's buffer: the next
    // one drops that first.
    const int flushes = server->count(Event::Flush);
    player.post(u"long"_s);
    idle(player);
    EXPECT_EQ(server->count(Event::Flush), flushes + 1);
    EXPECT_EQ(server->log().back().value, kLong);
    EXPECT_EQ(server->count(Event::Open), 1) << "the stream is kept between cues";
    EXPECT_TRUE(notes->taken().empty());
}

TEST_F(CuePlayerTest, EachSoundIsDecodedOnce) {
    CuePlayer player(options());
    player.start();
    for (int i = 0; i < 5; ++i) {
        player.post(u"short"_s);
        idle(player);
    }
    player.post(u"long"_s);
    idle(player);
    EXPECT_EQ(player.decodedCount(), 2);
    EXPECT_EQ(reads->load(), 2);
    EXPECT_EQ(server->samplesOf(kShort), std::size_t(5 * kShortSamples));
}

TEST_F(CuePlayerTest, AnUnreadableSoundIsNotedOnceAndPlaysNothing) {
    CuePlayer player(options());
    player.start();
    for (int i = 0; i < 3; ++i) {
        player.post(u"broken.wav"_s);
        idle(player);
    }
    EXPECT_EQ(server->count(Event::Write), 0);
    const std::vector<std::string> taken = notes->taken();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_NE(taken[0].find("broken.wav"), std::string::npos) << taken[0];
}

TEST_F(CuePlayerTest, NothingPlaysBeforeTheStartThenTheLatestCue) {
    CuePlayer player(options());
    player.post(u"long"_s);
    player.post(u"short"_s);
    EXPECT_TRUE(player.waitIdle(0ms));
    EXPECT_EQ(server->log().size(), 0u);
    EXPECT_EQ(reads->load(), 0) << "read before the start";
    player.start();
    idle(player);
    EXPECT_EQ(server->samplesOf(kLong), 0u);
    EXPECT_EQ(server->samplesOf(kShort), std::size_t(kShortSamples));
}

TEST_F(CuePlayerTest, NoServerMeansSilenceOneNoteAndARetryNowAndThen) {
    server->set([&] { server->up = false; });
    CuePlayer player(options());
    player.start();
    for (int i = 0; i < 5; ++i) {
        player.post(u"short"_s);
        idle(player);
    }
    EXPECT_EQ(server->count(Event::Open), 1) << "cues within the retry interval do not connect again";
    EXPECT_EQ(server->count(Event::Write), 0);

    *now += 3000;
    player.post(u"short"_s);
    idle(player);
    EXPECT_EQ(server->count(Event::Open), 2);
    const std::vector<std::string> taken = notes->taken();
    ASSERT_EQ(taken.size(), 1u) << "one note for the whole outage";
    EXPECT_NE(taken[0].find("Connection refused"), std::string::npos) << taken[0];

    // The server comes up: the next cue after the interval plays.
    server->set([&] { server->up = true; });
    player.post(u"short"_s);
    idle(player);
    EXPECT_EQ(server->samplesOf(kShort), 0u) << "still within the interval";
    *now += 3000;
    player.post(u"short"_s);
    idle(player);
    EXPECT_EQ(server->samplesOf(kShort), std::size_t(kShortSamples));
    EXPECT_EQ(notes->taken().size(), 1u);
}

TEST_F(CuePlayerTest, AServerGoingAwayDuringACueIsNotedAndPlayingResumesWhenItIsBack) {
    CuePlayer player(options());
    player.start();
    server->set([&] { server->holdWrites = true; });
    player.post(u"long"_s);
    ASSERT_TRUE(server->waitFor([&] { return server->writesWaiting == 1; }));
    server->set([&] {
        server->up = false; // killed mid-cue
        server->holdWrites = false;
    });
    idle(player);
    EXPECT_EQ(server->samplesOf(kLong), 0u);
    ASSERT_EQ(notes->taken().size(), 1u);
    EXPECT_NE(notes->taken()[0].find("went away"), std::string::npos) << notes->taken()[0];

    // Cues while it is away stay silent and add no note.
    for (int i = 0; i < 3; ++i) {
        player.post(u"short"_s);
        idle(player);
    }
    EXPECT_EQ(notes->taken().size(), 1u);

    server->set([&] { server->up = true; });
    *now += 3000;
    player.post(u"short"_s);
    idle(player);
    EXPECT_EQ(server->samplesOf(kShort), std::size_t(kShortSamples));

    // Gone and back between two cues: the stale stream fails at the first
    // write, and a new connection plays the cue at once.
    server->set([&] { server->connectionBroken = true; });
    player.post(u"long"_s);
    idle(player);
    EXPECT_EQ(server->samplesOf(kLong), std::size_t(kLongSamples));
    EXPECT_EQ(notes->taken().size(), 2u) << "the short outage is noted too";
}

TEST_F(CuePlayerTest, ASoundInAnotherFormatGetsAStreamOfItsOwn) {
    CuePlayer player(options());
    player.start();
    player.post(u"short"_s);
    idle(player);
    player.post(u"other"_s);
    idle(player);
    const std::vector<Event> log = server->log();
    std::vector<PcmFormat> opened;
    for (const Event& e : log)
        if (e.kind == Event::Open)
            opened.push_back(e.format);
    EXPECT_EQ(opened, (std::vector<PcmFormat>{{kRate, 1}, {16000, 1}}));
    EXPECT_EQ(server->count(Event::Close), 1);
    EXPECT_EQ(server->samplesOf(kOther), std::size_t(kShortSamples));
}

TEST_F(CuePlayerTest, EndingWhileTheServerHoldsAWriteDoesNotHang) {
    {
        CuePlayer player(options());
        player.start();
        server->set([&] { server->holdWrites = true; });
        player.post(u"long"_s);
        ASSERT_TRUE(server->waitFor([&] { return server->writesWaiting == 1; }));
    } // a frozen server: the player gives up waiting for its thread
    server->set([&] { server->holdWrites = false; });
    EXPECT_TRUE(server->waitFor([&] {
        return std::any_of(server->events.begin(), server->events.end(),
                           [](const Event& e) { return e.kind == Event::Close; });
    })) << "the thread did not end";
}

// ---- WAV files

TEST(DecodeWav, ReadsTheSampleFormatsOfCommonFiles) {
    struct Row {
        const char* what;
        QByteArray file;
        PcmFormat format;
        std::vector<std::int16_t> samples;
    };
    const Row rows[] = {
        {"16-bit mono", wavFile(1, 1, 22050, 16, le(0x1234, 2) + le(0xFFFE, 2)), {22050, 1}, {0x1234, -2}},
        {"8-bit is unsigned",
         wavFile(1, 1, 11025, 8, QByteArray("\x80\xFF\x00", 3)),
         {11025, 1},
         {0, 127 * 256, -32768}},
        {"16-bit stereo", wavFile(1, 2, 44100, 16, le(1, 2) + le(2, 2)), {44100, 2}, {1, 2}},
        {"24-bit keeps the top",
         wavFile(1, 1, 48000, 24, le(0x7FFF00, 3) + le(0x800000, 3)),
         {48000, 1},
         {32767, -32768}},
        {"32-bit float",
         wavFile(3, 1, 48000, 32, le(0x3F800000, 4) + le(0xBF000000, 4)),
         {48000, 1},
         {32767, -16383}},
        {"extensible PCM", wavFile(0xFFFE, 1, 8000, 16, le(7, 2), 40), {8000, 1}, {7}},
        {"an odd byte of a cut file is left out", wavFile(1, 1, 8000, 16, le(5, 2) + "\x01"), {8000, 1}, {5}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::string why;
        const auto pcm = decodeWav(row.file, why);
        ASSERT_TRUE(pcm) << why;
        EXPECT_EQ(pcm->format, row.format);
        EXPECT_EQ(pcm->samples, row.samples);
    }

    // A data chunk whose size runs past the end of a truncated file plays what is there.
    QByteArray truncated = wavFile(1, 1, 8000, 16, le(9, 2) + le(10, 2) + le(11, 2));
    truncated.chop(2);
    std::string why;
    const auto pcm = decodeWav(truncated, why);
    ASSERT_TRUE(pcm) << why;
    EXPECT_EQ(pcm->samples, (std::vector<std::int16_t>{9, 10}));
}

TEST(DecodeWav, RefusesWhatItCannotPlay) {
    const struct {
        const char* what;
        QByteArray file;
    } rows[] = {
        {"empty", QByteArray()},
        {"not RIFF", QByteArray("OggS\0\0\0\0WAVEfmt ", 16)},
        {"compressed (A-law)", wavFile(6, 1, 8000, 8, QByteArray(4, '\x55'))},
        {"12-bit", wavFile(1, 1, 8000, 12, QByteArray(4, '\0'))},
        {"six channels", wavFile(1, 6, 8000, 16, QByteArray(12, '\0'))},
        {"no data chunk", wavFile(1, 1, 8000, 16, QByteArray()).left(36)},
        {"data before fmt", "RIFF" + le(16, 4) + "WAVEdata" + le(0, 4)},
    };
    for (const auto& row : rows) {
        std::string why;
        EXPECT_FALSE(decodeWav(row.file, why)) << row.what;
        EXPECT_FALSE(why.empty()) << row.what;
    }
}

} // namespace
