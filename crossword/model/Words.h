#pragma once

// Words of a crossword: runs of two or more letter cells across or down.

#include "model/CrosswordDocument.h"

#include <vector>

namespace crossword {

enum class Direction { Across, Down };

struct Word {
    int start = 0; // cellIndex of the first letter
    Direction direction = Direction::Across;
    int length = 0;

    // cellIndex of the letter at position k of the word.
    int cell(int k) const { return direction == Direction::Across ? start + k : start + k * kGridSide; }

    friend bool operator==(const Word&, const Word&) = default;
};

bool hasLetter(const CrosswordDocument& document, int row, int column);

// Every word, in reading order of their first cells; across before down on
// the same cell.
std::vector<Word> findWords(const CrosswordDocument& document);

// Whether the cell starts at least one word.
bool startsWord(const CrosswordDocument& document, int index);

// The same crossword with every word start numbered 1, 2, 3... in reading
// order and every other number removed.
CrosswordDocument numberWordStarts(const CrosswordDocument& document);

// The rectangle of rows and columns that hold letters; empty when none do.
struct UsedArea {
    int top = 0;
    int left = 0;
    int rows = 0;
    int columns = 0;

    bool isEmpty() const { return rows == 0; }
};
UsedArea usedArea(const CrosswordDocument& document);

// The positions without a letter that letter cells close in: from them no
// way across or down through other empty positions leads out of the used
// rectangle. Drawn with only the cells' borders, such a hole looks like one
// more cell, so paper shades it. In reading order.
std::vector<int> enclosedBlocks(const CrosswordDocument& document);

} // namespace crossword
