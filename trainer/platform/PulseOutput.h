#pragma once

// The cue player's output through the PulseAudio simple API, which PipeWire's
// pulse server speaks too. The library is opened with dlopen when the player
// starts, so the program neither links nor loads it before then.

#include "platform/CuePlayer.h"

#include <memory>
#include <string>

namespace fingrel {

// The soname opened; a package that plays cues depends on the library.
inline constexpr const char* kPulseSimpleLibrary = "libpulse-simple.so.0";

// An output on the default server (PULSE_SERVER, else the desktop's); nullptr
// and a reason when the library cannot be opened.
std::unique_ptr<AudioOutput> loadPulseOutput(const std::string& clientName, std::string& error);

} // namespace fingrel
