// Reading a teacher's list of words and questions: the separators, files in
// UTF-8 and Windows-1251, and the reasons a word cannot go into a crossword.

#include "generate/WordListParse.h"
#include "tests/support/QtPrinters.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace crossword;
using namespace Qt::StringLiterals;

namespace {

// Both EXPECT checks run even if the first fails, so a wrong split shows the word and the question
// together. A failure is reported at a line inside this helper, so the input is streamed to tell
// which call it came from.
void expectEntry(const QString& line, const QString& word, const QString& question) {
    const WordEntry entry = parseWordLine(line);
    EXPECT_EQ(entry.word, word) << line.toStdString();
    EXPECT_EQ(entry.question, question) << line.toStdString();
}

// Sends one row through the whole list check with a limit of 20 and returns its reason; an empty
// string means nothing stands in the way. The default question is filled in so that a missing
// question cannot hide the reason a test is after.
QString problemOf(const QString& word, const QString& question = u"Вопрос."_s) {
    return checkWordList({{word, question}}, 20).front().problem;
}

} // namespace

TEST(WordListParse, EverySeparatorTheIssueNames) {
    // The three dashes are the em dash, the en dash and the plain hyphen, here with a space on
    // both sides. Semicolon and tab need no spaces around them.
    expectEntry(u"кот — Домашнее животное."_s, u"кот"_s, u"Домашнее животное."_s);
    expectEntry(u"кот – Домашнее животное."_s, u"кот"_s, u"Домашнее животное."_s);
    expectEntry(u"кот - Домашнее животное."_s, u"кот"_s, u"Домашнее животное."_s);
    expectEntry(u"кот;Домашнее животное."_s, u"кот"_s, u"Домашнее животное."_s);
    expectEntry(u"кот\tДомашнее животное."_s, u"кот"_s, u"Домашнее животное."_s);
    // Spaces around the word and around the question are trimmed, at the ends of the line as well
    // as at the separator.
    expectEntry(u"  кот  ;  Домашнее животное.  "_s, u"кот"_s, u"Домашнее животное."_s);
}

TEST(WordListParse, TheFirstSeparatorSplitsTheRestStaysInTheQuestion) {
    // The line is cut at the first dash; the second dash and the semicolon after it are ordinary
    // text of the question.
    expectEntry(u"мел — Белая палочка — для доски; и не только"_s, u"мел"_s,
                u"Белая палочка — для доски; и не только"_s);
    expectEntry(u"мел;Белая, мягкая палочка"_s, u"мел"_s, u"Белая, мягкая палочка"_s);
    // A hyphen with no spaces around it belongs to the word, so this line is cut at the long dash
    // and not after "кто".
    expectEntry(u"кто-то — Неизвестный человек."_s, u"кто-то"_s, u"Неизвестный человек."_s);
}

TEST(WordListParse, CsvFieldsInQuotes) {
    expectEntry(u"урок,Занятие в школе"_s, u"урок"_s, u"Занятие в школе"_s);
    // Quotes shield the comma inside the field and are themselves removed, so the line still gives
    // two fields.
    expectEntry(u"\"урок\",\"Занятие, длиной в 45 минут\""_s, u"урок"_s, u"Занятие, длиной в 45 минут"_s);
    // Inside a quoted field two quotes in a row stand for one, so the question keeps a single pair
    // around "звонок".
    expectEntry(u"\"урок\";\"Он сказал: \"\"звонок\"\"\""_s, u"урок"_s, u"Он сказал: \"звонок\""_s);
}

TEST(WordListParse, AWordWithoutAQuestion) {
    // With no separator the whole line is the word and the question is left empty.
    expectEntry(u"парта"_s, u"парта"_s, QString());
    EXPECT_EQ(problemOf(u"парта"_s, QString()), u"нет вопроса"_s);
}

TEST(WordListParse, WholeTextSkipsEmptyLinesAndAHeader) {
    // Six lines go in, ended by a mix of CRLF, LF and a lone CR. The header, the empty line and
    // the line of spaces drop out, which leaves three entries.
    const std::vector<WordEntry> entries =
        parseWordList(u"слово;вопрос\r\nкот;Мяукает.\r\n\r\n   \nпёс;Лает.\rслово;Единица речи."_s);
    // ASSERT and not EXPECT: the lines below index the vector and would read past its end if
    // entries were missing.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].word, u"кот"_s);
    EXPECT_EQ(entries[1].word, u"пёс"_s);
    // Only the first line can be the header.
    EXPECT_EQ(entries[2].word, u"слово"_s);
}

TEST(WordListParse, FilesInUtf8AndWindows1251) {
    // The decoder gets bytes and no hint of their encoding, so it has to work that out by itself;
    // all four byte forms of this text must come back as the same string.
    const QString text = u"ёжик — Колючий зверёк.\n"_s;
    EXPECT_EQ(decodeWordFile(text.toUtf8()), text);
    // The byte order mark must be stripped. If it stayed, it would become an invisible first
    // character of the first word.
    EXPECT_EQ(decodeWordFile(QByteArray("\xEF\xBB\xBF") + text.toUtf8()), text);
    // Windows-1251 is requested by name because QStringConverter has no enum value for it.
    QStringEncoder cp1251("windows-1251");
    const QByteArray bytes = cp1251.encode(text);
    EXPECT_EQ(decodeWordFile(bytes), text);
    // The encoder writes no byte order mark unless told to, so the flag is what makes this a
    // marked UTF-16 file.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    EXPECT_EQ(decodeWordFile(utf16.encode(text)), text);
}

TEST(WordListParse, LettersAsThePadTypesThem) {
    // Three changes meet here: the spaces are trimmed, the capital becomes small and "ё" becomes
    // "е", a letter the pad does have.
    EXPECT_EQ(padWord(u"  Ёлка "_s), u"елка"_s);
    EXPECT_EQ(padWord(u"МЁД"_s), u"мед"_s);
    const std::vector<CheckedEntry> checked =
        checkWordList({{u"Ёлка"_s, u"Зимой и летом одним цветом."_s}}, 20);
    // The checked entry carries the word in its pad form, not as the teacher typed it.
    EXPECT_EQ(checked.front().word, u"елка"_s);
    EXPECT_TRUE(usable(checked.front()));
}

TEST(WordListParse, WhyAWordCannotGoIn) {
    EXPECT_EQ(problemOf(u"я"_s), u"одна буква: слово кроссворда — не короче двух букв"_s);
    EXPECT_EQ(problemOf(u"электрификационный"_s), QString());   // 18 letters
    EXPECT_EQ(problemOf(u"аааааааааааааааааааа"_s), QString()); // 20
    // The limit is inclusive: the run of 20 letters above passes and this longer one does not.
    EXPECT_EQ(problemOf(u"ааааааааааааааааааааа"_s), u"длиннее 20 букв: не поместится в поле 20 × 20"_s);
    EXPECT_EQ(problemOf(u"кто-то"_s), u"в слове дефис: его нет на клавиатуре букв"_s);
    EXPECT_EQ(problemOf(u"белый медведь"_s), u"в слове пробел: в кроссворд идёт одно слово"_s);
    EXPECT_EQ(problemOf(u"cat"_s), u"латинская буква «c»: на клавиатуре букв только русские"_s);
    // The middle letter is a Latin "o" that looks the same as the Russian one, so the message has
    // to name it for the teacher to find the mistake.
    EXPECT_EQ(problemOf(u"кoт"_s), u"латинская буква «o»: на клавиатуре букв только русские"_s);
    // The first character that does not fit is the one named, as with the "c" of "cat" above.
    EXPECT_EQ(problemOf(u"р2д2"_s), u"цифра «2»: в клетке кроссворда только буквы"_s);
    EXPECT_EQ(problemOf(u"кот!"_s), u"знак «!»: его нет на клавиатуре букв"_s);
    EXPECT_EQ(problemOf(QString(), u"Вопрос без слова."_s), u"нет слова"_s);
    // The question is checked too. The emoji takes two UTF-16 units, and the message must quote
    // both, since half of the pair is not a character.
    EXPECT_EQ(problemOf(u"кот"_s, u"Мяу 😺"_s),
              u"в вопросе знак «😺», которого нет в кодировке файла кроссворда"_s);
}

TEST(WordListParse, ARepeatedWordNamesItsFirstLine) {
    const std::vector<CheckedEntry> checked = checkWordList({{u"кот"_s, u"Мяукает."_s},
                                                             {u"пёс"_s, u"Лает."_s},
                                                             {u"КОТ"_s, u"Ловит мышей."_s},
                                                             {},
                                                             {u"пес"_s, u"Друг."_s}},
                                                            20);
    ASSERT_EQ(checked.size(), 5u);
    EXPECT_TRUE(usable(checked[0]));
    EXPECT_TRUE(usable(checked[1]));
    EXPECT_EQ(checked[2].problem, u"слово уже есть в строке 1"_s);
    // An empty row keeps its place, so results stay in step with the rows given. It has no problem
    // text and still is not usable, so an empty problem alone does not mean a word can go in.
    EXPECT_FALSE(usable(checked[3]));
    EXPECT_EQ(checked[3].problem, QString());
    EXPECT_EQ(checked[4].problem, u"слово уже есть в строке 2"_s);
}
