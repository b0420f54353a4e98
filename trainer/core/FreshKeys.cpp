/*
 * Gates key events after a screen appears: shown resets the gate, and the first press that
 * qualifies opens it for later presses.
 */
#include "core/FreshKeys.h"

namespace fingrel {

void FreshKeys::shown(std::optional<std::uint32_t> lastInput) {
    fresh_ = false;
    before_ = lastInput;
    pressed_.clear();
}

bool FreshKeys::take(Kind kind, int key, bool autoRepeat, std::uint32_t time) {
    // Removal succeeds once per accepted press, so a repeated release is refused.
    if (kind == Kind::Release)
        return pressed_.remove(key);
    if (!fresh_) {
        if (autoRepeat)
            return false;
        // The window system's clock wraps after 49 days: compare by difference.
        if (before_ &&
            static_cast<std::int32_t>(time - *before_) <= static_cast<std::int32_t>(kFreshKeyGuardMs))
            return false;
        fresh_ = true;
    }
    pressed_.insert(key);
    return true;
}

} // namespace fingrel
