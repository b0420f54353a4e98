/*
 * Reduces a state to its surname and log lines, and compares that text with the last recorded one.
 */
#include "core/LeavingRecord.h"

#include "core/ResultsRecord.h"

namespace fingrel {

namespace {

QString workOf(const TrainerState& state) {
    return state.surname + u'\n' + levelLines(state, LineStyle::Log).join(u'\n');
}

} // namespace

bool hasWorkToRecord(const TrainerState& state) {
    return !levelLines(state, LineStyle::Log).isEmpty();
}

// With nothing recorded yet, any work is due; a changed surname also makes it due again.
bool LeavingRecord::dueAtSessionEnd(const TrainerState& state) const {
    return hasWorkToRecord(state) && (!recorded_ || *recorded_ != workOf(state));
}

void LeavingRecord::written(const TrainerState& state) {
    recorded_ = workOf(state);
}

} // namespace fingrel
