// Runs against a real X server with the us,ru layouts: the adapter must name
// the physical key the same way under both layout groups, and read the
// character the active group typed.

#include "platform/KeyInput.h"
#include "platform/RealPorts.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/XTestInput.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace fingrel {
namespace {

using namespace fingrel::testing;
using namespace Qt::StringLiterals;

// What the adapter made of one key press. code is empty when the press typed no character.
struct Seen {
    int vk;
    std::optional<std::uint8_t> code;
};

// A focused window that reads every key press through the adapter.
class KeyRecorder : public QWidget {
public:
    // The X server sends keys to the window that has the focus, so the window has to be shown,
    // activated and focused before any key is tapped.
    KeyRecorder() {
        setGeometry(100, 100, 300, 200);
        setFocusPolicy(Qt::StrongFocus);
        show();
        activateWindow();
        setFocus();
    }
    std::vector<Seen> seen;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        seen.push_back({virtualKeyCode(*event), charCode1251(*event)});
    }
    bool focusNextPrevChild(bool) override { return false; } // let Tab arrive as a key
};

// A key is named by its US keysym even when the Russian group is active, because the physical key
// is what gets tapped. vk is expected under both groups and the text differs: slash with Shift is
// 191 both times, but types ? or a comma.
struct PhysicalKey {
    const char* usKeysym;
    bool shift;
    int vk;
    std::optional<char16_t> usText;
    std::optional<char16_t> russianText;
};

// An empty text stays empty, and ф becomes 0xF4. A character outside Windows-1251 would come out
// empty as well and look like a key without text, so the table must not hold one.
std::optional<std::uint8_t> codeOf(std::optional<char16_t> c) {
    return c ? toCp1251(QChar(*c)) : std::nullopt;
}

TEST(KeyInputOnX11, SameKeyCodeUnderBothLayoutsAndTheTypedCharacter) {
    // On another platform plugin the events would not carry X11 key codes, and the test would not
    // exercise what it is meant to.
    ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s) << "this test needs a real X server";
    ASSERT_TRUE(xtestAvailable());
    const PhysicalKey keys[] = {
        {"a", false, 65, u'a', u'ф'},
        {"a", true, 65, u'A', u'Ф'},
        {"q", false, 81, u'q', u'й'},
        {"slash", false, 191, u'/', u'.'},
        {"slash", true, 191, u'?', u','},
        {"period", false, 190, u'.', u'ю'},
        {"comma", false, 188, u',', u'б'},
        {"semicolon", false, 186, u';', u'ж'},
        {"apostrophe", false, 222, u'\'', u'э'},
        {"grave", false, 192, u'`', u'ё'},
        {"bracketleft", false, 219, u'[', u'х'},
        {"bracketright", false, 221, u']', u'ъ'},
        {"backslash", false, 220, u'\\', u'\\'},
        {"2", true, 50, u'@', u'"'},
        {"3", true, 51, u'#', u'№'},
        {"4", true, 52, u'$', u';'},
        {"6", true, 54, u'^', u':'},
        {"7", false, 55, u'7', u'7'},
        {"minus", false, 189, u'-', u'-'},
        {"equal", false, 187, u'=', u'='},
        {"space", false, 32, u' ', u' '},
        {"Return", false, 13, u'\r', u'\r'},
        {"BackSpace", false, 8, u'\b', u'\b'},
        {"Tab", false, 9, u'\t', u'\t'},
        {"Left", false, 37, std::nullopt, std::nullopt},
        {"Delete", false, 46, std::nullopt, std::nullopt},
        {"Super_L", false, 91, std::nullopt, std::nullopt},
        {"Menu", false, 93, std::nullopt, std::nullopt},
        {"F1", false, 112, std::nullopt, std::nullopt},
    };
    KeyRecorder recorder;
    // Keys tapped before the window is active would go to another window and never be recorded.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&recorder));
    X11KeyboardLayout layout;
    for (const bool russian : {false, true}) {
        SCOPED_TRACE(russian ? "Russian group" : "US group");
        ASSERT_TRUE(layout.activate(russian ? kLayoutRussian : kLayoutEnglishUS));
        for (const PhysicalKey& key : keys) {
            SCOPED_TRACE(std::string(key.usKeysym) + (key.shift ? " with Shift" : ""));
            // Cleared before each tap, so that the count and back() belong to this key alone.
            recorder.seen.clear();
            ASSERT_TRUE(tapKey(key.usKeysym, key.shift));
            // With Shift the first press is the Shift key itself; wait for both.
            const std::size_t presses = key.shift ? 2u : 1u;
            // The press comes back through the X server and the event loop, so it has to be waited
            // for.
            ASSERT_TRUE(waitFor([&] { return recorder.seen.size() >= presses; }));
            const Seen& last = recorder.seen.back();
            EXPECT_EQ(last.vk, key.vk);
            EXPECT_EQ(last.code, codeOf(russian ? key.russianText : key.usText));
            if (key.shift) {
                // The wait accepts two or more presses; exactly two makes sure that front() is
                // Shift (16) and back() the key itself.
                ASSERT_EQ(recorder.seen.size(), 2u);
                EXPECT_EQ(recorder.seen.front().vk, 16);
            }
        }
    }
}

} // namespace
} // namespace fingrel
