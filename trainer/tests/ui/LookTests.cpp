#include "Look.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace fingrel {
namespace {

TEST(BgrColour, BytesAreBlueGreenRed) {
    EXPECT_EQ(colourFromBgr(0x0033AAFF), QColor(0xFF, 0xAA, 0x33));
    EXPECT_EQ(colourFromBgr(0x00C00000), QColor(0, 0, 0xC0));
}

} // namespace
} // namespace fingrel
