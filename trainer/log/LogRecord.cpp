/*
 * Holds the fixed texts that frame each level's line in the log and the printout, and adds up the
 * time of a record.
 */
#include "log/LogRecord.h"

using namespace Qt::StringLiterals;

namespace fingrel::resultslog {

const std::array<LevelInfo, kLevels>& levelInfo() {
    // The row number is the same level index that SessionRecord::levels uses, so rows must keep
    // their order; spaces inside the items are part of the written line.
    static const std::array<LevelInfo, kLevels> table = {{
        {u"Ру1"_s, u"зн"_s, true, u"зн / мин;"_s, u"    Ру1: зн"_s, u"зн / мин;   "_s},
        {u"Ру2"_s, u"зн"_s, true, u"зн / мин;"_s, u"   Ру2: зн"_s, u"зн / мин;     "_s},
        {u"Ру3"_s, u"сл"_s, false, u"сл / мин;   "_s, u"   Ру3: сл"_s, u"сл / мин;   "_s},
        {u"Ру4"_s, u"фр"_s, false, u"фр / мин;   "_s, u"   Ру4: фр"_s, u"фр / мин;   "_s},
        {u"Ан1"_s, u"зн"_s, true, u"зн / мин;"_s, u"   Ан1: зн"_s, u"зн / мин;   "_s},
        {u"Ан2"_s, u"зн"_s, true, u"зн / мин;"_s, u"   Ан2: зн"_s, u"зн / мин; "_s},
        {u"Ан3"_s, u"сл"_s, false, u"сл / мин;   "_s, u"   Ан3: сл"_s, u"сл / мин"_s},
    }};
    return table;
}

int SessionRecord::totalSeconds() const {
    int total = 0;
    for (const auto& level : levels)
        if (level)
            total += level->seconds;
    return total;
}

} // namespace fingrel::resultslog
