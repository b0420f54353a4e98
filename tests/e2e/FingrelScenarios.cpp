// The typing trainer seen from outside.

#include "E2eSupport.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace e2e;
using namespace Qt::StringLiterals;

namespace {

class Fingrel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sandbox.isValid());
        ASSERT_TRUE(program.start());
        title = program.waitForWindow(u"Пальчатка"_s);
        ASSERT_TRUE(title) << program.output().toStdString();
    }

    Sandbox sandbox;
    Program program{QStringLiteral(FINGREL_BIN), sandbox};
    std::optional<WindowInfo> title;
};

} // namespace

TEST_F(Fingrel, StartsOnTheTitleScreenFillingTheScreen) {
    EXPECT_EQ(title->geometry, QRect(0, 0, 1024, 768));
    EXPECT_EQ(program.topWindowTitle(), u"Пальчатка"_s);
    EXPECT_FALSE(screenshot(u"Титул"_s).isEmpty());
}
