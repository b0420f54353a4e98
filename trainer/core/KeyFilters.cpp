#include "core/KeyFilters.h"

#include "core/Cp1251.h"
#include "core/VirtualKeys.h"

#include <array>
#include <utility>

namespace fingrel {

namespace {

// Windows-1251 code of an ASCII character or a letter of the Russian alphabet.
// Anything else does not compile when used in a constant table.
consteval std::uint8_t cp(char16_t c) {
    if (c < 0x80)
        return static_cast<std::uint8_t>(c);
    if (c >= u'А' && c <= u'я')
        return static_cast<std::uint8_t>(0xC0 + (c - u'А'));
    if (c == u'Ё')
        return 0xA8;
    if (c == u'ё')
        return 0xB8;
    throw "no Windows-1251 code in this table";
}

using Row = std::pair<std::uint8_t, std::uint8_t>;

// The US key -> the Russian character on that key, for the characters whose
// result does not depend on the key that typed them.
// clang-format off
constexpr std::array kLatinToRussian = {
    Row{cp(u'a'), cp(u'ф')}, Row{cp(u'b'), cp(u'и')}, Row{cp(u'c'), cp(u'с')}, Row{cp(u'd'), cp(u'в')},
    Row{cp(u'e'), cp(u'у')}, Row{cp(u'f'), cp(u'а')}, Row{cp(u'g'), cp(u'п')}, Row{cp(u'h'), cp(u'р')},
    Row{cp(u'i'), cp(u'ш')}, Row{cp(u'j'), cp(u'о')}, Row{cp(u'k'), cp(u'л')}, Row{cp(u'l'), cp(u'д')},
    Row{cp(u'm'), cp(u'ь')}, Row{cp(u'n'), cp(u'т')}, Row{cp(u'o'), cp(u'щ')}, Row{cp(u'p'), cp(u'з')},
    Row{cp(u'q'), cp(u'й')}, Row{cp(u'r'), cp(u'к')}, Row{cp(u's'), cp(u'ы')}, Row{cp(u't'), cp(u'е')},
    Row{cp(u'u'), cp(u'г')}, Row{cp(u'v'), cp(u'м')}, Row{cp(u'w'), cp(u'ц')}, Row{cp(u'x'), cp(u'ч')},
    Row{cp(u'y'), cp(u'н')}, Row{cp(u'z'), cp(u'я')},
    Row{cp(u'A'), cp(u'Ф')}, Row{cp(u'B'), cp(u'И')}, Row{cp(u'C'), cp(u'С')}, Row{cp(u'D'), cp(u'В')},
    Row{cp(u'E'), cp(u'У')}, Row{cp(u'F'), cp(u'А')}, Row{cp(u'G'), cp(u'П')}, Row{cp(u'H'), cp(u'Р')},
    Row{cp(u'I'), cp(u'Ш')}, Row{cp(u'J'), cp(u'О')}, Row{cp(u'K'), cp(u'Л')}, Row{cp(u'L'), cp(u'Д')},
    Row{cp(u'M'), cp(u'Ь')}, Row{cp(u'N'), cp(u'Т')}, Row{cp(u'O'), cp(u'Щ')}, Row{cp(u'P'), cp(u'З')},
    Row{cp(u'Q'), cp(u'Й')}, Row{cp(u'R'), cp(u'К')}, Row{cp(u'S'), cp(u'Ы')}, Row{cp(u'T'), cp(u'Е')},
    Row{cp(u'U'), cp(u'Г')}, Row{cp(u'V'), cp(u'М')}, Row{cp(u'W'), cp(u'Ц')}, Row{cp(u'X'), cp(u'Ч')},
    Row{cp(u'Y'), cp(u'Н')}, Row{cp(u'Z'), cp(u'Я')},
    Row{cp(u'['), cp(u'х')}, Row{cp(u'{'), cp(u'Х')}, Row{cp(u']'), cp(u'ъ')}, Row{cp(u'}'), cp(u'Ъ')},
    Row{cp(u'\''), cp(u'э')}, Row{cp(u'`'), cp(u'ё')}, Row{cp(u'~'), cp(u'Ё')}, Row{cp(u'<'), cp(u'Б')},
    Row{cp(u'>'), cp(u'Ю')}, Row{cp(u'?'), cp(u',')},
};
// clang-format on

// Characters the Russian layout types on the same key as a US character, but
// with another meaning: typed on `key` they are the Russian punctuation and
// stay (or become) `onKey`; typed anywhere else they are the Russian letter on
// their US key.
struct KeyDependentRow {
    std::uint8_t typed;
    Int16 key;
    std::uint8_t onKey;
    std::uint8_t otherwise;
};

// clang-format off
constexpr std::array kLatinToRussianByKey = {
    KeyDependentRow{cp(u','), VkOem2, cp(u','), cp(u'б')},
    KeyDependentRow{cp(u'.'), VkOem2, cp(u'.'), cp(u'ю')},
    KeyDependentRow{cp(u'/'), VkOem2, cp(u'.'), cp(u'ю')},
    KeyDependentRow{cp(u';'), Vk4, cp(u';'), cp(u'ж')},
    KeyDependentRow{cp(u'$'), Vk4, cp(u';'), cp(u'ж')},
    KeyDependentRow{cp(u':'), Vk6, cp(u':'), cp(u'Ж')},
    KeyDependentRow{cp(u'^'), Vk6, cp(u':'), cp(u'Ж')},
    KeyDependentRow{cp(u'"'), Vk2, cp(u'"'), cp(u'Э')},
    KeyDependentRow{cp(u'@'), Vk2, cp(u'"'), cp(u'Э')},
};
// clang-format on

// The Russian key -> the US character on that key; 0 drops the character.
// clang-format off
constexpr std::array kRussianToLatin = {
    Row{cp(u'а'), cp(u'f')}, Row{cp(u'б'), cp(u',')}, Row{cp(u'в'), cp(u'd')}, Row{cp(u'г'), cp(u'u')},
    Row{cp(u'д'), cp(u'l')}, Row{cp(u'е'), cp(u't')}, Row{cp(u'ж'), cp(u';')}, Row{cp(u'з'), cp(u'p')},
    Row{cp(u'и'), cp(u'b')}, Row{cp(u'й'), cp(u'q')}, Row{cp(u'к'), cp(u'r')}, Row{cp(u'л'), cp(u'k')},
    Row{cp(u'м'), cp(u'v')}, Row{cp(u'н'), cp(u'y')}, Row{cp(u'о'), cp(u'j')}, Row{cp(u'п'), cp(u'g')},
    Row{cp(u'р'), cp(u'h')}, Row{cp(u'с'), cp(u'c')}, Row{cp(u'т'), cp(u'n')}, Row{cp(u'у'), cp(u'e')},
    Row{cp(u'ф'), cp(u'a')}, Row{cp(u'ц'), cp(u'w')}, Row{cp(u'ч'), cp(u'x')}, Row{cp(u'ш'), cp(u'i')},
    Row{cp(u'щ'), cp(u'o')}, Row{cp(u'ы'), cp(u's')}, Row{cp(u'ь'), cp(u'm')}, Row{cp(u'ю'), cp(u'.')},
    Row{cp(u'я'), cp(u'z')},
    Row{cp(u'А'), cp(u'F')}, Row{cp(u'Б'), cp(u'<')}, Row{cp(u'В'), cp(u'D')}, Row{cp(u'Г'), cp(u'U')},
    Row{cp(u'Д'), cp(u'L')}, Row{cp(u'Е'), cp(u'T')}, Row{cp(u'Ж'), cp(u':')}, Row{cp(u'З'), cp(u'P')},
    Row{cp(u'И'), cp(u'B')}, Row{cp(u'Й'), cp(u'Q')}, Row{cp(u'К'), cp(u'R')}, Row{cp(u'Л'), cp(u'K')},
    Row{cp(u'М'), cp(u'V')}, Row{cp(u'Н'), cp(u'Y')}, Row{cp(u'О'), cp(u'J')}, Row{cp(u'П'), cp(u'G')},
    Row{cp(u'Р'), cp(u'H')}, Row{cp(u'С'), cp(u'C')}, Row{cp(u'Т'), cp(u'N')}, Row{cp(u'У'), cp(u'E')},
    Row{cp(u'Ф'), cp(u'A')}, Row{cp(u'Ц'), cp(u'W')}, Row{cp(u'Ч'), cp(u'X')}, Row{cp(u'Ш'), cp(u'I')},
    Row{cp(u'Щ'), cp(u'O')}, Row{cp(u'Ы'), cp(u'S')}, Row{cp(u'Ь'), cp(u'M')}, Row{cp(u'Ю'), cp(u'>')},
    Row{cp(u'Я'), cp(u'Z')}, Row{cp(u'Э'), cp(u'"')},
    // No key of the US layout types these.
    Row{cp(u'х'), 0}, Row{cp(u'ъ'), 0}, Row{cp(u'э'), 0}, Row{cp(u'ё'), 0},
    Row{cp(u'Х'), 0}, Row{cp(u'Ъ'), 0}, Row{cp(u'Ё'), 0},
};
// clang-format on

template <std::size_t N> std::optional<std::uint8_t> lookUp(const std::array<Row, N>& table, std::uint8_t c) {
    for (const auto& [typed, result] : table)
        if (typed == c)
            return result;
    return std::nullopt;
}

// mappedChar holds a character code; anything outside 0..255 is left alone.
std::optional<std::uint8_t> mappedCode(const TrainerState& state) {
    if (state.mappedChar < 0 || state.mappedChar > 255)
        return std::nullopt;
    return static_cast<std::uint8_t>(state.mappedChar);
}

constexpr std::uint8_t kCapitalYo = cp(u'Ё');
constexpr std::uint8_t kSmallYo = cp(u'ё');
// ї (ChSmallYi, not the key code 191): the Russian screens send it to the
// mapping, which leaves it as it is but switches the layout.

bool isDigitKey(Int16 key) {
    return key >= Vk0 && key <= Vk9;
}
bool isDigit(std::uint8_t c) {
    return c >= '0' && c <= '9';
}
// A to Z, a to z and [ \ ] ^ _ ` {.
bool isLatinRange(std::uint8_t c) {
    return c >= 'A' && c <= '{';
}
// А to я.
bool isRussianRange(std::uint8_t c) {
    return c >= ChCapitalRussianA;
}

// US punctuation whose key also carries Russian characters, taken to be typed
// under the English layout when it comes from its own US key.
bool isUsPunctuationOnItsKey(std::uint8_t c, Int16 key) {
    return ((c == ':' || c == ';') && key == VkOem1) || (c == ',' && key == VkOemComma) ||
           (c == '.' && key == VkOemPeriod) || ((c == '"' || c == '\'') && key == VkOem7);
}

// Drop rule of the English screens: the digit row, = - / and backslash keys.
bool isKeyDroppedOnEnglishScreens(Int16 key) {
    return isDigitKey(key) || key == VkOemPlus || key == VkOemMinus || key == VkOem2 || key == VkOem5;
}

// Map-to-Russian rule of the level-1 and level-2 screens; Рус5 uses it without
// / and ?, which it has dropped already.
bool mapsToRussianOnLevels12(std::uint8_t c, Int16 key) {
    return isLatinRange(c) || c == '/' || c == '<' || c == '>' || c == '?' || c == ChSmallYi ||
           isUsPunctuationOnItsKey(c, key) || (c == '@' && key == Vk2) || (c == '$' && key == Vk4);
}

FilterResult dropped() {
    return {};
}

FilterResult kept(std::uint8_t c) {
    FilterResult r;
    r.charCode = c;
    return r;
}

// The character through the layout mapping, and the layout to switch to.
FilterResult mapThrough(std::uint8_t c, TrainerState& state, void (*map)(TrainerState&),
                        std::uint32_t layout) {
    state.mappedChar = c;
    map(state);
    FilterResult r;
    r.charCode = static_cast<std::uint8_t>(state.mappedChar);
    r.layout = layout;
    return r;
}

FilterResult mapToRussian(std::uint8_t c, TrainerState& state) {
    return mapThrough(c, state, MapLatinToRussian, kLayoutRussian);
}

FilterResult mapToEnglish(std::uint8_t c, TrainerState& state) {
    return mapThrough(c, state, MapRussianToLatin, kLayoutEnglishUS);
}

FilterResult filterTitle(std::uint8_t c, Int16 key, TrainerState& state) {
    if (c == '?' || c == '/')
        return dropped();
    if (c == '~')
        c = kCapitalYo;
    if (isDigitKey(key) || key == VkOemPlus || key == VkOemMinus)
        return dropped();
    if ((c == ',' || c == '.') && key == VkOem2)
        return dropped();
    if (isLatinRange(c) || c == '<' || c == '>' || c == ChSmallYi || isUsPunctuationOnItsKey(c, key))
        return mapToRussian(c, state);
    return kept(c);
}

FilterResult filterLevels12(std::uint8_t c, Int16 key, TrainerState& state) {
    if (isDigit(c))
        return dropped();
    if (mapsToRussianOnLevels12(c, key))
        return mapToRussian(c, state);
    return kept(c);
}

FilterResult filterRussianWords(std::uint8_t c, TrainerState& state) {
    if (isDigit(c) || c == '?' || c == '/')
        return dropped();
    const bool punctuation =
        c == ',' || c == '.' || c == ':' || c == ';' || c == '<' || c == '>' || c == '\'' || c == '"';
    if (punctuation || isLatinRange(c) || c == ChSmallYi)
        return mapToRussian(c, state);
    return kept(c);
}

FilterResult filterRussianPhrases(std::uint8_t c, Int16 key, TrainerState& state) {
    if (c == '?' || c == '/')
        return dropped();
    if ((c == ',' || c == '.') && key == VkOem2)
        return dropped();
    if (isDigit(c))
        return dropped();
    if (mapsToRussianOnLevels12(c, key))
        return mapToRussian(c, state);
    return kept(c);
}

FilterResult filterEnglishLetters(FilterScreen screen, std::uint8_t c, Int16 key, TrainerState& state) {
    if (isKeyDroppedOnEnglishScreens(key))
        return dropped();
    const bool en2 = screen == FilterScreen::En2;
    if (isRussianRange(c) || (en2 && (c == '"' || c == ':' || c == ';'))) {
        FilterResult r = mapToEnglish(c, state);
        if (en2)
            r.diagnostic = QString::number(key) + QStringLiteral("  ") + QString::number(r.charCode);
        return r;
    }
    return kept(c);
}

FilterResult filterEnglishWords(std::uint8_t c, Int16 key, TrainerState& state) {
    if (isKeyDroppedOnEnglishScreens(key))
        return dropped();
    if (c == kSmallYo || isRussianRange(c))
        return mapToEnglish(c, state);
    return kept(c);
}

} // namespace

FilterScreen filterScreenFor(LevelId level) {
    switch (level) {
    case LevelId::Ru1:
        return FilterScreen::Ru1;
    case LevelId::Ru2:
        return FilterScreen::Ru2;
    case LevelId::Ru3:
        return FilterScreen::Ru3;
    case LevelId::Ru4:
        return FilterScreen::Ru4;
    case LevelId::En1:
        return FilterScreen::En1;
    case LevelId::En2:
        return FilterScreen::En2;
    case LevelId::En3:
        return FilterScreen::En3;
    }
    return FilterScreen::Title;
}

void MapLatinToRussian(TrainerState& state) {
    const std::optional<std::uint8_t> c = mappedCode(state);
    if (!c)
        return;
    for (const KeyDependentRow& row : kLatinToRussianByKey) {
        if (row.typed == *c) {
            state.mappedChar = state.lastKeyCode == row.key ? row.onKey : row.otherwise;
            return;
        }
    }
    if (const std::optional<std::uint8_t> r = lookUp(kLatinToRussian, *c))
        state.mappedChar = *r;
}

void MapRussianToLatin(TrainerState& state) {
    const std::optional<std::uint8_t> c = mappedCode(state);
    if (!c)
        return;
    if (const std::optional<std::uint8_t> r = lookUp(kRussianToLatin, *c))
        state.mappedChar = *r;
}

FilterResult filterKeyPress(FilterScreen screen, std::uint8_t charCode, Int16 keyCodeDown,
                            TrainerState& state) {
    switch (screen) {
    case FilterScreen::Title:
        return filterTitle(charCode, keyCodeDown, state);
    case FilterScreen::Ru1:
    case FilterScreen::Ru2:
        return filterLevels12(charCode, keyCodeDown, state);
    case FilterScreen::Ru3:
        return filterRussianWords(charCode, state);
    case FilterScreen::Ru4:
        return filterRussianPhrases(charCode, keyCodeDown, state);
    case FilterScreen::En1:
    case FilterScreen::En2:
        return filterEnglishLetters(screen, charCode, keyCodeDown, state);
    case FilterScreen::En3:
        return filterEnglishWords(charCode, keyCodeDown, state);
    }
    return kept(charCode);
}

FilterResult applyKeyFilter(FilterScreen screen, std::uint8_t charCode, Int16 keyCodeDown,
                            TrainerState& state, KeyboardLayoutPort& layout) {
    FilterResult r = filterKeyPress(screen, charCode, keyCodeDown, state);
    if (r.layout)
        (void)layout.activate(*r.layout);
    return r;
}

} // namespace fingrel
