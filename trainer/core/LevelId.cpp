/*
 * Keeps one fixed table of the levels and looks rows up in it, by position for an id and by the
 * first exact match for a screen or button name.
 */
#include "core/LevelId.h"

using namespace Qt::StringLiterals;

namespace fingrel {

namespace {

// Rows must stand in the order of LevelId, since levelInfo() uses the id as the index: Ru3 is 2
// and so takes the third row. The table lives until the program ends, which keeps the returned
// references valid.
const std::array<LevelInfo, kLevelCount>& table() {
    static const std::array<LevelInfo, kLevelCount> levels = {{
        {LevelId::Ru1, Language::Russian, 1, u"Рус1"_s, u"Русск1"_s, Unit::Characters, u"Ру1"_s, u"Ру1"_s},
        {LevelId::Ru2, Language::Russian, 2, u"Рус2"_s, u"Русск2"_s, Unit::Characters, u"Ру2"_s, u"Ру2"_s},
        {LevelId::Ru3, Language::Russian, 3, u"Рус4"_s, u"Русск4"_s, Unit::Words, u"Ру3"_s, u"Ру3"_s},
        {LevelId::Ru4, Language::Russian, 4, u"Рус5"_s, u"Русск5"_s, Unit::Phrases, u"Ру4"_s, u"Ру4"_s},
        {LevelId::En1, Language::English, 1, u"Анг1"_s, u"А1"_s, Unit::Characters, u"Ан1"_s, u"Ан1"_s},
        {LevelId::En2, Language::English, 2, u"Анг2"_s, u"А2"_s, Unit::Characters, u"Ан2"_s, u"Ан2"_s},
        {LevelId::En3, Language::English, 3, u"Анг4"_s, u"А4"_s, Unit::Words, u"Ан3"_s, u"Ан3"_s},
    }};
    return levels;
}

} // namespace

const LevelInfo& levelInfo(LevelId id) {
    return table()[static_cast<std::size_t>(levelIndex(id))];
}

// The digit in a screen name is not the level number: "Рус4" gives Ru3, whose level number is 3.
std::optional<LevelId> levelByScreenName(const QString& name) {
    for (const auto& l : table())
        if (l.screenName == name)
            return l.id;
    return std::nullopt;
}

std::optional<LevelId> levelByButtonName(const QString& name) {
    for (const auto& l : table())
        if (l.buttonName == name)
            return l.id;
    return std::nullopt;
}

} // namespace fingrel
