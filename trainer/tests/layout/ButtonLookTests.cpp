// The graphical buttons of the drill and results screens show their own back
// colour, drawn flat, whatever the widget style would draw for a push button.

#include "drill/DrillFrame.h"
#include "drill/DrillScreens.h"
#include "platform/fakes/FakePorts.h"
#include "screens/ResultsScreen.h"
#include "tests/support/DrillTestSupport.h"
#include "tests/support/QtPrinters.h"

#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace fingrel;
using namespace fingrel::testing;
using namespace Qt::StringLiterals;

namespace {

// Share of the button's pixels, inside its border, that show exactly this colour.
double shareOfColour(QPushButton* button, const QColor& colour) {
    const QImage image = button->grab().toImage();
    int same = 0;
    int all = 0;
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            ++all;
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                ++same;
        }
    }
    return all == 0 ? 0.0 : double(same) / all;
}

class ButtonLook : public ::testing::Test {
protected:
    ButtonLook() {
        for (int i = 0; i < 64; ++i)
            fakes.random.values.push_back((i * 37 % 64) / 64.0);
    }

    QWidget* drill(LevelId level) {
        drills_.push_back(createDrillScreen(level, state, fakes.ports(), nav));
        drills_.back()->activate();
        return drills_.back().get();
    }

    FakePorts fakes;
    TrainerState state;
    RecordingNavigator nav;
    QTemporaryDir dir;
    std::vector<std::unique_ptr<ScreenWindow>> drills_;
};

TEST_F(ButtonLook, DrillAndResultsButtonsShowTheirBackColourFlat) {
    Leaving leaving(fakes.clock, {dir.filePath(u"Трен.txt"_s)});
    ResultsScreen results(state, fakes.ports(), nav, leaving);
    results.activate();
    struct Case {
        std::function<QWidget*()> screen;
        QString button;
        std::uint32_t bgr;
    };
    const Case cases[] = {
        {[&] { return drill(LevelId::Ru1); }, u"Command22"_s, 0x008080FF}, // Пуск
        {[&] { return drill(LevelId::En1); }, u"Command1"_s, 0x0000FFFF},  // Результат
        {[&] { return drill(LevelId::Ru2); }, u"Command22"_s, 0x008080FF},
        {[&] { return drill(LevelId::Ru2); }, u"Command1"_s, 0x0000FFFF},
        {[&] { return drill(LevelId::Ru2); }, u"Command2"_s, 0x00FF80FF}, // the target box
        {[&] { return drill(LevelId::Ru4); }, u"Command2"_s, 0x00FF80FF},
        {[&] { return &results; }, u"Да"_s, 0x000080FF},
        {[&] { return &results; }, u"Нет"_s, 0x0000FFFF},
        {[&] { return &results; }, u"ОК"_s, 0x008080FF},
        {[&] { return &results; }, u"В_начало"_s, 0x0000FFFF},
        {[&] { return &results; }, u"Выход"_s, 0x0000C0C0},
    };
    for (const Case& c : cases) {
        QWidget* screen = c.screen();
        SCOPED_TRACE((screen->objectName() + u' ' + c.button).toStdString());
        auto* button = screen->findChild<QPushButton*>(c.button);
        ASSERT_NE(button, nullptr);
        const QColor back = colourFromBgr(c.bgr);
        // Flat: most of the face is the very colour (the caption and the picture
        // take the rest); the style's gradient would give hardly any such pixel.
        EXPECT_GT(shareOfColour(button, back), 0.6);
        EXPECT_EQ(button->grab().toImage().pixelColor(4, button->height() / 2), back);
    }
}

} // namespace
