#include "platform/KeyInput.h"

#include "core/VirtualKeys.h"

#include <QKeyEvent>

#include <array>
#include <utility>

namespace fingrel {

namespace {

// Linux input key codes (an X11 key code is this plus 8) of the keys whose
// virtual-key code does not depend on Num Lock, indexed by that code.
constexpr std::array<int, 128> kEvdevToVk = [] {
    std::array<int, 128> t{};
    t[1] = VkEscape;
    for (int i = 0; i < 9; ++i)
        t[2 + i] = Vk0 + 1 + i; // 1..9
    t[11] = Vk0;
    t[12] = VkOemMinus;
    t[13] = VkOemPlus;
    t[14] = VkBack;
    t[15] = VkTab;
    constexpr const char* row1 = "QWERTYUIOP";
    for (int i = 0; i < 10; ++i)
        t[16 + i] = row1[i];
    t[26] = VkOem4;
    t[27] = VkOem6;
    t[28] = VkReturn;
    t[29] = VkControl;
    constexpr const char* row2 = "ASDFGHJKL";
    for (int i = 0; i < 9; ++i)
        t[30 + i] = row2[i];
    t[39] = VkOem1;
    t[40] = VkOem7;
    t[41] = VkOem3;
    t[42] = VkShift;
    t[43] = VkOem5;
    constexpr const char* row3 = "ZXCVBNM";
    for (int i = 0; i < 7; ++i)
        t[44 + i] = row3[i];
    t[51] = VkOemComma;
    t[52] = VkOemPeriod;
    t[53] = VkOem2;
    t[54] = VkShift;
    t[55] = VkMultiply;
    t[56] = VkMenu;
    t[57] = VkSpace;
    t[58] = VkCapital;
    for (int i = 0; i < 10; ++i)
        t[59 + i] = VkF1 + i; // F1..F10
    t[69] = VkNumLock;
    t[70] = VkScroll;
    t[74] = VkSubtract;
    t[78] = VkAdd;
    t[86] = VkOem102;
    t[87] = VkF1 + 10; // F11
    t[88] = VkF1 + 11; // F12
    t[96] = VkReturn;  // keypad Enter
    t[97] = VkControl;
    t[98] = VkDivide;
    t[99] = VkSnapshot;
    t[100] = VkMenu; // right Alt
    t[102] = VkHome;
    t[103] = VkUp;
    t[104] = VkPrior;
    t[105] = VkLeft;
    t[106] = VkRight;
    t[107] = VkEnd;
    t[108] = VkDown;
    t[109] = VkNext;
    t[110] = VkInsert;
    t[111] = VkDelete;
    t[119] = VkPause;
    t[125] = VkLWin;
    t[126] = VkRWin;
    t[127] = VkApps;
    return t;
}();

// The keypad's digit keys (Linux codes 71..83): with Num Lock on they type
// digits, otherwise they move the cursor.
bool isKeypadDigitKey(int evdev) {
    return evdev >= 71 && evdev <= 83 && evdev != 74 && evdev != 78;
}

// The main block's key of a character on the US layout, shifted or not.
int vkOfUsCharacter(char32_t c) {
    if (c >= U'a' && c <= U'z')
        return VkA + static_cast<int>(c - U'a');
    if (c >= U'A' && c <= U'Z')
        return VkA + static_cast<int>(c - U'A');
    if (c >= U'0' && c <= U'9')
        return Vk0 + static_cast<int>(c - U'0');
    // clang-format off
    static constexpr std::pair<char32_t, int> kPunctuation[] = {
        {U')', Vk0}, {U'!', Vk0 + 1}, {U'@', Vk0 + 2}, {U'#', Vk0 + 3}, {U'$', Vk0 + 4},
        {U'%', Vk0 + 5}, {U'^', Vk0 + 6}, {U'&', Vk0 + 7}, {U'*', Vk0 + 8}, {U'(', Vk0 + 9},
        {U';', VkOem1}, {U':', VkOem1}, {U'=', VkOemPlus}, {U'+', VkOemPlus},
        {U',', VkOemComma}, {U'<', VkOemComma}, {U'-', VkOemMinus}, {U'_', VkOemMinus},
        {U'.', VkOemPeriod}, {U'>', VkOemPeriod}, {U'/', VkOem2}, {U'?', VkOem2},
        {U'`', VkOem3}, {U'~', VkOem3}, {U'[', VkOem4}, {U'{', VkOem4}, {U'\\', VkOem5}, {U'|', VkOem5},
        {U']', VkOem6}, {U'}', VkOem6}, {U'\'', VkOem7}, {U'"', VkOem7}, {U' ', VkSpace},
    };
    // clang-format on
    for (const auto& [character, vk] : kPunctuation)
        if (character == c)
            return vk;
    return 0;
}

// The key that types a Cyrillic letter on the Russian layout, by the letter's
// US counterpart on that key.
int vkOfRussianLetter(char32_t upper) {
    static constexpr std::pair<char16_t, char> kKeys[] = {
        {u'Й', 'q'}, {u'Ц', 'w'},  {u'У', 'e'}, {u'К', 'r'}, {u'Е', 't'}, {u'Н', 'y'}, {u'Г', 'u'},
        {u'Ш', 'i'}, {u'Щ', 'o'},  {u'З', 'p'}, {u'Х', '['}, {u'Ъ', ']'}, {u'Ф', 'a'}, {u'Ы', 's'},
        {u'В', 'd'}, {u'А', 'f'},  {u'П', 'g'}, {u'Р', 'h'}, {u'О', 'j'}, {u'Л', 'k'}, {u'Д', 'l'},
        {u'Ж', ';'}, {u'Э', '\''}, {u'Я', 'z'}, {u'Ч', 'x'}, {u'С', 'c'}, {u'М', 'v'}, {u'И', 'b'},
        {u'Т', 'n'}, {u'Ь', 'm'},  {u'Б', ','}, {u'Ю', '.'}, {u'Ё', '`'}, {u'№', '3'},
    };
    for (const auto& [letter, us] : kKeys)
        if (letter == upper)
            return vkOfUsCharacter(static_cast<char32_t>(us));
    return 0;
}

template <std::size_t N> int lookUpKey(const std::pair<int, int> (&table)[N], int qtKey) {
    for (const auto& [key, vk] : table)
        if (key == qtKey)
            return vk;
    return 0;
}

int vkOfKeypadKey(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return VkNumpad0 + (qtKey - Qt::Key_0);
    static constexpr std::pair<int, int> kKeypad[] = {
        {Qt::Key_Asterisk, VkMultiply}, {Qt::Key_Plus, VkAdd},      {Qt::Key_Minus, VkSubtract},
        {Qt::Key_Period, VkDecimal},    {Qt::Key_Comma, VkDecimal}, {Qt::Key_Slash, VkDivide},
    };
    return lookUpKey(kKeypad, qtKey);
}

// Keys that type no character, by Qt's name for them.
// clang-format off
constexpr std::pair<int, int> kNamedKeys[] = {
    {Qt::Key_Backspace, VkBack}, {Qt::Key_Tab, VkTab}, {Qt::Key_Backtab, VkTab},
    {Qt::Key_Return, VkReturn}, {Qt::Key_Enter, VkReturn}, {Qt::Key_Shift, VkShift},
    {Qt::Key_Control, VkControl}, {Qt::Key_Alt, VkMenu}, {Qt::Key_AltGr, VkMenu}, {Qt::Key_Pause, VkPause},
    {Qt::Key_CapsLock, VkCapital}, {Qt::Key_Escape, VkEscape}, {Qt::Key_PageUp, VkPrior},
    {Qt::Key_PageDown, VkNext}, {Qt::Key_End, VkEnd}, {Qt::Key_Home, VkHome}, {Qt::Key_Left, VkLeft},
    {Qt::Key_Up, VkUp}, {Qt::Key_Right, VkRight}, {Qt::Key_Down, VkDown}, {Qt::Key_Print, VkSnapshot},
    {Qt::Key_Insert, VkInsert}, {Qt::Key_Delete, VkDelete}, {Qt::Key_Super_L, VkLWin},
    {Qt::Key_Meta, VkLWin}, {Qt::Key_Super_R, VkRWin}, {Qt::Key_Menu, VkApps},
    {Qt::Key_NumLock, VkNumLock}, {Qt::Key_ScrollLock, VkScroll},
};
// clang-format on

int vkOfQtKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (const int vk = vkOfKeypadKey(qtKey))
            return vk;
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VkF1 + (qtKey - Qt::Key_F1);
    if (const int vk = lookUpKey(kNamedKeys, qtKey))
        return vk;
    if (qtKey > 0 && qtKey < 0x10000) {
        const char32_t c = QChar::toUpper(static_cast<char32_t>(qtKey));
        if (const int vk = vkOfRussianLetter(c))
            return vk;
        return vkOfUsCharacter(c);
    }
    return 0;
}

constexpr int kX11KeycodeOffset = 8;

int vkOfNativeScanCode(quint32 scanCode, int qtKey, Qt::KeyboardModifiers modifiers) {
    const int evdev = static_cast<int>(scanCode) - kX11KeycodeOffset;
    if (evdev < 0 || evdev >= static_cast<int>(kEvdevToVk.size()))
        return 0;
    if (isKeypadDigitKey(evdev)) {
        // Which of its two meanings the key has depends on Num Lock, which the
        // toolkit has already applied to key().
        if (const int vk = vkOfKeypadKey(qtKey))
            return vk;
        return vkOfQtKey(qtKey, modifiers & ~Qt::KeypadModifier);
    }
    return kEvdevToVk[static_cast<std::size_t>(evdev)];
}

} // namespace

int virtualKeyCode(const QKeyEvent& event) {
    if (event.nativeScanCode() != 0)
        return vkOfNativeScanCode(event.nativeScanCode(), event.key(), event.modifiers());
    return vkOfQtKey(event.key(), event.modifiers());
}

std::optional<std::uint8_t> charCode1251(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty())
        return std::nullopt;
    // X11 gives the Delete key the text DEL; a Windows keyboard types no
    // character with it, so it reaches the screens as a key down only.
    if (event.key() == Qt::Key_Delete)
        return std::nullopt;
    const std::optional<QByteArray> bytes = encode1251(text);
    if (!bytes || bytes->size() != 1)
        return std::nullopt;
    return static_cast<std::uint8_t>(bytes->at(0));
}

KeyStroke readKey(const QKeyEvent& event) {
    return {virtualKeyCode(event), charCode1251(event)};
}

QValidator::State Windows1251Validator::validate(QString& input, int&) const {
    return encode1251(input) ? Acceptable : Invalid;
}

} // namespace fingrel
