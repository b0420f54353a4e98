#pragma once

// A crossword in memory: one record per position of the fixed 20 x 20 grid
// and the free text of the questions.

#include <QString>

#include <array>

namespace crossword {

constexpr int kGridSide = 20;
constexpr int kCellCount = kGridSide * kGridSide;

// Positions run row by row from the top left, both counted from 0.
constexpr int cellIndex(int row, int column) {
    return row * kGridSide + column;
}
constexpr int cellRow(int index) {
    return index / kGridSide;
}
constexpr int cellColumn(int index) {
    return index % kGridSide;
}

struct CellRecord {
    // Empty: the position is not part of the crossword.
    QString letter;
    // Empty: no clue number in the corner. Kept as text ("07" stays "07").
    QString number;

    friend bool operator==(const CellRecord&, const CellRecord&) = default;
};

struct CrosswordDocument {
    std::array<CellRecord, kCellCount> cells;
    // Lines separated by CR LF.
    QString questionText;

    friend bool operator==(const CrosswordDocument&, const CrosswordDocument&) = default;
};

} // namespace crossword
