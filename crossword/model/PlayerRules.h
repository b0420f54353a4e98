#pragma once

// The player's texts: attempt lines and verdicts. Texts for the question box use
// plain line feeds, as text boxes do.

#include <QString>

namespace crossword {

// Whole numbers are shown with a leading space when not negative.
QString withSignSpace(int value);

// One line of the attempts list: five spaces, the attempt, five spaces, a
// hyphen, five spaces, the error count.
QString attemptLine(int attempt, int errors);

QString solvedText();
QString notSolvedText(int errors);
QString backHintText();

} // namespace crossword
