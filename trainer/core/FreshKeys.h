#pragma once

// Keys a screen takes only once it is there. A student typing fast at the end
// of a run still has fingers on the keys when the results screen comes up:
// the last key (or its auto-repeat, or the release of a key held down) must
// not press the button that has the focus there. After the screen appeared it
// takes no key until a fresh press: not an auto-repeat, and made clearly after
// the last input the program had before the screen appeared (event times, in
// milliseconds of the window system's clock). A release counts only for a
// press the screen took.

#include <QSet>

#include <cstdint>
#include <optional>

namespace fingrel {

// How long after the last input before the screen appeared a press still
// belongs to the typing that went before; no one reads a new screen and
// answers it sooner.
inline constexpr std::uint32_t kFreshKeyGuardMs = 300;

class FreshKeys {
public:
    enum class Kind { Press, Release };

    // The screen appeared. lastInput: the time of the latest key or click the
    // program had before, or empty when it is not known.
    void shown(std::optional<std::uint32_t> lastInput);
    // True when the key event may act on the screen.
    bool take(Kind kind, int key, bool autoRepeat, std::uint32_t time);

private:
    bool fresh_ = true; // a fresh press came since the screen appeared
    std::optional<std::uint32_t> before_;
    QSet<int> pressed_; // keys pressed since then, not yet released
};

} // namespace fingrel
