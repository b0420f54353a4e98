#include "core/KeyboardTargets.h"
#include "platform/RealPorts.h"
#include "platform/fakes/FakePorts.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <map>

using namespace fingrel;

namespace {

constexpr KeyboardScreen kBoth[] = {KeyboardScreen::Ru1, KeyboardScreen::En1};

const char* screenName(KeyboardScreen s) {
    return s == KeyboardScreen::Ru1 ? "Ru1" : "En1";
}

} // namespace

// With the program's own generator and the clock moving on, many draws give
// only admitted codes, never one twice in a row, and every admitted code.
TEST(KeyboardDraw, ManySeededDrawsStayInTheSetWithoutImmediateRepeats) {
    for (KeyboardScreen screen : kBoth) {
        StdRandom random;
        FakeClock clock(QDateTime(QDate(2024, 9, 2), QTime(9, 0)));
        KeyboardTarget target;
        std::map<Int16, int> seen;
        for (int i = 0; i < 5000; ++i) {
            const Int16 before = target.code;
            drawNextTarget(screen, target, random, clock);
            ASSERT_TRUE(isAdmittedTarget(screen, target.code)) << screenName(screen) << " draw " << i;
            ASSERT_NE(target.code, before) << screenName(screen) << " draw " << i;
            ++seen[target.code];
            clock.time = clock.time.addMSecs(137 + i % 900);
        }
        EXPECT_EQ(seen.size(), admittedTargets(screen).size()) << screenName(screen);
    }
}
