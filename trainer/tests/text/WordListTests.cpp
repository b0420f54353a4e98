/*
 * Pins down the contents of the three word and phrase lists: sizes, chosen entries, repeats,
 * lengths and characters, and whether entries can be encoded, typed and matched on their screen.
 * Entries are read by index from 1 to size(), and several tests loop over kLists to treat the
 * lists alike. The phrase list has two special entries, the empty one at 134 and the one with
 * digits at 165, which tests name by index, so inserting or moving phrases means updating those
 * numbers. The last test runs the phrases through drawNextTarget with a seeded generator and
 * checks that neither of the two is drawn.
 */
#include "core/Cp1251.h"
#include "core/TextMatch.h"
#include "core/WordLists.h"
#include "platform/fakes/FakePorts.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace fingrel {
namespace {

// The list is held as a function and called inside the tests, so filling the table below does not
// itself fetch a list.
struct ListCase {
    const char* name;
    std::function<const WordList&()> list;
    LevelId level;
    int size;
};

const ListCase kLists[] = {
    {"russianWords", russianWords, LevelId::Ru3, 300},
    {"englishWords", englishWords, LevelId::En3, 100},
    {"russianPhrases", russianPhrases, LevelId::Ru4, 200},
};

bool isRussianLower(QChar c) {
    // ё needs its own test because its code, U+0451, lies beyond я at U+044F.
    return (c >= u'а' && c <= u'я') || c == u'ё';
}
bool isRussianUpper(QChar c) {
    // Ё is U+0401, which lies before А at U+0410, so the range misses it too.
    return (c >= u'А' && c <= u'Я') || c == u'Ё';
}
bool isLatinLower(QChar c) {
    return c >= u'a' && c <= u'z';
}

// Indices grouped by text, for every text that stands at more than one index.
std::map<QString, std::vector<int>> repeatedTexts(const WordList& list) {
    std::map<QString, std::vector<int>> byText;
    // Walking upward leaves each index vector in ascending order, so it can be compared directly
    // with an expected pair such as {44, 144}.
    for (int i = 1; i <= list.size(); ++i)
        byText[list.entry(i)].push_back(i);
    std::erase_if(byText, [](const auto& item) { return item.second.size() < 2; });
    return byText;
}

TEST(WordLists, SizesAndIndexRange) {
    for (const ListCase& c : kLists) {
        const WordList& list = c.list();
        EXPECT_EQ(list.size(), c.size) << c.name;
        // Reading at 0 or one past the end yields an empty string. Empty text alone does not prove
        // an index is out of range, though, because phrase 134 is a real entry and empty as well.
        EXPECT_TRUE(list.entry(0).isEmpty()) << c.name << ": slot 0 is not part of the list";
        EXPECT_TRUE(list.entry(c.size + 1).isEmpty()) << c.name;
        EXPECT_FALSE(list.entry(c.size).isEmpty()) << c.name << ": the last entry is there";
    }
}

TEST(WordLists, KnownEntries) {
    struct Row {
        const char* name;
        std::function<const WordList&()> list;
        int index;
        QString text;
    };
    const Row rows[] = {
        {"first Russian word", russianWords, 1, u"компьютер"_s},
        {"Russian word 10", russianWords, 10, u"давление"_s},
        {"Russian word with ё", russianWords, 21, u"тренажёр"_s},
        {"last Russian word", russianWords, 300, u"администратор"_s},
        {"English word with a capital", englishWords, 19, u"Microsoft"_s},
        {"last English word", englishWords, 100, u"integer"_s},
        {"first phrase", russianPhrases, 1, u"С Новым Годом!"_s},
        {"phrase with a dash", russianPhrases, 61, u"Семеро с ложкой - один с сошкой"_s},
        {"phrase 62", russianPhrases, 62, u"Сила есть - ума не надо"_s},
        {"the empty phrase", russianPhrases, 134, QString()},
        {"the phrase with digits", russianPhrases, 165, u"В начале 18 века наметились изменения"_s},
        {"last phrase", russianPhrases, 200, u"Экспонаты собраны краеведами"_s},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.list().entry(r.index), r.text) << r.name;
}

TEST(WordLists, TextsAtTwoIndices) {
    // The whole maps are compared, so a new repeat, a lost one or a moved index each fails the
    // test. The empty phrase is absent from the second map because it stands at one index only.
    const std::map<QString, std::vector<int>> words = {
        {u"воспитание"_s, {33, 233}}, {u"май"_s, {44, 144}},     {u"ток"_s, {65, 165}},
        {u"рост"_s, {71, 176}},       {u"заявка"_s, {72, 172}},  {u"век"_s, {112, 137}},
        {u"жена"_s, {129, 181}},      {u"камень"_s, {142, 151}}, {u"бронза"_s, {146, 152}},
    };
    const std::map<QString, std::vector<int>> phrases = {
        {u"Открытие нового документа"_s, {8, 16}},
        {u"Отмена ошибочных действий"_s, {12, 19}},
        {u"Вектор магнитной индукции"_s, {39, 56}},
    };
    EXPECT_EQ(repeatedTexts(russianWords()), words);
    EXPECT_EQ(repeatedTexts(russianPhrases()), phrases);
    EXPECT_TRUE(repeatedTexts(englishWords()).empty());
}

TEST(WordLists, ShortestAndLongestEntries) {
    struct Row {
        const char* name;
        std::function<const WordList&()> list;
        QStringList shortest;
        QStringList longest;
    };
    const Row rows[] = {
        {"russianWords", russianWords, {u"он"_s}, {u"программирование"_s}},
        {"englishWords", englishWords, {u"or"_s}, {u"macromedia"_s, u"multimedia"_s}},
        {"russianPhrases (the empty entry aside)",
         russianPhrases,
         {u"С Новым Годом!"_s},
         {u"в кабинете информатики установлены компьютеры"_s}},
    };
    for (const Row& r : rows) {
        const WordList& list = r.list();
        // Both start values lie outside the real lengths, 1000 above and 0 below, so the first
        // entry that is not empty replaces them.
        qsizetype shortestLength = 1000;
        qsizetype longestLength = 0;
        for (int i = 1; i <= list.size(); ++i) {
            // Without this skip the empty phrase would set the shortest length to 0 and hide the
            // 14 characters of "С Новым Годом!".
            if (list.entry(i).isEmpty())
                continue;
            shortestLength = std::min(shortestLength, list.entry(i).size());
            longestLength = std::max(longestLength, list.entry(i).size());
        }
        QStringList shortest, longest;
        // A second pass is needed because the extreme lengths are known only after the first. It
        // collects ties in index order, which is why "macromedia" has to come before "multimedia",
        // both 10 letters long.
        for (int i = 1; i <= list.size(); ++i) {
            if (!list.entry(i).isEmpty() && list.entry(i).size() == shortestLength)
                shortest.append(list.entry(i));
            if (list.entry(i).size() == longestLength)
                longest.append(list.entry(i));
        }
        EXPECT_EQ(shortest, r.shortest) << r.name;
        EXPECT_EQ(longest, r.longest) << r.name;
    }
    EXPECT_EQ(russianWords().entry(125), u"он"_s);
    EXPECT_EQ(englishWords().entry(44), u"or"_s);
}

TEST(WordLists, EveryCharacterHasAWindows1251Code) {
    for (const ListCase& c : kLists) {
        const WordList& list = c.list();
        // Index 0 is left out, as it is not part of the list. The empty phrase is encoded too and
        // must give a value rather than a failure.
        for (int i = 1; i <= list.size(); ++i)
            EXPECT_TRUE(encode1251(list.entry(i)).has_value()) << c.name << " entry " << i;
    }
}

TEST(WordLists, RussianWordRepertoire) {
    const WordList& list = russianWords();
    bool hasYo = false;
    for (int i = 1; i <= list.size(); ++i) {
        const QString& word = list.entry(i);
        EXPECT_GE(word.size(), 2) << i;
        EXPECT_LE(word.size(), 16) << i;
        for (QChar c : word) {
            // The hard sign ъ is kept out of the words here, while the phrase test further down
            // requires it to occur at least once.
            EXPECT_TRUE(isRussianLower(c) && c != u'ъ') << "entry " << i << ": " << word.toStdString();
            hasYo = hasYo || c == u'ё';
        }
    }
    EXPECT_TRUE(hasYo);
}

TEST(WordLists, EnglishWordRepertoire) {
    const WordList& list = englishWords();
    QStringList capitalised;
    for (int i = 1; i <= list.size(); ++i) {
        const QString& word = list.entry(i);
        EXPECT_GE(word.size(), 2) << i;
        EXPECT_LE(word.size(), 10) << i;
        if (word.front().isUpper())
            capitalised.append(word);
        // Skips a leading capital only, so a capital further inside a word fails the check. The
        // letters j and z must not occur in this list.
        for (qsizetype k = word.front().isUpper() ? 1 : 0; k < word.size(); ++k) {
            const QChar c = word.at(k);
            EXPECT_TRUE(isLatinLower(c) && c != u'j' && c != u'z')
                << "entry " << i << ": " << word.toStdString();
        }
    }
    // The names are expected in index order. The extra parentheses are needed because the macro
    // would otherwise split its arguments at the commas inside the braces.
    EXPECT_EQ(capitalised, (QStringList{u"Microsoft"_s, u"Paint"_s, u"Basic"_s, u"Pascal"_s}));
}

TEST(WordLists, PhraseRepertoire) {
    const WordList& list = russianPhrases();
    // Phrases with a dash between spaces, kept apart from those below, where the hyphen stands
    // inside a word, as in "лётчик-испытатель".
    const std::set<int> dashes = {59, 61, 62, 74, 81};
    const std::set<int> hyphenatedWords = {100, 121, 150, 199};
    bool hasYo = false, hasHardSign = false, hasUpper = false;
    for (int i = 1; i <= list.size(); ++i) {
        const QString& phrase = list.entry(i);
        SCOPED_TRACE(testing::Message() << "entry " << i << ": " << phrase.toStdString());
        if (i == 134) {
            EXPECT_TRUE(phrase.isEmpty());
            // Moves on before the length and word checks, which an empty phrase would fail.
            continue;
        }
        EXPECT_GE(phrase.size(), 14);
        EXPECT_LE(phrase.size(), 45);
        EXPECT_FALSE(phrase.startsWith(u' ') || phrase.endsWith(u' '));
        // With no double, leading or trailing spaces, the split below yields no empty parts that
        // would be counted as words.
        EXPECT_FALSE(phrase.contains(u"  "_s));
        const QStringList words = phrase.split(u' ');
        // A spaced dash comes out of the split as a part of its own and is not counted. Phrase 61,
        // "Семеро с ложкой - один с сошкой", splits into 7 parts and counts as 6 words.
        const auto wordCount =
            std::count_if(words.begin(), words.end(), [](const QString& w) { return w != u"-"_s; });
        EXPECT_GE(wordCount, 2);
        EXPECT_LE(wordCount, 7);

        // Comparing two booleans checks both directions: a listed phrase that loses its dash
        // fails, and so does an unlisted one that gains it.
        EXPECT_EQ(phrase.contains(u" - "_s), dashes.contains(i));
        const bool hyphenInWord = std::any_of(
            words.begin(), words.end(), [](const QString& w) { return w != u"-"_s && w.contains(u'-'); });
        EXPECT_EQ(hyphenInWord, hyphenatedWords.contains(i));
        EXPECT_EQ(phrase.contains(u'!'), i == 1);
        if (i == 1) {
            EXPECT_TRUE(phrase.endsWith(u'!'));
        }

        for (QChar c : phrase) {
            // Only the digits of "18" are let through, and only in phrase 165, the entry that
            // cannot be typed on its screen.
            const bool digit = c == u'1' || c == u'8';
            EXPECT_TRUE(isRussianLower(c) || isRussianUpper(c) || c == u' ' || c == u'-' || c == u'!' ||
                        (digit && i == 165))
                << "character U+" << std::hex << static_cast<int>(c.unicode());
            hasYo = hasYo || c == u'ё';
            hasHardSign = hasHardSign || c == u'ъ';
            hasUpper = hasUpper || isRussianUpper(c);
        }
    }
    EXPECT_TRUE(hasYo);
    EXPECT_TRUE(hasHardSign);
    EXPECT_TRUE(hasUpper);
}

// Only the empty phrase and the one with digits cannot be typed on their screen;
// every word can.
TEST(WordLists, TypableEntries) {
    for (const ListCase& c : kLists) {
        const WordList& list = c.list();
        // Indices are collected before comparing, so a failure shows the full set for a list
        // instead of its first mismatch.
        std::vector<int> untypable;
        for (int i = 1; i <= list.size(); ++i)
            if (!isTypableOn(c.level, list.entry(i)))
                untypable.push_back(i);
        const std::vector<int> expected =
            c.level == LevelId::Ru4 ? std::vector<int>{134, 165} : std::vector<int>{};
        EXPECT_EQ(untypable, expected) << c.name;
    }
}

// The answer box is bounded; every entry, with the spaces its screen accepts
// around it, still fits.
TEST(WordLists, EveryTargetFitsTheAnswerBoxInItsLongestForm) {
    for (const ListCase& c : kLists) {
        const WordList& list = c.list();
        // Only the word form accepts a trailing space. The longest word of 16 letters therefore
        // grows to 18 characters, and the longest phrase of 45 to 46.
        const QString after = acceptedFormsFor(c.level) == AcceptedForms::Word ? u" "_s : QString();
        for (int i = 1; i <= list.size(); ++i) {
            const QString longest = u" "_s + list.entry(i) + after;
            EXPECT_LE(longest.size(), kAnswerBoxMaxLength) << c.name << " " << i;
            // An empty target matches nothing, so phrase 134 is checked for length only.
            if (!list.entry(i).isEmpty()) {
                EXPECT_TRUE(textMatches(longest, list.entry(i), acceptedFormsFor(c.level)))
                    << c.name << " " << i;
            }
        }
    }
}

// A seeded generator that behaves like the real one for these draws.
class SeededRandom final : public RandomPort {
public:
    // Unsigned arithmetic wraps at 32 bits, so any seed is valid. Seed 0 gives a state of 1, the
    // same as a generator that was never seeded.
    void seed(std::uint32_t s) override { state_ = s * 2654435761u + 1u; }
    double next() override {
        state_ = state_ * 1664525u + 1013904223u;
        // The shift keeps the upper 24 bits and the divisor is 2 to the power 24, so the result
        // runs from 0.0 up to, but not including, 1.0.
        return (state_ >> 8) / 16777216.0;
    }

private:
    std::uint32_t state_ = 1;
};

TEST(WordLists, ManySeededDrawsOfPhrases) {
    SeededRandom random;
    FakeClock clock;
    TextTarget target;
    const TextList list{russianPhrases().size(), [](int i) { return russianPhrases().entry(i); }};
    std::set<int> seen;
    for (int draw = 0; draw < 20000; ++draw) {
        // Each draw reseeds from the time of day, so a clock that stood still would restart the
        // same sequence every time and reach few phrases.
        clock.advanceSeconds(1);
        // Copied before the call, because drawNextTarget overwrites lastTargetIndex with the new
        // index.
        const Int16 before = target.lastTargetIndex;
        drawNextTarget(target, list, LevelId::Ru4, random, clock);
        // ASSERT ends the test at the first bad draw, which avoids thousands of repeated messages
        // from the loop.
        ASSERT_NE(target.targetIndex, 134) << "draw " << draw;
        ASSERT_NE(target.targetIndex, 165) << "draw " << draw;
        ASSERT_NE(target.targetIndex, before) << "draw " << draw;
        ASSERT_FALSE(target.targetText.isEmpty());
        seen.insert(target.targetIndex);
    }
    // Every other phrase comes up.
    EXPECT_EQ(seen.size(), 198u);
}

} // namespace
} // namespace fingrel
