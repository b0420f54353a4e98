#pragma once

// A crossword made from a checked list of words and questions: the layout's
// letters on the grid, every word start numbered 1, 2, 3... in reading
// order, and the questions under «По горизонтали:» and «По вертикали:» with
// those numbers, as the editor's own question text.

#include "generate/CrosswordGenerator.h"
#include "generate/WordListParse.h"
#include "model/CrosswordDocument.h"

#include <QStringList>

#include <vector>

namespace crossword {

struct WordListCrossword {
    CrosswordDocument document;
    Layout layout;             // word indices count the usable entries in list order
    std::vector<int> entries;  // the entry (index into the list) of each of the layout's words
    QStringList unplacedWords; // usable words the layout could not take, as written, in list order
    int given = 0;             // usable entries

    int placed() const { return int(layout.placed.size()); }
};

WordListCrossword makeWordListCrossword(const std::vector<CheckedEntry>& list,
                                        const GeneratorOptions& options = {});

// What the grid shows, read from the cells alone.
struct GridFacts {
    int letters = 0;   // letter cells
    int words = 0;     // runs of two or more letters, across and down
    int pieces = 0;    // groups of letter cells joined side by side
    int crossings = 0; // letter cells in a run across and a run down
    int strayRuns = 0; // runs that are no placed word (or not where it was placed)
    int missing = 0;   // placed words that do not read back from the grid
    UsedArea area;

    double density() const {
        return area.isEmpty() ? 0.0 : double(letters) / double(area.rows * area.columns);
    }
};

// Reads the grid against the layout of these words.
GridFacts readBackGrid(const CrosswordDocument& document, const Layout& layout,
                       const std::vector<QString>& words);

} // namespace crossword
