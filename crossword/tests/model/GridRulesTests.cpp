/*
 * Checks the arithmetic that lays out the 20 by 20 grid and its two pop-up pads, and what the pad
 * keys do. Positions are in twips, 15 to a pixel, and y grows downwards. Cells are placed one
 * after another, each from the position before it, while the pads start from a given position and
 * are raised near the bottom rows. Key numbers turn into letters or digits by position.
 */
#include "model/CrosswordDocument.h"
#include "model/GridRules.h"
#include "model/NumberPadRules.h"
#include "model/Twips.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace crossword;
using namespace Qt::StringLiterals;

TEST(Twips, PixelsAreRoundedToTheNearestHalvesAwayFromZero) {
    struct Row {
        int twips;
        int pixels;
    };
    // The values sit on both sides of the half: 7/15 is 0.47 and gives 0, 8/15 is 0.53 and gives
    // 1. Negative values mirror this, so -8 gives -1, which adding a half and cutting off wouldn't
    // do.
    for (const Row& r : {Row{0, 0}, Row{7, 0}, Row{8, 1}, Row{15, 1}, Row{120, 8}, Row{435, 29}, Row{500, 33},
                         Row{-7, 0}, Row{-8, -1}, Row{-2000, -133}}) {
        SCOPED_TRACE(r.twips);
        EXPECT_EQ(twipsToPixels(r.twips), r.pixels);
    }
    EXPECT_EQ(pixelsToTwips(29), 435);
}

// The index is the cell to place, and before is where the previous one went. Along a row x grows
// by 450; at a multiple of 20 x returns to 120 and y grows by 480, so 8670, 360 leads to 120, 840.
// A number label that starts a new row sits 30 further right, at 150.
TEST(GridRules, NextCellAndNumberPositions) {
    struct Row {
        const char* name;
        int index;
        QPoint before;
        QPoint cell;
        QPoint number;
    };
    const Row rows[] = {
        {"along row 0", 1, {120, 360}, {570, 360}, {570, 360}},
        {"end of row 0", 19, {8220, 360}, {8670, 360}, {8670, 360}},
        {"first column of row 1", 20, {8670, 360}, {120, 840}, {150, 840}},
        {"along row 7", cellIndex(7, 4), {1470, 3720}, {1920, 3720}, {1920, 3720}},
        {"first column of row 19", 380, {8670, 8520}, {120, 9000}, {150, 9000}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(nextLetterCellPosition(r.index, r.before), r.cell);
        EXPECT_EQ(nextNumberLabelPosition(r.index, r.before), r.number);
    }
}

// Raising means a smaller y. Up to row 15 the pad stays, in rows 16 to 18 it goes up by 1125 and
// in row 19 by 1575: 7560 becomes 6435 or 5985. Index 379 is the last cell of row 18.
TEST(GridRules, LetterPadPlacementByRow) {
    struct Row {
        const char* name;
        int index;
        int raisedBy;
    };
    const Row rows[] = {
        {"row 0", 5, 0},       {"row 15", cellIndex(15, 4), 0},    {"row 16", cellIndex(16, 0), 1125},
        {"row 18", 379, 1125}, {"row 19", cellIndex(19, 2), 1575}, {"last", 399, 1575},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(letterPadPosition(r.index, {570, 7560}), QPoint(570, 7560 - r.raisedBy));
    }
}

// Keys 1 to 32 run from "а" to "я", which leaves out "ё". The erase key and numbers outside the
// pad have an empty caption.
TEST(GridRules, LetterKeyCaptions) {
    EXPECT_EQ(letterKeyCaption(1), u"а"_s);
    EXPECT_EQ(letterKeyCaption(32), u"я"_s);
    EXPECT_EQ(letterKeyCaption(kEraseKey), QString());
    EXPECT_EQ(letterKeyCaption(kCloseKey), u"закрыть"_s);
    EXPECT_EQ(letterKeyCaption(0), QString());
    EXPECT_EQ(letterKeyCaption(35), QString());
}

// Digit keys count from 1, so key 3 types "2". A display of two characters is replaced by the next
// digit, and one of three stays until it is cleared.
TEST(NumberPadRules, DisplayAfterAKey) {
    struct Row {
        const char* name;
        const char16_t* display;
        int key;
        const char16_t* after;
    };
    const Row rows[] = {
        {"first digit", u"", 3, u"2"},
        {"second digit appended", u"1", 4, u"13"},
        {"leading zero kept", u"", 1, u"0"},
        {"third digit starts anew", u"12", 5, u"4"},
        {"three characters ignore digits", u"123", 2, u"123"},
        {"clear", u"12", kClearKey, u""},
        {"clear long", u"123", kClearKey, u""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(numberPadDisplayAfter(QString::fromUtf16(r.display), r.key), QString::fromUtf16(r.after));
    }
}

// Only y changes, and only from index 380 on: 9480 becomes 8980, while 379 keeps its place.
TEST(NumberPadRules, PadSitsOnTheNumberAnd500HigherInTheLastRow) {
    struct Row {
        const char* name;
        int index;
        QPoint number;
        QPoint pad;
    };
    const Row rows[] = {{"row 0", 3, {1470, 360}, {1470, 360}},
                        {"row 18", 379, {8700, 9000}, {8700, 9000}},
                        {"row 19", 380, {150, 9480}, {150, 8980}},
                        {"last", 399, {8700, 9480}, {8700, 8980}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(numberPadPosition(r.index, r.number), r.pad);
    }
}
