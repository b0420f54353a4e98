/*
 * Pins down the contents of three text lists: their sizes, sampled entries, repeats, extreme
 * lengths and the characters they use. Entries are read through entry(i) with i running from 1 to
 * size(), so the loops start at one and include size(). Two helpers, repeatedEntries and
 * indicesWhere, turn a list into indices that are compared with literal ones, so inserting,
 * removing or moving an entry means updating numbers in several tests. The tests share no changing
 * state and may run in any order.
 */
#include "core/Cp1251.h"
#include "core/WordLists.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <algorithm>
#include <functional>
#include <vector>

namespace fingrel {
namespace {

using namespace Qt::StringLiterals;

// The name only labels failure messages. The list is held by reference, so it must outlive the
// NamedList.
struct NamedList {
    const char* name;
    const WordList& list;
};

// A list added here is taken up by the tests for outside indices and for Windows-1251 codes; the
// other tests name their lists themselves and need their own numbers.
std::vector<NamedList> allLists() {
    return {{"russianWords", russianWords()},
            {"englishWords", englishWords()},
            {"russianPhrases", russianPhrases()}};
}

// Indices of every text that stands at more than one index.
QMap<QString, QList<int>> repeatedEntries(const WordList& list) {
    // The scan runs upwards, so each text gathers its indices in ascending order and the expected
    // lists must be ascending too: "май" gives {44, 144}. An empty text counts like any other, so
    // a second blank entry would be reported as a repeat.
    QMap<QString, QList<int>> at;
    for (int i = 1; i <= list.size(); ++i)
        at[list.entry(i)].append(i);
    QMap<QString, QList<int>> repeated;
    for (auto it = at.cbegin(); it != at.cend(); ++it)
        if (it.value().size() > 1)
            repeated.insert(it.key(), it.value());
    return repeated;
}

// Indices whose text satisfies the predicate.
QList<int> indicesWhere(const WordList& list, const std::function<bool(const QString&)>& pred) {
    // The predicate also sees empty entries; a caller that does not want them has to exclude them
    // itself.
    QList<int> out;
    for (int i = 1; i <= list.size(); ++i)
        if (pred(list.entry(i)))
            out.append(i);
    return out;
}

// In Unicode ё and Ё stand outside the runs а-я and А-Я, so the ranges alone would reject the
// second letter of "лётчик".
bool isRussianLetter(QChar c) {
    return (c >= u'а' && c <= u'я') || (c >= u'А' && c <= u'Я') || c == u'ё' || c == u'Ё';
}

// The loops in the other tests stop at size(), so a list that came back short would only be
// checked less; the literal sizes catch that.
TEST(WordLists, HaveTheirSizes) {
    EXPECT_EQ(russianWords().size(), 300);
    EXPECT_EQ(englishWords().size(), 100);
    EXPECT_EQ(russianPhrases().size(), 200);
}

TEST(WordLists, EntriesAreNumberedFromOne) {
    struct Row {
        const WordList& list;
        int index;
        QString text;
    };
    // The first and last entry of several printed lines, so that a lost or
    // doubled entry anywhere shifts one of them.
    const Row rows[] = {
        {russianWords(), 1, u"компьютер"_s},
        {russianWords(), 10, u"давление"_s},
        {russianWords(), 21, u"тренажёр"_s},
        {russianWords(), 100, u"мажор"_s},
        {russianWords(), 101, u"колонки"_s},
        {russianWords(), 200, u"ярмарка"_s},
        {russianWords(), 201, u"среда"_s},
        {russianWords(), 260, u"неподалёку"_s},
        {russianWords(), 300, u"администратор"_s},
        {englishWords(), 1, u"name"_s},
        {englishWords(), 19, u"Microsoft"_s},
        {englishWords(), 40, u"lundi"_s},
        {englishWords(), 68, u"Basic"_s},
        {englishWords(), 100, u"integer"_s},
        {russianPhrases(), 1, u"С Новым Годом!"_s},
        {russianPhrases(), 61, u"Семеро с ложкой - один с сошкой"_s},
        {russianPhrases(), 100, u"условно-бесплатные программы"_s},
        {russianPhrases(), 133, u"Всё знакомо и близко"_s},
        {russianPhrases(), 135, u"пятнадцать лет назад"_s},
        {russianPhrases(), 165, u"В начале 18 века наметились изменения"_s},
        {russianPhrases(), 199, u"Заслуженный лётчик-испытатель"_s},
        {russianPhrases(), 200, u"Экспонаты собраны краеведами"_s},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.list.entry(row.index), row.text) << "index " << row.index;
}

// Covers both sides of the valid range. An empty result alone does not mark a bad index, since
// phrase 134 is valid and empty as well.
TEST(WordLists, IndicesOutsideTheListGiveAnEmptyText) {
    for (const NamedList& l : allLists()) {
        EXPECT_TRUE(l.list.entry(0).isEmpty()) << l.name;
        EXPECT_TRUE(l.list.entry(-1).isEmpty()) << l.name;
        EXPECT_TRUE(l.list.entry(l.list.size() + 1).isEmpty()) << l.name;
    }
}

TEST(WordLists, RepeatedTextsStandAtTheirIndices) {
    const QMap<QString, QList<int>> words = {
        {u"воспитание"_s, {33, 233}}, {u"май"_s, {44, 144}},     {u"ток"_s, {65, 165}},
        {u"рост"_s, {71, 176}},       {u"заявка"_s, {72, 172}},  {u"век"_s, {112, 137}},
        {u"жена"_s, {129, 181}},      {u"камень"_s, {142, 151}}, {u"бронза"_s, {146, 152}},
    };
    const QMap<QString, QList<int>> phrases = {
        {u"Открытие нового документа"_s, {8, 16}},
        {u"Отмена ошибочных действий"_s, {12, 19}},
        {u"Вектор магнитной индукции"_s, {39, 56}},
    };
    // The maps must match in both directions: a new repeat adds a key, a corrected one removes a
    // key, and a shifted entry changes the indices under its key.
    EXPECT_EQ(repeatedEntries(russianWords()), words);
    EXPECT_EQ(repeatedEntries(russianPhrases()), phrases);
    EXPECT_TRUE(repeatedEntries(englishWords()).isEmpty());
}

TEST(WordLists, ShortestAndLongestEntries) {
    struct Row {
        const char* name;
        const WordList& list;
        int shortest;
        QList<int> shortestAt;
        int longest;
        QList<int> longestAt;
    };
    const Row rows[] = {
        {"russianWords", russianWords(), 2, {125}, 16, {102}},
        {"englishWords", englishWords(), 2, {44}, 10, {53, 54}},
        // Entry 134 is the empty text; the others are 14 or more characters.
        {"russianPhrases", russianPhrases(), 0, {134}, 45, {4}},
    };
    for (const Row& row : rows) {
        // The starting values lie outside the real lengths, which run from 0 to 45, so the first
        // entry replaces both.
        int lo = 1000, hi = -1;
        for (int i = 1; i <= row.list.size(); ++i) {
            lo = std::min<int>(lo, static_cast<int>(row.list.entry(i).size()));
            hi = std::max<int>(hi, static_cast<int>(row.list.entry(i).size()));
        }
        EXPECT_EQ(lo, row.shortest) << row.name;
        EXPECT_EQ(hi, row.longest) << row.name;
        // Comparing indices as well as lengths pins down ties: among the English words the longest
        // length, 10, is reached at both 53 and 54.
        EXPECT_EQ(indicesWhere(row.list, [&](const QString& t) { return t.size() == row.shortest; }),
                  row.shortestAt)
            << row.name;
        EXPECT_EQ(indicesWhere(row.list, [&](const QString& t) { return t.size() == row.longest; }),
                  row.longestAt)
            << row.name;
    }
    EXPECT_EQ(russianWords().entry(125), u"он"_s);
    EXPECT_EQ(englishWords().entry(44), u"or"_s);
    EXPECT_EQ(russianWords().entry(102), u"программирование"_s);
    EXPECT_EQ(englishWords().entry(53), u"macromedia"_s);
    EXPECT_EQ(englishWords().entry(54), u"multimedia"_s);
    EXPECT_EQ(russianPhrases().entry(4), u"в кабинете информатики установлены компьютеры"_s);
    // The emptiness check comes first to leave out entry 134, whose length 0 would otherwise put
    // it among the phrases shorter than 14.
    const QList<int> shortPhrases =
        indicesWhere(russianPhrases(), [](const QString& t) { return !t.isEmpty() && t.size() < 14; });
    EXPECT_TRUE(shortPhrases.isEmpty()) << shortPhrases.size();
}

// The encoder returns no value for a text it cannot encode, and the message then names the list
// and index to look at.
TEST(WordLists, EveryEntryHasAWindows1251Code) {
    for (const NamedList& l : allLists())
        for (int i = 1; i <= l.list.size(); ++i)
            EXPECT_TRUE(encode1251(l.list.entry(i)).has_value()) << l.name << " " << i;
}

TEST(WordLists, RussianWordsAreLowerCaseRussianLetters) {
    QSet<QChar> seen;
    for (int i = 1; i <= russianWords().size(); ++i)
        for (const QChar c : russianWords().entry(i)) {
            // Capitals, spaces and hyphens fail here too, so each entry has to be a single
            // lower-case word.
            EXPECT_TRUE((c >= u'а' && c <= u'я') || c == u'ё') << i << ": " << QString(c).toStdString();
            seen.insert(c);
        }
    EXPECT_TRUE(seen.contains(u'ё'));
    EXPECT_FALSE(seen.contains(u'ъ'));
}

TEST(WordLists, EnglishWordsAreLowerCaseSaveFourNames) {
    QSet<QChar> seen;
    QList<int> capitalised;
    for (int i = 1; i <= englishWords().size(); ++i) {
        const QString w = englishWords().entry(i);
        for (qsizetype k = 0; k < w.size(); ++k) {
            const QChar c = w[k];
            if (c >= u'A' && c <= u'Z') {
                // A capital is accepted only as the first letter. Its index is recorded once per
                // capital, so a word with two of them would also upset the list compared after the
                // loop.
                EXPECT_EQ(k, 0) << i << " has a capital inside";
                capitalised.append(i);
            } else {
                EXPECT_TRUE(c >= u'a' && c <= u'z') << i << ": " << QString(c).toStdString();
            }
            seen.insert(c);
        }
    }
    EXPECT_EQ(capitalised, (QList<int>{19, 21, 68, 69}));
    EXPECT_FALSE(seen.contains(u'j'));
    EXPECT_FALSE(seen.contains(u'z'));
}

TEST(WordLists, RussianPhrasesCharacters) {
    QSet<QChar> seen;
    QList<int> withExclamation, withDigits, withSpacedDash, withHyphenInWord, badSpacing;
    // Without the Unicode option \w matches ASCII characters only, and "условно-бесплатные" in
    // entry 100 would not be found.
    const QRegularExpression hyphenInWord(u"\\w-\\w"_s, QRegularExpression::UseUnicodePropertiesOption);
    for (int i = 1; i <= russianPhrases().size(); ++i) {
        const QString p = russianPhrases().entry(i);
        for (const QChar c : p) {
            // The only digits let through are 1 and 8, which entry 165 needs for "18 века"; a
            // phrase with another digit requires a change here and in the expected withDigits.
            const bool allowed =
                isRussianLetter(c) || c == u' ' || c == u'-' || c == u'!' || c == u'1' || c == u'8';
            EXPECT_TRUE(allowed) << i << ": " << QString(c).toStdString();
            seen.insert(c);
        }
        if (p.contains(u'!'))
            withExclamation.append(i);
        if (p.contains(QRegularExpression(u"[0-9]"_s)))
            withDigits.append(i);
        if (p.contains(u" - "_s))
            withSpacedDash.append(i);
        if (p.contains(hyphenInWord))
            withHyphenInWord.append(i);
        // A doubled or outer space would also yield empty parts in the split below and inflate the
        // word count.
        if (p.contains(u"  "_s) || p.startsWith(u' ') || p.endsWith(u' '))
            badSpacing.append(i);
        // Splitting an empty text still gives one part, so entry 134 would fail the lower bound of
        // two. Entry 61, "Семеро с ложкой - один с сошкой", gives seven parts with its dash and
        // just meets the upper bound.
        if (!p.isEmpty()) {
            // A dash between spaces counts as a word of its own.
            const qsizetype words = p.split(u' ').size();
            EXPECT_GE(words, 2) << i;
            EXPECT_LE(words, 7) << i;
        }
    }
    EXPECT_EQ(withExclamation, QList<int>{1});
    EXPECT_TRUE(russianPhrases().entry(1).endsWith(u'!'));
    EXPECT_EQ(withDigits, QList<int>{165});
    // Spaced dashes and hyphens inside words are kept apart: entry 61 has its dash between spaces
    // and does not match the hyphen pattern, while "лётчик-испытатель" in entry 199 matches only
    // that one.
    EXPECT_EQ(withSpacedDash, (QList<int>{59, 61, 62, 74, 81}));
    EXPECT_EQ(withHyphenInWord, (QList<int>{100, 121, 150, 199}));
    EXPECT_TRUE(badSpacing.isEmpty()) << badSpacing.size();
    EXPECT_TRUE(seen.contains(u'ё'));
    EXPECT_TRUE(seen.contains(u'ъ'));
    EXPECT_TRUE(russianPhrases().entry(134).isEmpty());
}

} // namespace
} // namespace fingrel
