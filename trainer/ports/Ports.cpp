/*
 * Holds the port code that needs no real device: the seed taken from the clock, and the step from
 * a cue to the text that playCue receives.
 */
#include "ports/Ports.h"
#include "ports/CueName.h"

using namespace Qt::StringLiterals;

namespace fingrel {

std::uint32_t timeOfDaySeed(const ClockPort& clock) {
    return static_cast<std::uint32_t>(clock.now().time().msecsSinceStartOfDay());
}

QString cueName(Cue cue) {
    switch (cue) {
    case Cue::Welcome:
        return u"J0074827"_s;
    case Cue::Accepted:
        return u"это подойдёт"_s;
    case Cue::Refused:
        return u"Windows XP - стандартный звук"_s;
    case Cue::Click:
        return u"click2"_s;
    case Cue::Error:
        return u"error"_s;
    case Cue::Success:
        return u"SUCCESS"_s;
    case Cue::Poor:
        return u"FANFAR08"_s;
    case Cue::Thanks:
        return u"спасибо"_s;
    }
    // Reached only by a value outside the enum; playCue then gets an empty name.
    return {};
}

void SoundPort::play(Cue cue) {
    playCue(cueName(cue));
}

} // namespace fingrel
