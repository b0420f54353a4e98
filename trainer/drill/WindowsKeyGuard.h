#pragma once

#include "core/DrillLogic.h"
#include "core/DrillTables.h"
#include "core/TrainerState.h"
#include "ports/Ports.h"

#include <QDateTime>

class QTimer;

namespace fingrel {

// The guard against the Windows keys: it keeps clicking at a fixed point of the
// screen, handling pending events between clicks, until Timer1 has ticked the
// level's number of times (or the result button ends it), then adds one penalty
// to En1's errors.
//
// It never runs twice at once: a guard key pressed while the loop waits is
// ignored, so the inner run cannot clear the flags the outer loop waits for. As
// a last resort the loop also ends when the clock says the guard has lasted far
// longer than its ticks allow, so a lost timer cannot hang the screen.
class WindowsKeyGuard {
public:
    WindowsKeyGuard(const KeyRow& keys, TrainerState& state, Ports& ports, DrillFormState& form,
                    QTimer& timer1);

    // Runs the guard; false when it was already running and nothing was done.
    bool run();
    // Timer1 tick.
    void tick();
    bool running() const { return running_; }

    // How long past its ticks the guard may last before it gives up waiting.
    static constexpr int kSafetyMarginMs = 5000;

private:
    const KeyRow& keys_;
    TrainerState& state_;
    Ports& ports_;
    DrillFormState& form_;
    QTimer& timer1_;
    bool running_ = false;
};

} // namespace fingrel
