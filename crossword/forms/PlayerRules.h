#pragma once

// The player's decisions, free of widgets. Texts for the question box use
// plain line feeds, as text boxes do.

#include "CrosswordDocument.h"

#include <QString>

#include <array>

namespace crossword {

// Whole numbers are shown with a leading space when not negative.
QString withSignSpace(int value);

// One line of the attempts list: five spaces, the attempt, five spaces, a
// hyphen, five spaces, the error count.
QString attemptLine(int attempt, int errors);

QString solvedText();
QString notSolvedText(int errors);
QString backHintText();

struct CheckResult {
    std::array<bool, kCellCount> wrong{};
    int errors = 0;
};

// Compares what was typed in each shown cell with the solution, exactly
// (upper and lower case differ); positions not shown are not checked.
CheckResult checkGrid(const std::array<QString, kCellCount>& typed, const std::array<bool, kCellCount>& shown,
                      const CrosswordDocument& solution);

} // namespace crossword
