// The cue player against a real sound server: a private `pulseaudio -n` with a
// null sink, whose monitor is recorded to see what came out. Where pulseaudio
// cannot start, the whole program reports itself skipped (exit code 77).

#include "bench/sound/PrivateSoundServer.h"
#include "platform/CueNames.h"
#include "platform/CuePlayer.h"
#include "platform/RealPorts.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace fingrel;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int kRate = 22050; // the cues' own rate; the monitor is read at it too

// Waits for something an outside process does (the server, the recorder);
// false when it did not happen within the limit.
template <typename Pred> bool eventually(Pred pred, std::chrono::seconds limit = 20s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

int peakOf(const std::vector<std::int16_t>& s) {
    int p = 0;
    for (std::int16_t v : s)
        p = std::max(p, std::abs(int(v)));
    return p;
}

// First and last sample above the threshold; {-1, -1} when none is.
std::pair<long, long> audibleSpan(const std::vector<std::int16_t>& s, int threshold) {
    long first = -1, last = -1;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (std::abs(int(s[i])) > threshold) {
            if (first < 0)
                first = long(i);
            last = long(i);
        }
    }
    return {first, last};
}

// The cue's own samples, from the embedded file.
Pcm cueSound(const QString& cue) {
    QFile file(bundledCuePath(cue).value_or(QString()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << cue.toStdString();
    std::string why;
    auto pcm = decodeWav(file.readAll(), why);
    EXPECT_TRUE(pcm) << why;
    return pcm.value_or(Pcm{});
}

long audibleLength(const Pcm& pcm) {
    const auto [first, last] = audibleSpan(pcm.samples, peakOf(pcm.samples) / 10);
    return last - first;
}

class SoundServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.start(error)) << error;
        server.useForThisProcess();
        CuePlayerOptions options;
        options.note = [this](const std::string& text) {
            std::lock_guard lock(notesMutex);
            notes.push_back(text);
        };
        options.retryInterval = 0ms; // the test restarts the server and plays at once
        sound = std::make_unique<QtSound>(options);
        sound->startOutput();
    }

    // Starts recording the sink and waits until the recorder delivers.
    void record(MonitorRecording& recording) {
        std::string error;
        ASSERT_TRUE(recording.start(error)) << error;
        ASSERT_TRUE(eventually([&] { return recording.samples().size() > kRate / 20; }))
            << "the recorder delivered nothing";
    }

    // Waits until the recording holds sound, then until it runs this long past
    // the sound's start; the recording's samples.
    std::vector<std::int16_t> soundPlus(MonitorRecording& recording, double seconds) {
        long onset = -1;
        EXPECT_TRUE(eventually([&] {
            onset = audibleSpan(recording.samples(), kLoud).first;
            return onset >= 0;
        })) << "nothing came out of the sink";
        const std::size_t until = std::size_t(std::max(0L, onset)) + std::size_t(seconds * kRate);
        EXPECT_TRUE(eventually([&] { return recording.samples().size() >= until; }));
        return recording.samples();
    }

    int noteCount() {
        std::lock_guard lock(notesMutex);
        return int(notes.size());
    }

    static constexpr int kLoud = 2000; // well above the null sink's silence, below every cue's peak
    PrivateSoundServer server;
    std::mutex notesMutex;
    std::vector<std::string> notes;
    std::unique_ptr<QtSound> sound;
};

TEST_F(SoundServerTest, ACueComesOutOfTheSink) {
    MonitorRecording recording(server, kRate);
    record(recording);
    const std::vector<std::int16_t> before = recording.samples();
    EXPECT_LT(peakOf(before), kLoud) << "the sink was not silent before the cue";

    sound->playCue(u"error"_s);
    const Pcm cue = cueSound(u"error"_s);
    const std::vector<std::int16_t> heard = soundPlus(recording, 1.0);
    const auto [first, last] = audibleSpan(heard, peakOf(cue.samples) / 10);
    ASSERT_GE(first, 0);
    // The whole buzz came out: about as long as the file's audible part, as loud.
    EXPECT_GT(last - first, audibleLength(cue) * 8 / 10);
    EXPECT_LT(last - first, audibleLength(cue) * 12 / 10);
    EXPECT_GT(peakOf(heard), peakOf(cue.samples) / 2);
    EXPECT_EQ(noteCount(), 0);
}

TEST_F(SoundServerTest, ANewerCueCutsOffTheOlder) {
    MonitorRecording recording(server, kRate);
    record(recording);
    sound->playCue(u"FANFAR08"_s); // over a second of falling tones
    const Pcm older = cueSound(u"FANFAR08"_s);
    ASSERT_TRUE(eventually([&] { return audibleSpan(recording.samples(), kLoud).first >= 0; }))
        << "the older cue did not start";
    sound->playCue(u"click2"_s);
    const std::vector<std::int16_t> heard = soundPlus(recording, 1.5 * double(older.samples.size()) / kRate);
    const auto [first, last] = audibleSpan(heard, kLoud);
    ASSERT_GE(first, 0);
    EXPECT_LT(last - first, audibleLength(older) * 7 / 10) << "the older cue played on";
}

TEST_F(SoundServerTest, KillingTheServerMidCueLeavesPostsFreeAndTheNextCuePlaysAfterARestart) {
    {
        MonitorRecording recording(server, kRate);
        record(recording);
        sound->playCue(u"FANFAR08"_s);
        ASSERT_TRUE(eventually([&] { return audibleSpan(recording.samples(), kLoud).first >= 0; }));
        server.kill();
    }

    // Posts return while the server is gone, as many as come.
    auto posts = std::async(std::launch::async, [&] {
        for (int i = 0; i < 500; ++i)
            sound->playCue(i % 2 ? u"error"_s : u"click2"_s);
    });
    ASSERT_EQ(posts.wait_for(20s), std::future_status::ready) << "a post waited for the dead server";
    ASSERT_TRUE(eventually([&] { return noteCount() >= 1; })) << "the lost server was not noted";
    ASSERT_TRUE(sound->player().waitIdle(20s));
    EXPECT_EQ(noteCount(), 1) << "one note for the outage";

    std::string error;
    ASSERT_TRUE(server.start(error)) << error;
    MonitorRecording recording(server, kRate);
    record(recording);
    sound->playCue(u"error"_s);
    const std::vector<std::int16_t> heard = soundPlus(recording, 0.8);
    EXPECT_GT(peakOf(heard), kLoud) << "no sound after the server came back";
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    std::string why;
    if (QStandardPaths::findExecutable(u"parec"_s).isEmpty()) {
        why = "parec is missing (pulseaudio-utils)";
    } else {
        PrivateSoundServer probe;
        if (!probe.start(why))
            why = "pulseaudio cannot start here: " + why;
        else
            why.clear();
    }
    if (!why.empty()) {
        std::fprintf(stderr, "\n*** SKIPPED: the sound server tests need a private PulseAudio: %s ***\n\n",
                     why.c_str());
        return 77;
    }
    return RUN_ALL_TESTS();
}
