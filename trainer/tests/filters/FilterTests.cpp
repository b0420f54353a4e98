/*
 * Feeds typed characters through the key filters and checks which character comes out and which
 * keyboard layout is asked for. Most tests are tables of Case rows that expectFilter runs through
 * filterKeyPress, with a fresh TrainerState for each row. The key code matters as much as the
 * character, because one character can come from different keys under the two layouts. The
 * ApplyKeyFilter tests instead pass several keys through applyKeyFilter with a fake keyboard
 * layout, which records the requests that filterKeyPress merely returns.
 */
#include "core/KeyFilters.h"
#include "core/TrainerState.h"
#include "platform/fakes/FakePorts.h"
#include "tests/filters/Codes.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QString>

#include <initializer_list>
#include <vector>

namespace fingrel {
namespace {

using test::code;
using test::describe;
using namespace Qt::StringLiterals;

// The layout a row expects to be requested, not the one that is active. None demands that there be
// no request; it does not mean that the request goes unchecked.
enum class Switch { None, ToRussian, ToEnglish };

// One typed character: the key it came from, what the filter must hand on
// (0: dropped) and which layout it must ask for.
struct Case {
    const char* name;
    char16_t typed;
    // Code of the physical key. It tells apart equal characters: a full stop from key 190 was
    // typed under the English layout, one from key 191 under the Russian.
    Int16 key;
    char16_t expected;
    // A row that leaves this out therefore asserts that no layout is requested.
    Switch layout = Switch::None;
};

// Key codes of the main block.
constexpr Int16 kSemicolonKey = 186;
constexpr Int16 kEqualsKey = 187;
constexpr Int16 kCommaKey = 188;
constexpr Int16 kMinusKey = 189;
constexpr Int16 kPeriodKey = 190;
// Under the Russian layout this key types the full stop and, with Shift, the comma. The rows pair
// those two characters with 191 to mean Russian typing, and with 190 and 188 to mean English
// typing.
constexpr Int16 kSlashKey = 191;
constexpr Int16 kGraveKey = 192;
constexpr Int16 kLeftBracketKey = 219;
constexpr Int16 kBackslashKey = 220;
constexpr Int16 kApostropheKey = 222;
// Digit and letter keys have the codes of the digit and of the capital letter, with or without
// Shift. Pass 'F', which is 70; a small 'f' would be 102, the code of a keypad key.
constexpr Int16 kKey(char c) {
    return static_cast<Int16>(c);
} // digit and letter keys

// Gives the optional in the form FilterResult::layout has, so that one comparison covers both a
// wrong layout and a request that should or should not be there.
std::optional<std::uint32_t> layoutOf(Switch s) {
    switch (s) {
    case Switch::None:
        return std::nullopt;
    case Switch::ToRussian:
        return kLayoutRussian;
    case Switch::ToEnglish:
        return kLayoutEnglishUS;
    }
    // Reached just for a value outside the enumeration. With no default label above, a compiler
    // can still warn when a new enumerator is not handled.
    return std::nullopt;
}

const char* screenName(FilterScreen s) {
    switch (s) {
    case FilterScreen::Title:
        return "Title";
    case FilterScreen::Ru1:
        return "Ru1";
    case FilterScreen::Ru2:
        return "Ru2";
    case FilterScreen::Ru3:
        return "Ru3";
    case FilterScreen::Ru4:
        return "Ru4";
    case FilterScreen::En1:
        return "En1";
    case FilterScreen::En2:
        return "En2";
    case FilterScreen::En3:
        return "En3";
    }
    return "?";
}

// Runs the rows on each screen as its KeyDown and KeyPress would: the KeyDown
// has left the key code in lastKeyCode.
void expectFilter(std::initializer_list<FilterScreen> screens, const std::vector<Case>& cases) {
    // Rows are crossed with screens: two screens and twenty rows make forty runs. Listing two
    // screens is thus the claim that their filters agree on the whole table.
    for (const FilterScreen screen : screens) {
        for (const Case& c : cases) {
            // Adds the screen and row name to a failure inside the loop body, as the checks
            // themselves are the same lines for the whole table.
            SCOPED_TRACE(std::string(screenName(screen)) + ": " + c.name);
            // A new state for each run keeps a mappedChar left by the previous row from satisfying
            // the check below.
            TrainerState state;
            // Has to be set before the call, because the mapping reads the key from the state and
            // not from an argument.
            state.lastKeyCode = c.key;
            const FilterResult r = filterKeyPress(screen, code(c.typed), c.key, state);
            // Both sides go through describe so that a failure shows the character beside its
            // code, such as 224 'а'. An expected 0 is passed on as it is, since it means a dropped
            // key and not a character to encode.
            EXPECT_EQ(describe(r.charCode), describe(c.expected == 0 ? 0 : code(c.expected)));
            EXPECT_EQ(r.layout, layoutOf(c.layout));
            // A requested layout is the sign that a mapping ran, so mappedChar is compared just
            // then. Rows without a request say nothing about what mappedChar holds.
            if (r.layout) {
                EXPECT_EQ(state.mappedChar, r.charCode) << "the mapping leaves its result in mappedChar";
            }
            // En2 fills in the diagnostic when it maps, and a test of its own checks the text; the
            // other screens must leave it empty.
            if (screen != FilterScreen::En2) {
                EXPECT_FALSE(r.diagnostic.has_value());
            }
        }
    }
}

// The same 0 that a filter returns in charCode for a key it swallows.
constexpr char16_t kDropped = 0;

// The title drops by character and key together. A semicolon from key 52 (Shift+4 in Russian) is
// dropped, while one from key 186 becomes ж with a switch to Russian. The quote and the colon
// split the same way between their Russian and English keys. Tilde is the odd one: it becomes Ё
// with no layout request, although grave on the same key does ask for one.
TEST(TitleFilter, DropsMapsAndKeeps) {
    expectFilter(
        {FilterScreen::Title},
        {
            {"a digit", u'5', kKey('5'), kDropped},
            {"a shifted digit key", u'!', kKey('1'), kDropped},
            {"the Russian number sign on the 3 key", u'№', kKey('3'), kDropped},
            {"Shift+4, under either layout", u'$', kKey('4'), kDropped},
            {"Shift+4 under the Russian layout", u';', kKey('4'), kDropped},
            {"minus", u'-', kMinusKey, kDropped},
            {"underscore", u'_', kMinusKey, kDropped},
            {"equals", u'=', kEqualsKey, kDropped},
            {"plus", u'+', kEqualsKey, kDropped},
            {"slash", u'/', kSlashKey, kDropped},
            {"question mark", u'?', kSlashKey, kDropped},
            {"Russian full stop on the /? key", u'.', kSlashKey, kDropped},
            {"Russian comma on the /? key", u',', kSlashKey, kDropped},
            {"tilde becomes Ё without a switch", u'~', kGraveKey, u'Ё'},
            {"f under the English layout", u'f', kKey('F'), u'а', Switch::ToRussian},
            {"capital B", u'B', kKey('B'), u'И', Switch::ToRussian},
            {"grave", u'`', kGraveKey, u'ё', Switch::ToRussian},
            {"left bracket", u'[', kLeftBracketKey, u'х', Switch::ToRussian},
            {"semicolon on its key", u';', kSemicolonKey, u'ж', Switch::ToRussian},
            {"colon on its key", u':', kSemicolonKey, u'Ж', Switch::ToRussian},
            {"comma on its key", u',', kCommaKey, u'б', Switch::ToRussian},
            {"full stop on its key", u'.', kPeriodKey, u'ю', Switch::ToRussian},
            {"less-than", u'<', kCommaKey, u'Б', Switch::ToRussian},
            {"greater-than", u'>', kPeriodKey, u'Ю', Switch::ToRussian},
            {"apostrophe", u'\'', kApostropheKey, u'э', Switch::ToRussian},
            {"double quote on its key", u'"', kApostropheKey, u'Э', Switch::ToRussian},
            {"backslash comes back unchanged but switches", u'\\', kBackslashKey, u'\\', Switch::ToRussian},
            {"Russian letter typed as such", u'ф', kKey('A'), u'ф'},
            {"Russian double quote (Shift+2)", u'"', kKey('2'), kDropped},
            {"Russian colon (Shift+6)", u':', kKey('6'), kDropped},
            {"space", u' ', 32, u' '},
            {"backspace", u'\b', 8, u'\b'},
        });
}

// Рус1 and Рус2 share their filter.
TEST(LevelOneAndTwoFilters, DropsMapsAndKeeps) {
    // Digits are dropped by character and not by key: 7 goes whether it comes from key 55 or
    // keypad key 103, while the exclamation mark from key 49 stays. Shift+4 must give a semicolon
    // under both layouts, but the switch is asked for just when the dollar sign shows that the
    // layout was English. Shift+2 and Shift+6 follow the same pattern.
    expectFilter({FilterScreen::Ru1, FilterScreen::Ru2},
                 {
                     {"a digit", u'7', kKey('7'), kDropped},
                     {"a digit from the keypad", u'7', 103, kDropped},
                     {"shifted 1 is no digit", u'!', kKey('1'), u'!'},
                     {"minus is kept", u'-', kMinusKey, u'-'},
                     {"f under the English layout", u'f', kKey('F'), u'а', Switch::ToRussian},
                     {"capital B", u'B', kKey('B'), u'И', Switch::ToRussian},
                     {"capital K", u'K', kKey('K'), u'Л', Switch::ToRussian},
                     {"capital S", u'S', kKey('S'), u'Ы', Switch::ToRussian},
                     {"Shift+4 under the English layout", u'$', kKey('4'), u';', Switch::ToRussian},
                     {"Shift+4 under the Russian layout", u';', kKey('4'), u';'},
                     {"Shift+2 under the English layout", u'@', kKey('2'), u'"', Switch::ToRussian},
                     {"Shift+2 under the Russian layout", u'"', kKey('2'), u'"'},
                     {"Shift+6 under the English layout", u'^', kKey('6'), u':', Switch::ToRussian},
                     {"Shift+6 under the Russian layout", u':', kKey('6'), u':'},
                     {"slash under the English layout", u'/', kSlashKey, u'.', Switch::ToRussian},
                     {"question mark under the English layout", u'?', kSlashKey, u',', Switch::ToRussian},
                     {"Russian full stop", u'.', kSlashKey, u'.'},
                     {"Russian comma", u',', kSlashKey, u','},
                     {"semicolon on its key", u';', kSemicolonKey, u'ж', Switch::ToRussian},
                     {"comma on its key", u',', kCommaKey, u'б', Switch::ToRussian},
                     {"full stop on its key", u'.', kPeriodKey, u'ю', Switch::ToRussian},
                     {"apostrophe", u'\'', kApostropheKey, u'э', Switch::ToRussian},
                     {"Russian letter typed as such", u'ф', kKey('A'), u'ф'},
                     {"space", u' ', 32, u' '},
                 });
}

TEST(RussianWordsFilter, DropsMapsAndKeeps) {
    // Here a switch does not prove that the character changed. A full stop from key 191 goes
    // through the mapping, which hands it back as a full stop, and the request for Russian is made
    // all the same. The dollar and at signs skip the mapping and come back as typed, unlike on the
    // Ru1, Ru2 and Ru4 screens.
    expectFilter({FilterScreen::Ru3},
                 {
                     {"a digit", u'3', kKey('3'), kDropped},
                     {"slash", u'/', kSlashKey, kDropped},
                     {"question mark", u'?', kSlashKey, kDropped},
                     {"q", u'q', kKey('Q'), u'й', Switch::ToRussian},
                     {"Russian full stop stays, with a switch", u'.', kSlashKey, u'.', Switch::ToRussian},
                     {"Russian comma stays, with a switch", u',', kSlashKey, u',', Switch::ToRussian},
                     {"full stop under the English layout", u'.', kPeriodKey, u'ю', Switch::ToRussian},
                     {"Russian semicolon", u';', kKey('4'), u';', Switch::ToRussian},
                     {"Russian colon", u':', kKey('6'), u':', Switch::ToRussian},
                     {"Russian double quote", u'"', kKey('2'), u'"', Switch::ToRussian},
                     {"double quote under the English layout", u'"', kApostropheKey, u'Э', Switch::ToRussian},
                     {"less-than", u'<', kCommaKey, u'Б', Switch::ToRussian},
                     {"dollar is not on the list", u'$', kKey('4'), u'$'},
                     {"at sign is not on the list", u'@', kKey('2'), u'@'},
                     {"Russian letter typed as such", u'ё', kGraveKey, u'ё'},
                     {"space", u' ', 32, u' '},
                 });
}

TEST(RussianPhrasesFilter, DropsMapsAndKeeps) {
    // The full stop and comma from key 191 are dropped here, where the Ru3 screen keeps them. From
    // keys 190 and 188 the same characters still become ю and б, so a drop rule that looked at the
    // character alone would lose two letters.
    expectFilter({FilterScreen::Ru4},
                 {
                     {"a digit", u'1', kKey('1'), kDropped},
                     {"slash", u'/', kSlashKey, kDropped},
                     {"question mark", u'?', kSlashKey, kDropped},
                     {"Russian comma on the /? key", u',', kSlashKey, kDropped},
                     {"Russian full stop on the /? key", u'.', kSlashKey, kDropped},
                     {"comma on its key", u',', kCommaKey, u'б', Switch::ToRussian},
                     {"full stop on its key", u'.', kPeriodKey, u'ю', Switch::ToRussian},
                     {"Shift+4 under the English layout", u'$', kKey('4'), u';', Switch::ToRussian},
                     {"Shift+4 under the Russian layout", u';', kKey('4'), u';'},
                     {"Shift+2 under the English layout", u'@', kKey('2'), u'"', Switch::ToRussian},
                     {"less-than", u'<', kCommaKey, u'Б', Switch::ToRussian},
                     {"capital S", u'S', kKey('S'), u'Ы', Switch::ToRussian},
                     {"shifted 1", u'!', kKey('1'), u'!'},
                     {"hyphen", u'-', kMinusKey, u'-'},
                     {"space", u' ', 32, u' '},
                 });
}

// Rules Анг1 and Анг2 share.
const std::vector<Case> kEnglishLetterCases = {
    {"digit 5", u'5', kKey('5'), kDropped},
    {"Shift+4 under the Russian layout", u';', kKey('4'), kDropped},
    {"Russian number sign", u'№', kKey('3'), kDropped},
    {"minus", u'-', kMinusKey, kDropped},
    {"equals", u'=', kEqualsKey, kDropped},
    {"slash", u'/', kSlashKey, kDropped},
    {"Russian full stop", u'.', kSlashKey, kDropped},
    {"backslash", u'\\', kBackslashKey, kDropped},
    {"ф under the Russian layout", u'ф', kKey('A'), u'a', Switch::ToEnglish},
    {"capital Ф", u'Ф', kKey('A'), u'A', Switch::ToEnglish},
    {"я", u'я', kKey('Z'), u'z', Switch::ToEnglish},
    {"э is dropped, with a switch", u'э', kApostropheKey, kDropped, Switch::ToEnglish},
    {"Э gives the double quote", u'Э', kApostropheKey, u'"', Switch::ToEnglish},
    {"ж gives the semicolon", u'ж', kSemicolonKey, u';', Switch::ToEnglish},
    {"ё is below the mapped range", u'ё', kGraveKey, u'ё'},
    {"a typed as such", u'a', kKey('A'), u'a'},
    {"comma on its key", u',', kCommaKey, u','},
    {"space", u' ', 32, u' '},
};

TEST(EnglishLetterFilters, DropsMapsAndKeeps) {
    // In these shared rows э shows that a drop and a switch can go together: the mapping yields 0,
    // yet English is requested because the mapping ran. A digit is dropped before that and
    // requests nothing.
    expectFilter({FilterScreen::En1, FilterScreen::En2}, kEnglishLetterCases);
}

// The character handed on is the same on both screens; the difference lies in the layout request.
// En2 sends these three marks through the mapping, which returns them unchanged, so merging the
// two filters would break one half of this test.
TEST(EnglishLetterFilters, OnlyAng2SwitchesOnUsPunctuation) {
    expectFilter({FilterScreen::En1}, {
                                          {"double quote", u'"', kApostropheKey, u'"'},
                                          {"colon", u':', kSemicolonKey, u':'},
                                          {"semicolon", u';', kSemicolonKey, u';'},
                                      });
    expectFilter({FilterScreen::En2}, {
                                          {"double quote", u'"', kApostropheKey, u'"', Switch::ToEnglish},
                                          {"colon", u':', kSemicolonKey, u':', Switch::ToEnglish},
                                          {"semicolon", u';', kSemicolonKey, u';', Switch::ToEnglish},
                                      });
}

TEST(EnglishLetterFilters, Ang2ShowsKeyAndMappedCodeWheneverItMaps) {
    struct Row {
        const char* name;
        char16_t typed;
        Int16 key;
        // Empty means that there must be no diagnostic at all, which is not the same as an empty
        // caption.
        std::optional<QString> caption;
    };
    // The caption is the key code, two spaces and the code after mapping. Э on key 222 becomes the
    // double quote, code 34, hence "222  34"; э maps to nothing and still gets a caption, ending
    // in 0. The last two rows do not reach the mapping and so have none.
    const Row rows[] = {
        {"э", u'э', kApostropheKey, u"222  0"_s},
        {"Э", u'Э', kApostropheKey, u"222  34"_s},
        {"ф", u'ф', kKey('A'), u"65  97"_s},
        {"colon", u':', kSemicolonKey, u"186  58"_s},
        {"a typed as such", u'a', kKey('A'), std::nullopt},
        {"a dropped digit", u'5', kKey('5'), std::nullopt},
    };
    for (const Row& row : rows) {
        TrainerState state;
        state.lastKeyCode = row.key;
        EXPECT_EQ(filterKeyPress(FilterScreen::En2, code(row.typed), row.key, state).diagnostic, row.caption)
            << row.name;
    }
}

TEST(EnglishWordsFilter, DropsMapsAndKeeps) {
    // En3 treats the two forms of ё differently: the small one is mapped, which drops it and asks
    // for English, while the capital passes untouched. En1 and En2 leave the small one alone as
    // well, so the three English filters cannot share one table.
    expectFilter({FilterScreen::En3},
                 {
                     {"digit", u'0', kKey('0'), kDropped},
                     {"minus", u'-', kMinusKey, kDropped},
                     {"backslash", u'\\', kBackslashKey, kDropped},
                     {"Russian full stop", u'.', kSlashKey, kDropped},
                     {"ё is mapped and dropped", u'ё', kGraveKey, kDropped, Switch::ToEnglish},
                     {"Ё is left alone", u'Ё', kGraveKey, u'Ё'},
                     {"к", u'к', kKey('R'), u'r', Switch::ToEnglish},
                     {"capital М", u'М', kKey('V'), u'V', Switch::ToEnglish},
                     {"ж gives the semicolon", u'ж', kSemicolonKey, u';', Switch::ToEnglish},
                     {"double quote", u'"', kApostropheKey, u'"'},
                     {"capital M typed as such", u'M', kKey('M'), u'M'},
                     {"space", u' ', 32, u' '},
                 });
}

TEST(FilterScreens, EachLevelHasItsOwnScreen) {
    // Seven levels against seven screens, written out by hand so that a swapped pair shows up.
    // Title has no row here.
    const std::pair<LevelId, FilterScreen> expected[] = {
        {LevelId::Ru1, FilterScreen::Ru1}, {LevelId::Ru2, FilterScreen::Ru2},
        {LevelId::Ru3, FilterScreen::Ru3}, {LevelId::Ru4, FilterScreen::Ru4},
        {LevelId::En1, FilterScreen::En1}, {LevelId::En2, FilterScreen::En2},
        {LevelId::En3, FilterScreen::En3},
    };
    for (const auto& [level, screen] : expected)
        EXPECT_EQ(filterScreenFor(level), screen) << levelIndex(level);
}

// One state and one fake layout serve the whole sequence, so the requests pile up in
// layout.activations and are compared in a single list at the end. The order of the steps is
// therefore part of the expectation.
TEST(ApplyKeyFilter, SwitchesTheLayoutEveryTimeTheMappingRuns) {
    FakeKeyboardLayout layout;
    TrainerState state;

    state.lastKeyCode = kKey('F');
    EXPECT_EQ(applyKeyFilter(FilterScreen::Ru2, code(u'f'), kKey('F'), state, layout).charCode, code(u'а'));
    EXPECT_EQ(layout.active, kLayoutRussian);

    // The next key already arrives in Russian and is handed on untouched.
    state.lastKeyCode = kKey('F');
    // А character that is Russian already does not enter the mapping, so this step adds nothing to
    // the list of requests.
    EXPECT_EQ(applyKeyFilter(FilterScreen::Ru2, code(u'а'), kKey('F'), state, layout).charCode, code(u'а'));

    // Backslash is mapped to itself; the layout is still asked for.
    state.lastKeyCode = kBackslashKey;
    EXPECT_EQ(applyKeyFilter(FilterScreen::Ru2, code(u'\\'), kBackslashKey, state, layout).charCode,
              code(u'\\'));

    state.lastKeyCode = kApostropheKey;
    // A result of 0 does not hold back the switch: э is dropped by the mapping itself, and English
    // is still activated.
    EXPECT_EQ(applyKeyFilter(FilterScreen::En2, code(u'э'), kApostropheKey, state, layout).charCode, 0);

    // Four keys, three requests: f, backslash and э. The second Russian entry was made while
    // Russian was already active, so a shortcut that skips a switch to the current layout would
    // fail here.
    EXPECT_EQ(layout.activations,
              (std::vector<std::uint32_t>{kLayoutRussian, kLayoutRussian, kLayoutEnglishUS}));
}

TEST(ApplyKeyFilter, MapsEvenWhenTheLayoutCannotBeSwitched) {
    FakeKeyboardLayout layout;
    // The fake still records the request but stays on its layout. The typed ф must come out as a
    // even so, which means that the result may not depend on the switch having worked.
    layout.switches = false;
    TrainerState state;
    state.lastKeyCode = kKey('A');
    const FilterResult r = applyKeyFilter(FilterScreen::En3, code(u'ф'), kKey('A'), state, layout);
    EXPECT_EQ(r.charCode, code(u'a'));
    EXPECT_EQ(layout.activations, std::vector<std::uint32_t>{kLayoutEnglishUS});
    EXPECT_EQ(layout.active, kLayoutEnglishUS) << "the fake starts on English and did not switch";
}

// The digit is dropped by a rule that comes before the mapping, in contrast to э on En2, which the
// mapping drops and which does ask for a layout. An empty list shows that the fake was not called
// on to switch.
TEST(ApplyKeyFilter, DropWithoutMappingAsksForNoLayout) {
    FakeKeyboardLayout layout;
    TrainerState state;
    state.lastKeyCode = kKey('5');
    EXPECT_EQ(applyKeyFilter(FilterScreen::Title, code(u'5'), kKey('5'), state, layout).charCode, 0);
    EXPECT_TRUE(layout.activations.empty());
}

} // namespace
} // namespace fingrel
