#pragma once

// The record of a student's work is written once per run of the program,
// whichever way the run ends: through «Выход», or when the desktop session ends
// under the trainer (logout, shutdown, a termination signal).

#include "core/TrainerState.h"

#include <QString>

#include <optional>

namespace fingrel {

// True when some level has something to put into the record (a count above 0).
bool hasWorkToRecord(const TrainerState& state);

// «Выход» always writes the record; the end of the session writes it only when
// there is work that no record written so far holds: never after «Выход», never
// twice for the same work (a save request and the termination that follows it),
// but again when the student worked on after a logout that was called off.
class LeavingRecord {
public:
    bool dueAtSessionEnd(const TrainerState& state) const;
    // A record of the state as it is now was written.
    void written(const TrainerState& state);

private:
    // What the last record held (surname and level lines; not its time).
    std::optional<QString> recorded_;
};

} // namespace fingrel
