/*
 * Turns a checked word list into a numbered grid with its question text, and measures a grid
 * against the layout it came from. Building runs one way: usable entries become a plain word
 * vector, the generator places them, the letters go into the cells, the starts are numbered, and
 * the clues take their numbers from those cells. Layout indices refer to the filtered words, so
 * the entries vector is needed to get back to the list. The read-back takes its counts from the
 * cells and uses the layout only for comparison.
 */
#include "generate/WordListCrossword.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace crossword {

using namespace Qt::StringLiterals;

namespace {

int startCell(const PlacedWord& placed) {
    return cellIndex(placed.row, placed.column);
}

Word asWord(const PlacedWord& placed, int length) {
    return {startCell(placed), placed.direction, length};
}

} // namespace

WordListCrossword makeWordListCrossword(const std::vector<CheckedEntry>& list,
                                        const GeneratorOptions& options) {
    WordListCrossword made;
    std::vector<QString> words;
    for (int i = 0; i < int(list.size()); ++i) {
        if (!usable(list[i]))
            continue;
        words.push_back(list[i].word);
        // Grows in step with words: with usable entries 0, 2 and 3, layout word 1 is list entry 2.
        made.entries.push_back(i);
    }
    made.given = int(words.size());
    GeneratorOptions onTheField = options;
    // A larger side could place words on rows or columns the document's grid does not have; a
    // smaller side is kept.
    onTheField.side = std::min(onTheField.side, kGridSide);
    made.layout = generateLayout(words, onTheField);

    CrosswordDocument grid;
    for (const PlacedWord& p : made.layout.placed) {
        const Word w = asWord(p, int(words[p.word].size()));
        // A crossing cell is written twice, with equal letters by the layout's rule, so the order
        // of the words does not matter.
        for (int k = 0; k < w.length; ++k)
            grid.cells[w.cell(k)].letter = words[p.word].at(k);
    }
    // Must follow the letters and precede the clues, which read their numbers back from the cells.
    grid = numberWordStarts(grid);

    std::vector<std::pair<int, QString>> across, down;
    for (const PlacedWord& p : made.layout.placed) {
        const int number = grid.cells[startCell(p)].number.toInt();
        const QString question = list[made.entries[p.word]].entry.question;
        (p.direction == Direction::Across ? across : down).emplace_back(number, question);
    }
    // The number leads each pair and is an int, so 2 sorts before 10.
    std::sort(across.begin(), across.end());
    std::sort(down.begin(), down.end());
    QStringList lines;
    auto section = [&lines](const QString& heading, const std::vector<std::pair<int, QString>>& clues) {
        if (clues.empty())
            return;
        if (!lines.isEmpty())
            lines << QString();
        lines << heading;
        for (const auto& [number, question] : clues)
            lines << u"%1. %2"_s.arg(number).arg(question);
    };
    section(u"По горизонтали:"_s, across);
    section(u"По вертикали:"_s, down);
    grid.questionText = lines.join(u"\r\n"_s);
    made.document = grid;

    for (const int w : made.layout.unplaced)
        made.unplacedWords << list[made.entries[w]].entry.word;
    return made;
}

// The words must be the vector the layout was generated from, because p.word indexes it directly.
GridFacts readBackGrid(const CrosswordDocument& document, const Layout& layout,
                       const std::vector<QString>& words) {
    GridFacts facts;
    facts.area = usedArea(document);
    std::vector<int> piece(kCellCount, -1);
    for (int i = 0; i < kCellCount; ++i) {
        if (document.cells[i].letter.isEmpty())
            continue;
        ++facts.letters;
        if (piece[i] >= 0)
            continue;
        std::vector<int> stack{i};
        // Cells are marked when pushed, not when popped, so none is stacked twice.
        piece[i] = facts.pieces;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const int r = cellRow(at), c = cellColumn(at);
            for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                if (!hasLetter(document, r + dr, c + dc))
                    continue;
                const int next = cellIndex(r + dr, c + dc);
                if (piece[next] < 0) {
                    piece[next] = facts.pieces;
                    stack.push_back(next);
                }
            }
        }
        ++facts.pieces;
    }

    const std::vector<Word> runs = findWords(document);
    facts.words = int(runs.size());
    std::set<std::tuple<int, int, int>> placedRuns;
    for (const PlacedWord& p : layout.placed) {
        const QString& text = words[p.word];
        const Word w = asWord(p, int(text.size()));
        // The bounds come first: reads stays false for a word outside the field, and the loop then
        // never touches the cells.
        bool reads = p.row >= 0 && p.column >= 0 &&
                     (p.direction == Direction::Across ? p.column + w.length <= kGridSide
                                                       : p.row + w.length <= kGridSide);
        for (int k = 0; reads && k < w.length; ++k)
            reads = document.cells[w.cell(k)].letter == text.at(k);
        if (!reads)
            ++facts.missing;
        // Inserted even when the letters differ, so a wrong letter counts as missing without also
        // making its run stray.
        placedRuns.insert({w.start, int(w.direction), w.length});
    }
    std::vector<int> across(kCellCount, 0), down(kCellCount, 0);
    for (const Word& run : runs) {
        // The length is part of the key: a placed word of 3 letters that has grown into a run of 4
        // is stray.
        if (!placedRuns.count({run.start, int(run.direction), run.length}))
            ++facts.strayRuns;
        for (int k = 0; k < run.length; ++k)
            (run.direction == Direction::Across ? across : down)[run.cell(k)] = 1;
    }
    for (int i = 0; i < kCellCount; ++i)
        facts.crossings += across[i] && down[i];
    return facts;
}

} // namespace crossword
