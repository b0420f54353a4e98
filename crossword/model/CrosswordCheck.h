#pragma once

// What would make a crossword unfair or unsolvable for the student, found
// before the student sees it.

#include "model/CrosswordDocument.h"

#include <QString>

#include <vector>

namespace crossword {

enum class ProblemKind {
    UntypableLetter,     // the letter pad has no key for it
    StartWithoutNumber,  // a word starts on a cell without a number
    NumberStartsNoWord,  // a number on a letter cell that starts no word
    NumberOnEmptyCell,   // a number on a position without a letter: saved, never shown
    SameNumberTwoWays,   // one number on words of both directions the questions don't tell apart
    SameNumberTwice,     // one number on two words of the same direction
    WordWithoutQuestion, // a numbered word with no question line
    QuestionWithoutWord, // a question line whose number starts no word
};

struct Problem {
    ProblemKind kind;
    // The cells concerned (cellIndex), in reading order; empty for a question
    // line without a word.
    std::vector<int> cells;
    // A letter, a number, or the question line (1-based) for QuestionWithoutWord.
    QString detail;
    // Russian, e.g. "Строка 3, столбец 5: ...".
    QString text;
};

std::vector<Problem> checkCrossword(const CrosswordDocument& document);

// "строка 3, столбец 5" (counted from 1).
QString cellName(int index);

// The whole report for the teacher.
QString describeCheck(const std::vector<Problem>& problems);

} // namespace crossword
