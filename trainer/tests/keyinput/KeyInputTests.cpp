/*
 * Checks how a QKeyEvent is turned into a virtual key code and a Windows-1251 character code, and
 * the code page conversion beneath it. The key tables run through expectKeys, which builds an
 * event from each row and asks the adapter for both values. One table gives X11 key codes, the
 * other leaves the scan code at 0, so that the key has to be found from key(). The Cp1251 tests
 * cover the conversion by itself, for single characters and whole strings.
 */
#include "platform/KeyInput.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QString>

#include <optional>

namespace fingrel {
namespace {

using namespace Qt::StringLiterals;

// An X11 key code is the Linux input code plus 8.
constexpr quint32 x11(quint32 linuxCode) {
    // The a key has input code 30, so X11 reports 38.
    return linuxCode + 8;
}

// One key press and what the adapter should make of it. expectedCode left out means that the press
// must yield no character, so rows for keys such as Caps Lock can stop at the virtual key.
struct KeyRow {
    const char* name;
    quint32 scanCode; // 0: no scan code, as offscreen
    int key;
    QString text;
    int expectedVk;
    std::optional<int> expectedCode = std::nullopt; // Windows-1251 code of the text
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

void expectKeys(const std::vector<KeyRow>& rows) {
    for (const KeyRow& row : rows) {
        // Native virtual key and native modifiers are left at 0, so a row can't pass on
        // information that isn't in the table.
        const QKeyEvent event(QEvent::KeyPress, row.key, row.modifiers, row.scanCode, 0, 0, row.text);
        EXPECT_EQ(virtualKeyCode(event), row.expectedVk) << row.name;
        const std::optional<std::uint8_t> c = charCode1251(event);
        // Widened from a byte to int on the way, so that a failure prints a number such as 244 and
        // not a raw character.
        EXPECT_EQ(c ? std::optional<int>(*c) : std::nullopt, row.expectedCode) << row.name;
    }
}

// What the X server reports: the physical key's code, and key() and text()
// of the active layout.
TEST(VirtualKeyCode, FromTheX11KeyCodeUnderEitherLayout) {
    // With a scan code the physical key decides: x11(53) is 191 whether key() says slash, question
    // mark, full stop or comma. The keypad is the exception, since x11(71) is 103 when key() is 7
    // and 36 when it is Home. Delete carries the text 0x7F, which the code page could encode, yet
    // must give no character, while Backspace gives 8. A key code that nobody knows gives 0.
    expectKeys({
        {"a, US", x11(30), Qt::Key_A, u"a"_s, 65, 97},
        {"ф on the same key, Russian", x11(30), 0x424, u"ф"_s, 65, 0xF4},
        {"Ф with Shift, Russian", x11(30), 0x424, u"Ф"_s, 65, 0xD4, Qt::ShiftModifier},
        {"/ , US", x11(53), Qt::Key_Slash, u"/"_s, 191, '/'},
        {"? , US", x11(53), Qt::Key_Question, u"?"_s, 191, '?', Qt::ShiftModifier},
        {"full stop on the /? key, Russian", x11(53), Qt::Key_Period, u"."_s, 191, '.'},
        {"comma on the /? key, Russian", x11(53), Qt::Key_Comma, u","_s, 191, ',', Qt::ShiftModifier},
        {"б on the ,< key, Russian", x11(51), 0x411, u"б"_s, 188, 0xE1},
        {"ю on the .> key, Russian", x11(52), 0x42E, u"ю"_s, 190, 0xFE},
        {"ж on the ;: key, Russian", x11(39), 0x416, u"ж"_s, 186, 0xE6},
        {"э on the '\" key, Russian", x11(40), 0x42D, u"э"_s, 222, 0xFD},
        {"ё on the `~ key, Russian", x11(41), 0x401, u"ё"_s, 192, 0xB8},
        {"х on the [{ key, Russian", x11(26), 0x425, u"х"_s, 219, 0xF5},
        {"ъ on the ]} key, Russian", x11(27), 0x42A, u"ъ"_s, 221, 0xFA},
        {"backslash", x11(43), Qt::Key_Backslash, u"\\"_s, 220, '\\'},
        {"1", x11(2), Qt::Key_1, u"1"_s, 49, '1'},
        {"0", x11(11), Qt::Key_0, u"0"_s, 48, '0'},
        {"Shift+4, US", x11(5), Qt::Key_Dollar, u"$"_s, 52, '$', Qt::ShiftModifier},
        {"Shift+4, Russian", x11(5), Qt::Key_Semicolon, u";"_s, 52, ';', Qt::ShiftModifier},
        {"Shift+3, Russian number sign", x11(4), 0x2116, u"№"_s, 51, 0xB9, Qt::ShiftModifier},
        {"-_", x11(12), Qt::Key_Minus, u"-"_s, 189, '-'},
        {"=+", x11(13), Qt::Key_Equal, u"="_s, 187, '='},
        {"space", x11(57), Qt::Key_Space, u" "_s, 32, ' '},
        {"Enter", x11(28), Qt::Key_Return, u"\r"_s, 13, 13},
        {"keypad Enter", x11(96), Qt::Key_Enter, u"\r"_s, 13, 13, Qt::KeypadModifier},
        {"Backspace", x11(14), Qt::Key_Backspace, u"\b"_s, 8, 8},
        {"Tab", x11(15), Qt::Key_Tab, u"\t"_s, 9, 9},
        {"Caps Lock", x11(58), Qt::Key_CapsLock, {}, 20},
        {"left Shift", x11(42), Qt::Key_Shift, {}, 16},
        {"right Shift", x11(54), Qt::Key_Shift, {}, 16},
        {"left Ctrl", x11(29), Qt::Key_Control, {}, 17},
        {"right Ctrl", x11(97), Qt::Key_Control, {}, 17},
        {"left Alt", x11(56), Qt::Key_Alt, {}, 18},
        {"right Alt", x11(100), Qt::Key_AltGr, {}, 18},
        {"left Windows key", x11(125), Qt::Key_Super_L, {}, 91},
        {"right Windows key", x11(126), Qt::Key_Super_R, {}, 92},
        {"Menu key", x11(127), Qt::Key_Menu, {}, 93},
        {"Num Lock", x11(69), Qt::Key_NumLock, {}, 144},
        {"Delete types no character", x11(111), Qt::Key_Delete, u"\x7f"_s, 46},
        {"keypad Delete", x11(83), Qt::Key_Delete, u"\x7f"_s, 46, std::nullopt, Qt::KeypadModifier},
        {"Left", x11(105), Qt::Key_Left, {}, 37},
        {"Up", x11(103), Qt::Key_Up, {}, 38},
        {"Right", x11(106), Qt::Key_Right, {}, 39},
        {"Down", x11(108), Qt::Key_Down, {}, 40},
        {"F1", x11(59), Qt::Key_F1, {}, 112},
        {"F12", x11(88), Qt::Key_F12, {}, 123},
        {"keypad 7 with Num Lock", x11(71), Qt::Key_7, u"7"_s, 103, '7', Qt::KeypadModifier},
        {"keypad 7 without Num Lock", x11(71), Qt::Key_Home, {}, 36, std::nullopt, Qt::KeypadModifier},
        {"keypad minus", x11(74), Qt::Key_Minus, u"-"_s, 109, '-', Qt::KeypadModifier},
        {"an unknown key code", x11(250), 0, {}, 0},
    });
}

// Offscreen there is no scan code: the key comes from key(), where a Cyrillic
// letter is its upper-case code point.
TEST(VirtualKeyCode, FromTheQtKeyWithoutAScanCode) {
    // Here key() has to lead back to the physical key. A shifted sign goes to its base key, so $
    // gives 52, the key of 4, and Cyrillic goes by its place on the Russian layout: 0x424 (Ф)
    // gives 65, the key of A. The lower-case 0x444 must give the same. Digits need KeypadModifier
    // to be told apart: 5 with it is 101, not the 53 of the upper row.
    expectKeys({
        {"a, US", 0, Qt::Key_A, u"a"_s, 65, 'a'},
        {"A, US", 0, Qt::Key_A, u"A"_s, 65, 'A', Qt::ShiftModifier},
        {"$ , US", 0, Qt::Key_Dollar, u"$"_s, 52, '$', Qt::ShiftModifier},
        {"@ , US", 0, Qt::Key_At, u"@"_s, 50, '@', Qt::ShiftModifier},
        {"^ , US", 0, Qt::Key_AsciiCircum, u"^"_s, 54, '^', Qt::ShiftModifier},
        {"? , US", 0, Qt::Key_Question, u"?"_s, 191, '?', Qt::ShiftModifier},
        {"/ , US", 0, Qt::Key_Slash, u"/"_s, 191, '/'},
        {"~ , US", 0, Qt::Key_AsciiTilde, u"~"_s, 192, '~', Qt::ShiftModifier},
        {"; , US", 0, Qt::Key_Semicolon, u";"_s, 186, ';'},
        {"\" , US", 0, Qt::Key_QuoteDbl, u"\""_s, 222, '"', Qt::ShiftModifier},
        {"_ , US", 0, Qt::Key_Underscore, u"_"_s, 189, '_', Qt::ShiftModifier},
        {"+ , US", 0, Qt::Key_Plus, u"+"_s, 187, '+', Qt::ShiftModifier},
        {"| , US", 0, Qt::Key_Bar, u"|"_s, 220, '|', Qt::ShiftModifier},
        {"ф, Russian", 0, 0x424, u"ф"_s, 65, 0xF4},
        {"й, Russian", 0, 0x419, u"й"_s, 81, 0xE9},
        {"я, Russian", 0, 0x42F, u"я"_s, 90, 0xFF},
        {"ж, Russian", 0, 0x416, u"ж"_s, 186, 0xE6},
        {"э, Russian", 0, 0x42D, u"э"_s, 222, 0xFD},
        {"Э, Russian", 0, 0x42D, u"Э"_s, 222, 0xDD, Qt::ShiftModifier},
        {"б, Russian", 0, 0x411, u"б"_s, 188, 0xE1},
        {"ю, Russian", 0, 0x42E, u"ю"_s, 190, 0xFE},
        {"х, Russian", 0, 0x425, u"х"_s, 219, 0xF5},
        {"ъ, Russian", 0, 0x42A, u"ъ"_s, 221, 0xFA},
        {"ё, Russian", 0, 0x401, u"ё"_s, 192, 0xB8},
        {"№, Russian", 0, 0x2116, u"№"_s, 51, 0xB9, Qt::ShiftModifier},
        {"a lower-case code point as key()", 0, 0x444, u"ф"_s, 65, 0xF4},
        {"Caps Lock", 0, Qt::Key_CapsLock, {}, 20},
        {"Enter", 0, Qt::Key_Return, u"\r"_s, 13, 13},
        {"Backspace", 0, Qt::Key_Backspace, u"\b"_s, 8, 8},
        {"Delete types no character", 0, Qt::Key_Delete, u"\x7f"_s, 46},
        {"Escape", 0, Qt::Key_Escape, u"\x1b"_s, 27, 27},
        {"Windows key", 0, Qt::Key_Super_L, {}, 91},
        {"Menu key", 0, Qt::Key_Menu, {}, 93},
        {"Num Lock", 0, Qt::Key_NumLock, {}, 144},
        {"keypad 5", 0, Qt::Key_5, u"5"_s, 101, '5', Qt::KeypadModifier},
        {"keypad Home", 0, Qt::Key_Home, {}, 36, std::nullopt, Qt::KeypadModifier},
        {"F5", 0, Qt::Key_F5, {}, 116},
    });
}

TEST(CharCode1251, NoCodeForTextOutsideTheCodePage) {
    struct Row {
        const char* name;
        QString text;
    };
    // Four ways to have no code: empty text, a letter the page lacks, a character made of two
    // UTF-16 units, and two characters that would each have a code alone.
    const Row rows[] = {
        {"no text", {}},
        {"e with acute", u"é"_s},
        {"an emoji", u"\U0001F600"_s},
        {"two characters", u"ab"_s},
    };
    for (const Row& row : rows) {
        // The key is the same for every row, so the text alone decides the result.
        const QKeyEvent event(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, 0, 0, 0, row.text);
        EXPECT_FALSE(charCode1251(event).has_value()) << row.name;
    }
}

TEST(Cp1251, EveryCodeRoundTrips) {
    // The counter is an int because a byte would wrap from 255 to 0 and never end the loop. A
    // round trip for all 256 codes means that no two codes may share a character; that includes
    // 0x98, which Windows-1251 leaves unassigned.
    for (int code = 0; code < 256; ++code) {
        const QChar c = fromCp1251(static_cast<std::uint8_t>(code));
        EXPECT_EQ(toCp1251(c), std::optional<std::uint8_t>(static_cast<std::uint8_t>(code))) << code;
    }
}

TEST(Cp1251, KnownCodes) {
    struct Row {
        char16_t c;
        int code;
    };
    // А to я fill 0xC0 to 0xFF without a gap, but Ё and ё lie outside that run and need entries of
    // their own. The last row is the Latin A, which looks like the Cyrillic one and must still
    // give 0x41.
    const Row rows[] = {{u'А', 0xC0}, {u'Я', 0xDF}, {u'а', 0xE0}, {u'я', 0xFF},
                        {u'Ё', 0xA8}, {u'ё', 0xB8}, {u'№', 0xB9}, {u'A', 0x41}};
    for (const Row& row : rows) {
        EXPECT_EQ(toCp1251(QChar(row.c)), std::optional<std::uint8_t>(row.code)) << row.code;
        EXPECT_EQ(fromCp1251(static_cast<std::uint8_t>(row.code)), QChar(row.c)) << row.code;
    }
}

TEST(Cp1251, CharactersWithoutACode) {
    EXPECT_FALSE(toCp1251(QChar(u'é')).has_value());
    EXPECT_FALSE(toCp1251(QChar(u'ß')).has_value());
    EXPECT_FALSE(toCp1251(QChar(u'ĉ')).has_value());
    // The string is encoded whole or not at all: seven Cyrillic characters, a comma and a space
    // fit, and the one é makes the result empty instead of leaving a gap or a substitute.
    EXPECT_FALSE(encode1251(u"Привет, é"_s).has_value());
    EXPECT_FALSE(encode1251(u"smile \U0001F600"_s).has_value());
}

TEST(Cp1251, TextRoundTrips) {
    const QString text = u"Съешь же ещё этих мягких французских булок, №1!\r\n"_s;
    const std::optional<QByteArray> bytes = encode1251(text);
    ASSERT_TRUE(bytes.has_value());
    // One byte for each UTF-16 unit, so positions in the bytes and in the text agree.
    EXPECT_EQ(bytes->size(), text.size());
    // at() returns a char, which may be signed; without the cast 0xD1 could compare as -47. С is
    // 17 places after А, and 0xC0 + 17 = 0xD1.
    EXPECT_EQ(static_cast<std::uint8_t>(bytes->at(0)), 0xD1); // С
    EXPECT_EQ(decode1251(*bytes), text);
    // Empty text is a success with no bytes, to be kept apart from the empty optional that means
    // failure.
    EXPECT_EQ(encode1251(QString()), std::optional<QByteArray>(QByteArray()));
}

} // namespace
} // namespace fingrel
