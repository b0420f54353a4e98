/*
 * Holds the fixed table of levels, whose positions serve as the level indexes keyLevelIndex
 * returns, and adds up a session's time.
 */
#include "report/core/LogRecord.h"

using namespace Qt::StringLiterals;

namespace fingrel::report {

const std::array<LevelInfo, kLevels>& levelInfo() {
    static const std::array<LevelInfo, kLevels> table = {{
        {u"Ру1"_s, u"зн"_s, true},
        {u"Ру2"_s, u"зн"_s, true},
        {u"Ру3"_s, u"сл"_s, false},
        {u"Ру4"_s, u"фр"_s, false},
        {u"Ан1"_s, u"зн"_s, true},
        {u"Ан2"_s, u"зн"_s, true},
        {u"Ан3"_s, u"сл"_s, false},
    }};
    return table;
}

int SessionRecord::totalSeconds() const {
    int total = 0;
    // A level without a result adds nothing: 90 s and 60 s with the rest empty give 150.
    for (const auto& level : levels)
        if (level)
            total += level->seconds;
    return total;
}

} // namespace fingrel::report
