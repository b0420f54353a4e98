#pragma once

// The question text is held with CR LF line ends, as in the file; text boxes
// work with plain LF.

#include <QString>

namespace crossword {

QString questionTextForDisplay(const QString& questionText);
QString questionTextFromDisplay(const QString& shown);

} // namespace crossword
