// Types into the answer box of the word and phrase screens offscreen while it
// holds a long unmatched answer, and prints the time one key takes at each
// length: the key press and release through the screen's event filter, the
// key adapter, the level's filter and the match check, and again with the
// repaint the event loop then does. The box is filled as that many typed
// characters would fill it; it keeps no more than it takes.
//
//   answer_box_bench [keys per length] [lengths...]   (default 200; 1000 10000 30000)

#include "bench/BenchSupport.h"
#include "drill/DrillFrame.h"
#include "drill/DrillScreens.h"
#include "platform/fakes/FakeNavigator.h"
#include "platform/fakes/FakePorts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace fingrel;
using namespace Qt::StringLiterals;

namespace {

// A letter typed on its key, as the keyboard sends it.
void sendLetter(QWidget* target, QChar c) {
    const int key = c.toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, 0, 0, 0, QString(c));
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, 0, 0, 0, QString(c));
    QCoreApplication::sendEvent(target, &release);
}

// Milliseconds per key over `keys` keys; with `paint` the event loop runs after
// every key, so the box repaints as it would on a screen.
double msPerKey(QLineEdit* box, QChar letter, int keys, bool paint) {
    return bench::msPerEvent(keys, paint, [&](int) { sendLetter(box, letter); });
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    int keys = 200;
    std::vector<int> lengths;
    for (int i = 1; i < argc; ++i) {
        const int value = std::atoi(argv[i]);
        if (value <= 0) {
            std::fprintf(stderr, "usage: answer_box_bench [keys per length] [lengths...]\n");
            return 2;
        }
        if (i == 1)
            keys = value;
        else
            lengths.push_back(value);
    }
    if (lengths.empty())
        lengths = {1000, 10000, 30000};

    FakePorts fakes;
    testing::NullNavigator navigator;
    struct Screen {
        LevelId level;
        const char* name;
        QChar letter; // typed on the screen's own layout; never a target's end
    };
    const Screen screens[] = {
        {LevelId::Ru3, "Рус4 (words)", u'ж'},
        {LevelId::Ru4, "Рус5 (phrases)", u'ж'},
        {LevelId::En3, "Анг4 (words)", u'q'},
    };

    std::printf("%-16s %10s %10s %12s %18s\n", "screen", "typed", "in the box", "key, ms",
                "key + repaint, ms");
    bool allKept = true;
    for (const Screen& s : screens) {
        TrainerState state;
        state.level(s.level).plannedMinutes = 546;
        std::unique_ptr<ScreenWindow> window = createDrillScreen(s.level, state, fakes.ports(), navigator);
        auto* frame = dynamic_cast<DrillFrame*>(window.get());
        if (!frame)
            return 2;
        window->show();
        frame->activate();
        frame->Command22_Click();
        QCoreApplication::processEvents();
        QLineEdit* box = frame->text1();
        for (int length : lengths) {
            box->setText(QString(length, s.letter));
            QCoreApplication::processEvents();
            const double plain = msPerKey(box, s.letter, keys, false);
            const double painted = msPerKey(box, s.letter, keys, true);
            // Every key must have reached the box, as far as it takes them,
            // and nothing matched.
            const int held = static_cast<int>(box->text().size());
            allKept = allKept && held == std::min(length + 2 * keys, box->maxLength()) &&
                      state.level(s.level).count == 0;
            std::printf("%-16s %10d %10d %12.3f %18.3f\n", s.name, length, held, plain, painted);
        }
        fakes.sound.cues.clear();
    }
    std::printf("every key reached the box unmatched: %s\n", allKept ? "yes" : "no");
    return allKept ? 0 : 1;
}
