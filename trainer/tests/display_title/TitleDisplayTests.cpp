// Runs under a real X server with the layouts us,ru (see the display-test
// wrapper): the program object starts on the title screen, and physical keys
// typed into the surname box come out Russian under either group and leave the
// Russian group active.

#include "app/FingrelApp.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/XTestInput.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace fingrel {
namespace {

QWidget* topLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name)
            return w;
    }
    return nullptr;
}

constexpr int kUsGroup = 0;
constexpr int kRussianGroup = 1;

class TitleOnDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != u"xcb"_s || !testing::xtestAvailable())
            GTEST_SKIP() << "needs an X server with XTest";
        app.start();
        title = topLevel(u"Титул"_s);
        ASSERT_NE(title, nullptr);
        surname = title->findChild<QLineEdit*>(u"Text1"_s);
        ASSERT_NE(surname, nullptr);
    }

    FingrelApp app;
    QWidget* title = nullptr;
    QLineEdit* surname = nullptr;
};

TEST_F(TitleOnDisplay, StartsOnTheTitleScreenFillingTheScreen) {
    ASSERT_TRUE(testing::waitFor([&] { return title->isVisible(); }));
    EXPECT_EQ(title->geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_TRUE(title->windowFlags().testFlag(Qt::FramelessWindowHint));
}

struct StartGroupCase {
    const char* name;
    std::uint32_t startLayout;
    int startGroup;
};

class SurnameOnDisplay : public TitleOnDisplay, public ::testing::WithParamInterface<StartGroupCase> {};

// Physical keys I, V, A, N, O, V: under the US group the first one arrives as a
// Latin capital, is mapped and switches the group, so the rest arrive Russian;
// under the Russian group they arrive Russian from the start.
TEST_P(SurnameOnDisplay, PhysicalKeysTypeRussianAndLeaveTheRussianGroup) {
    ASSERT_TRUE(app.ports().layout.activate(GetParam().startLayout));
    ASSERT_TRUE(testing::waitFor([] { return testing::lockedGroup() == GetParam().startGroup; }));

    title->activateWindow();
    surname->setFocus();
    ASSERT_TRUE(testing::waitFor([&] { return QApplication::focusWidget() == surname; }));

    ASSERT_TRUE(testing::tapKey("i", true));
    ASSERT_TRUE(testing::waitFor([&] { return surname->text() == u"Ш"_s; })) << surname->text().toStdString();
    ASSERT_TRUE(testing::waitFor([] { return testing::lockedGroup() == kRussianGroup; }));

    ASSERT_TRUE(testing::typeUsKeys(u"vanov"_s));
    EXPECT_TRUE(testing::waitFor([&] { return surname->text() == u"Шмфтщм"_s; }))
        << surname->text().toStdString();
    EXPECT_EQ(app.state().surname, surname->text());
    EXPECT_EQ(testing::lockedGroup(), kRussianGroup);
}

INSTANTIATE_TEST_SUITE_P(Groups, SurnameOnDisplay,
                         ::testing::Values(StartGroupCase{"UsGroupActive", kLayoutEnglishUS, kUsGroup},
                                           StartGroupCase{"RussianGroupActive", kLayoutRussian,
                                                          kRussianGroup}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace fingrel
