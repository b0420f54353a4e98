// The embedded sounds and pictures: every cue has a sound the cue player reads
// as it is, every picture the screens ask for is there at the size they lay
// out by.

#include "platform/CueNames.h"
#include "platform/CuePlayer.h"
#include "resources/Resources.h"
#include "tests/support/QtPrinters.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace fingrel;
using namespace Qt::StringLiterals;

namespace {

// A WAV file read by hand, so that a file the sound player might still accept
// by luck does not pass.
struct Wav {
    // The zero defaults make a Wav{} describe no sound, which is what LookAlikeCuesAreToldApart
    // falls back on when a cue can't be read.
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<int16_t> samples;

    // Sample count equals frame count here because readWav accepts mono data alone: 33075 samples
    // at 22050 Hz are 1.5 s. A zero rate gives 0 instead of a division by zero.
    double seconds() const { return rate ? double(samples.size()) / rate : 0; }
};

// Reads an unsigned little-endian number of up to four bytes: 22 56 in hex becomes 0x5622, or
// 22050. The caller must have checked that the bytes lie inside b.
uint32_t le(const QByteArray& b, qsizetype at, int bytes) {
    uint32_t v = 0;
    // Goes from the last byte down, since the last one is the most significant.
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | uint8_t(b[at + i]);
    return v;
}

// The parsed file, or a reason why it is not a 16-bit PCM WAV.
std::optional<Wav> readWav(const QByteArray& b, std::string& why) {
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") {
        why = "no RIFF/WAVE header";
        return std::nullopt;
    }
    // The RIFF size leaves out the tag and the size field themselves, 8 bytes: a file of 144 bytes
    // must say 136. A cut-off file, or one with bytes added at the end, fails here.
    if (le(b, 4, 4) != uint32_t(b.size() - 8)) {
        why = "RIFF size does not match the file";
        return std::nullopt;
    }
    Wav wav;
    bool haveFormat = false;
    // Walks the chunks after the 12-byte header. Each needs 8 bytes for its id and size, so a
    // shorter remainder ends the walk.
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype size = le(b, at + 4, 4);
        const qsizetype body = at + 8;
        // Must come before any read of the body: the size is taken from the file, and the reads
        // below rely on it.
        if (body + size > b.size()) {
            why = "chunk " + id.toStdString() + " runs past the end";
            return std::nullopt;
        }
        if (id == "fmt ") {
            // The fields read below take up 16 bytes; a longer chunk is accepted and its extra
            // bytes are passed over.
            if (size < 16) {
                why = "short fmt chunk";
                return std::nullopt;
            }
            // The format code is only stored here; the first CueSounds test compares it with 1.
            wav.format = int(le(b, body, 2));
            wav.channels = int(le(b, body + 2, 2));
            wav.rate = int(le(b, body + 4, 4));
            const uint32_t byteRate = le(b, body + 8, 4);
            const int blockAlign = int(le(b, body + 12, 2));
            wav.bits = int(le(b, body + 14, 2));
            // The derived fields must agree with the basic ones: 16-bit mono gives a block of 1 *
            // 16 / 8 = 2 bytes and, at 22050 Hz, 44100 bytes per second.
            if (blockAlign != wav.channels * wav.bits / 8 || byteRate != uint32_t(wav.rate * blockAlign)) {
                why = "inconsistent fmt chunk";
                return std::nullopt;
            }
            haveFormat = true;
        } else if (id == "data") {
            // The samples can be decoded only once their layout is known, so fmt has to come
            // first. An odd size would make the last two-byte read go past the chunk.
            if (!haveFormat || wav.bits != 16 || wav.channels != 1 || size % 2) {
                why = "data before fmt, or not 16-bit mono";
                return std::nullopt;
            }
            for (qsizetype i = 0; i < size; i += 2)
                wav.samples.push_back(int16_t(le(b, body + i, 2)));
            // The first data chunk ends the parse; chunks after it are not looked at.
            return wav;
        }
        // RIFF chunks are padded to an even length and the pad byte is not in the size: a body of
        // 5 bytes at 20 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    why = "no data chunk";
    return std::nullopt;
}

// Finds, opens and parses the sound of one cue. The reason in why is written on failure only, so
// it means something only when the result is empty.
std::optional<Wav> cueSound(const QString& cue, std::string& why) {
    const auto path = bundledCuePath(cue);
    if (!path) {
        why = "no bundled sound";
        return std::nullopt;
    }
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = "cannot open " + path->toStdString();
        return std::nullopt;
    }
    return readWav(file.readAll(), why);
}

int peak(std::vector<int16_t>::const_iterator from, std::vector<int16_t>::const_iterator to) {
    // An empty range gives 0. The absolute value is taken as int because that of -32768 does not
    // fit int16_t.
    int p = 0;
    for (auto it = from; it != to; ++it)
        p = std::max(p, std::abs(int(*it)));
    return p;
}

// The audible part: from the first to the last sample above 5 % of the peak.
std::vector<int16_t> audible(const Wav& wav) {
    // A peak of 8000 gives a limit of 400, so a sample of 401 is the quietest that counts.
    const int limit = peak(wav.samples.begin(), wav.samples.end()) / 20;
    auto loud = [limit](int16_t s) { return std::abs(int(s)) > limit; };
    auto first = std::find_if(wav.samples.begin(), wav.samples.end(), loud);
    // base() points one past the sample the reverse search found, so that sample is still inside
    // the copied range. Quiet stretches between the two ends are kept.
    auto last = std::find_if(wav.samples.rbegin(), wav.samples.rend(), loud).base();
    // In an all-zero sound nothing exceeds the limit of 0; first is then the end and last the
    // beginning, and the result is empty.
    return first < last ? std::vector<int16_t>(first, last) : std::vector<int16_t>{};
}

// Zero crossings per second over n samples: a rough pitch of a tonal sound.
double crossingsPerSecond(const int16_t* s, size_t n, int rate) {
    // A pure tone crosses zero twice a cycle, so 440 Hz gives about 880. The tests compare ratios,
    // where the factor of two cancels out. n must not be 0, as it divides the result.
    int crossings = 0;
    for (size_t i = 1; i < n; ++i)
        crossings += (s[i - 1] < 0) != (s[i] < 0);
    return crossings * double(rate) / double(n);
}

constexpr int kRate = 22050;
// 3307 samples: multiplying before dividing keeps the fraction of a second from becoming 0.
constexpr size_t kSilentTail = kRate * 150 / 1000; // the part a following cue may cut off
constexpr int kSilence = 64;                       // about -54 dB of full scale

// The same names CueTests.cpp holds against the program's enum; a cue missing here goes without
// the checks on its samples.
const QString kCues[] = {u"J0074827"_s, u"это подойдёт"_s, u"Windows XP - стандартный звук"_s,
                         u"click2"_s,   u"error"_s,        u"SUCCESS"_s,
                         u"FANFAR08"_s, u"спасибо"_s};

} // namespace

TEST(CueSounds, EachIsAShortMonoPcmWavEndingInSilence) {
    // A failed ASSERT leaves only the function it stands in. In a lambda it gives up one cue, and
    // the loop goes on to the next.
    auto check = [](const QString& cue) {
        SCOPED_TRACE(cue.toStdString());
        std::string why;
        const auto wav = cueSound(cue, why);
        ASSERT_TRUE(wav) << why;
        EXPECT_EQ(wav->format, 1) << "not plain PCM";
        EXPECT_EQ(wav->rate, kRate);
        EXPECT_LT(wav->seconds(), 1.5);
        // Without this the iterator below could point before the first sample.
        ASSERT_GT(wav->samples.size(), kSilentTail);
        const auto tail = wav->samples.end() - kSilentTail;
        EXPECT_GT(peak(wav->samples.begin(), tail), 8000) << "hardly audible";
        EXPECT_LT(peak(tail, wav->samples.end()), kSilence) << "the last 150 ms are not silent";
    };
    for (const QString& cue : kCues)
        check(cue);
}

// Reads the same bytes twice, with readWav above and with the player's decodeWav, so a mistake in
// one reader shows as a difference.
TEST(CueSounds, ThePlayerDecodesEachToTheSamplesOfTheFile) {
    for (const QString& cue : kCues) {
        SCOPED_TRACE(cue.toStdString());
        std::string why;
        const auto wav = cueSound(cue, why);
        ASSERT_TRUE(wav) << why;
        // The path can be dereferenced: cueSound has just succeeded, which needs the same path.
        QFile file(*bundledCuePath(cue));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const auto pcm = decodeWav(file.readAll(), why);
        ASSERT_TRUE(pcm) << why;
        EXPECT_EQ(pcm->format, (PcmFormat{wav->rate, wav->channels}));
        EXPECT_EQ(pcm->samples, wav->samples);
    }
}

TEST(CueSounds, LookAlikeCuesAreToldApart) {
    // ASSERT can't be used in a function that returns a value, so a failed load is reported by
    // EXPECT and an empty Wav stands in.
    auto load = [](const QString& cue) {
        std::string why;
        auto wav = cueSound(cue, why);
        EXPECT_TRUE(wav) << cue.toStdString() << ": " << why;
        return wav.value_or(Wav{});
    };
    // The error buzz lasts long enough to be heard as a buzz; the click is a tick.
    const Wav click = load(u"click2"_s), error = load(u"error"_s);
    // At 22050 Hz the click must have fewer than 1102 audible samples, about 50 ms, and the error
    // more than 5512, about 250 ms.
    EXPECT_LT(audible(click).size(), size_t(click.rate / 20));
    EXPECT_GT(audible(error).size(), size_t(error.rate / 4));

    // The good verdict climbs, the poor one falls: compare the pitch of the
    // first and the last 100 ms that are heard.
    struct Row {
        QString cue;
        bool rises;
    };
    for (const Row& row : {Row{u"SUCCESS"_s, true}, Row{u"FANFAR08"_s, false}}) {
        SCOPED_TRACE(row.cue.toStdString());
        const Wav wav = load(row.cue);
        const std::vector<int16_t> heard = audible(wav);
        const size_t window = size_t(wav.rate / 10);
        // With a window of 2205 samples this asks for more than 6615, which keeps the first and
        // last windows well apart and the pointers below inside the data.
        ASSERT_GT(heard.size(), 3 * window);
        const double start = crossingsPerSecond(heard.data(), window, wav.rate);
        const double end = crossingsPerSecond(heard.data() + heard.size() - window, window, wav.rate);
        // If the start has 1000 crossings per second, a rising cue must end above 1500 and a
        // falling one below about 769. The margins keep a nearly level pitch from passing as
        // either.
        if (row.rises)
            EXPECT_GT(end, start * 1.5);
        else
            EXPECT_LT(end, start / 1.3);
    }
}

TEST(Pictures, EachLoadsAtItsDocumentedSize) {
    struct Row {
        QString name;
        int width, height;
        bool keyPicture; // drawn on a key whose colour must show around it
    };
    static const Row rows[] = {
        {u"title_banner"_s, 630, 53, false},
        {u"title_image2"_s, 200, 150, false},
        {u"title_picture1"_s, 200, 150, false},
        {u"help_background"_s, 1024, 768, false},
        {u"drill_background"_s, 1024, 768, false},
        {u"ru1_background"_s, 1024, 768, false},
        {u"results_good"_s, 120, 120, false},
        {u"results_poor"_s, 120, 120, false},
        {u"key_backspace"_s, 22, 18, true},
        {u"key_system"_s, 28, 25, true},
        {u"key_menu"_s, 19, 23, true},
        {u"key_dot"_s, 12, 23, true},
        {u"key_comma"_s, 8, 16, true},
    };
    auto check = [](const Row& row) {
        SCOPED_TRACE(row.name.toStdString());
        const QPixmap pixmap = picture(row.name);
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.width(), row.width);
        EXPECT_EQ(pixmap.height(), row.height);

        // One known format for the alpha checks. A picture without transparency reads as alpha 255
        // everywhere, so a key picture of that kind fails at its corners.
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) > 128;
        // Guards against a picture of the right size that is blank: at least 9 pixels must be more
        // than half opaque.
        EXPECT_GT(opaque, 8) << "nothing drawn";
        if (row.keyPicture) {
            const int right = image.width() - 1, bottom = image.height() - 1;
            for (QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
                EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "the key's colour would not show at the corners";
        }
    };
    for (const Row& row : rows)
        check(row);
    // An unknown name gives a null pixmap, which is what makes the null check in the loop able to
    // catch a missing picture.
    EXPECT_TRUE(picture(u"no_such_picture"_s).isNull());
}
