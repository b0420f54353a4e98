#pragma once

// What the trainer's benchmarks share: timing a run of input events, their
// ports, and the real sound port on a private sound server.

#include "platform/fakes/FakePorts.h"

#include <atomic>
#include <functional>
#include <memory>

namespace fingrel {

class PrivateSoundServer;
class QtSound;

namespace bench {

// Milliseconds per event over `count` events, each sent by `send(i)`; with
// `paint` the event loop runs after every event, so the screen repaints as it
// would on a display. The events left over are handled before it returns.
double msPerEvent(int count, bool paint, const std::function<void(int)>& send);

// The fakes' ports, but for the draws, which come from `random`, and the
// sound, which goes to `sound` where there is one.
Ports portsWith(FakePorts& fakes, QtSound* sound, RandomPort& random);

// Starts `server` for this process and the real sound port on it, every note
// of the sound path counted in `notes` and printed on stderr. Where the server
// cannot start, says so on stderr under `program`'s name and returns null.
std::unique_ptr<QtSound> startRealSound(PrivateSoundServer& server, const char* program,
                                        std::atomic<int>& notes);

} // namespace bench
} // namespace fingrel
