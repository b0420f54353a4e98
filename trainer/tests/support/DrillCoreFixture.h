#pragma once

// What a drill's decisions in core need, without a window: the trainer's
// state, the form's flags and a draw from queued numbers.

#include "core/DrillKeys.h"
#include "platform/fakes/FakePorts.h"

namespace fingrel::testing {

struct DrillCoreFixture {
    TrainerState state;
    DrillFormState form;
    FakeRandom random;
    FakeClock clock;

    DrillContext context(LevelId level) { return {state, state.level(level), form, {random, clock}}; }
};

} // namespace fingrel::testing
