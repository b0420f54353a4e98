/*
 * Turns free question text into clues. parseQuestions goes through the lines once, remembers the
 * last direction heading and gives it to the clues that follow. headingDirection rejects numbered
 * lines, so no line is both heading and clue. crosswordTitle uses the same tests to decide whether
 * the first line can be a title.
 */
#include "model/QuestionLines.h"

#include <QRegularExpression>

namespace crossword {

using namespace Qt::StringLiterals;

namespace {

constexpr int kMaxTitleLength = 80;
constexpr int kMaxHeadingLength = 40;

} // namespace

std::optional<std::pair<QString, QString>> splitNumberedLine(const QString& line) {
    // Built once and reused. "12 ) река" gives "12" and "река", "7." gives "7" with an empty text,
    // and a five-digit number does not match.
    static const QRegularExpression numbered(u"^\\s*(\\d{1,4})\\s*[.)]\\s*(.*)$"_s);
    const QRegularExpressionMatch match = numbered.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return std::pair{match.captured(1), match.captured(2).trimmed()};
}

std::optional<Direction> headingDirection(const QString& line) {
    const QString text = line.trimmed().toLower();
    // A clue such as "3. Линия горизонта" contains a heading's stem, so numbered lines must be
    // ruled out before the search below.
    if (text.isEmpty() || text.size() > kMaxHeadingLength || splitNumberedLine(line))
        return std::nullopt;
    // The Russian stem may stand anywhere in the line, the English word only at its start; a line
    // naming both directions counts as Across.
    if (text.contains(u"горизонт"_s) || text.startsWith(u"across"_s))
        return Direction::Across;
    if (text.contains(u"вертикал"_s) || text.startsWith(u"down"_s))
        return Direction::Down;
    return std::nullopt;
}

bool sameNumber(const QString& a, const QString& b) {
    bool okA = false, okB = false;
    const int x = a.toInt(&okA);
    const int y = b.toInt(&okB);
    // toInt fails on empty or non-numeric text; the strings must then match exactly.
    if (okA && okB)
        return x == y;
    return a == b;
}

Questions parseQuestions(const QString& questionText) {
    Questions questions;
    QString text = questionText;
    // CR LF goes first, or the lone CR step would make two line ends of it.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    questions.lines = text.split(u'\n');
    // The final line end leaves one empty piece behind; it is no line.
    if (!questions.lines.isEmpty() && questions.lines.constLast().isEmpty())
        questions.lines.removeLast();
    std::optional<Direction> direction;
    for (int i = 0; i < questions.lines.size(); ++i) {
        const QString& line = questions.lines[i];
        if (const auto heading = headingDirection(line)) {
            direction = heading;
            continue;
        }
        if (const auto clue = splitNumberedLine(line))
            questions.clues.push_back({i, clue->first, clue->second, direction});
    }
    return questions;
}

QString crosswordTitle(const QString& questionText, const QString& fallback) {
    const Questions questions = parseQuestions(questionText);
    if (questions.lines.isEmpty())
        return fallback;
    const QString first = questions.lines.constFirst().trimmed();
    // An empty first line means the fallback, even when a later line could serve as title.
    if (first.isEmpty() || first.size() > kMaxTitleLength || splitNumberedLine(first) ||
        headingDirection(first))
        return fallback;
    return first;
}

} // namespace crossword
