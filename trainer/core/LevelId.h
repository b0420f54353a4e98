#pragma once

#include <QString>

#include <array>
#include <optional>

namespace fingrel {

enum class LevelId { Ru1, Ru2, Ru3, Ru4, En1, En2, En3 };

constexpr int kLevelCount = 7;

constexpr std::array<LevelId, kLevelCount> kAllLevels = {
    LevelId::Ru1, LevelId::Ru2, LevelId::Ru3, LevelId::Ru4, LevelId::En1, LevelId::En2, LevelId::En3};

enum class Unit { Characters, Words, Phrases };

enum class Language { Russian, English };

// What the program knows about each level: which screen drills it, which
// title-screen button starts it, what it counts and where it is reported.
struct LevelInfo {
    LevelId id;
    Language language;
    int levelNumber;    // 1..4 as shown to the student
    QString screenName; // object name of the drill screen
    QString buttonName; // object name of the title-screen level button
    Unit unit;
    QString resultsLabel; // object name of the label on the results screen
    QString logTag;       // tag in the results log and the printout
};

const LevelInfo& levelInfo(LevelId id);
constexpr int levelIndex(LevelId id) {
    return static_cast<int>(id);
}
std::optional<LevelId> levelByScreenName(const QString& name);
std::optional<LevelId> levelByButtonName(const QString& name);

} // namespace fingrel
