// Properties of «Составить из списка...» over many random lists: the grid is
// a valid crossword (one piece, no runs of letters but the words, inside the
// field), every placed word reads back with its question under its number,
// «Проверить кроссворд» finds nothing, and the same list with the same
// variant gives the same crossword. The search gets a small budget; nothing
// here depends on time.

#include "generate/WordListCrossword.h"
#include "model/CrosswordCheck.h"
#include "model/CrosswordFile.h"
#include "model/QuestionLines.h"
#include "tests/support/QtPrinters.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace crossword;
using namespace Qt::StringLiterals;

namespace {

// Only the variant differs between calls, and the other limits keep the many rounds short. The
// time limit stays at its default.
GeneratorOptions smallBudget(std::uint64_t variant = 1) {
    GeneratorOptions options;
    options.variant = variant;
    options.starts = 3;
    options.steps = 150;
    options.patience = 100;
    return options;
}

// A random list: random words (often sharing letters, so they cross), with
// repeats, words inside other words, one-letter and 20-letter words, words
// too long, and words the pad cannot type.
std::vector<WordEntry> randomList(std::mt19937& random, int size) {
    // The 32 letters leave out "ё", which is added on purpose in one of the cases below.
    static const QString common = u"оеаинтсрвлкмдпуяыьгзбчйхжшюцщэфъ"_s;
    std::vector<WordEntry> list;
    auto letters = [&](int length) {
        QString word;
        for (int k = 0; k < length; ++k) {
            // The first letters of the string come more often, as in Russian.
            const int a = int(random() % common.size()), b = int(random() % common.size());
            // The smaller of two random positions favours the front of the string: position 0
            // comes up in 63 of 1024 draws, position 31 in just 1.
            word += common[std::min(a, b)];
        }
        return word;
    };
    for (int i = 0; i < size; ++i) {
        QString word;
        // Seven of the sixteen outcomes are special cases and the other nine give ordinary words
        // of 2 to 10 letters. The first two cases take an earlier entry, so they need a fallback
        // while the list is empty.
        switch (random() % 16) {
        case 0:
            word = list.empty() ? letters(5) : list[random() % list.size()].word; // a repeat
            break;
        case 1:
            if (!list.empty()) { // inside another word
                const QString& other = list[random() % list.size()].word;
                // Cuts off the first and last letter, so "класс" gives "лас". A word of one or two
                // letters would have nothing left and is repeated whole instead.
                word = other.size() > 2 ? other.mid(1, other.size() - 2) : other;
            } else
                word = letters(3);
            break;
        case 2:
            word = letters(1);
            break;
        case 3:
            word = letters(20);
            break;
        case 4:
            // Gives 21 to 23 letters, just past the longest word that fits.
            word = letters(21 + int(random() % 3));
            break;
        case 5:
            word = letters(4) + u"-"_s + letters(3);
            break;
        case 6:
            word = letters(3).toUpper() + u"ё"_s;
            break;
        default:
            word = letters(2 + int(random() % 9));
            break;
        }
        // The row number makes the questions differ even when the word repeats, so a clue can be
        // traced to its own entry.
        list.push_back({word, u"Вопрос к слову «%1», строка %2."_s.arg(word).arg(i + 1)});
    }
    return list;
}

// Holds the three steps from list to grid, which count words differently. The layout's word
// numbers index words and crossword.entries, and entries leads on to checked. If entries is {0,
// 2}, the layout's word 1 is checked[2].
struct Made {
    std::vector<CheckedEntry> checked;
    WordListCrossword crossword;
    std::vector<QString> words; // the generator's words
};

Made make(const std::vector<WordEntry>& list, const GeneratorOptions& options) {
    Made made;
    made.checked = checkWordList(list, kGridSide);
    made.crossword = makeWordListCrossword(made.checked, options);
    // Rebuilds the generator's own word list in its order, so that p.word can be used on it
    // directly.
    for (const int e : made.crossword.entries)
        made.words.push_back(made.checked[e].word);
    return made;
}

// Everything the tests say of one crossword made from the list.
void expectValid(const Made& made, const std::string& where) {
    // Adds the round or variant to each failure reported below, as the same checks run for many
    // lists.
    SCOPED_TRACE(where);
    const WordListCrossword& c = made.crossword;
    const Layout& layout = c.layout;
    // Every usable entry is placed or named as not placed, once.
    std::vector<int> seen(made.words.size(), 0);
    // Counts how often each word turns up in the two lists together. 0 means it was lost, 2 that
    // it was placed twice or is in both lists.
    for (const PlacedWord& p : layout.placed)
        ++seen[p.word];
    for (const int w : layout.unplaced)
        ++seen[w];
    for (std::size_t w = 0; w < seen.size(); ++w)
        EXPECT_EQ(seen[w], 1) << "word " << w;
    EXPECT_EQ(c.given, int(made.words.size()));
    EXPECT_EQ(c.unplacedWords.size(), qsizetype(layout.unplaced.size()));

    // Reads the words back from the letters in the grid, so the layout's own claims about
    // crossings, rows and columns are compared with what really stands there.
    const GridFacts facts = readBackGrid(c.document, layout, made.words);
    EXPECT_EQ(facts.missing, 0);
    EXPECT_EQ(facts.strayRuns, 0);
    EXPECT_EQ(facts.words, int(layout.placed.size()));
    // An empty layout has no pieces at all, so one connected piece is expected only when something
    // was placed.
    EXPECT_EQ(facts.pieces, layout.placed.empty() ? 0 : 1);
    EXPECT_EQ(facts.crossings, layout.crossings);
    EXPECT_LE(facts.area.rows, kGridSide);
    EXPECT_LE(facts.area.columns, kGridSide);
    EXPECT_EQ(facts.area.rows, layout.rows);
    EXPECT_EQ(facts.area.columns, layout.columns);

    // The questions, each under its heading with the number of its word.
    const Questions questions = parseQuestions(c.document.questionText);
    EXPECT_EQ(questions.clues.size(), layout.placed.size());
    for (const PlacedWord& p : layout.placed) {
        const QString number = c.document.cells[cellIndex(p.row, p.column)].number;
        // Two lookups are needed: the layout's word number gives the entry, and the entry gives
        // the question as it was typed in the list.
        const QString question = made.checked[c.entries[p.word]].entry.question;
        bool found = false;
        // The direction has to match too, because an across word and a down word may start in the
        // same cell and share its number.
        for (const QuestionLine& clue : questions.clues)
            found =
                found || (clue.number == number && clue.direction == p.direction && clue.text == question);
        EXPECT_TRUE(found) << number.toStdString() << " " << question.toStdString();
    }
    const std::vector<Problem> problems = checkCrossword(c.document);
    EXPECT_TRUE(problems.empty()) << describeCheck(problems).toStdString();
    // A crossword file holds it.
    QByteArray bytes;
    EXPECT_TRUE(encodeCrosswordFile(c.document, bytes).written());
}

} // namespace

TEST(GeneratorProperties, ManyRandomListsGiveValidCrosswords) {
    // A fixed seed gives the same lists on each run, so a failing round can be repeated.
    std::mt19937 random(20261221);
    for (int round = 0; round < 120; ++round) {
        // The first five rounds have 0 to 4 entries, so the empty and the tiny lists are tested
        // for certain. Later rounds have 0 to 40.
        const int size = round < 5 ? round : int(random() % 41);
        const std::vector<WordEntry> list = randomList(random, size);
        const Made made = make(list, smallBudget(random() % 1000));
        expectValid(made, "round " + std::to_string(round) + ", " + std::to_string(size) + " entries");
        // Stops after the first bad list, so its messages are not buried under those of later
        // rounds.
        if (::testing::Test::HasFailure())
            break;
    }
}

TEST(GeneratorProperties, TheGeneratorAloneTakesRepeatedWordsAndWordsInsideOthers) {
    // Straight to the generator, past the list's checks: the same word twice
    // and words inside others are words like any other.
    std::mt19937 random(314);
    for (int round = 0; round < 60; ++round) {
        std::vector<QString> words;
        for (const WordEntry& entry : randomList(random, 2 + int(random() % 35)))
            words.push_back(padWord(entry.word));
        // The first word now stands in the list at least three times. There is always a first
        // word, because the random list has two entries or more.
        words.push_back(words.front());
        words.push_back(words.front());
        // The raw list still holds words that cannot be placed. They must come back as unplaced,
        // which the sum of both lists checks below.
        const Layout layout = generateLayout(words, smallBudget(round));
        CrosswordDocument grid;
        for (const PlacedWord& p : layout.placed) {
            const Word w{cellIndex(p.row, p.column), p.direction, int(words[p.word].size())};
            for (int k = 0; k < w.length; ++k) {
                const QString letter = words[p.word].at(k);
                QString& cell = grid.cells[w.cell(k)].letter;
                // Where two words cross, the cell is written twice, and the second letter must
                // equal the first. The grid is filled here by hand, so the test depends on
                // generateLayout alone.
                EXPECT_TRUE(cell.isEmpty() || cell == letter) << "round " << round;
                cell = letter;
            }
        }
        const GridFacts facts = readBackGrid(grid, layout, words);
        EXPECT_EQ(facts.strayRuns, 0) << "round " << round;
        EXPECT_EQ(facts.missing, 0) << "round " << round;
        EXPECT_EQ(facts.pieces, layout.placed.empty() ? 0 : 1) << "round " << round;
        EXPECT_EQ(facts.crossings, layout.crossings) << "round " << round;
        EXPECT_EQ(layout.placed.size() + layout.unplaced.size(), words.size());
        if (::testing::Test::HasFailure())
            break;
    }
}

TEST(GeneratorProperties, TheSameListAndVariantRepeat) {
    std::mt19937 random(7);
    for (int round = 0; round < 15; ++round) {
        const std::vector<WordEntry> list = randomList(random, 5 + int(random() % 25));
        const GeneratorOptions options = smallBudget(round + 1);
        const Made a = make(list, options);
        // Both runs get equal input, so the results may depend on nothing else. The words left
        // over are compared as well as the document.
        const Made b = make(list, options);
        EXPECT_EQ(a.crossword.document, b.crossword.document) << "round " << round;
        EXPECT_EQ(a.crossword.unplacedWords, b.crossword.unplacedWords);
    }
}

TEST(GeneratorProperties, AnotherVariantGivesAnotherLayout) {
    const std::vector<WordEntry> list = {{u"ручка"_s, u"Ею пишут."_s},
                                         {u"класс"_s, u"Комната для уроков."_s},
                                         {u"тетрадь"_s, u"В ней пишут."_s},
                                         {u"пенал"_s, u"Коробочка для ручек."_s},
                                         {u"звонок"_s, u"Сообщает о начале урока."_s},
                                         {u"урок"_s, u"Сорок пять минут."_s},
                                         {u"парта"_s, u"Стол ученика."_s},
                                         {u"учебник"_s, u"Книга для учёбы."_s},
                                         {u"доска"_s, u"На ней пишут мелом."_s},
                                         {u"линейка"_s, u"Ею чертят линии."_s}};
    std::vector<CrosswordDocument> seen;
    for (std::uint64_t variant = 1; variant <= 4; ++variant) {
        const Made made = make(list, smallBudget(variant));
        expectValid(made, "variant " + std::to_string(variant));
        // Collects the different documents only. Two variants may happen to agree, so two distinct
        // results out of four are enough.
        if (std::find(seen.begin(), seen.end(), made.crossword.document) == seen.end())
            seen.push_back(made.crossword.document);
    }
    EXPECT_GE(seen.size(), 2u);
}

TEST(GeneratorProperties, AnEmptyListGivesAnEmptyCrossword) {
    const Made made = make({}, smallBudget());
    EXPECT_EQ(made.crossword.document, CrosswordDocument{});
    EXPECT_EQ(made.crossword.given, 0);
    EXPECT_TRUE(made.crossword.unplacedWords.isEmpty());
    // The generator is also called directly, with its default options, and has to cope with having
    // no words.
    const Layout none = generateLayout({});
    EXPECT_TRUE(none.placed.empty());
    EXPECT_TRUE(none.unplaced.empty());
}

TEST(GeneratorProperties, WordsTheGridCannotHoldAreNeverPlaced) {
    const std::vector<QString> words = {u"я"_s,    u"ааааааааааааааааааааа"_s, u"кора"_s, u"Кот"_s, u"ёж"_s,
                                        QString(), u"аааааааааааааааааааа"_s};
    const Layout layout = generateLayout(words, smallBudget());
    // The numbers refer to the input list, in its order: a single letter, a word that is too long,
    // one with a capital, one with "ё" and an empty one. Nothing prepares the words here, so "Кот"
    // is refused for its capital.
    EXPECT_EQ(layout.unplaced, (std::vector<int>{0, 1, 3, 4, 5}));
    // "кора" crosses the twenty letters "а".
    EXPECT_EQ(layout.placed.size(), 2u);
    EXPECT_EQ(layout.crossings, 1);
}

TEST(GeneratorProperties, OneWordStandsAlone) {
    // The capital does no harm on this path, because the list check runs first and the generator
    // gets the checked word.
    const Made made = make({{u"Кроссворд"_s, u"Эта игра."_s}}, smallBudget());
    expectValid(made, "one word");
    ASSERT_EQ(made.crossword.layout.placed.size(), 1u);
    // The heading has 15 characters, and the 16th is the start of the line break after it. A
    // single word is therefore laid across.
    EXPECT_EQ(made.crossword.document.questionText.left(16), u"По горизонтали:\r"_s);
}

TEST(GeneratorProperties, TheQuestionTextAsTheEditorWritesIt) {
    const Made made = make({{u"кот"_s, u"Мяукает."_s}, {u"окно"_s, u"В него смотрят."_s}}, smallBudget());
    expectValid(made, "two words");
    ASSERT_EQ(made.crossword.placed(), 2);
    const QString text = made.crossword.document.questionText;
    // "По горизонтали:", its question, an empty line, "По вертикали:", its question.
    const QStringList lines = text.split(u"\r\n"_s);
    // A line break at the end of the text would add a sixth, empty string to the split.
    ASSERT_EQ(lines.size(), 5) << text.toStdString();
    EXPECT_EQ(lines[0], u"По горизонтали:"_s);
    EXPECT_EQ(lines[2], QString());
    EXPECT_EQ(lines[3], u"По вертикали:"_s);
    // Either word may be the one that goes across, so both questions are accepted.
    EXPECT_TRUE(lines[1] == u"1. Мяукает."_s || lines[1] == u"1. В него смотрят."_s) << text.toStdString();
    EXPECT_FALSE(text.endsWith(u"\r\n"_s));
}

TEST(GeneratorProperties, ATimeLimitStillGivesAValidLayout) {
    std::mt19937 random(99);
    const std::vector<WordEntry> list = randomList(random, 40);
    GeneratorOptions options;
    // How far the search gets in one millisecond differs from run to run, so the test asks only
    // for a valid crossword and not for a particular one.
    options.timeLimitMs = 1;
    const Made made = make(list, options);
    expectValid(made, "time limit");
}

TEST(GeneratorProperties, SavedAndReadBack) {
    const Made made = make({{u"ручка"_s, u"Ею пишут."_s},
                            {u"урок"_s, u"Сорок пять минут."_s},
                            {u"парта"_s, u"Стол ученика."_s},
                            {u"класс"_s, u"Комната."_s}},
                           smallBudget());
    QTemporaryDir dir;
    const QString path = dir.filePath(u"made.crs"_s);
    ASSERT_TRUE(writeCrosswordFile(path, made.crossword.document).written());
    const ReadResult read = readCrosswordFile(path);
    ASSERT_TRUE(read.complete());
    EXPECT_EQ(read.document.cells, made.crossword.document.cells);
    // The question text comes back with one more line break at its end than was written. For that
    // reason cells and text are compared separately, and not the two documents as a whole.
    EXPECT_EQ(read.document.questionText, made.crossword.document.questionText + u"\r\n"_s);
}
