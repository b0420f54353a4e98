#pragma once

// What a student has done with a crossword in the player: the letters typed,
// the cells the last check found wrong, the attempts and the errors. The
// window renders it; the check and "назад" change it through the functions
// below, which know nothing of widgets.

#include "model/CrosswordDocument.h"

#include <QString>

#include <array>
#include <cstdint>

namespace crossword {

enum class PlayerPhase {
    Solving,     // "закончить" enabled, a cell click opens the letter pad
    ErrorsShown, // after a check with errors: "назад" leads back to solving
    Solved,      // after a check without errors: final for this crossword
};

struct PlayerState {
    // Empty where nothing is typed.
    std::array<QString, kCellCount> typed;
    // Set by a check for the cells it found wrong; "назад" leaves the marks,
    // the next check sets them anew.
    std::array<bool, kCellCount> wrong{};
    // Wrong cells found by the current check; 0 after loading and after "назад".
    std::int16_t errorCount = 0;
    // Checks made since the crossword was loaded.
    int attemptCount = 0;
    PlayerPhase phase = PlayerPhase::Solving;

    friend bool operator==(const PlayerState&, const PlayerState&) = default;
};

// Only positions with a letter in the solution are part of the crossword:
// they are shown and checked; the others stay hidden.
bool cellInCrossword(const CrosswordDocument& solution, int index);

// A letter key (or the erase key, with an empty letter) applied to a cell.
PlayerState typeLetter(PlayerState state, int index, const QString& letter);

// "закончить": compares what was typed in every cell of the crossword with
// the solution, exactly (upper and lower case differ), counts one attempt and
// moves to ErrorsShown or Solved.
PlayerState checkAnswers(PlayerState state, const CrosswordDocument& solution);

// "назад": the letters of the cells marked wrong go, the marks stay, the
// error count starts again at 0; attempts are kept.
PlayerState goBack(PlayerState state);

} // namespace crossword
