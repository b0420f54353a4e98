/*
 * Checks a crossword and lists what would trouble the student, as problems with cells, a detail
 * and a Russian text. checkCrossword() first looks at each cell alone, then takes the numbered
 * words and the parsed questions and compares them: repeated numbers, words without questions,
 * questions without words. The problems stay in that order, and describeCheck() turns the list
 * into the report. The document is only read.
 */
#include "model/CrosswordCheck.h"

#include "model/QuestionLines.h"
#include "model/Words.h"

#include <map>
#include <set>

namespace crossword {

using namespace Qt::StringLiterals;

namespace {

// cellName() starts in lower case to fit inside a sentence; this raises its first letter where it
// opens one.
QString capitalised(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Why the letter pad (а to я, no ё) cannot type this letter; empty when it can.
QString untypableReason(const QString& letter) {
    // checkCells() passes only non-empty letters, so letter[0] exists once the size is known to be
    // 1.
    if (letter.size() != 1)
        return u"в клетке больше одного знака"_s;
    const QChar c = letter[0];
    if (c >= u'а' && c <= u'я')
        return {};
    // "ё" lies outside the code range а to я, so it needs a test of its own and gets its own
    // advice.
    if (c == u'ё' || c == u'Ё')
        return u"буквы «ё» нет на клавиатуре букв, нужна «е»"_s;
    if ((c >= u'А' && c <= u'Я'))
        return u"заглавная буква, на клавиатуре букв только строчные"_s;
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
        return u"латинская буква"_s;
    return u"этого знака нет на клавиатуре букв"_s;
}

QString directionName(Direction direction) {
    return direction == Direction::Across ? u"по горизонтали"_s : u"по вертикали"_s;
}

// Keeps the number's text as written beside its word, so messages can quote "07" while comparisons
// go by value.
struct NumberedWord {
    Word word;
    QString number;
};

using Problems = std::vector<Problem>;

void add(Problems& problems, ProblemKind kind, std::vector<int> cells, QString detail, const QString& text) {
    problems.push_back({kind, std::move(cells), std::move(detail), text});
}

// Each letter cell on its own: a number without a letter, a letter the pad
// cannot type, a word start without a number, a number that starts nothing.
void checkCells(const CrosswordDocument& document, Problems& problems) {
    for (int i = 0; i < kCellCount; ++i) {
        const CellRecord& cell = document.cells[i];
        if (cell.letter.isEmpty()) {
            if (!cell.number.isEmpty())
                add(problems, ProblemKind::NumberOnEmptyCell, {i}, cell.number,
                    capitalised(cellName(i)) + u": номер %1 стоит на клетке без буквы, "
                                               u"ученик его не увидит."_s.arg(cell.number));
            // The checks below concern cells with a letter, so an empty cell yields at most the
            // one problem above.
            continue;
        }
        // An untypable letter does not end the checks: a cell with "ё" that starts a word and has
        // no number gives two problems.
        const QString reason = untypableReason(cell.letter);
        if (!reason.isEmpty())
            add(problems, ProblemKind::UntypableLetter, {i}, cell.letter,
                capitalised(cellName(i)) + u": «%1» нельзя набрать (%2)."_s.arg(cell.letter, reason));
        const bool start = startsWord(document, i);
        if (start && cell.number.isEmpty())
            add(problems, ProblemKind::StartWithoutNumber, {i}, {},
                capitalised(cellName(i)) + u": здесь начинается слово, но нет номера."_s);
        if (!start && !cell.number.isEmpty())
            add(problems, ProblemKind::NumberStartsNoWord, {i}, cell.number,
                capitalised(cellName(i)) + u": номер %1 стоит на клетке, с которой не начинается "
                                           u"ни одно слово."_s.arg(cell.number));
    }
}

// The words whose first cell has a number, in the order findWords gives.
std::vector<NumberedWord> numberedWords(const CrosswordDocument& document) {
    // Words whose first cell has no number are left out here, so the checks on repeats and
    // questions do not see them; checkCells() deals with missing numbers.
    std::vector<NumberedWord> numbered;
    for (const Word& word : findWords(document)) {
        const QString& number = document.cells[word.start].number;
        if (!number.isEmpty())
            numbered.push_back({word, number});
    }
    return numbered;
}

// A question that stands under no heading has no direction and matches neither one here, unlike in
// checkWordsHaveQuestions().
bool hasQuestionUnder(const Questions& questions, const QString& number, Direction direction) {
    for (const QuestionLine& clue : questions.clues)
        if (sameNumber(clue.number, number) && clue.direction == direction)
            return true;
    return false;
}

QString cellNames(const std::vector<int>& cells) {
    QStringList where;
    for (const int cell : cells)
        where << cellName(cell);
    return where.join(u"; "_s);
}

// The words of one number's value, two or more: told apart by the headings
// when they go both ways, never twice the same way.
void checkOneNumber(const std::vector<NumberedWord>& group, const Questions& questions, Problems& problems) {
    std::set<Direction> directions;
    std::vector<int> cells;
    for (const NumberedWord& w : group) {
        directions.insert(w.word.direction);
        // A cell that starts words both ways would be named twice; comparing with the last one
        // added drops the repeat when its two words are neighbours in the group.
        if (cells.empty() || cells.back() != w.word.start)
            cells.push_back(w.word.start);
    }
    // The message quotes the first word's spelling: a group of "7" and "07" is reported as "7" if
    // that word comes first.
    const QString& number = group.front().number;
    // One number both ways is accepted only when the questions have it under both headings. A
    // single headed question, or questions without headings, leave the problem standing.
    if (directions.size() == 2 && !(hasQuestionUnder(questions, number, Direction::Across) &&
                                    hasQuestionUnder(questions, number, Direction::Down)))
        add(problems, ProblemKind::SameNumberTwoWays, cells, number,
            u"Номер %1 (%2) начинает слова по горизонтали и по вертикали, а вопросы их не "
            u"различают: нужны заголовки «По горизонтали» и «По вертикали» с вопросом %1 под "
            u"каждым."_s.arg(number, cellNames(cells)));
    // This runs whatever the test above found, so two words across and one down with the same
    // number can be reported under both kinds.
    for (const Direction direction : {Direction::Across, Direction::Down}) {
        std::vector<int> same;
        for (const NumberedWord& w : group)
            if (w.word.direction == direction)
                same.push_back(w.word.start);
        if (same.size() >= 2)
            add(problems, ProblemKind::SameNumberTwice, same, number,
                u"Номер %1 стоит на двух словах %2 (%3)."_s.arg(number, directionName(direction),
                                                                cellNames(same)));
    }
}

// Numbers of the same value ("7" and "07") on more than one word.
void checkRepeatedNumbers(const std::vector<NumberedWord>& numbered, const Questions& questions,
                          Problems& problems) {
    // The integer key brings "7" and "07" together and orders the reports by value, 2 before 10.
    // Text that toInt() refuses joins no group.
    std::map<int, std::vector<NumberedWord>> byNumber;
    for (const NumberedWord& w : numbered) {
        bool ok = false;
        const int value = w.number.toInt(&ok);
        if (ok)
            byNumber[value].push_back(w);
    }
    for (const auto& [value, group] : byNumber)
        if (group.size() >= 2)
            checkOneNumber(group, questions, problems);
}

void checkWordsHaveQuestions(const std::vector<NumberedWord>& numbered, const Questions& questions,
                             Problems& problems) {
    // A question without a heading serves both directions, so a lone question 7 satisfies the
    // words 7 across and 7 down. Telling those two apart is left to checkOneNumber().
    auto hasQuestion = [&](const QString& number, Direction direction) {
        for (const QuestionLine& clue : questions.clues)
            if (sameNumber(clue.number, number) && (!clue.direction || clue.direction == direction))
                return true;
        return false;
    };
    for (const NumberedWord& w : numbered)
        if (!hasQuestion(w.number, w.word.direction))
            add(problems, ProblemKind::WordWithoutQuestion, {w.word.start}, w.number,
                capitalised(cellName(w.word.start)) +
                    u": у слова %1 %2 нет вопроса."_s.arg(w.number, directionName(w.word.direction)));
}

// The reverse of the check above, with the same matching rule: a question under a heading needs a
// word in that direction, one without a heading accepts either.
void checkQuestionsHaveWords(const std::vector<NumberedWord>& numbered, const Questions& questions,
                             Problems& problems) {
    for (const QuestionLine& clue : questions.clues) {
        bool found = false;
        for (const NumberedWord& w : numbered)
            if (sameNumber(w.number, clue.number) && (!clue.direction || clue.direction == w.word.direction))
                found = true;
        if (found)
            continue;
        const QString where = clue.direction ? u" "_s + directionName(*clue.direction) : QString();
        // clue.line counts from 0, so 1 is added for the reader. There are no cells to point at,
        // which is why the list is empty and the detail holds the line. Passing all the texts to
        // one arg() call fills the places in a single pass, so a "%" sequence in a question's
        // number is not taken for a place.
        add(problems, ProblemKind::QuestionWithoutWord, {}, QString::number(clue.line + 1),
            u"Вопрос %1 (строка %2 вопросов): в сетке нет слова%3 с этим номером."_s.arg(
                clue.number, QString::number(clue.line + 1), where));
    }
}

} // namespace

QString cellName(int index) {
    return u"строка %1, столбец %2"_s.arg(cellRow(index) + 1).arg(cellColumn(index) + 1);
}

std::vector<Problem> checkCrossword(const CrosswordDocument& document) {
    Problems problems;
    checkCells(document, problems);
    // Words and questions are gathered once and shared by the three checks that follow.
    const std::vector<NumberedWord> numbered = numberedWords(document);
    const Questions questions = parseQuestions(document.questionText);
    checkRepeatedNumbers(numbered, questions, problems);
    checkWordsHaveQuestions(numbered, questions, problems);
    checkQuestionsHaveWords(numbered, questions, problems);
    return problems;
}

QString describeCheck(const std::vector<Problem>& problems) {
    if (problems.empty())
        return u"Кроссворд проверен: ошибок не найдено."_s;
    QStringList lines;
    // The empty string becomes a blank line between the count and the bullets.
    lines << u"Найдено замечаний: %1."_s.arg(problems.size()) << QString();
    for (const Problem& problem : problems)
        lines << u"• "_s + problem.text;
    return lines.join(u'\n');
}

} // namespace crossword
