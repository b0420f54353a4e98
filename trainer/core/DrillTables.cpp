#include "DrillTables.h"

#include "VirtualKeys.h"

#include <array>

using namespace Qt::StringLiterals;

namespace fingrel {

namespace {

constexpr unsigned kFormColour = 0x80000010;        // the system's button shadow colour
constexpr unsigned kFormColourPhrases = 0x8000000A; // the system's active border colour

const std::array<DrillLevelRow, kLevelCount>& rows() {
    const QString chars = u" к-во знаков"_s;
    const QString words = u" к-во слов"_s;
    const QString phrases = u" к-во фраз"_s;
    const QString pressCaps = u"Нажмите клавишу Caps Lock!"_s;
    const QString releaseCaps = u"Отключите клавишу Caps Lock!"_s;
    const QPoint high(600, 100);
    const QPoint low(600, 400);
    const std::vector<Int16> numLock = {VkNumLock};
    const std::vector<Int16> none = {};

    static const std::array<DrillLevelRow, kLevelCount> table = {{
        {LevelId::Ru1,
         1,
         {u"Рус1"_s, InputControl::Command26, chars, pressCaps, u"Ру1"_s, true, kFormColour, 36},
         {numLock, CapsSound::None, false, false, high, 10, true, false},
         {ProgressMaxAt::ActivationAndStart, TimeUpRule::AtOrPast, 35, 35, 35, 35,
          u"Русский, 1 уровень, к-во знаков "_s, u"Язык рус., уровень 1, к-во знаков "_s,
          TimeShownIn::Minutes, u" зн/мин"_s, true, true, false, false, false}},
        {LevelId::Ru2,
         2,
         {u"Рус2"_s, InputControl::Command26, chars, releaseCaps, u"Ру2"_s, false, kFormColour, 36},
         {numLock, CapsSound::Beep, false, false, high, 10, true, false},
         {ProgressMaxAt::Activation, TimeUpRule::Exactly, 35, 35, 40, 40,
          u"Русский, 2 уровень, к-во знаков "_s, u"Язык рус., уровень 2, к-во знаков "_s,
          TimeShownIn::Minutes, u" зн/мин"_s, true, true, false, false, false}},
        {LevelId::Ru3,
         3,
         {u"Рус4"_s, InputControl::Text1, words, releaseCaps, u"Ру3"_s, true, kFormColour, 36},
         {none, CapsSound::Beep, false, true, high, 10, true, false},
         {ProgressMaxAt::Start, TimeUpRule::Exactly, 8, 8, 8, 8, u"Русский, 3 уровень, к-во слов "_s,
          u"Русский, 3 уровень, к-во слов "_s, TimeShownIn::Minutes, u" сл/мин"_s, true, false, false, true,
          false}},
        {LevelId::Ru4,
         4,
         {u"Рус5"_s, InputControl::Text1, phrases, releaseCaps, u"Ру4"_s, true, kFormColourPhrases, 24},
         {none, CapsSound::Beep, true, true, high, 10, true, false},
         {ProgressMaxAt::Start, TimeUpRule::Exactly, 3, 3, 4, 4, u"Русский, 4 уровень, к-во фраз "_s,
          u"Русский, 4 уровень, к-во фраз "_s, TimeShownIn::Minutes, u" фр/мин"_s, false, false, true, false,
          false}},
        {LevelId::En1,
         1,
         {u"Анг1"_s, InputControl::Command26, chars, pressCaps, u"Ан1"_s, false, kFormColour, 36},
         {numLock, CapsSound::ErrorCue, true, false, low, 4, false, false},
         {ProgressMaxAt::Start, TimeUpRule::AtOrPast, 35, 35, 35, 35, u"English, 1 уровень, к-во знаков "_s,
          u"English, 1 уровень, к-во знаков "_s, TimeShownIn::Minutes, u" зн/мин"_s, true, true, false, false,
          false}},
        {LevelId::En2,
         2,
         {u"Анг2"_s, InputControl::Command26, chars, pressCaps, u"Ан2"_s, true, kFormColour, 36},
         {{VkNumLock, VkOem2}, CapsSound::ErrorCue, true, false, low, 10, true, true},
         {ProgressMaxAt::Activation, TimeUpRule::Exactly, 40, 40, 40, 40,
          u"English, 2 уровень, к-во знаков "_s, u"English, 2 уровень, к-во знаков "_s, TimeShownIn::Seconds,
          u" зн/мин"_s, true, true, false, false, false}},
        {LevelId::En3,
         3,
         {u"Анг4"_s, InputControl::Text1, words, pressCaps, u"Ан3"_s, true, kFormColour, 36},
         {none, CapsSound::ErrorCue, true, true, high, 10, true, false},
         {ProgressMaxAt::Start, TimeUpRule::Exactly, 7, 10, 7, 10, u"English, 3 уровень, к-во слов "_s,
          u"English, 3 уровень, к-во слов "_s, TimeShownIn::Seconds, u" сл/мин"_s, true, false, false, true,
          true}},
    }};
    return table;
}

} // namespace

const DrillLevelRow& drillRow(LevelId level) {
    return rows()[static_cast<std::size_t>(levelIndex(level))];
}

} // namespace fingrel
