// Every screen laid out at the screen sizes of the school rooms, from netbooks
// to wide monitors: each visible control lies wholly on the screen, and no two
// of them lie on one another, but for the pairs listed below, which are drawn
// to.

#include "drill/DrillFrame.h"
#include "drill/DrillScreens.h"
#include "platform/fakes/FakePorts.h"
#include "screens/ResultsScreen.h"
#include "screens/TitleScreen.h"
#include "tests/support/DrillTestSupport.h"
#include "tests/support/QtPrinters.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using namespace fingrel;
using namespace fingrel::testing;
using namespace Qt::StringLiterals;

namespace {

struct ScreenSize {
    int width;
    int height;
};

std::ostream& operator<<(std::ostream& os, const ScreenSize& s) {
    return os << s.width << "x" << s.height;
}

// A school netbook, the old classroom standard, a square office monitor, a
// cheap laptop and a full-HD monitor.
const ScreenSize kSizes[] = {{1024, 600}, {1024, 768}, {1280, 1024}, {1366, 768}, {1920, 1080}};

// Controls that lie on one another by design, with the most they may.
struct AllowedPair {
    const char16_t* screen;
    const char16_t* first;
    const char16_t* second;
    int maxOverlapPixels;
    const char* reason;
};
const AllowedPair kAllowedPairs[] = {
    {u"Рус1", u"запятая", u"точка", 3, "the two halves of the split key overlap by 28 twips (2 px, rounded)"},
    {u"Анг1", u"две_тчк", u"тчк_зпт", 6,
     "the two halves of the split key overlap by 76 twips (5 px, rounded)"},
    {u"Рус1", u"Command14", u"Command15", 1,
     "Enter's two buttons meet edge to edge; whole pixels may round one a pixel into the other"},
    {u"Анг1", u"Command14", u"Command15", 1,
     "Enter's two buttons meet edge to edge; whole pixels may round one a pixel into the other"},
    {u"Рез", u"Image1", u"Image2", std::numeric_limits<int>::max(),
     "the two verdict pictures share one place; En3 between its thresholds shows both"},
};

// The focus sink and the spare boxes of levels 1 and 2 are placed off the
// screen on purpose: they take the keys and must not be seen.
const QString kOffScreenByDesign[] = {u"Command26"_s, u"Text1"_s, u"Text2"_s};

std::string describe(const QWidget* w) {
    const QRect r = w->geometry();
    const QString name =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return u"%1 at %2,%3 size %4x%5"_s.arg(name)
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

bool isPictureBehindAll(const QWidget* w, const QWidget* screen) {
    // Рус1's background picture: the whole screen, lowest of the controls.
    const QList<QWidget*> stack = screen->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return qobject_cast<const QLabel*>(w) && w->geometry() == screen->rect() && !stack.isEmpty() &&
           stack.first() == w;
}

const AllowedPair* allowedPair(const QString& screen, const QWidget* a, const QWidget* b) {
    for (const AllowedPair& p : kAllowedPairs) {
        if (screen != QString::fromUtf16(p.screen))
            continue;
        const QString first = QString::fromUtf16(p.first);
        const QString second = QString::fromUtf16(p.second);
        if ((a->objectName() == first && b->objectName() == second) ||
            (a->objectName() == second && b->objectName() == first))
            return &p;
    }
    return nullptr;
}

// Checks one state of a screen that has been laid out for the given size.
void expectWhole(QWidget* screen, const QString& state, const ScreenSize& size,
                 bool offScreenInputs = false) {
    SCOPED_TRACE(u"%1, %2"_s.arg(screen->objectName(), state).toStdString());
    ASSERT_EQ(screen->size(), QSize(size.width, size.height));
    const QRect whole = screen->rect();
    QList<QWidget*> shown;
    for (QWidget* w : screen->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isHidden() || w->geometry().isEmpty())
            continue;
        if (const auto* label = qobject_cast<QLabel*>(w);
            label && label->text().isEmpty() && label->pixmap().isNull())
            continue; // an empty transparent label shows nothing
        if (offScreenInputs && std::find(std::begin(kOffScreenByDesign), std::end(kOffScreenByDesign),
                                         w->objectName()) != std::end(kOffScreenByDesign)) {
            EXPECT_FALSE(w->geometry().intersects(whole)) << describe(w) << " must stay off the screen";
            continue;
        }
        if (isPictureBehindAll(w, screen))
            continue;
        shown.append(w);
    }
    ASSERT_GT(shown.size(), 3);
    for (const QWidget* w : std::as_const(shown))
        EXPECT_TRUE(whole.contains(w->geometry())) << describe(w) << " is cut off by the screen's edge";
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const QRect overlap = shown[i]->geometry() & shown[j]->geometry();
            if (overlap.isEmpty())
                continue;
            const AllowedPair* allowed = allowedPair(screen->objectName(), shown[i], shown[j]);
            const int depth = std::min(overlap.width(), overlap.height());
            EXPECT_TRUE(allowed && depth <= allowed->maxOverlapPixels)
                << describe(shown[i]) << " and " << describe(shown[j]) << " overlap by " << depth << " px";
        }
    }
}

class ScreenLayout : public ::testing::TestWithParam<ScreenSize> {
protected:
    ScreenLayout() {
        fakes.screen.size = QSizeF(GetParam().width * 15.0, GetParam().height * 15.0);
        for (int i = 0; i < 64; ++i)
            fakes.random.values.push_back((i * 37 % 64) / 64.0);
    }

    FakePorts fakes;
    TrainerState state;
    RecordingNavigator nav;
};

TEST_P(ScreenLayout, TitleScreenIsWhole) {
    TitleScreen title(state, fakes.ports(), nav);
    title.activate();
    expectWhole(&title, u"registration"_s, GetParam());
}

TEST_P(ScreenLayout, DrillScreensAreWhole) {
    for (LevelId level : kAllLevels) {
        std::unique_ptr<ScreenWindow> screen = createDrillScreen(level, state, fakes.ports(), nav);
        auto* frame = dynamic_cast<DrillFrame*>(screen.get());
        ASSERT_NE(frame, nullptr);
        // Counters as wide as they get, and the Caps Lock message shown.
        for (QLabel* value : {frame->label8(), frame->label9(), frame->label10()}) {
            if (value) {
                value->setText(u"32767"_s);
                value->adjustSize();
            }
        }
        frame->label1()->show();
        frame->activate();
        const bool offScreenInputs = frame->command26() != nullptr;
        expectWhole(frame, u"before Пуск"_s, GetParam(), offScreenInputs);
        frame->Command22_Click();
        expectWhole(frame, u"running"_s, GetParam(), offScreenInputs);
    }
}

TEST_P(ScreenLayout, ResultsScreenIsWhole) {
    QTemporaryDir dir;
    state.surname = u"Константинопольская-Преображенская"_s;
    Leaving leaving(fakes.clock, {dir.filePath(u"Трен.txt"_s)});
    ResultsScreen results(state, fakes.ports(), nav, leaving);
    results.activate();
    // The longest lines a long lesson writes, the longer verdict and both
    // pictures (En3 can show both).
    const QString line =
        u"Русский, 2 уровень, к-во знаков 9999, к-во ошибок 999, время 45,55 мин, скорость 219 зн/мин"_s;
    for (LevelId level : kAllLevels)
        results.setLevelLine(level, line);
    results.setVerdict(u"Неплохо, но не надо успокаиваться на достигнутом!"_s);
    results.setGoodPictureVisible(true);
    results.setPoorPictureVisible(true);
    expectWhole(&results, u"after a drill"_s, GetParam());
    results.activate();
    expectWhole(&results, u"shown again"_s, GetParam());

    results.lockWithMessage(u"Нужно выйти из программы и зайти снова!"_s);
    expectWhole(&results, u"locked"_s, GetParam());

    results.Выход_Click();
    expectWhole(&results, u"print question"_s, GetParam());
    results.Да_Click();
    expectWhole(&results, u"printer note"_s, GetParam());
}

INSTANTIATE_TEST_SUITE_P(SchoolScreens, ScreenLayout, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace
