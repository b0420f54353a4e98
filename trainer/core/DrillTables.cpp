/*
 * Holds the settings in which the seven drill levels differ and hands out one row by level.
 * drillRow turns the level into an index and reads the table that rows builds on the first call. A
 * row has three groups: screen for what is shown, keys for keyboard handling, and clock for
 * timing, verdict limits and the result text. DrillLogic takes limits, text pieces and key
 * settings from the row it is given, so a number changed here alters its decisions with no change
 * to its code.
 */
#include "DrillTables.h"

#include "VirtualKeys.h"

#include <array>

using namespace Qt::StringLiterals;

namespace fingrel {

namespace {

// A set top bit means a Windows system colour index, not red, green and blue, so the value has to
// be mapped to a palette colour before painting. It does not fit a signed 32-bit int, hence
// unsigned.
constexpr unsigned kFormColour = 0x80000010;        // the system's button shadow colour
// Used by the Ru4 row alone; the other six rows take kFormColour.
constexpr unsigned kFormColourPhrases = 0x8000000A; // the system's active border colour

// The table sits inside a function so that it is built at first use and not during program start,
// when the order of initialisation across source files is not fixed. C++ runs the initialiser of a
// local static once, even if several threads arrive together, and later calls return the same
// object.
const std::array<DrillLevelRow, kLevelCount>& rows() {
    // The captions start with a space and name the unit a level counts: characters on Ru1, Ru2,
    // En1 and En2, words on Ru3 and En3, phrases on Ru4. Each has to agree with the unit in the
    // same row's prefixes and unitText, which are spelled out separately.
    const QString chars = u" к-во знаков"_s;
    const QString words = u" к-во слов"_s;
    const QString phrases = u" к-во фраз"_s;
    // The two messages ask for opposite actions, so a new row must pick with care: Ru2, Ru3 and
    // Ru4 ask to switch Caps Lock off, the other four to press it.
    const QString pressCaps = u"Нажмите клавишу Caps Lock!"_s;
    const QString releaseCaps = u"Отключите клавишу Caps Lock!"_s;
    // Qt's y axis runs downwards on screen, so 100 is the upper point and 400 the lower. Only En1
    // and En2 use the lower one.
    const QPoint high(600, 100);
    const QPoint low(600, 400);
    // replaceZeroedCode turns the listed codes into 0. With this list Num Lock becomes 0 and other
    // codes pass unchanged; En2 has its own list with VkOem2 added.
    const std::vector<Int16> numLock = {VkNumLock};
    // With an empty list std::find returns end at once, so the three Text1 levels keep each key
    // code as it came.
    const std::vector<Int16> none = {};

    // Rows must stand in levelIndex order, or a level gets another's settings, and designated
    // initialisers must follow the order in which the fields are declared. resultLine joins
    // prefix, count, speed and unitText with no separator, so prefixes end with a space and
    // unitText begins with one. On Ru2 the limits depend on how the run ended: speed 38 is above
    // 35 after the button, but not above 40 at time up. Ru4 does likewise with 3 and 4, so speed 4
    // is good after the button and poor at time up.
    static const std::array<DrillLevelRow, kLevelCount> table = {{
        {.level = LevelId::Ru1,
         .screen = {.input = InputControl::Command26, .layout = FrameLayout::Keyboard, .unitCaption = chars,
                    .capsMessage = pressCaps, .hasBackground = true, .formBackColour = kFormColour,
                    .targetFontPoints = 36},
         .keys = {.zeroedCodes = numLock, .capsSound = CapsSound::None, .capsPenalty = false,
                  .guardOnContextMenuKeyUp = false, .guardPoint = high, .guardLength = 10,
                  .closeAlwaysRefused = true, .errorsForControlKeys = false, .capsCountsInEightBits = false,
                  .refocusOnKeyDown = true, .spareBoxReturnsKeys = false},
         .clock = {.progressMaxAt = ProgressMaxAt::ActivationAndStart, .timeUpRule = TimeUpRule::AtOrPast,
                   .goodAfterButton = 35, .poorAfterButton = 35, .goodAtTimeUp = 35, .poorAtTimeUp = 35,
                   .prefixButton = u"Русский, 1 уровень, к-во знаков "_s,
                   .prefixTimeUp = u"Язык рус., уровень 1, к-во знаков "_s, .timeAtTimeUp = TimeShownIn::Minutes,
                   .unitText = u" зн/мин"_s, .resultSetsGuardDone = true, .countsErrors = true,
                   .buttonLineCountPlusOne = false, .cueBeforeResults = false, .buttonVerdictHidesOther = false,
                   .timeUpEndsPlan = true}},
        {.level = LevelId::Ru2,
         .screen = {.input = InputControl::Command26, .layout = FrameLayout::SymbolBelow, .unitCaption = chars,
                    .capsMessage = releaseCaps, .hasBackground = false, .formBackColour = kFormColour,
                    .targetFontPoints = 36},
         .keys = {.zeroedCodes = numLock, .capsSound = CapsSound::Beep, .capsPenalty = false,
                  .guardOnContextMenuKeyUp = false, .guardPoint = high, .guardLength = 10,
                  .closeAlwaysRefused = true, .errorsForControlKeys = false, .capsCountsInEightBits = false,
                  .refocusOnKeyDown = true, .spareBoxReturnsKeys = false},
         .clock = {.progressMaxAt = ProgressMaxAt::Activation, .timeUpRule = TimeUpRule::Exactly,
                   .goodAfterButton = 35, .poorAfterButton = 35, .goodAtTimeUp = 40, .poorAtTimeUp = 40,
                   .prefixButton = u"Русский, 2 уровень, к-во знаков "_s,
                   .prefixTimeUp = u"Язык рус., уровень 2, к-во знаков "_s, .timeAtTimeUp = TimeShownIn::Minutes,
                   .unitText = u" зн/мин"_s, .resultSetsGuardDone = true, .countsErrors = true,
                   .buttonLineCountPlusOne = false, .cueBeforeResults = false, .buttonVerdictHidesOther = false,
                   .timeUpEndsPlan = false}},
        {.level = LevelId::Ru3,
         .screen = {.input = InputControl::Text1, .layout = FrameLayout::TextBox, .unitCaption = words,
                    .capsMessage = releaseCaps, .hasBackground = true, .formBackColour = kFormColour,
                    .targetFontPoints = 36},
         .keys = {.zeroedCodes = none, .capsSound = CapsSound::Beep, .capsPenalty = false,
                  .guardOnContextMenuKeyUp = true, .guardPoint = high, .guardLength = 10,
                  .closeAlwaysRefused = true, .errorsForControlKeys = false, .capsCountsInEightBits = true,
                  .refocusOnKeyDown = false, .spareBoxReturnsKeys = false},
         .clock = {.progressMaxAt = ProgressMaxAt::Start, .timeUpRule = TimeUpRule::Exactly,
                   .goodAfterButton = 8, .poorAfterButton = 8, .goodAtTimeUp = 8, .poorAtTimeUp = 8,
                   .prefixButton = u"Русский, 3 уровень, к-во слов "_s,
                   .prefixTimeUp = u"Русский, 3 уровень, к-во слов "_s, .timeAtTimeUp = TimeShownIn::Minutes,
                   .unitText = u" сл/мин"_s, .resultSetsGuardDone = true, .countsErrors = false,
                   .buttonLineCountPlusOne = false, .cueBeforeResults = true, .buttonVerdictHidesOther = false,
                   .timeUpEndsPlan = false}},
        {.level = LevelId::Ru4,
         .screen = {.input = InputControl::Text1, .layout = FrameLayout::TextBox, .unitCaption = phrases,
                    .capsMessage = releaseCaps, .hasBackground = true, .formBackColour = kFormColourPhrases,
                    .targetFontPoints = 24},
         .keys = {.zeroedCodes = none, .capsSound = CapsSound::Beep, .capsPenalty = true,
                  .guardOnContextMenuKeyUp = true, .guardPoint = high, .guardLength = 10,
                  .closeAlwaysRefused = true, .errorsForControlKeys = false, .capsCountsInEightBits = true,
                  .refocusOnKeyDown = false, .spareBoxReturnsKeys = false},
         .clock = {.progressMaxAt = ProgressMaxAt::Start, .timeUpRule = TimeUpRule::Exactly,
                   .goodAfterButton = 3, .poorAfterButton = 3, .goodAtTimeUp = 4, .poorAtTimeUp = 4,
                   .prefixButton = u"Русский, 4 уровень, к-во фраз "_s,
                   .prefixTimeUp = u"Русский, 4 уровень, к-во фраз "_s, .timeAtTimeUp = TimeShownIn::Minutes,
                   .unitText = u" фр/мин"_s, .resultSetsGuardDone = false, .countsErrors = false,
                   .buttonLineCountPlusOne = true, .cueBeforeResults = false, .buttonVerdictHidesOther = false,
                   .timeUpEndsPlan = false}},
        {.level = LevelId::En1,
         .screen = {.input = InputControl::Command26, .layout = FrameLayout::Keyboard, .unitCaption = chars,
                    .capsMessage = pressCaps, .hasBackground = false, .formBackColour = kFormColour,
                    .targetFontPoints = 36},
         .keys = {.zeroedCodes = numLock, .capsSound = CapsSound::ErrorCue, .capsPenalty = true,
                  .guardOnContextMenuKeyUp = false, .guardPoint = low, .guardLength = 4,
                  .closeAlwaysRefused = false, .errorsForControlKeys = false, .capsCountsInEightBits = false,
                  .refocusOnKeyDown = false, .spareBoxReturnsKeys = true},
         .clock = {.progressMaxAt = ProgressMaxAt::Start, .timeUpRule = TimeUpRule::AtOrPast,
                   .goodAfterButton = 35, .poorAfterButton = 35, .goodAtTimeUp = 35, .poorAtTimeUp = 35,
                   .prefixButton = u"English, 1 уровень, к-во знаков "_s,
                   .prefixTimeUp = u"English, 1 уровень, к-во знаков "_s, .timeAtTimeUp = TimeShownIn::Minutes,
                   .unitText = u" зн/мин"_s, .resultSetsGuardDone = true, .countsErrors = true,
                   .buttonLineCountPlusOne = false, .cueBeforeResults = false, .buttonVerdictHidesOther = false,
                   .timeUpEndsPlan = false}},
        {.level = LevelId::En2,
         .screen = {.input = InputControl::Command26, .layout = FrameLayout::SymbolBelow, .unitCaption = chars,
                    .capsMessage = pressCaps, .hasBackground = true, .formBackColour = kFormColour,
                    .targetFontPoints = 36},
         .keys = {.zeroedCodes = {VkNumLock, VkOem2}, .capsSound = CapsSound::ErrorCue, .capsPenalty = true,
                  .guardOnContextMenuKeyUp = false, .guardPoint = low, .guardLength = 10,
                  .closeAlwaysRefused = true, .errorsForControlKeys = true, .capsCountsInEightBits = false,
                  .refocusOnKeyDown = false, .spareBoxReturnsKeys = false},
         .clock = {.progressMaxAt = ProgressMaxAt::Activation, .timeUpRule = TimeUpRule::Exactly,
                   .goodAfterButton = 40, .poorAfterButton = 40, .goodAtTimeUp = 40, .poorAtTimeUp = 40,
                   .prefixButton = u"English, 2 уровень, к-во знаков "_s,
                   .prefixTimeUp = u"English, 2 уровень, к-во знаков "_s, .timeAtTimeUp = TimeShownIn::Seconds,
                   .unitText = u" зн/мин"_s, .resultSetsGuardDone = true, .countsErrors = true,
                   .buttonLineCountPlusOne = false, .cueBeforeResults = false, .buttonVerdictHidesOther = false,
                   .timeUpEndsPlan = false}},
        {.level = LevelId::En3,
         .screen = {.input = InputControl::Text1, .layout = FrameLayout::TextBox, .unitCaption = words,
                    .capsMessage = pressCaps, .hasBackground = true, .formBackColour = kFormColour,
                    .targetFontPoints = 36},
         .keys = {.zeroedCodes = none, .capsSound = CapsSound::ErrorCue, .capsPenalty = true,
                  .guardOnContextMenuKeyUp = true, .guardPoint = high, .guardLength = 10,
                  .closeAlwaysRefused = true, .errorsForControlKeys = false, .capsCountsInEightBits = false,
                  .refocusOnKeyDown = false, .spareBoxReturnsKeys = false},
         .clock = {.progressMaxAt = ProgressMaxAt::Start, .timeUpRule = TimeUpRule::Exactly,
                   .goodAfterButton = 7, .poorAfterButton = 10, .goodAtTimeUp = 7, .poorAtTimeUp = 10,
                   .prefixButton = u"English, 3 уровень, к-во слов "_s,
                   .prefixTimeUp = u"English, 3 уровень, к-во слов "_s, .timeAtTimeUp = TimeShownIn::Seconds,
                   .unitText = u" сл/мин"_s, .resultSetsGuardDone = true, .countsErrors = false,
                   .buttonLineCountPlusOne = false, .cueBeforeResults = true, .buttonVerdictHidesOther = true,
                   .timeUpEndsPlan = false}},
    }};
    return table;
}

} // namespace

const DrillLevelRow& drillRow(LevelId level) {
    // std::array's operator[] checks no bounds, so levelIndex must give 0 to kLevelCount - 1;
    // index 4, for example, is the En1 row. The caller gets a reference to the shared const row,
    // not a copy.
    return rows()[static_cast<std::size_t>(levelIndex(level))];
}

} // namespace fingrel
