// Runs against a real X server (scripts/with-xvfb.sh starts one with the us,ru
// layouts): the layout port must switch what a physical key types, and the
// pointer port must click what lies under the cursor.

#include "platform/RealPorts.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/XTestInput.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace fingrel;
using namespace fingrel::testing;
using namespace Qt::StringLiterals;

namespace {

class RealDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s) << "this test needs a real X server";
        ASSERT_TRUE(xtestAvailable());
    }
};

// A focused line edit, ready for physical keys.
struct FocusedEdit {
    QLineEdit edit;
    FocusedEdit() {
        edit.setGeometry(100, 100, 300, 40);
        edit.show();
        edit.activateWindow();
        edit.setFocus();
    }
    bool ready() {
        return QTest::qWaitForWindowActive(&edit) && waitFor([&] { return edit.hasFocus(); });
    }
};

} // namespace

struct LayoutCase {
    const char* name;
    std::uint32_t layout;
    int group;
    QString typed; // what the physical keys a, s, d give
};

TEST_F(RealDisplay, ActivatedLayoutDecidesWhatAPhysicalKeyTypes) {
    const LayoutCase cases[] = {
        {"Russian", kLayoutRussian, 1, u"фыв"_s},
        {"English (US)", kLayoutEnglishUS, 0, u"asd"_s},
        {"Russian again", kLayoutRussian, 1, u"фыв"_s},
    };
    FocusedEdit target;
    ASSERT_TRUE(target.ready());
    X11KeyboardLayout layout;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        target.edit.clear();
        ASSERT_TRUE(layout.activate(c.layout));
        EXPECT_EQ(lockedGroup(), c.group);
        ASSERT_TRUE(typeUsKeys(u"asd"_s));
        EXPECT_TRUE(waitFor([&] { return target.edit.text().size() == 3; }));
        EXPECT_EQ(target.edit.text(), c.typed);
    }
}

TEST_F(RealDisplay, UnknownLayoutIsReportedAndChangesNothing) {
    X11KeyboardLayout layout;
    ASSERT_TRUE(layout.activate(kLayoutEnglishUS));
    EXPECT_FALSE(layout.activate(0x04070407)); // German: not configured here
    EXPECT_EQ(lockedGroup(), 0);
}

TEST_F(RealDisplay, SyntheticClickClicksTheButtonUnderTheCursor) {
    QPushButton button(u"Пуск"_s);
    button.setGeometry(200, 200, 120, 60);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });

    X11Pointer pointer;
    const QPoint centre = button.mapToGlobal(button.rect().center());
    const qreal ratio = button.devicePixelRatioF();
    pointer.setCursorPos(QPoint(qRound(centre.x() * ratio), qRound(centre.y() * ratio)));
    EXPECT_TRUE(waitFor([&] { return QCursor::pos() == centre; }));
    pointer.leftClick(0, 0);
    EXPECT_TRUE(waitFor([&] { return clicks == 1; }));

    // A click elsewhere does not reach the button; events arrive in order, so once
    // the next click on the button is seen the one elsewhere has been handled.
    pointer.setCursorPos(QPoint(10, 700));
    pointer.leftClick(0, 0);
    pointer.setCursorPos(QPoint(qRound(centre.x() * ratio), qRound(centre.y() * ratio)));
    pointer.leftClick(0, 0);
    EXPECT_TRUE(waitFor([&] { return clicks >= 2; }));
    EXPECT_EQ(clicks, 2);
}

TEST_F(RealDisplay, ScreenSizeInTwips) {
    QtScreen screen;
    EXPECT_EQ(screen.sizeTwips(), QSizeF(1024 * 15.0, 768 * 15.0));
}

TEST_F(RealDisplay, WithOnlyTheUsLayoutRussianCannotBeSwitchedOnAndNothingHangs) {
    const auto setLayouts = [](const QString& layouts) {
        QProcess setxkbmap;
        setxkbmap.start(u"setxkbmap"_s, {u"-layout"_s, layouts});
        return setxkbmap.waitForFinished(30000) && setxkbmap.exitCode() == 0;
    };
    ASSERT_TRUE(setLayouts(u"us"_s));
    X11KeyboardLayout layout;
    EXPECT_FALSE(layout.activate(kLayoutRussian));
    EXPECT_TRUE(layout.activate(kLayoutEnglishUS));
    EXPECT_EQ(lockedGroup(), 0);
    ASSERT_TRUE(setLayouts(u"us,ru"_s));
    EXPECT_TRUE(layout.activate(kLayoutRussian));
    EXPECT_EQ(lockedGroup(), 1);
    EXPECT_TRUE(layout.activate(kLayoutEnglishUS));
}
