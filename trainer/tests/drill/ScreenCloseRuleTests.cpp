/*
 * Checks the rule that turns a screen's name and whether its guard has run into the answer to a
 * close request. No window is opened; the answers are compared as plain values.
 */
#include "core/LevelId.h"
#include "core/ScreenClose.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace fingrel;
using namespace Qt::StringLiterals;

// Every screen of the trainer, before and after a drill screen's guard ran.
TEST(CloseAnswer, EveryScreenHasItsAnswer) {
    struct Case {
        QString screen;
        CloseAnswer beforeGuard;
        // The two answers differ only for Анг1, which may be unloaded until its guard has run and
        // is refused afterwards.
        CloseAnswer afterGuard;
    };
    const Case cases[] = {
        {u"Титул"_s, CloseAnswer::Refused, CloseAnswer::Refused},
        {u"Рез"_s, CloseAnswer::Refused, CloseAnswer::Refused},
        {u"Справка"_s, CloseAnswer::BackToTitle, CloseAnswer::BackToTitle},
        {u"Рус1"_s, CloseAnswer::Refused, CloseAnswer::Refused},
        {u"Рус2"_s, CloseAnswer::Refused, CloseAnswer::Refused},
        {u"Рус4"_s, CloseAnswer::Refused, CloseAnswer::Refused},
        {u"Рус5"_s, CloseAnswer::Refused, CloseAnswer::Refused},
        {u"Анг1"_s, CloseAnswer::Unload, CloseAnswer::Refused},
        {u"Анг2"_s, CloseAnswer::Refused, CloseAnswer::Refused},
        {u"Анг4"_s, CloseAnswer::Refused, CloseAnswer::Refused},
        // A window of no known screen never lets itself vanish either.
        {u"Пальчатка"_s, CloseAnswer::Refused, CloseAnswer::Refused},
        {QString(), CloseAnswer::Refused, CloseAnswer::Refused},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(closeAnswer(c.screen, false), c.beforeGuard) << c.screen.toStdString();
        EXPECT_EQ(closeAnswer(c.screen, true), c.afterGuard) << c.screen.toStdString();
    }
    // The table holds every drill screen.
    for (LevelId level : kAllLevels) {
        // Makes a drill level missing from the table fail the test. The comparison uses the screen
        // name, since its number need not follow the LevelId: there is a Рус4 but no Рус3.
        const QString name = levelInfo(level).screenName;
        EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases), [&](const Case& c) {
            return c.screen == name;
        })) << name.toStdString();
    }
}
