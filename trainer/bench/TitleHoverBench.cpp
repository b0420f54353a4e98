// Moves the mouse over the title screen offscreen and prints the time one
// mouse move takes: over the bare form again and again, over one level button
// again and again, and to and fro between a button and the form, where every
// move changes colours. Each case also runs with the repaint the event loop
// then does.
//
//   title_hover_bench [moves]      (default 2000)

#include "bench/BenchSupport.h"
#include "platform/fakes/FakeNavigator.h"
#include "platform/fakes/FakePorts.h"
#include "screens/TitleScreen.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace fingrel;
using namespace Qt::StringLiterals;

namespace {

void moveOver(QWidget* w) {
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

double msPerMove(int moves, bool paint, const std::function<QWidget*(int)>& target) {
    return bench::msPerEvent(moves, paint, [&](int i) { moveOver(target(i)); });
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    int moves = 2000;
    if (argc > 1 && (moves = std::atoi(argv[1])) <= 0) {
        std::fprintf(stderr, "usage: title_hover_bench [moves]\n");
        return 2;
    }

    FakePorts fakes;
    testing::NullNavigator navigator;
    TrainerState state;
    TitleScreen screen(state, fakes.ports(), navigator);
    screen.show();
    screen.activate();
    QCoreApplication::processEvents();
    QWidget* button = screen.findChild<QPushButton*>(u"Русск2"_s);
    if (!button)
        return 2;

    struct Case {
        const char* name;
        std::function<QWidget*(int)> target;
    };
    const Case cases[] = {
        {"the bare form, same place", [&](int) -> QWidget* { return &screen; }},
        {"one level button, same place", [&](int) { return button; }},
        {"button and form in turn", [&](int i) { return i % 2 ? button : static_cast<QWidget*>(&screen); }},
    };
    std::printf("%-30s %12s %20s\n", "mouse moves over", "move, ms", "move + repaint, ms");
    for (const Case& c : cases) {
        const double plain = msPerMove(moves, false, c.target);
        const double painted = msPerMove(moves, true, c.target);
        std::printf("%-30s %12.4f %20.4f\n", c.name, plain, painted);
    }
    return 0;
}
