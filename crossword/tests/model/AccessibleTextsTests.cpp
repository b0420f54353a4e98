// What a screen reader is given to say after a check, and for the letter pad.

#include "model/AccessibleTexts.h"
#include "model/GridRules.h"
#include "model/PlayerRules.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <vector>

using namespace crossword;
using namespace Qt::StringLiterals;

namespace {

// One check as the player sees it. The wrong cells are listed by index, which is easier to read
// here than the 400 flags the function takes.
struct CheckCase {
    const char* name;
    QString verdict;
    int attempt;
    int errors;
    std::vector<int> wrong;
    QString said;
};

TEST(AccessibleTexts, CheckAnnouncementSaysVerdictAttemptAndWrongCells) {
    // Cells are spoken with rows and columns counted from 1, so cellIndex(2, 3) becomes row 3,
    // column 4. With no wrong cells the sentence about them is left out. The last case uses
    // different numbers for attempt and errors, so mixing them up would show.
    const std::vector<CheckCase> cases = {
        {"solved", solvedText(), 2, 0, {}, u"Молодец! Ты разгадал весь кроссворд. Попытка 2, ошибок 0."_s},
        {"one wrong cell counted from 1",
         notSolvedText(1),
         1,
         1,
         {cellIndex(2, 3)},
         u"К сожалению, ты не смог разгадать весь кроссворд. Допущено ошибок - 1 Для дальнейшего "
         u"редактирования нажми кнопку [назад] Попытка 1, ошибок 1. неверно: строка 3, столбец 4."_s},
        {"cells in reading order, the last corner too",
         notSolvedText(3),
         4,
         3,
         {kCellCount - 1, 0, cellIndex(0, 19)},
         u"К сожалению, ты не смог разгадать весь кроссворд. Допущено ошибок - 3 Для дальнейшего "
         u"редактирования нажми кнопку [назад] Попытка 4, ошибок 3. неверно: строка 1, столбец 1; "
         u"строка 1, столбец 20; строка 20, столбец 20."_s},
    };
    for (const CheckCase& c : cases) {
        // The empty braces set all flags to false; without them the array would hold undefined
        // values. Flags carry no order, so the shuffled indices of the last case must come out in
        // reading order.
        std::array<bool, kCellCount> wrong{};
        for (int i : c.wrong)
            wrong[i] = true;
        EXPECT_EQ(checkAnnouncement(c.verdict, c.attempt, c.errors, wrong), c.said) << c.name;
    }
}

TEST(AccessibleTexts, EveryLetterKeySaysWhatItDoes) {
    EXPECT_EQ(letterKeyAccessibleDescription(1), u"Вписать букву а в клетку"_s);
    EXPECT_EQ(letterKeyAccessibleDescription(kEraseKey), u"Стереть букву в клетке"_s);
    EXPECT_EQ(letterKeyAccessibleDescription(kCloseKey), u"Закрыть буквы"_s);
    // The keys below kEraseKey are the letters. Each description is compared with the key's own
    // caption, so the two cannot drift apart.
    for (int key = 1; key < kEraseKey; ++key)
        EXPECT_TRUE(letterKeyAccessibleDescription(key).contains(letterKeyCaption(key))) << key;
}

} // namespace
