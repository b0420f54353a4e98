// Types into every drill screen offscreen as fast as the screens take keys,
// for a given number of minutes, and watches two things: the resident memory
// stays flat once the screens are warm, and every key is counted.
//
//   fingrel_soak [--minutes N] [--real-sound]      (default 60)
//
// The screens are visited in turn, half a second each, the way a lesson goes:
// the screen is shown (its activation runs), Пуск starts a run, keys are typed,
// Результат ends the visit where the screen offers it. On the character levels
// three keys in four are the target and the fourth a digit, which every filter
// drops, so count + errors must grow by exactly one per key, the right ones on
// count. On the word and phrase levels each target is typed letter by letter
// (now and then after a wrong letter taken back with Backspace), and each must
// count once. Resident memory is sampled every minute (for runs shorter than
// six minutes, six times); after the first sample period no sample may stand
// more than 5 % above the one that ended it. Exit code 0 when both hold.
// Keys per second and resident memory are also printed after the first
// 10 000 and 100 000 keys.
//
// --real-sound plays the cues through the real sound port against a private
// PulseAudio with a null sink that the soak starts itself; without it the
// silent recording fake takes them.

#include "bench/BenchSupport.h"
#include "bench/soak/RssWatch.h"
#include "bench/sound/PrivateSoundServer.h"
#include "drill/DrillFrame.h"
#include "drill/DrillScreens.h"
#include "drill/KeyboardDrill.h"
#include "drill/SymbolDrill.h"
#include "drill/TextDrill.h"
#include "platform/KeyInput.h"
#include "platform/RealPorts.h"
#include "platform/fakes/FakeNavigator.h"
#include "platform/fakes/FakePorts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace fingrel;
using namespace Qt::StringLiterals;

namespace {

constexpr double kTolerancePercent = 5.0;
constexpr qint64 kVisitMs = 500;
constexpr int kKeysBetweenEvents = 32; // keys typed between two passes of the event loop

// The drills reseed before every draw from the time of day, which the fake clock
// holds still; this source keeps running so the targets keep changing.
class RunningRandom final : public RandomPort {
public:
    void seed(std::uint32_t) override {}
    double next() override { return uniform_(engine_); }

private:
    std::mt19937 engine_{20091};
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
};

// Every key sent, and the clock since typing began: after 10 000 and 100 000
// keys the rate and resident memory are printed.
long keysSent = 0;
QElapsedTimer typingClock;

void countKey() {
    ++keysSent;
    if (keysSent == 10000 || keysSent == 100000) {
        const double seconds = static_cast<double>(typingClock.nsecsElapsed()) / 1e9;
        std::printf("  after %6ld keys: %8.0f keys/s, VmRSS %7ld KiB\n", keysSent,
                    seconds > 0 ? static_cast<double>(keysSent) / seconds : 0.0,
                    soak::currentRssKiB().value_or(0));
        std::fflush(stdout);
    }
}

// A key as the screen's layout types it. The Russian layout puts its
// punctuation on other keys than the US one; those come with the X11 key code
// of their physical key, as on a real display.
void sendKey(QWidget* target, QChar c, bool russianScreen) {
    struct Moved {
        char16_t c;
        int key;
        quint32 x11Code;
        bool shift;
    };
    static constexpr Moved russian[] = {
        {u'"', Qt::Key_QuoteDbl, 11, true}, {u';', Qt::Key_Semicolon, 13, true},
        {u':', Qt::Key_Colon, 15, true},    {u'.', Qt::Key_Period, 61, false},
        {u',', Qt::Key_Comma, 61, true},    {u'?', Qt::Key_Question, 16, true},
    };
    int key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
    quint32 x11Code = 0;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    if (russianScreen) {
        for (const Moved& m : russian) {
            if (c == QChar(m.c)) {
                key = m.key;
                x11Code = m.x11Code;
                mods = m.shift ? Qt::ShiftModifier : Qt::NoModifier;
            }
        }
    }
    QKeyEvent press(QEvent::KeyPress, key, mods, x11Code, 0, 0, QString(c));
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, x11Code, 0, 0, QString(c));
    QCoreApplication::sendEvent(target, &release);
    countKey();
}

void sendBackspace(QWidget* target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, u"\b"_s);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier, u"\b"_s);
    QCoreApplication::sendEvent(target, &release);
    countKey();
}

// What one screen was given and what it counted.
struct Tally {
    long keys = 0;        // character levels: printable keys typed
    long rightKeys = 0;   // ... of them the target
    long counted = 0;     // judged right (text levels: targets counted)
    long errors = 0;      // judged wrong
    long miscounted = 0;  // keys after which count + errors did not grow by exactly one
    long wrongJudged = 0; // right keys judged wrong, or wrong keys judged right
    long words = 0;       // text levels: targets typed in full
    long wordsCounted = 0;
    std::string firstFault;
};

class ScreenRun {
public:
    ScreenRun(LevelId level, TrainerState& state, Ports ports, Navigator& navigator)
        : level_(level), state_(state), russian_(levelInfo(level).language == Language::Russian) {
        window_ = createDrillScreen(level, state, ports, navigator);
        frame_ = dynamic_cast<DrillFrame*>(window_.get());
        if (frame_) {
            keyboard_ = dynamic_cast<KeyboardDrill*>(&frame_->strategy());
            symbol_ = dynamic_cast<SymbolDrill*>(&frame_->strategy());
            text_ = dynamic_cast<TextDrill*>(&frame_->strategy());
        }
    }

    bool valid() const { return frame_ && (keyboard_ || symbol_ || text_); }
    LevelId level() const { return level_; }
    const Tally& tally() const { return tally_; }
    QWidget* window() const { return window_.get(); }

    // One visit: show, start, type until the deadline, end with Результат where offered.
    template <typename KeepGoing> void visit(KeepGoing&& keepGoing) {
        frame_->showScreen();
        if (!frame_->command22()->isHidden())
            frame_->Command22_Click();
        int sinceEvents = 0;
        while (keepGoing()) {
            if (text_)
                typeOneTarget();
            else
                typeOneKey();
            if (++sinceEvents == kKeysBetweenEvents) {
                sinceEvents = 0;
                QCoreApplication::processEvents(); // paints, the one-second clock
            }
        }
        takeCounts();
        QPushButton* result = frame_->command1();
        if (result->isEnabled() && !result->isHidden())
            result->click();
        QCoreApplication::processEvents();
    }

private:
    LevelStats& stats() { return state_.level(level_); }

    // The 16-bit counters stop at 32767: move them into the tally well before.
    void takeCounts() {
        tally_.counted += stats().count;
        tally_.errors += stats().errors;
        stats().count = 0;
        stats().errors = 0;
    }

    void fault(const std::string& what) {
        if (tally_.firstFault.empty())
            tally_.firstFault = what;
    }

    Int16 target() const { return keyboard_ ? keyboard_->target().code : symbol_->targetCode(); }

    void typeOneKey() {
        const bool right = tally_.keys % 4 != 3;
        const Int16 code = target();
        const QChar c = right ? fromCp1251(static_cast<std::uint8_t>(code)) : QLatin1Char('7');
        const int countBefore = stats().count;
        const int errorsBefore = stats().errors;
        sendKey(frame_->inputControl(), c, russian_);
        ++tally_.keys;
        if (right)
            ++tally_.rightKeys;
        const int grewCount = stats().count - countBefore;
        const int grewErrors = stats().errors - errorsBefore;
        if (grewCount + grewErrors != 1) {
            ++tally_.miscounted;
            fault("key " + QString(c).toStdString() + " changed count by " + std::to_string(grewCount) +
                  " and errors by " + std::to_string(grewErrors));
        } else if ((grewCount == 1) != right) {
            ++tally_.wrongJudged;
            fault(std::string(right ? "the target " : "the wrong key ") + QString(c).toStdString() +
                  " was judged " + (right ? "wrong" : "right"));
        }
        if (tally_.keys % 8192 == 0)
            takeCounts();
    }

    void typeOneTarget() {
        const QString word = text_->target().targetText;
        QWidget* input = frame_->inputControl();
        if (tally_.words % 5 == 4) {
            sendKey(input, russian_ ? u'ж' : u'q', russian_);
            sendBackspace(input);
        }
        const int before = stats().count;
        for (QChar c : word)
            sendKey(input, c, russian_);
        ++tally_.words;
        if (stats().count == before + 1) {
            ++tally_.wordsCounted;
        } else {
            fault("the target \"" + word.toStdString() + "\" changed count by " +
                  std::to_string(stats().count - before) + " (box holds \"" +
                  frame_->text1()->text().toStdString() + "\")");
            frame_->text1()->clear();
        }
        if (tally_.words % 8192 == 0)
            takeCounts();
    }

    LevelId level_;
    TrainerState& state_;
    bool russian_;
    std::unique_ptr<ScreenWindow> window_;
    DrillFrame* frame_ = nullptr;
    KeyboardDrill* keyboard_ = nullptr;
    SymbolDrill* symbol_ = nullptr;
    TextDrill* text_ = nullptr;
    Tally tally_;
};

// The recording fakes remember every cue, layout switch and seed; the program
// keeps none of that. Forgetting it keeps their memory out of the measurement.
void forgetRecords(FakePorts& fakes) {
    fakes.sound.cues.clear();
    fakes.sound.cues.squeeze();
    fakes.layout.activations = {};
    fakes.pointer.positions = {};
    fakes.pointer.clicks = {};
    fakes.random.seeds = {};
    fakes.printer.lines.clear();
    fakes.printer.paperCodes = {};
}

// The offscreen platform cannot raise windows and says so on every visit.
QtMessageHandler previousHandler = nullptr;

void quietRaise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(u"does not support raise()"_s))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

int usage() {
    std::fprintf(stderr, "usage: fingrel_soak [--minutes N] [--real-sound]   (N > 0, default 60)\n");
    return 2;
}

// The keys each screen counted against what was typed; false when one
// screen typed nothing or miscounted.
bool reportTallies(const std::vector<std::unique_ptr<ScreenRun>>& screens) {
    bool ok = true;
    std::printf("\n%-6s %10s %10s %10s %10s %10s %8s %8s\n", "screen", "keys", "right", "errors", "miscount",
                "misjudged", "words", "counted");
    for (const auto& run : screens) {
        const Tally& t = run->tally();
        std::printf("%-6s %10ld %10ld %10ld %10ld %10ld %8ld %8ld\n",
                    qPrintable(levelInfo(run->level()).screenName), t.keys, t.counted, t.errors, t.miscounted,
                    t.wrongJudged, t.words, t.wordsCounted);
        const bool typedSomething = t.keys > 0 || t.words > 0;
        const bool allCounted = t.miscounted == 0 && t.wrongJudged == 0 && t.words == t.wordsCounted &&
                                t.counted == t.rightKeys + t.wordsCounted &&
                                t.counted + t.errors == t.keys + t.words;
        if (!typedSomething) {
            std::printf("  %s: nothing was typed\n", qPrintable(levelInfo(run->level()).screenName));
            ok = false;
        }
        if (!allCounted) {
            std::printf("  %s: not every key counted; first: %s\n",
                        qPrintable(levelInfo(run->level()).screenName), t.firstFault.c_str());
            ok = false;
        }
    }

    return ok;
}

// Whether the memory stayed flat after the warm-up.
bool reportMemory(const std::vector<soak::RssSample>& samples) {
    bool ok = true;
    const soak::RssVerdict rss = soak::judgeRss(samples, 1, kTolerancePercent);
    std::printf("\nRSS after warm-up: baseline %ld KiB, highest %ld KiB (%+.2f %%, limit +%.0f %%)\n",
                rss.baselineKiB, rss.highestKiB, rss.growthPercent, kTolerancePercent);
    if (static_cast<int>(samples.size()) < 7 || rss.baselineKiB == 0) {
        std::printf("too few RSS samples to judge\n");
        ok = false;
    }
    if (!rss.flat) {
        std::printf("RSS grew past the limit at sample %d (%.1f s)\n", rss.firstBreach,
                    samples[static_cast<std::size_t>(rss.firstBreach)].atSeconds);
        ok = false;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    double minutes = 60;
    bool realSound = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--real-sound") == 0) {
            realSound = true;
        } else if (std::strcmp(argv[i], "--minutes") == 0 && i + 1 < argc) {
            char* end = nullptr;
            minutes = std::strtod(argv[++i], &end);
            if (*end != '\0' || !(minutes > 0))
                return usage();
        } else {
            return usage();
        }
    }
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    previousHandler = qInstallMessageHandler(quietRaise);

    FakePorts fakes;
    RunningRandom random;
    PrivateSoundServer server;
    std::unique_ptr<QtSound> sound;
    std::atomic<int> soundNotes{0};
    if (realSound && !(sound = bench::startRealSound(server, "fingrel_soak", soundNotes)))
        return 2;
    Ports ports = bench::portsWith(fakes, sound.get(), random);
    TrainerState state;
    state.surname = u"Иванов"_s;
    testing::NullNavigator navigator;

    std::vector<std::unique_ptr<ScreenRun>> screens;
    for (LevelId level : kAllLevels) {
        state.level(level).plannedMinutes = kMaxPlannedMinutes; // no time-up within the run
        auto run = std::make_unique<ScreenRun>(level, state, ports, navigator);
        if (!run->valid()) {
            std::fprintf(stderr, "no drill screen for %s\n", qPrintable(levelInfo(level).screenName));
            return 1;
        }
        screens.push_back(std::move(run));
    }

    const int periods = std::max(6, static_cast<int>(minutes));
    const double periodSeconds = minutes * 60.0 / periods;
    const qint64 totalMs = static_cast<qint64>(minutes * 60'000.0);
    std::vector<soak::RssSample> samples;
    auto sample = [&](double at) {
        samples.push_back({at, soak::currentRssKiB().value_or(0)});
        const struct mallinfo2 heap = mallinfo2();
        std::printf("  %7.1f s   VmRSS %7ld KiB   malloc in use %7zu KiB\n", at, samples.back().kib,
                    (heap.uordblks + heap.hblkhd) / 1024);
        std::fflush(stdout);
    };

    std::printf("soak: %.1f min over %zu drill screens, RSS every %.1f s, sound: %s\n", minutes,
                screens.size(), periodSeconds,
                realSound ? "the real port on a private PulseAudio (null sink)" : "the silent fake");
    QElapsedTimer clock;
    clock.start();
    typingClock.start();
    sample(0);
    std::size_t next = 0;
    while (clock.elapsed() < totalMs) {
        const qint64 periodEnd =
            static_cast<qint64>(static_cast<double>(samples.size()) * periodSeconds * 1000.0);
        const qint64 visitEnd = std::min({clock.elapsed() + kVisitMs, periodEnd, totalMs});
        ScreenRun& run = *screens[next];
        run.visit([&] { return clock.elapsed() < visitEnd; });
        run.window()->hide();
        next = (next + 1) % screens.size();
        forgetRecords(fakes);
        if (clock.elapsed() >= periodEnd)
            sample(static_cast<double>(clock.elapsed()) / 1000.0);
    }
    if (static_cast<int>(samples.size()) <= periods)
        sample(static_cast<double>(clock.elapsed()) / 1000.0);

    bool ok = reportTallies(screens);
    ok = reportMemory(samples) && ok;
    if (sound) {
        std::printf("sound server notes: %d\n", soundNotes.load());
        if (soundNotes.load() > 0) {
            std::printf("the sound server was lost: the run did not measure the real sound path\n");
            ok = false;
        }
    }
    std::printf("%s\n", ok ? "soak passed" : "soak FAILED");
    return ok ? 0 : 1;
}
