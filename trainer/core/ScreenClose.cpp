/*
 * Maps a screen's object name and the drill's guard flag to a close answer and keeps no state.
 * Names are compared exactly, case included.
 */
#include "core/ScreenClose.h"

#include "core/DrillTables.h"
#include "core/LevelId.h"

using namespace Qt::StringLiterals;

namespace fingrel {

CloseAnswer closeAnswer(const QString& screenName, bool guardHasRun) {
    if (screenName == u"Справка"_s)
        return CloseAnswer::BackToTitle;
    if (const std::optional<LevelId> level = levelByScreenName(screenName)) {
        // Either condition alone refuses; Unload needs both to be false.
        if (drillRow(*level).keys.closeAlwaysRefused || guardHasRun)
            return CloseAnswer::Refused;
        return CloseAnswer::Unload;
    }
    // The title and results screens, and anything else.
    return CloseAnswer::Refused;
}

} // namespace fingrel
