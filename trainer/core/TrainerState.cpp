/*
 * Parses planned minutes and computes typing speed, keeping both results within 16 bits.
 */
#include "core/TrainerState.h"

namespace fingrel {

Int16 planFromMinutesText(const QString& text) {
    long long value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            continue;
        value = value * 10 + (c.unicode() - u'0');
        // Returning at once keeps value small however many digits follow.
        if (value > kMaxPlannedMinutes)
            return kMaxPlannedMinutes;
    }
    return capPlannedMinutes(value);
}

Int16 speedPerMinute(Int16 count, Int16 seconds) {
    // Multiplying first keeps precision: 100 units in 45 seconds give 133.
    if (seconds <= 0)
        return 0;
    // count / (seconds / 60) == count * 60 / seconds, in whole numbers.
    return saturate16(static_cast<long long>(count) * 60 / seconds);
}

} // namespace fingrel
