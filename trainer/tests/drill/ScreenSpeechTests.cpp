// What a screen reader is given to say on the drill screens.

#include "core/Cp1251.h"
#include "core/ScreenSpeech.h"
#include "core/SymbolTargets.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <set>

using namespace fingrel;
using namespace Qt::StringLiterals;

namespace {

// Names are compared whole, so the comma, the colon and the capital letter count too. The word for
// the level and the drill's name are Russian for both languages; the language alone is said in its
// own tongue.
TEST(ScreenSpeech, EachScreenIsNamedByItsLanguageLevelAndWhatItDrills) {
    const struct {
        LevelId level;
        QString name;
    } cases[] = {
        {LevelId::Ru1, u"Русский, уровень 1: клавиатура"_s}, {LevelId::Ru2, u"Русский, уровень 2: знаки"_s},
        {LevelId::Ru3, u"Русский, уровень 3: слова"_s},      {LevelId::Ru4, u"Русский, уровень 4: фразы"_s},
        {LevelId::En1, u"English, уровень 1: клавиатура"_s}, {LevelId::En2, u"English, уровень 2: знаки"_s},
        {LevelId::En3, u"English, уровень 3: слова"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drillScreenSpokenName(c.level), c.name);
}

TEST(ScreenSpeech, MarksAreSaidByTheirNamesAndEverythingElseAsItStands) {
    const struct {
        QString target;
        QString said;
    } cases[] = {
        {u"ы"_s, u"Цель: ы"_s},
        {u"q"_s, u"Цель: q"_s},
        {u","_s, u"Цель: запятая"_s},
        {u";"_s, u"Цель: точка с запятой"_s},
        {u"\""_s, u"Цель: кавычки"_s},
        {u" "_s, u"Цель: пробел"_s},
        {u"кот"_s, u"Цель: кот"_s},
        // A phrase keeps its punctuation; the voice reads it in the flow.
        {u"Мама мыла раму."_s, u"Цель: Мама мыла раму."_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(targetAnnouncement(c.target), c.said) << c.target.toStdString();
}

// Every symbol the level-2 drills draw is said by a name no other one has.
TEST(ScreenSpeech, NoTwoSymbolsOfALevelTwoDrillSoundAlike) {
    // One set for each language: the same name may turn up in both drills, but not twice within
    // one.
    for (SymbolSet set : {SymbolSet::Russian, SymbolSet::English}) {
        std::set<QString> heard;
        int symbols = 0;
        // The counter is an int because an 8-bit one would wrap from 255 to 0 and the loop would
        // not end.
        for (int code = 1; code < 256; ++code) {
            if (!isAdmittedSymbol(set, code))
                continue;
            ++symbols;
            const QString target = QString(fromCp1251(static_cast<std::uint8_t>(code)));
            heard.insert(spokenTarget(target));
        }
        // Two symbols with one name collapse to a single entry, which leaves the set smaller than
        // the count.
        EXPECT_EQ(int(heard.size()), symbols);
        // Without a lower bound, a drill that admitted nothing would pass the line above as 0 ==
        // 0.
        EXPECT_GE(symbols, 31);
    }
}

} // namespace
