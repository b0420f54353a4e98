/*
 * Moves a player's state through typing, checking and going back; each step changes a copy and
 * returns it, so the caller must keep the result.
 */
#include "model/PlayerState.h"

namespace crossword {

bool cellInCrossword(const CrosswordDocument& solution, int index) {
    return !solution.cells[index].letter.isEmpty();
}

PlayerState typeLetter(PlayerState state, int index, const QString& letter) {
    state.typed[index] = letter;
    return state;
}

PlayerState checkAnswers(PlayerState state, const CrosswordDocument& solution) {
    int errors = 0;
    for (int i = 0; i < kCellCount; ++i) {
        if (!cellInCrossword(solution, i))
            continue;
        // An untouched cell holds an empty string, which differs from the solution's letter and so
        // counts as wrong.
        state.wrong[i] = state.typed[i] != solution.cells[i].letter;
        errors += state.wrong[i];
    }
    // Adds to the count already held, so goBack must zero it before a further check.
    state.errorCount = static_cast<std::int16_t>(state.errorCount + errors);
    ++state.attemptCount;
    state.phase = state.errorCount == 0 ? PlayerPhase::Solved : PlayerPhase::ErrorsShown;
    return state;
}

PlayerState goBack(PlayerState state) {
    // The marks stay set, so a second call before the next check would also clear letters retyped
    // in those cells.
    for (int i = 0; i < kCellCount; ++i)
        if (state.wrong[i])
            state.typed[i].clear();
    state.errorCount = 0;
    state.phase = PlayerPhase::Solving;
    return state;
}

} // namespace crossword
