/*
 * Checks the fixed data and the arithmetic behind the on-screen keyboard: where it stands for a
 * given screen size, what each key looks like, and which key lights for a target. Keys are held in
 * one table per screen and found by name through keyIndex, while the reset list, the scan list and
 * the result of keysToLight are indices into that same table. Lighting goes by caption:
 * runningCaptions gives the current captions in table order, and keysToLight compares them with
 * the target text. Lengths are in twips, 15 to a pixel in the sizes used here, so 1024x768 appears
 * as 15360 by 11520.
 */
#include "core/KeyboardLayoutModel.h"
#include "core/KeyboardTargets.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <set>

using namespace fingrel;
using namespace Qt::StringLiterals;

namespace {

// ASSERT macros need a function that returns void, so an unknown name is only recorded as a
// failure and the first key is returned in its place. When a name is misspelt, the mismatches
// reported after that message belong to key 0 and say nothing about the key that was meant.
const KeyPlace& keyOf(KeyboardScreen screen, const QString& name) {
    const auto index = keyIndex(screen, name);
    EXPECT_TRUE(index.has_value()) << name.toStdString();
    return keyTable(screen).at(index.value_or(0));
}

const char* screenName(KeyboardScreen s) {
    return s == KeyboardScreen::Ru1 ? "Ru1" : "En1";
}

// Turns a UTF-16 literal into UTF-8 for failure messages. No length is passed, so the string must
// end in a null character.
std::string text(const char16_t* s) {
    return QString::fromUtf16(s).toStdString();
}

constexpr KeyboardScreen kBoth[] = {KeyboardScreen::Ru1, KeyboardScreen::En1};

} // namespace

// --- geometry ----------------------------------------------------------------

TEST(KeyboardGeometry, OriginFollowsTheScreenSizeUnclamped) {
    struct Row {
        const char* name;
        QSizeF screen;
        double left;
        double top;
    };
    // The keyboard is centred across, left = (width - 10368) / 2, and its top lies at 0.36 of the
    // height: (15360 - 10368) / 2 = 2496 and 11520 * 0.36 = 4147.2. On a screen narrower than
    // 10368 the left edge goes negative, (9600 - 10368) / 2 = -384, and must not be raised to 0,
    // or the keys would no longer be centred.
    const Row rows[] = {
        {"1024x768", {15360, 11520}, 2496, 4147.2},
        {"640x480 cuts the left keys off", {9600, 7200}, -384, 2592},
        {"exactly the keyboard's width", {10368, 9000}, 0, 3240},
        {"1920x1080", {28800, 16200}, 9216, 5832},
    };
    for (const Row& row : rows) {
        const KeyboardOrigin origin = keyboardOrigin(row.screen);
        EXPECT_DOUBLE_EQ(origin.left, row.left) << row.name;
        EXPECT_DOUBLE_EQ(origin.top, row.top) << row.name;
    }
}

TEST(KeyboardGeometry, KeysAndProgressBarAt1024x768) {
    const KeyboardOrigin origin = keyboardOrigin({15360, 11520});
    // A key's column and row are offsets from the origin: q has 972 and 732, which gives 2496 +
    // 972 = 3468 and 4147.2 + 732 = 4879.2.
    const QRectF q = keyRect(keyOf(KeyboardScreen::En1, u"q"_s), origin);
    EXPECT_DOUBLE_EQ(q.left(), 3468);
    EXPECT_DOUBLE_EQ(q.top(), 4879.2);

    for (KeyboardScreen screen : kBoth) {
        const ProgressBarPlace bar = progressBarPlace(screen, origin);
        EXPECT_DOUBLE_EQ(bar.left, 2496) << screenName(screen);
        // The bar starts at the keyboard's left edge and 3840 below its top, 4147.2 + 3840 =
        // 7987.2. The lowest keys end at 2928 + 612 = 3540, so 300 twips stay free between them.
        EXPECT_DOUBLE_EQ(bar.top, 7987.2) << screenName(screen);
        EXPECT_DOUBLE_EQ(bar.width, 9750) << screenName(screen);
    }
}

TEST(KeyboardGeometry, FrameControlsOnTheLevelOneScreens) {
    const QSizeF screen(15360, 11520);
    // The control's own size enters the result, since a fraction is taken of the space left over:
    // 15360 - 1200 = 14160 across and 11520 - 600 = 10920 down.
    const QSizeF own(1200, 600);
    struct Row {
        KeyboardScreen keyboard;
        const char16_t* control;
        double left;
        double top;
    };
    // Half of 14160 is 7080, which centres a control. Command1 takes 0.92 of the width left over
    // and 0.85 of the height, giving 13027.2 and 9282. Label1 is the exception: its top is 0.15 of
    // the full 11520, so 1728, where the leftover height would give 1638.
    const Row rows[] = {
        {KeyboardScreen::Ru1, u"Command22", 7080, 1638},   // (H - h) * 0.15
        {KeyboardScreen::En1, u"Command22", 7080, 2948.4}, // (H - h) * 0.27
        {KeyboardScreen::En1, u"Command1", 13027.2, 9282},
        {KeyboardScreen::Ru1, u"Label11", 3540, 9282},
        {KeyboardScreen::Ru1, u"Label12", 7080, 9282},
        {KeyboardScreen::Ru1, u"Label13", 10620, 9282},
        {KeyboardScreen::En1, u"Label8", 3823.2, 8845.2},
        {KeyboardScreen::En1, u"Label9", 7080, 8845.2},
        {KeyboardScreen::En1, u"Label10", 10336.8, 8845.2},
        {KeyboardScreen::Ru1, u"Label1", 7080, 1728}, // top from the full height
    };
    for (const Row& row : rows) {
        const auto at = frameControlTopLeft(row.keyboard, QStringView(row.control), screen, own);
        // The value is read right below, so a missing one has to end the test here.
        ASSERT_TRUE(at.has_value()) << text(row.control);
        EXPECT_NEAR(at->x(), row.left, 1e-6) << text(row.control);
        EXPECT_NEAR(at->y(), row.top, 1e-6) << text(row.control);
    }
    // A control without a placement rule gives no value, which a caller can tell apart from a
    // position at 0, 0.
    EXPECT_FALSE(frameControlTopLeft(KeyboardScreen::En1, u"Command26", screen, own).has_value());
}

// --- the key table -------------------------------------------------------------

TEST(KeyTable, SixtyThreeUniquelyNamedKeysInsideTheKeyboard) {
    for (KeyboardScreen screen : kBoth) {
        const auto& keys = keyTable(screen);
        EXPECT_EQ(keys.size(), 63u) << screenName(screen);
        // Keys are looked up by name, so a repeated name would leave one of the two out of reach;
        // the set drops repeats and its size then falls below 63.
        QSet<QString> names;
        for (const KeyPlace& key : keys) {
            names.insert(key.name);
            EXPECT_GE(key.column, 0) << key.name.toStdString();
            EXPECT_LE(key.column + key.width, kKeyboardWidth) << key.name.toStdString();
            // The fifth row starts four pitches down and its keys are 612 high, which marks the
            // keyboard's lower edge.
            EXPECT_LE(key.row + key.height, 4 * kKeyPitch + 612) << key.name.toStdString();
        }
        EXPECT_EQ(names.size(), 63) << screenName(screen);
    }
}

// No two keys overlap, except the halves of the split key, by 76 twips on
// Анг1 and 28 on Рус1.
TEST(KeyTable, OnlyTheSplitHalvesOverlap) {
    struct Row {
        KeyboardScreen screen;
        const char16_t* upper;
        const char16_t* lower;
        double overlap;
    };
    // The overlap is the upper half's bottom edge less the lower half's top edge. On En1 that is
    // 1464 + 372 - 1760 = 76, on Ru1 2196 + 396 - 2564 = 28.
    const Row rows[] = {
        {KeyboardScreen::En1, u"две_тчк", u"тчк_зпт", 76},
        {KeyboardScreen::Ru1, u"запятая", u"точка", 28},
    };
    for (const Row& row : rows) {
        const auto& keys = keyTable(row.screen);
        int overlapping = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Starting at i + 1 visits each pair once. It also fixes the order in the table: the
            // upper half has to come before the lower one, or the name checks below fail.
            for (std::size_t j = i + 1; j < keys.size(); ++j) {
                // Both rectangles use the same origin, so its value has no influence on the
                // overlap.
                const QRectF both = keyRect(keys[i], {}).intersected(keyRect(keys[j], {}));
                // Keys that merely touch count as apart. Command14 on En1 ends at 732 + 732 =
                // 1464, exactly where Command15 begins, and their intersection is empty.
                if (both.isEmpty())
                    continue;
                ++overlapping;
                EXPECT_EQ(keys[i].name, QString::fromUtf16(row.upper));
                EXPECT_EQ(keys[j].name, QString::fromUtf16(row.lower));
                EXPECT_DOUBLE_EQ(both.height(), row.overlap);
                EXPECT_DOUBLE_EQ(both.width(), 612);
            }
        }
        EXPECT_EQ(overlapping, 1) << screenName(row.screen);
    }
}

TEST(KeyTable, KeysThatDifferFromTheirNeighbours) {
    struct Row {
        KeyboardScreen screen;
        const char16_t* name;
        const char16_t* caption;
        double column;
        double row;
        double width;
        double height;
    };
    // Neighbouring keys in a row stand 732 apart: Кавычки at 1344, Номер at 2076, Тчк_зп at 2808.
    // The same step links я at 1692 with ю, eight keys further on, at 1692 + 8 * 732 = 7548.
    // Letter keys measure 600 by 600 and the others shown have sizes of their own, so a changed
    // column or width can push a key into its neighbour. Command13 reaches the right edge exactly,
    // 9396 + 972 = 10368.
    const Row rows[] = {
        {KeyboardScreen::En1, u"изгиб", u"~", 0, 0, 492, 612},
        {KeyboardScreen::Ru1, u"ё", u"ё", 0, 0, 492, 612},
        {KeyboardScreen::En1, u"Собака", u"@", 1344, 0, 612, 612},
        {KeyboardScreen::Ru1, u"Кавычки", u"\"", 1344, 0, 612, 612},
        {KeyboardScreen::Ru1, u"Номер", u"№", 2076, 0, 612, 612},
        {KeyboardScreen::Ru1, u"Тчк_зп", u";", 2808, 0, 612, 612},
        {KeyboardScreen::Ru1, u"Две_точки", u":", 4272, 0, 612, 612},
        {KeyboardScreen::En1, u"амперсанд", u"?", 5004, 0, 612, 612}, // a question mark, as on Рус1
        {KeyboardScreen::Ru1, u"Command7", u"?", 5004, 0, 612, 612},
        {KeyboardScreen::En1, u"Command12", u"+", 8664, 0, 612, 612},
        {KeyboardScreen::En1, u"Command13", u"", 9396, 0, 972, 612},
        {KeyboardScreen::Ru1, u"ъ", u"ъ", 9024, 732, 600, 600},
        {KeyboardScreen::En1, u"ск2", u"}", 9024, 732, 600, 600},
        {KeyboardScreen::En1, u"Command14", u"", 9756, 732, 612, 732},
        {KeyboardScreen::En1, u"Command21", u"Caps Lock", 0, 1464, 1212, 612},
        {KeyboardScreen::En1, u"l", u"l", 7188, 1464, 600, 600},
        {KeyboardScreen::En1, u"две_тчк", u":", 7920, 1464, 612, 372},
        {KeyboardScreen::En1, u"тчк_зпт", u";", 7920, 1760, 612, 324},
        {KeyboardScreen::En1, u"кав", u"\"", 8652, 1464, 600, 600},
        {KeyboardScreen::Ru1, u"ж", u"ж", 7920, 1464, 600, 600},
        {KeyboardScreen::En1, u"Command15", u"Enter", 9384, 1464, 972, 612},
        {KeyboardScreen::Ru1, u"я", u"", 1692, 2196, 600, 600}, // captioned at run time
        {KeyboardScreen::En1, u"зпт", u",", 6816, 2196, 600, 600},
        {KeyboardScreen::Ru1, u"ю", u"ю", 7548, 2196, 600, 600},
        {KeyboardScreen::En1, u"Command7", u"/", 8280, 2196, 612, 612},
        {KeyboardScreen::Ru1, u"запятая", u",", 8280, 2196, 612, 396},
        {KeyboardScreen::Ru1, u"точка", u".", 8280, 2564, 612, 252},
        {KeyboardScreen::Ru1, u"Command17", u"\\", 9744, 2196, 612, 612},
        {KeyboardScreen::En1, u"Command2", u"", 1092, 2928, 732, 612},
        {KeyboardScreen::Ru1, u"Command24", u"", 2796, 2928, 4572, 612},
        {KeyboardScreen::Ru1, u"Command25", u"", 8972, 2928, 612, 612},
        {KeyboardScreen::En1, u"Command19", u"Ctrl", 9750, 2928, 612, 612},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(screenName(row.screen)) + " " + text(row.name));
        const QString name = QString::fromUtf16(row.name);
        const KeyPlace& key = keyOf(row.screen, name);
        EXPECT_EQ(key.caption, QString::fromUtf16(row.caption));
        EXPECT_DOUBLE_EQ(key.column, row.column);
        EXPECT_DOUBLE_EQ(key.row, row.row);
        EXPECT_DOUBLE_EQ(key.width, row.width);
        EXPECT_DOUBLE_EQ(key.height, row.height);
    }
    // No key of the English screen shows an ampersand.
    for (const KeyPlace& key : keyTable(KeyboardScreen::En1))
        EXPECT_NE(key.caption, u"&"_s);
}

TEST(KeyTable, FontsOfTheExceptions) {
    struct Row {
        KeyboardScreen screen;
        const char16_t* name;
        const char16_t* family;
        double points;
        bool bold;
    };
    // The rows for q and й show the ordinary font, 13.5 points and not bold; others differ in
    // size, weight or family. The same name can have different fonts on the two screens, as
    // Command15 does with 11.25 and 12 points, so a change to one screen's table must not be
    // copied blindly to the other.
    const Row rows[] = {
        {KeyboardScreen::En1, u"q", u"Arial", 13.5, false},
        {KeyboardScreen::Ru1, u"й", u"Arial", 13.5, false},
        {KeyboardScreen::Ru1, u"Кавычки", u"Arial", 13.5, false},
        {KeyboardScreen::En1, u"зпт", u"Arial", 14.25, true},
        {KeyboardScreen::En1, u"тчк", u"Arial", 14.25, true},
        {KeyboardScreen::Ru1, u"запятая", u"Arial", 3, false},
        {KeyboardScreen::Ru1, u"точка", u"", 0, false}, // the toolkit's font
        {KeyboardScreen::En1, u"две_тчк", u"Arial", 13.5, true},
        {KeyboardScreen::En1, u"тчк_зпт", u"Arial", 13.5, true},
        {KeyboardScreen::Ru1, u"Command21", u"Arial", 10.5, true},
        {KeyboardScreen::En1, u"Command15", u"Arial", 11.25, true},
        {KeyboardScreen::Ru1, u"Command15", u"Arial", 12, true},
        {KeyboardScreen::Ru1, u"Command23", u"Arial", 12, true},
        {KeyboardScreen::En1, u"Command16", u"Arial", 11.25, true},
        {KeyboardScreen::Ru1, u"Command16", u"Arial", 10.5, true},
        {KeyboardScreen::Ru1, u"Command6", u"Arial", 12, true},
        {KeyboardScreen::Ru1, u"Command18", u"Arial", 12, true},
        {KeyboardScreen::En1, u"Command19", u"Arial", 11.25, true},
        {KeyboardScreen::En1, u"Command4", u"MS Sans Serif", 9.75, true},
        {KeyboardScreen::Ru1, u"Command4", u"MS Sans Serif", 12, true},
        {KeyboardScreen::Ru1, u"Command20", u"Arial", 13.5, false},
        {KeyboardScreen::En1, u"Command24", u"Arial", 13.5, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(screenName(row.screen)) + " " + text(row.name));
        const QString name = QString::fromUtf16(row.name);
        const KeyPlace& key = keyOf(row.screen, name);
        EXPECT_EQ(key.font.family, QString::fromUtf16(row.family));
        EXPECT_DOUBLE_EQ(key.font.pointSize, row.points);
        EXPECT_EQ(key.font.bold, row.bold);
    }
}

TEST(KeyTable, PicturesByRole) {
    struct Row {
        KeyboardScreen screen;
        const char16_t* name;
        KeyPicture picture;
        const char16_t* resource;
        QSizeF pixels;
    };
    // On Ru1 the keys точка and запятая have a picture and a caption as well. The caption can't be
    // dropped in favour of the picture, because keysToLight finds the key by it. A key without a
    // picture yields an empty resource name and a default QSizeF, which is -1 by -1 and so
    // invalid, not zero.
    const Row rows[] = {
        {KeyboardScreen::En1, u"Command13", KeyPicture::Backspace, u"key_backspace", {22, 18}},
        {KeyboardScreen::Ru1, u"Command2", KeyPicture::System, u"key_system", {28, 25}},
        {KeyboardScreen::En1, u"Command3", KeyPicture::System, u"key_system", {28, 25}},
        {KeyboardScreen::Ru1, u"Command25", KeyPicture::Menu, u"key_menu", {19, 23}},
        {KeyboardScreen::Ru1, u"точка", KeyPicture::Dot, u"key_dot", {12, 23}},
        {KeyboardScreen::Ru1, u"запятая", KeyPicture::Comma, u"key_comma", {8, 16}},
        {KeyboardScreen::En1, u"тчк", KeyPicture::None, u"", {}},
    };
    for (const Row& row : rows) {
        const QString name = QString::fromUtf16(row.name);
        const KeyPlace& key = keyOf(row.screen, name);
        EXPECT_EQ(key.picture, row.picture) << text(row.name);
        EXPECT_EQ(keyPictureName(key.picture), QString::fromUtf16(row.resource)) << text(row.name);
        EXPECT_EQ(keyPictureSize(key.picture), row.pixels) << text(row.name);
    }
}

// The comparison works both ways: Command21 must have this press behaviour and no other key may
// have it, on either screen.
TEST(KeyTable, OnlyCapsLockKeepsTheFocusAfterTheRealCapsLock) {
    for (KeyboardScreen screen : kBoth)
        for (const KeyPlace& key : keyTable(screen))
            EXPECT_EQ(key.press == KeyPress::RefocusUnlessCaps, key.name == u"Command21"_s)
                << key.name.toStdString();
}

// --- which key lights ------------------------------------------------------------

TEST(KeyHighlight, ResetAndScanLists) {
    // The reset lists are as long as the sets of admitted targets, 31 and 37, which allows one key
    // for each target.
    EXPECT_EQ(resetKeys(KeyboardScreen::En1).size(), 31u);
    EXPECT_EQ(resetKeys(KeyboardScreen::Ru1).size(), 37u);
    EXPECT_EQ(scanKeys(KeyboardScreen::En1).size(), 31u);

    // Collects the names of keys that are scanned but not in the reset list. On Ru1 these are ё
    // and Номер; ё has code 184, which is not an admitted target, so a draw never asks for it.
    std::set<QString> extra;
    const auto& table = keyTable(KeyboardScreen::Ru1);
    const auto reset = resetKeys(KeyboardScreen::Ru1);
    for (std::size_t i : scanKeys(KeyboardScreen::Ru1))
        if (std::find(reset.begin(), reset.end(), i) == reset.end())
            extra.insert(table[i].name);
    EXPECT_EQ(extra, (std::set<QString>{u"ё"_s, u"Номер"_s}));
}

TEST(KeyHighlight, EveryAdmittedTargetLightsExactlyItsOwnKey) {
    for (KeyboardScreen screen : kBoth) {
        // The captions are in the order of the key table, so one index from keysToLight serves for
        // both; reordering only one of them would light the wrong key.
        const auto captions = runningCaptions(screen);
        const auto& table = keyTable(screen);
        for (Int16 code : admittedTargets(screen)) {
            const QString target = targetTextOf(code);
            const auto lit = keysToLight(screen, captions, target);
            // Exactly one key must match. None would leave the learner without a hint, and two
            // would mean that a caption occurs twice among the scanned keys. The assertion also
            // guards lit[0] below.
            ASSERT_EQ(lit.size(), 1u) << screenName(screen) << " code " << code;
            EXPECT_EQ(captions[lit[0]], target);
            EXPECT_EQ(table[lit[0]].role, KeyRole::Drill);
        }
    }
}

TEST(KeyHighlight, PunctuationTargetsLightTheScreensOwnKeys) {
    struct Row {
        KeyboardScreen screen;
        const char16_t* target;
        const char16_t* key;
    };
    // The same mark sits on different keys on the two screens: the colon is Две_точки in the digit
    // row on Ru1 but две_тчк, the upper half of the split key, on En1. The split key itself
    // carries comma and full stop on Ru1, colon and semicolon on En1.
    const Row rows[] = {
        {KeyboardScreen::Ru1, u",", u"запятая"},   // upper half right of ю
        {KeyboardScreen::Ru1, u".", u"точка"},     // its lower half
        {KeyboardScreen::Ru1, u"\"", u"Кавычки"},  // digit row, key of 2
        {KeyboardScreen::Ru1, u";", u"Тчк_зп"},    // key of 4
        {KeyboardScreen::Ru1, u":", u"Две_точки"}, // key of 6
        {KeyboardScreen::En1, u":", u"две_тчк"},   // upper half right of l
        {KeyboardScreen::En1, u";", u"тчк_зпт"},   // its lower half
        {KeyboardScreen::En1, u"\"", u"кав"},      // home row
        {KeyboardScreen::En1, u",", u"зпт"},       {KeyboardScreen::En1, u".", u"тчк"},
    };
    for (const Row& row : rows) {
        const auto lit = keysToLight(row.screen, runningCaptions(row.screen), QString::fromUtf16(row.target));
        ASSERT_EQ(lit.size(), 1u) << text(row.target);
        EXPECT_EQ(keyTable(row.screen)[lit[0]].name, QString::fromUtf16(row.key)) << text(row.target);
    }
}

TEST(KeyHighlight, ComparesCurrentCaptionsExactly) {
    // These are the captions as the table holds them, in which я is still empty; runningCaptions
    // differs by supplying it. Lighting must therefore be given the running captions.
    std::vector<QString> designed;
    for (const KeyPlace& key : keyTable(KeyboardScreen::Ru1))
        designed.push_back(key.caption);
    // Before the я key got its caption, the target я lights nothing.
    EXPECT_TRUE(keysToLight(KeyboardScreen::Ru1, designed, u"я"_s).empty());
    // The same call with the running captions finds the key, so the caption alone made the
    // difference.
    EXPECT_EQ(keysToLight(KeyboardScreen::Ru1, runningCaptions(KeyboardScreen::Ru1), u"я"_s).size(), 1u);
    // Case-sensitive; keys outside the scan list never light.
    EXPECT_TRUE(keysToLight(KeyboardScreen::En1, runningCaptions(KeyboardScreen::En1), u"Q"_s).empty());
    EXPECT_TRUE(keysToLight(KeyboardScreen::En1, runningCaptions(KeyboardScreen::En1), u"{"_s).empty());
    EXPECT_TRUE(keysToLight(KeyboardScreen::Ru1, runningCaptions(KeyboardScreen::Ru1), u"Enter"_s).empty());
    // Some keys have an empty caption, Command13 among them, so an empty target must not be taken
    // as equal to it; before the first draw no key may light.
    EXPECT_TRUE(keysToLight(KeyboardScreen::En1, runningCaptions(KeyboardScreen::En1), QString()).empty());
}

TEST(KeyboardLayout, KeysWithoutACharacterOfTheirOwnHaveASpokenName) {
    struct Row {
        KeyboardScreen screen;
        const char16_t* key;
        QString spoken; // empty: called by its caption
    };
    // The name depends on the key's role, not on its table name: Command14 on En1 has no caption
    // and is spoken as Enter, like the captioned Command15 it adjoins.
    const Row rows[] = {
        {KeyboardScreen::Ru1, u"Command13", u"Backspace"_s},
        {KeyboardScreen::En1, u"Command13", u"Backspace"_s},
        {KeyboardScreen::Ru1, u"Command2", u"Системная клавиша"_s},
        {KeyboardScreen::En1, u"Command3", u"Системная клавиша"_s},
        {KeyboardScreen::Ru1, u"Command25", u"Клавиша меню"_s},
        {KeyboardScreen::Ru1, u"Command24", u"Пробел"_s},
        {KeyboardScreen::En1, u"Command14", u"Enter"_s},
        // Рус1's я gets its caption only at run time; until then it is called by it.
        {KeyboardScreen::Ru1, u"я", yaCaption()},
    };
    for (const Row& row : rows) {
        const QString name = QString::fromUtf16(row.key);
        SCOPED_TRACE(name.toStdString());
        const std::optional<std::size_t> index = keyIndex(row.screen, name);
        // The index is dereferenced in the next step, so the test must stop if the key is not
        // found.
        ASSERT_TRUE(index.has_value());
        EXPECT_EQ(spokenKeyName(keyTable(row.screen)[*index]), row.spoken);
    }
    // A key with a caption of its own is called by it.
    for (const KeyboardScreen screen : {KeyboardScreen::Ru1, KeyboardScreen::En1}) {
        for (const KeyPlace& key : keyTable(screen)) {
            // An empty spoken name tells the caller to use the caption, so it is only right where
            // the caption says enough. Keys with a picture are left out because they may have a
            // name of their own, such as Клавиша меню, and Command24 because it is called Пробел.
            if (!key.caption.isEmpty() && key.picture == KeyPicture::None && key.name != u"Command24") {
                EXPECT_TRUE(spokenKeyName(key).isEmpty()) << key.name.toStdString();
            }
        }
    }
}
