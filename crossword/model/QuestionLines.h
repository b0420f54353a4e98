#pragma once

// The question text read as a list of clues: lines "N. text" or "N) text",
// under headings that may name a direction ("По горизонтали", "По вертикали").

#include "model/Words.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace crossword {

struct QuestionLine {
    int line = 0;   // 0-based line of the question text
    QString number; // as written, digits only
    QString text;   // the clue without its number
    // The direction its heading names; nullopt before any such heading.
    std::optional<Direction> direction;
};

struct Questions {
    QStringList lines; // the text split at CR LF (a lone LF or CR also ends a line)
    std::vector<QuestionLine> clues;
};

Questions parseQuestions(const QString& questionText);

// The direction a line names when it is a heading, e.g. "По горизонтали:".
std::optional<Direction> headingDirection(const QString& line);

// "N. text" or "N) text": the number and the text; nullopt for other lines.
std::optional<std::pair<QString, QString>> splitNumberedLine(const QString& line);

// Clue numbers are compared by value: "07" and "7" name the same word.
bool sameNumber(const QString& a, const QString& b);

// The heading of a printed sheet: the first line of the questions when it is a
// title (a short line that is neither a clue nor a direction heading), else
// the fallback (the file's name).
QString crosswordTitle(const QString& questionText, const QString& fallback);

} // namespace crossword
