/*
 * Finds the words of a grid, numbers their starts, measures the rectangle the letters use and
 * finds the holes they close in. hasLetter treats positions off the grid as empty, and runLength
 * relies on that to walk without bounds checks of its own. findWords and startsWord both ask
 * runLength for a run of at least two, so the numbers and the word list agree.
 */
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
    // For "КОТ" across, К gives 3 while О and Т give 0, so a word is found once in its direction.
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
            // A lone letter has a run of 1 both ways and is no word.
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
    // A cell that starts both an across and a down word takes a single number.
    for (int i = 0; i < kCellCount; ++i)
        numbered.cells[i].number = startsWord(document, i) ? QString::number(next++) : QString();
    return numbered;
}

UsedArea usedArea(const CrosswordDocument& document) {
    // The start values lie outside the grid, so the first letter replaces all four; bottom still
    // at -1 means no letter was found.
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

// A flood fill from the rectangle's edge marks the empty positions it reaches as open; the empty
// ones left over are the blocks. In a 3 x 3 square of letters with only the middle empty, the fill
// finds no start and the middle is returned.
std::vector<int> enclosedBlocks(const CrosswordDocument& document) {
    const UsedArea area = usedArea(document);
    if (area.isEmpty())
        return {};
    auto inside = [&](int r, int c) {
        return r >= area.top && r < area.top + area.rows && c >= area.left && c < area.left + area.columns;
    };
    // Spread from the empty positions on the rectangle's edge.
    std::vector<bool> open(kCellCount, false);
    std::vector<int> pending;
    auto reach = [&](int r, int c) {
        const int i = cellIndex(r, c);
        // inside must be tested first: past the grid's edge, i may name no cell and must not be
        // used to read open or cells.
        if (inside(r, c) && !open[i] && document.cells[i].letter.isEmpty()) {
            // Marked when queued, not when taken out, so a position enters pending at most once
            // and the loop ends.
            open[i] = true;
            pending.push_back(i);
        }
    };
    for (int r = area.top; r < area.top + area.rows; ++r) {
        reach(r, area.left);
        reach(r, area.left + area.columns - 1);
    }
    for (int c = area.left; c < area.left + area.columns; ++c) {
        reach(area.top, c);
        reach(area.top + area.rows - 1, c);
    }
    while (!pending.empty()) {
        const int i = pending.back();
        pending.pop_back();
        const int r = cellRow(i), c = cellColumn(i);
        reach(r - 1, c);
        reach(r + 1, c);
        reach(r, c - 1);
        reach(r, c + 1);
    }
    std::vector<int> blocks;
    for (int r = area.top; r < area.top + area.rows; ++r)
        for (int c = area.left; c < area.left + area.columns; ++c)
            if (const int i = cellIndex(r, c); !open[i] && document.cells[i].letter.isEmpty())
                blocks.push_back(i);
    return blocks;
}

} // namespace crossword
