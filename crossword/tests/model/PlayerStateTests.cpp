/*
 * Follows a player's state through typing, checking and going back, and checks the texts shown for
 * the result. A state is a value: each step takes one and returns the next, so tests can keep and
 * compare earlier ones. A check compares the typed letters with the solution, marks wrong cells,
 * counts errors and attempts and sets the phase. Going back removes the wrong letters but leaves
 * the marks for the next check to renew.
 */
#include "model/PlayerRules.h"
#include "model/PlayerState.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace crossword;
using namespace Qt::StringLiterals;

namespace {

// "кот" on positions 22, 23, 24; an upper-case "Д" on 40; a number without a
// letter on 0.
CrosswordDocument solution() {
    CrosswordDocument d;
    d.cells[22] = {u"к"_s, u"1"_s};
    d.cells[23] = {u"о"_s, QString()};
    d.cells[24] = {u"т"_s, QString()};
    d.cells[40] = {u"Д"_s, u"2"_s};
    // Position 0 has a number but no letter, so it isn't part of the crossword and is never
    // marked.
    d.cells[0].number = u"9"_s;
    return d;
}

const std::map<int, QString> kAllRight{{22, u"к"_s}, {23, u"о"_s}, {24, u"т"_s}, {40, u"Д"_s}};

// Builds a state through typeLetter, as a player would, instead of filling the array. The result
// has to be assigned back, since typing returns a new state.
PlayerState typed(const std::map<int, QString>& letters) {
    PlayerState state;
    for (const auto& [index, letter] : letters)
        state = typeLetter(state, index, letter);
    return state;
}

std::set<int> wrongCells(const PlayerState& state) {
    std::set<int> cells;
    for (int i = 0; i < kCellCount; ++i)
        if (state.wrong[i])
            cells.insert(i);
    return cells;
}

// Leaves out empty cells, so an erased letter looks the same as one never typed.
std::map<int, QString> typedCells(const PlayerState& state) {
    std::map<int, QString> cells;
    for (int i = 0; i < kCellCount; ++i)
        if (!state.typed[i].isEmpty())
            cells[i] = state.typed[i];
    return cells;
}

} // namespace

TEST(PlayerState, CheckMarksTheWrongCellsOfTheCrosswordOnly) {
    struct Row {
        const char* name;
        std::map<int, QString> letters;
        std::set<int> wrong;
        PlayerPhase phase;
    };
    std::map<int, QString> oneWrong = kAllRight;
    oneWrong[23] = u"а"_s;
    std::map<int, QString> lowerCase = kAllRight;
    lowerCase[40] = u"д"_s;
    std::map<int, QString> outside = kAllRight;
    // Position 5 is blank in the solution and 0 holds just a number; letters typed there must not
    // count as errors.
    outside[5] = u"я"_s;
    outside[0] = u"ж"_s;
    std::map<int, QString> erased = kAllRight;
    // Typing an empty text erases the letter, and a crossword cell without a letter is wrong.
    erased[24] = QString();
    const Row rows[] = {
        {"nothing typed: every cell is wrong", {}, {22, 23, 24, 40}, PlayerPhase::ErrorsShown},
        {"all right", kAllRight, {}, PlayerPhase::Solved},
        {"one wrong letter", oneWrong, {23}, PlayerPhase::ErrorsShown},
        {"upper and lower case differ", lowerCase, {40}, PlayerPhase::ErrorsShown},
        {"letters outside the crossword are not checked", outside, {}, PlayerPhase::Solved},
        {"an erased letter is wrong", erased, {24}, PlayerPhase::ErrorsShown},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const PlayerState after = checkAnswers(typed(r.letters), solution());
        EXPECT_EQ(wrongCells(after), r.wrong);
        // Right after a check the error count equals the number of marks.
        EXPECT_EQ(after.errorCount, static_cast<int>(r.wrong.size()));
        // The attempt counts whether or not the crossword is solved.
        EXPECT_EQ(after.attemptCount, 1);
        EXPECT_EQ(after.phase, r.phase);
        EXPECT_EQ(typedCells(after), typedCells(typed(r.letters))) << "a check changes no letter";
    }
}

TEST(PlayerState, CheckBackAndCheckAgain) {
    std::map<int, QString> letters = kAllRight;
    letters[23] = u"а"_s;
    // Leaves cell 40 blank, so the first check finds one wrong letter and one missing.
    letters.erase(40);
    const PlayerState first = checkAnswers(typed(letters), solution());
    ASSERT_EQ(wrongCells(first), (std::set<int>{23, 40}));

    // "назад": the wrong letters go, the right ones stay, the marks stay.
    const PlayerState back = goBack(first);
    EXPECT_EQ(typedCells(back), (std::map<int, QString>{{22, u"к"_s}, {24, u"т"_s}}));
    EXPECT_EQ(wrongCells(back), (std::set<int>{23, 40}));
    // From here the count and the marks part: no errors are counted, yet two cells are still
    // marked.
    EXPECT_EQ(back.errorCount, 0);
    EXPECT_EQ(back.attemptCount, 1);
    EXPECT_EQ(back.phase, PlayerPhase::Solving);

    // The next check marks afresh and counts a second attempt.
    PlayerState fixed = typeLetter(back, 23, u"о"_s);
    EXPECT_EQ(wrongCells(fixed), (std::set<int>{23, 40})) << "typing leaves the marks";
    const PlayerState second = checkAnswers(fixed, solution());
    // Cell 23 is right now and loses its mark; 40 is still blank and keeps it.
    EXPECT_EQ(wrongCells(second), (std::set<int>{40}));
    EXPECT_EQ(second.errorCount, 1);
    EXPECT_EQ(second.attemptCount, 2);

    // Goes back, types the last letter and checks in one step. The attempts go on from 2 to 3
    // because going back doesn't reset them.
    const PlayerState solved = checkAnswers(typeLetter(goBack(second), 40, u"Д"_s), solution());
    EXPECT_EQ(wrongCells(solved), std::set<int>{});
    EXPECT_EQ(solved.errorCount, 0);
    EXPECT_EQ(solved.attemptCount, 3);
    EXPECT_EQ(solved.phase, PlayerPhase::Solved);
}

// With no letter in the solution there is nothing to compare, so zero errors means solved, even
// with a letter typed on the numbered cell 7.
TEST(PlayerState, CrosswordWithoutLettersIsSolvedAtOnce) {
    CrosswordDocument empty;
    empty.cells[7].number = u"3"_s;
    EXPECT_FALSE(cellInCrossword(empty, 7));
    const PlayerState after = checkAnswers(typed({{7, u"а"_s}}), empty);
    EXPECT_EQ(after.errorCount, 0);
    EXPECT_EQ(after.phase, PlayerPhase::Solved);
}

// Compares the whole state, so the phase and counts must stay as they were too, not just the
// letters.
TEST(PlayerState, BackWithoutMarksKeepsEveryLetter) {
    const PlayerState state = typed({{22, u"к"_s}});
    EXPECT_EQ(goBack(state), state);
}

TEST(PlayerRules, AttemptLinesAndVerdicts) {
    struct Row {
        int attempt;
        int errors;
        const char16_t* line;
    };
    // The gaps are fixed and don't shrink for longer numbers: attempt 12 makes the line one
    // character longer than attempt 1.
    for (const Row& r : {Row{1, 3, u"      1     -      3"}, Row{12, 0, u"      12     -      0"},
                         Row{2, 150, u"      2     -      150"}}) {
        EXPECT_EQ(attemptLine(r.attempt, r.errors), QString::fromUtf16(r.line));
    }
    EXPECT_EQ(notSolvedText(5),
              u"К сожалению, ты не смог разгадать весь кроссворд.\n\nДопущено ошибок -  5\n\n"
              u"Для дальнейшего редактирования нажми кнопку [назад]"_s);
    EXPECT_EQ(solvedText(), u"Молодец!\nТы разгадал весь кроссворд."_s);
}
