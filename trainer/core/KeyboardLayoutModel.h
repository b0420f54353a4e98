#pragma once

// The on-screen keyboard of the two level-1 screens as data: 63 keys per
// screen with their names, captions, sizes, fonts and pictures, where they
// stand relative to the keyboard's top-left corner, which keys can show a
// target, and where the keyboard and the frame's controls go for a given
// screen size. Everything is in twips; no widgets here.

#include "core/Palette.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace fingrel {

// The two screens that show the full keyboard: Рус1 and Анг1.
enum class KeyboardScreen { Ru1, En1 };

// Key colours as 0x00BBGGRR values.
constexpr std::uint32_t kKeyNormalColour = palette::kKeyNormal;
constexpr std::uint32_t kKeyHighlightColour = palette::kKeyHighlight;

constexpr double kKeyboardWidth = 10368; // right edge of Backspace: 9396 + 972
constexpr double kKeyPitch = 732;        // between rows and between neighbouring keys

// Pictures drawn on keys, by role; the resource names are in keyPictureName().
enum class KeyPicture { None, Backspace, System, Menu, Dot, Comma };

// The resource name of a key picture ("key_backspace"...); empty for None.
QString keyPictureName(KeyPicture picture);
// The size in pixels at which a key picture is drawn.
QSizeF keyPictureSize(KeyPicture picture);

struct KeyFont {
    QString family;       // empty: the toolkit's default font
    double pointSize = 0; // 0 with an empty family
    bool bold = false;
};

enum class KeyRole {
    Plain,       // never shows a target, never painted
    Drill,       // one of the screen's drillKeys: may turn red, reset by f3
    ScannedOnly, // looked at by Рус1's highlight, but its character is never drawn
};

// What a mouse press on the key does.
enum class KeyPress {
    Refocus,           // the focus goes back to the focus sink
    RefocusUnlessCaps, // the same, unless the last key down was Caps Lock (20)
};

struct KeyPlace {
    QString name;      // the button's objectName
    QString caption;   // as designed; empty for picture keys, and for Рус1's я (assigned at run time)
    double column = 0; // offset from keyboardLeft
    double row = 0;    // offset from keyboardTop
    double width = 0;
    double height = 0;
    KeyFont font;
    KeyPicture picture = KeyPicture::None;
    KeyRole role = KeyRole::Plain;
    KeyPress press = KeyPress::Refocus;
};

// The 63 keys of a screen, row by row, left to right; a split key's upper half
// comes before its lower half.
const std::vector<KeyPlace>& keyTable(KeyboardScreen screen);

// The index of the key of that name in keyTable(screen), if there is one.
std::optional<std::size_t> keyIndex(KeyboardScreen screen, QStringView name);

// The name and run-time caption of Рус1's я key.
QString yaKeyName();
QString yaCaption();

// The captions the keys carry while a drill runs: the designed ones, with the
// я key's caption assigned on Рус1. One entry per key of keyTable(screen).
std::vector<QString> runningCaptions(KeyboardScreen screen);

// The keys f3 resets: the screen's drillKeys (31 on Анг1, 37 on Рус1).
std::vector<std::size_t> resetKeys(KeyboardScreen screen);

// The keys f1 compares with the target, in scan order: drillKeys, and on Рус1
// also ё and Номер.
std::vector<std::size_t> scanKeys(KeyboardScreen screen);

// f1's decision: the keys of the scan list whose current caption equals the
// target text exactly (case-sensitive). captions holds the current caption of
// every key of keyTable(screen). Empty when nothing matches.
std::vector<std::size_t> keysToLight(KeyboardScreen screen, const std::vector<QString>& captions,
                                     const QString& targetText);

// What a screen reader calls a key that shows no character of its own
// (Backspace, the system and menu keys, the space bar, Enter, Рус1's я before
// its caption is assigned); empty for the others, which are called by their
// caption.
QString spokenKeyName(const KeyPlace& spec);

// Where the keyboard's top-left corner goes on a screen of that size: centred
// horizontally, at 36 % of the height. Not clamped: on a screen narrower than
// the keyboard the left column of keys is cut off.
struct KeyboardOrigin {
    double left = 0; // keyboardLeft
    double top = 0;  // keyboardTop
};
KeyboardOrigin keyboardOrigin(QSizeF screenTwips);

// A key's rectangle on the screen, in twips.
QRectF keyRect(const KeyPlace& key, KeyboardOrigin origin);

// Top-left corner of one of the frame's controls on a level-1 screen, from the
// screen size and the control's own current size: Command22, Command1,
// Label8..Label13 and the Caps Lock warning Label1. Empty for any other name.
std::optional<QPointF> frameControlTopLeft(KeyboardScreen screen, QStringView name, QSizeF screenTwips,
                                           QSizeF ownTwips);

// The progress bar stands under the bottom row, from the left Ctrl key to the
// right Ctrl key, 300 twips below the keys.
struct ProgressBarPlace {
    double left = 0;
    double top = 0;
    double width = 0;
};
ProgressBarPlace progressBarPlace(KeyboardScreen screen, KeyboardOrigin origin);

// The bar follows the keyboard, the counters and the result button follow the
// screen's height: on a short screen (1024 x 600) the bar comes down over them.
// They keep their places where the bar leaves them free; what it would cover
// moves down to just below it. Returns the top a control of the given top takes
// when the bar (of the given bottom) covers it.
constexpr double kGapBelowBar = 100;
constexpr double topClearOfBar(double top, double barBottom) {
    return top < barBottom + kGapBelowBar ? barBottom + kGapBelowBar : top;
}

} // namespace fingrel
