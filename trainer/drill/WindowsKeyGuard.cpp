/*
 * Runs a blocking click loop that depends on its own event pumping: run() starts the timer, and
 * tick() counts up and sets the flag that ends the loop.
 */
#include "drill/WindowsKeyGuard.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace fingrel {

namespace {
constexpr int kGuardIntervalMs = 100;
}

WindowsKeyGuard::WindowsKeyGuard(const KeyRow& keys, TrainerState& state, Ports& ports, DrillFormState& form,
                                 QTimer& timer1)
    : keys_(keys), state_(state), ports_(ports), form_(form), timer1_(timer1) {}

bool WindowsKeyGuard::run() {
    if (running_)
        return false;
    running_ = true;

    ports_.pointer.setCursorPos(keys_.guardPoint);
    timer1_.start(kGuardIntervalMs);
    form_.guardHasRun = true;
    ports_.sound.play(Cue::Error);

    // With a guardLength of 30 the limit is 30 * 100 + 5000 = 8000 ms from now.
    const QDateTime giveUpAt = ports_.clock.now().addMSecs(
        static_cast<qint64>(keys_.guardLength) * kGuardIntervalMs + kSafetyMarginMs);
    // The test follows the click: at least one click even when guardDone is set.
    do {
        ports_.pointer.leftClick(state_.clickData, state_.clickExtraInfo);
        // Timer ticks are delivered here; without this call guardDone could not change while the
        // loop holds the thread.
        ports_.pump.processPending();
    } while (!form_.guardDone && ports_.clock.now() < giveUpAt);

    increment(state_.level(LevelId::En1).errors);
    // Cleared after the loop so that the next run counts from zero.
    form_.guardTicks = 0;
    form_.guardDone = false;
    timer1_.stop();
    running_ = false;
    return true;
}

void WindowsKeyGuard::tick() {
    increment(form_.guardTicks);
    if (form_.guardTicks >= keys_.guardLength)
        form_.guardDone = true;
}

} // namespace fingrel
