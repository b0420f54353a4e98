/*
 * Runs checkCrossword on small crosswords built in memory and compares the problems it lists with
 * the expected kind and cells. A table of cases drives one parameterised test, where a case holds
 * a builder, a problem kind and the cells to be named. The single tests after it cover headings,
 * leading zeros and the wording of the report. The last ones hold the sample file,
 * numberWordStarts and findWords to the same idea of where a word starts.
 */
#include "model/CrosswordCheck.h"
#include "model/CrosswordFile.h"
#include "model/Words.h"
#include "tests/exchange/ExchangeTestSupport.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

using namespace crossword;
using namespace crossword::testing;
using namespace Qt::StringLiterals;

namespace {

struct CheckCase {
    const char* name;
    // Held as a function so the document is built inside the running test, not while the static
    // table is initialised.
    std::function<CrosswordDocument()> crossword;
    ProblemKind kind;
    std::vector<int> cells;
};

// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckFindsOneProblem : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckFindsOneProblem, ListedOnceWithItsCells) {
    const CheckCase& c = GetParam();
    const std::vector<Problem> problems = checkCrossword(c.crossword());
    // Must stop the test here on failure, because problems[0] is read next.
    ASSERT_EQ(problems.size(), 1u) << describeCheck(problems).toStdString();
    EXPECT_EQ(problems[0].kind, c.kind);
    EXPECT_EQ(problems[0].cells, c.cells);
    // The match ignores case because cellName gives "строка 1" while a problem text may open with
    // "Строка 1". A case without cells skips the loop.
    for (const int cell : c.cells)
        EXPECT_TRUE(problems[0].text.contains(cellName(cell), Qt::CaseInsensitive))
            << problems[0].text.toStdString();
}

// Apart from its one fault a crossword here has to be sound, since a second problem would fail the
// size check.
const std::vector<CheckCase> kCheckCases = {
    {"capital",
     [] {
         return crosswordOf({u"кОт"}, {{0, 0, u"1"}}, {u"1. Мурлычет."});
     },
     ProblemKind::UntypableLetter,
     {cellIndex(0, 1)}},
    {"yo",
     [] {
         return crosswordOf({u"ёж"}, {{0, 0, u"1"}}, {u"1. Колючий."});
     },
     ProblemKind::UntypableLetter,
     {cellIndex(0, 0)}},
    {"latin",
     [] {
         // The middle letter is a Latin "o" that looks just like the Cyrillic one; retyping it
         // would empty the case of its point.
         return crosswordOf({u"кoт"}, {{0, 0, u"1"}}, {u"1. Мурлычет."});
     },
     ProblemKind::UntypableLetter,
     {cellIndex(0, 1)}},
    {"twoCharacters",
     [] {
         CrosswordDocument d = crosswordOf({u"кот"}, {{0, 0, u"1"}}, {u"1. Мурлычет."});
         // crosswordOf puts one character in a cell, so the double letter has to be set
         // afterwards.
         d.cells[cellIndex(0, 2)].letter = u"тт"_s;
         return d;
     },
     ProblemKind::UntypableLetter,
     {cellIndex(0, 2)}},
    {"startWithoutNumber",
     [] {
         // The word has neither number nor question, yet only the missing number is expected:
         // without a number there is no question to look for.
         return crosswordOf({u"...", u".кот"});
     },
     ProblemKind::StartWithoutNumber,
     {cellIndex(1, 1)}},
    {"numberStartsNoWord",
     [] {
         // The run across begins at "к" and nothing stands below "о", so the 2 starts no word. No
         // missing question is expected for it either.
         return crosswordOf({u"кот"}, {{0, 0, u"1"}, {0, 1, u"2"}}, {u"1. Мурлычет."});
     },
     ProblemKind::NumberStartsNoWord,
     {cellIndex(0, 1)}},
    {"numberOnEmptyPosition",
     [] {
         return crosswordOf({u"кот"}, {{0, 0, u"1"}, {3, 4, u"2"}}, {u"1. Мурлычет."});
     },
     ProblemKind::NumberOnEmptyCell,
     {cellIndex(3, 4)}},
    {"sameNumberBothWaysOnOneCell",
     [] {
         // "кот" and "кит" share the first cell and the number 1, and without headings the one
         // question cannot be tied to a direction.
         return crosswordOf({u"кот", u"и..", u"т.."}, {{0, 0, u"1"}}, {u"1. Мурлычет или живёт в море."});
     },
     ProblemKind::SameNumberTwoWays,
     {cellIndex(0, 0)}},
    {"sameNumberBothWaysOnTwoCells",
     [] {
         // "кот" runs across row 0 and "дом" runs down column 3 from row 1; they touch only
         // diagonally, so no further word arises.
         return crosswordOf({u"кот.", u"...д", u"...о", u"...м"}, {{0, 0, u"1"}, {1, 3, u"1"}},
                            {u"1. Мурлычет.", u"1. Где живут."});
     },
     ProblemKind::SameNumberTwoWays,
     {cellIndex(0, 0), cellIndex(1, 3)}},
    {"sameNumberTwiceOneWay",
     [] {
         return crosswordOf({u"кот", u"...", u"кит"}, {{0, 0, u"1"}, {2, 0, u"1"}}, {u"1. Животное."});
     },
     ProblemKind::SameNumberTwice,
     {cellIndex(0, 0), cellIndex(2, 0)}},
    {"wordWithoutQuestion",
     [] {
         return crosswordOf({u"кот"}, {{0, 0, u"1"}}, {u"Кошки"});
     },
     ProblemKind::WordWithoutQuestion,
     {cellIndex(0, 0)}},
    {"questionWithoutWord",
     [] {
         // The expected problem shows that "2)" is read as a question number just as "1." is.
         // There is no cell to name, so the list is empty.
         return crosswordOf({u"кот"}, {{0, 0, u"1"}}, {u"1. Мурлычет.", u"2) Лишний вопрос."});
     },
     ProblemKind::QuestionWithoutWord,
     {}},
};

INSTANTIATE_TEST_SUITE_P(Kinds, CheckFindsOneProblem, ::testing::ValuesIn(kCheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same grid and number as in sameNumberBothWaysOnOneCell, but here the headings give each
// direction its own question 1, so nothing is reported.
TEST(CrosswordCheck, HeadingsTellTheTwoWordsOfOneNumberApart) {
    const CrosswordDocument d =
        crosswordOf({u"кот", u"и..", u"т.."}, {{0, 0, u"1"}},
                    {u"По горизонтали:", u"1. Мурлычет.", u"", u"По вертикали:", u"1. Живёт в море."});
    EXPECT_TRUE(checkCrossword(d).empty()) << describeCheck(checkCrossword(d)).toStdString();
}

TEST(CrosswordCheck, AQuestionUnderTheOtherHeadingLeavesTheWordWithoutQuestion) {
    const CrosswordDocument d = crosswordOf({u"кот"}, {{0, 0, u"1"}}, {u"По вертикали:", u"1. Мурлычет."});
    const std::vector<Problem> problems = checkCrossword(d);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].kind, ProblemKind::WordWithoutQuestion);
    EXPECT_EQ(problems[1].kind, ProblemKind::QuestionWithoutWord);
    EXPECT_EQ(problems[1].detail, u"2"_s); // the question's line
}

TEST(CrosswordCheck, NumbersWithALeadingZeroMatchTheirQuestion) {
    // "01" and "1" have to match as numbers, not as text.
    const CrosswordDocument d = crosswordOf({u"кот"}, {{0, 0, u"01"}}, {u"1. Мурлычет."});
    EXPECT_TRUE(checkCrossword(d).empty());
}

TEST(CrosswordCheck, CellsAreNamedByRowAndColumnFromOne) {
    EXPECT_EQ(cellName(cellIndex(2, 4)), u"строка 3, столбец 5"_s);
}

TEST(CrosswordCheck, ReportForTheTeacher) {
    EXPECT_EQ(describeCheck({}), u"Кроссворд проверен: ошибок не найдено."_s);
    const QString report = describeCheck(checkCrossword(crosswordOf({u"кОт"}, {{0, 0, u"1"}}, {u"1. Кот."})));
    EXPECT_TRUE(report.contains(u"Строка 1, столбец 2: «О» нельзя набрать (заглавная буква"_s))
        << report.toStdString();
}

TEST(SampleCrossword, PassesTheCheckClean) {
    const ReadResult sample = readCrosswordFile(QString::fromUtf8(CROSSWORD_SAMPLES "/school.crs"));
    ASSERT_TRUE(sample.complete());
    const std::vector<Problem> problems = checkCrossword(sample.document);
    EXPECT_TRUE(problems.empty()) << describeCheck(problems).toStdString();
}

TEST(SampleCrossword, NumberingItsLettersGivesItsNumbers) {
    const ReadResult sample = readCrosswordFile(QString::fromUtf8(CROSSWORD_SAMPLES "/school.crs"));
    ASSERT_TRUE(sample.complete());
    CrosswordDocument lettersOnly = sample.document;
    for (CellRecord& cell : lettersOnly.cells)
        cell.number.clear();
    // Compares whole documents, so the numbering must also leave letters and question text as they
    // were.
    EXPECT_EQ(numberWordStarts(lettersOnly), sample.document);
}

TEST(Numbering, ReplacesEveryNumberAndSkipsLoneLetters) {
    // A lone letter starts no word; the stray numbers go.
    const CrosswordDocument d = crosswordOf({u"кот.ж", u"и...", u"т..."}, {{0, 1, u"7"}, {5, 5, u"3"}});
    const CrosswordDocument numbered = numberWordStarts(d);
    for (int i = 0; i < kCellCount; ++i) {
        // "кот" and "кит" both start at the corner and share a single 1. The 7 on "о" and the 3 on
        // an empty cell must be gone.
        const QString expected = i == cellIndex(0, 0) ? u"1"_s : QString();
        EXPECT_EQ(numbered.cells[i].number, expected) << i;
        EXPECT_EQ(numbered.cells[i].letter, d.cells[i].letter);
    }
}

TEST(Words, RunsOfTwoOrMoreAcrossAndDown) {
    const CrosswordDocument d = crosswordOf({u"кот", u"и.а", u"т.."});
    const std::vector<Word> words = findWords(d);
    // The order counts in this comparison: at a shared start Across comes before Down. In row 1
    // "и" and "а" are parted by a gap, so they make no word across.
    const std::vector<Word> expected = {{cellIndex(0, 0), Direction::Across, 3},
                                        {cellIndex(0, 0), Direction::Down, 3},
                                        {cellIndex(0, 2), Direction::Down, 2}};
    EXPECT_EQ(words, expected);
}

} // namespace
