// Times the crossword from the click on "открыть" to its grid on screen: the
// file dialog answers at once with the file (a scripted dialog, so no person's
// choosing is timed), then the file is read, the player window built, shown
// and painted. Each open starts from a fresh start window.
//
//   crossword_open_bench [--opens N] [file.crs]     (default 5 opens of the sample)
//   crossword_open_bench --make-files DIR
//
// Prints "<first open ms> <median of the later opens ms> <median of the later
// opens until every question is in ms>". The grid counts as shown when the
// first of its cells is painted; a long question text comes in after that
// (CrosswordGrid::setQuestions), and the third figure is the time until it
// has. Runs offscreen unless QT_QPA_PLATFORM says otherwise; on xcb the time
// includes the window being mapped and exposed.
//
// Files up to the size limit that load the grid hardest, made with
// --make-files DIR: every cell's letter and number fields as long as the
// limit allows, one cell with a letter of almost a MiB, a MiB of question
// lines, and one question line of almost a MiB without a space.

#include "forms/CrosswordProgram.h"
#include "grid/CellLabel.h"
#include "model/CrosswordFile.h"
#include "platform/fakes/FakePorts.h"

#include <QApplication>
#include <QDir>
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

// The moment the first cell of a player's grid is painted.
class FirstCellPaint : public QObject {
public:
    explicit FirstCellPaint(const QElapsedTimer& clock) : clock_(clock) {}
    double ms = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (ms < 0 && event->type() == QEvent::Paint && qobject_cast<CellLabel*>(watched) &&
            watched->objectName().startsWith(QStringLiteral("Label1")))
            ms = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& clock_;
};

struct OpenTimes {
    double grid = -1;
    double questions = -1;
};

// One open: start window, click, player shown and its grid painted, then its
// questions all in. A grid time of -1 when the player did not come up.
OpenTimes timeOneOpen(const QString& path) {
    FakeCrosswordPorts fakes;
    CrosswordProgram program(fakes.ports(), {QString(), QString()}, [] {});
    program.start();
    QCoreApplication::processEvents();
    fakes.dialogs.openAnswers.push_back(path);

    QElapsedTimer clock;
    FirstCellPaint firstPaint(clock);
    qApp->installEventFilter(&firstPaint);
    clock.start();
    program.startWindow()->openButton()->click();
    PlayerWindow* player = program.player();
    OpenTimes times;
    if (!player || !player->isVisible()) {
        qApp->removeEventFilter(&firstPaint);
        return times;
    }
    QWindow* window = player->windowHandle();
    while (window && !window->isExposed() && firstPaint.ms < 0 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    if (firstPaint.ms < 0)
        player->repaint(); // the grid is drawn now, not at the next pass of the loop
    times.grid = firstPaint.ms;
    qApp->removeEventFilter(&firstPaint);
    while (!player->grid().questionsComplete() && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    times.questions = static_cast<double>(clock.nsecsElapsed()) / 1e6;

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return times;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Writes the hardest files up to the size limit into dir.
int makeFiles(const QString& dir) {
    const qint64 limit = kMaxCrosswordFileBytes;
    const auto write = [&](const QString& name, const CrosswordDocument& document) {
        const QString path = QDir(dir).filePath(name);
        if (!writeCrosswordFile(path, document).written() || QFileInfo(path).size() > limit) {
            std::fprintf(stderr, "could not write %s within the limit\n", qPrintable(path));
            return false;
        }
        std::printf("%s\n", qPrintable(path));
        return true;
    };
    const qsizetype empty = 400 * 7 + 2;
    const qsizetype room = limit - empty - 16;
    CrosswordDocument longCells;
    for (CellRecord& cell : longCells.cells)
        cell = {QString(room / 800, QChar(u'к')), QString(room / 800, QChar(u'1'))};
    CrosswordDocument oneLongCell;
    oneLongCell.cells[0].letter = QString(room, QChar(u'к'));
    CrosswordDocument questionLines;
    questionLines.cells[0] = {QStringLiteral("к"), QStringLiteral("1")};
    const QString line = QStringLiteral("1. Кто мурлычет и ловит мышей по ночам в подвале?\r\n");
    questionLines.questionText = line.repeated(room / line.size());
    questionLines.questionText.chop(2);
    CrosswordDocument oneLine = questionLines;
    oneLine.questionText = QString(room, QChar(u'к'));
    return write(QStringLiteral("long-cells.crs"), longCells) &&
                   write(QStringLiteral("one-long-cell.crs"), oneLongCell) &&
                   write(QStringLiteral("question-lines.crs"), questionLines) &&
                   write(QStringLiteral("one-question-line.crs"), oneLine)
               ? 0
               : 1;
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
        else if (std::strcmp(argv[i], "--make-files") == 0 && i + 1 < argc)
            return makeFiles(QString::fromLocal8Bit(argv[++i]));
        else
            path = QString::fromLocal8Bit(argv[i]);
    }
    if (!QFileInfo::exists(path)) {
        std::fprintf(stderr, "no such crossword file: %s\n", qPrintable(path));
        return 2;
    }

    std::vector<OpenTimes> times;
    for (int i = 0; i < opens; ++i) {
        const OpenTimes open = timeOneOpen(path);
        if (open.grid < 0) {
            std::fprintf(stderr, "the player did not open %s\n", qPrintable(path));
            return 1;
        }
        times.push_back(open);
    }
    std::vector<double> grids, questions;
    for (std::size_t i = times.size() > 1 ? 1 : 0; i < times.size(); ++i) {
        grids.push_back(times[i].grid);
        questions.push_back(times[i].questions);
    }
    std::printf("%.1f %.1f %.1f\n", times.front().grid, median(grids), median(questions));
    return 0;
}
