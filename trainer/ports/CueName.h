#pragma once

// The sound cues the trainer plays, by name. SoundPort::playCue takes the name
// as text (a cue may also be a sound file of that name); every site names its
// cue through this enum, so a misspelt name cannot silently play nothing.

#include <QString>

#include <array>
#include <cstdint>

namespace fingrel {

enum class Cue : std::uint8_t {
    Welcome,  // the title screen is shown
    Accepted, // the title screen accepts the student's entries
    Refused,  // the title screen refuses them
    Click,    // a button, a right word, Caps Lock let go
    Error,    // a wrong key
    Success,  // the good verdict
    Poor,     // the poor verdict
    Thanks,   // the results screen's goodbye
};

inline constexpr std::array<Cue, 8> kAllCues = {Cue::Welcome, Cue::Accepted, Cue::Refused, Cue::Click,
                                                Cue::Error,   Cue::Success,  Cue::Poor,    Cue::Thanks};

// The name the sound port is given for a cue.
QString cueName(Cue cue);

} // namespace fingrel
