/*
 * Checks the conversion of BGR colour numbers and the graphical buttons coloured with it. Buttons
 * are grabbed to images and judged by their pixels, so the tests see what is painted and not just
 * which properties were set. Pixels that differ from the face colour count as the caption.
 */
#include "tests/support/QtPrinters.h"
#include "ui/Look.h"

#include <QImage>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace fingrel {
namespace {

// The lowest byte is red: 0x0033AAFF splits into blue 33, green AA and red FF.
TEST(BgrColour, BytesAreBlueGreenRed) {
    EXPECT_EQ(colourFromBgr(0x0033AAFF), QColor(0xFF, 0xAA, 0x33));
    EXPECT_EQ(colourFromBgr(0x00C00000), QColor(0, 0, 0xC0));
}

} // namespace
} // namespace fingrel

namespace fingrel {
namespace {

struct CaptionInk {
    int darkest = 255;  // the darkest grey level inside the border
    bool inked = false; // some pixel differs from the face
};

CaptionInk captionInk(QPushButton& button, const QColor& face) {
    const QImage image = button.grab().toImage();
    CaptionInk ink;
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.rgb() == face.rgb())
                continue;
            ink.inked = true;
            // A pixel's brightness is its strongest channel, so pure yellow counts as 255 and
            // black as 0; a letter edge half blended into yellow lies near 128.
            ink.darkest = std::min(ink.darkest, std::max({c.red(), c.green(), c.blue()}));
        }
    }
    return ink;
}

TEST(GraphicalButton, FlatFaceBlackCaptionGreyWhenDisabled) {
    QWidget form;
    const QColor yellow = colourFromBgr(0x0000FFFF);
    QPushButton* button = makeButton(&form, {.name = u"В_начало"_s,
                                             .caption = u"В начало"_s,
                                             .sizeTwips = {1935, 615},
                                             .font = screenFont(13.5),
                                             .back = 0x0000FFFF,
                                             .graphical = true});
    ASSERT_NE(dynamic_cast<GraphicalButton*>(button), nullptr);
    EXPECT_EQ(button->grab().toImage().pixelColor(4, 4), yellow);

    const CaptionInk enabled = captionInk(*button, yellow);
    EXPECT_TRUE(enabled.inked);
    EXPECT_LT(enabled.darkest, 40); // black letters

    button->setEnabled(false);
    const CaptionInk disabled = captionInk(*button, yellow);
    // Needed beside the grey check: without ink, darkest stays at 255, and a missing caption would
    // pass as grey.
    EXPECT_TRUE(disabled.inked);
    EXPECT_GT(disabled.darkest, 100); // grey letters, no black
    EXPECT_EQ(button->grab().toImage().pixelColor(4, 4), yellow);
}

TEST(GraphicalButton, ANewBackColourIsShownAndKeptInThePalette) {
    QWidget form;
    QPushButton* button =
        makeButton(&form, {.name = u"b"_s, .sizeTwips = {900, 600}, .back = 0x000000FF, .graphical = true});
    setGraphicalBack(button, colourFromBgr(0x0033AAFF));
    EXPECT_EQ(button->grab().toImage().pixelColor(5, 5), QColor(0xFF, 0xAA, 0x33));
    // The palette has to agree with the pixels, so code that reads the colour from it gets the new
    // one.
    EXPECT_EQ(button->palette().color(QPalette::Button), QColor(0xFF, 0xAA, 0x33));
}

} // namespace
} // namespace fingrel
