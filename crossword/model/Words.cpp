#include "model/Words.h"

#include <algorithm>

namespace crossword {

bool hasLetter(const CrosswordDocument& document, int row, int column) {
    if (row < 0 || column < 0 || row >= kGridSide || column >= kGridSide)
        return false;
    return !document.cells[cellIndex(row, column)].letter.isEmpty();
}

namespace {

int runLength(const CrosswordDocument& document, int row, int column, Direction direction) {
    const int dr = direction == Direction::Down ? 1 : 0;
    const int dc = direction == Direction::Across ? 1 : 0;
    if (hasLetter(document, row - dr, column - dc))
        return 0; // not the first letter of its run
    int length = 0;
    while (hasLetter(document, row + dr * length, column + dc * length))
        ++length;
    return length;
}

} // namespace

std::vector<Word> findWords(const CrosswordDocument& document) {
    std::vector<Word> words;
    for (int i = 0; i < kCellCount; ++i) {
        for (const Direction direction : {Direction::Across, Direction::Down}) {
            const int length = runLength(document, cellRow(i), cellColumn(i), direction);
            if (length >= 2)
                words.push_back({i, direction, length});
        }
    }
    return words;
}

bool startsWord(const CrosswordDocument& document, int index) {
    for (const Direction direction : {Direction::Across, Direction::Down})
        if (runLength(document, cellRow(index), cellColumn(index), direction) >= 2)
            return true;
    return false;
}

CrosswordDocument numberWordStarts(const CrosswordDocument& document) {
    CrosswordDocument numbered = document;
    int next = 1;
    for (int i = 0; i < kCellCount; ++i)
        numbered.cells[i].number = startsWord(document, i) ? QString::number(next++) : QString();
    return numbered;
}

UsedArea usedArea(const CrosswordDocument& document) {
    int top = kGridSide, left = kGridSide, bottom = -1, right = -1;
    for (int i = 0; i < kCellCount; ++i) {
        if (document.cells[i].letter.isEmpty())
            continue;
        top = std::min(top, cellRow(i));
        bottom = std::max(bottom, cellRow(i));
        left = std::min(left, cellColumn(i));
        right = std::max(right, cellColumn(i));
    }
    if (bottom < 0)
        return {};
    return {top, left, bottom - top + 1, right - left + 1};
}

} // namespace crossword
