#pragma once

// Lays words out on the crossword's grid: one connected piece, crossing
// letters equal, no two words side by side or end to end except where they
// cross (so every run of letters on the grid is one of the words), inside
// the side × side field.
//
// The search is deterministic: the same words and the same options give the
// same layout on every run. It starts many seeded greedy layouts, keeps the
// best (most words placed, then most crossings, then the smallest
// rectangle), and improves it by taking some words out and putting words
// back in greedily, kept when no worse and now and then when a little worse
// (simulated annealing). The work is counted in steps and places checked,
// not time; a time limit only cuts the search short on a machine far slower
// than expected, and only then can a layout differ.

#include "model/Words.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace crossword {

struct GeneratorOptions {
    // «Другой вариант» counts it up; the random source is seeded from it alone.
    std::uint64_t variant = 1;
    // Greedy layouts made from scratch before the improvement.
    int starts = 24;
    // Steps of the improvement (a few words out, words back in).
    int steps = 20000;
    // The improvement stops early once every word is placed and this many
    // steps in a row brought nothing better.
    int patience = 8000;
    // The improvement also stops once this many places have been checked
    // (0: no such end): long lists cost more a step, and this keeps them
    // within about a second. Counted, so the same on every run.
    std::int64_t maxWork = 15'000'000;
    // Milliseconds; 0: no limit. Only a safety cap (see above).
    int timeLimitMs = 0;
    int side = kGridSide;
};

struct PlacedWord {
    int word = 0; // index into the words given
    int row = 0;  // of the first letter, 0-based on the side × side field
    int column = 0;
    Direction direction = Direction::Across;
};

struct Layout {
    std::vector<PlacedWord> placed; // in the order of the words given
    std::vector<int> unplaced;      // indices into the words given, ascending
    int crossings = 0;              // cells shared by two words
    int rows = 0;                   // the rectangle the letters take
    int columns = 0;
    int startsMade = 0; // work done, for the benchmark
    int stepsMade = 0;
    bool timedOut = false;
    std::int64_t work = 0; // places checked

    double crossingsPerWord() const {
        return placed.empty() ? 0.0 : double(crossings) / double(placed.size());
    }
};

// Words are letters "а" to "я" (as padWord gives them); a word with any other
// character, shorter than two letters or longer than the side is never placed.
// The layout's rectangle is centred on the field.
Layout generateLayout(const std::vector<QString>& words, const GeneratorOptions& options = {});

} // namespace crossword
