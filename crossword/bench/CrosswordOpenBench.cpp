// Times the crossword from the click on "открыть" to its grid on screen: the
// file dialog answers at once with the file (a scripted dialog, so no person's
// choosing is timed), then the file is read, the player window built, shown
// and painted. Each open starts from a fresh start window.
//
//   crossword_open_bench [--opens N] [file.crs]     (default 5 opens of the sample)
//
// Prints "<first open ms> <median of the later opens ms>". Runs offscreen
// unless QT_QPA_PLATFORM says otherwise; on xcb the time includes the window
// being mapped and exposed.

#include "CrosswordProgram.h"
#include "FakePorts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace crossword;
using namespace crossword::testing;

namespace {

// One open: start window, click, player shown and painted. -1 when the player
// did not come up.
double timeOneOpen(const QString& path) {
    FakeCrosswordPorts fakes;
    CrosswordProgram program(fakes.ports(), {QString(), QString()}, [] {});
    program.start();
    QCoreApplication::processEvents();
    fakes.dialogs.openAnswers.push_back(path);

    QElapsedTimer clock;
    clock.start();
    program.startWindow()->openButton()->click();
    PlayerWindow* player = program.player();
    if (!player || !player->isVisible())
        return -1;
    QWindow* window = player->windowHandle();
    while (window && !window->isExposed() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    player->repaint(); // the grid is drawn now, not at the next pass of the loop
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    int opens = 5;
    QString path = QStringLiteral(CROSSWORD_SAMPLE_FILE);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--opens") == 0 && i + 1 < argc)
            opens = std::max(1, std::atoi(argv[++i]));
        else
            path = QString::fromLocal8Bit(argv[i]);
    }
    if (!QFileInfo::exists(path)) {
        std::fprintf(stderr, "no such crossword file: %s\n", qPrintable(path));
        return 2;
    }

    std::vector<double> times;
    for (int i = 0; i < opens; ++i) {
        const double ms = timeOneOpen(path);
        if (ms < 0) {
            std::fprintf(stderr, "the player did not open %s\n", qPrintable(path));
            return 1;
        }
        times.push_back(ms);
    }
    std::vector<double> later(times.begin() + 1, times.end());
    std::sort(later.begin(), later.end());
    const double median = later.empty() ? times.front() : later[later.size() / 2];
    std::printf("%.1f %.1f\n", times.front(), median);
    return 0;
}
