/*
 * Checks how the keyboard works on the grid: which letter a character stands for, what a key press
 * means, and where the selection goes next. cellKeyPress sorts a key event into an action. For an
 * arrow, cellAfterMove finds the next cell; for a letter, typesAcross gives the direction and
 * cellAfterLetter takes a direction of that kind to step along the word. The functions that look
 * for cells work on a plain array with one flag per cell, so no window is needed here.
 */
#include "model/CellKeys.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace crossword;
using namespace Qt::StringLiterals;

TEST(CellKeys, EveryKeyOfTheUsLayoutGivesTheRussianLetterOnIt) {
    // The three letter rows of the keyboard, as the US and the Russian layout
    // print them.
    const QString us = u"qwertyuiop[]asdfghjkl;'zxcvbnm,."_s;
    const QString ru = u"йцукенгшщзхъфывапролджэячсмитьбю"_s;
    // The two strings are read in pairs by position. Rows of 12, 11 and 9 keys make 32, one for
    // each letter of the pad.
    ASSERT_EQ(us.size(), 32);
    QString seen;
    for (qsizetype i = 0; i < us.size(); ++i) {
        SCOPED_TRACE(QString(us.at(i)).toStdString());
        EXPECT_EQ(padLetterOnKey(us.at(i)), QString(ru.at(i)));
        // A Russian letter gives itself, so typing works whichever of the two layouts is switched
        // on.
        EXPECT_EQ(padLetterOnKey(ru.at(i)), QString(ru.at(i)));
        seen += padLetterOnKey(us.at(i));
    }
    // Every letter of the pad is typed by exactly one key.
    std::sort(seen.begin(), seen.end());
    // The Russian small letters without "ё" follow each other in Unicode, so sorting puts them in
    // alphabet order. One letter typed by two keys, or by none, would break the equality.
    EXPECT_EQ(seen, u"абвгдежзийклмнопрстуфхцчшщъыьэюя"_s);
}

TEST(CellKeys, ShiftAndCapitalsTypeThePadsSmallLetters) {
    struct Row {
        QChar typed;
        QString letter;
    };
    // With Shift the punctuation keys send other characters: the key of "х" sends "[" alone and
    // "{" with Shift. Both must give the same letter.
    for (const Row& r :
         {Row{u'R', u"к"_s}, Row{u'{', u"х"_s}, Row{u'}', u"ъ"_s}, Row{u':', u"ж"_s}, Row{u'"', u"э"_s},
          Row{u'<', u"б"_s}, Row{u'>', u"ю"_s}, Row{u'К', u"к"_s}, Row{u'Я', u"я"_s}}) {
        SCOPED_TRACE(QString(r.typed).toStdString());
        EXPECT_EQ(padLetterOnKey(r.typed), r.letter);
    }
}

TEST(CellKeys, KeysWithoutAPadLetterTypeNothing) {
    // The pad has no "ё", so neither the Russian "ё" nor the key it sits on
    // types anything; nor do digits, spaces or other scripts.
    for (QChar typed : {u'ё', u'Ё', u'`', u'~', u'1', u' ', u'/', u'ä', u'α'}) {
        SCOPED_TRACE(QString(typed).toStdString());
        // Here "ё" is not turned into "е", unlike in a word list read by padWord.
        EXPECT_EQ(padLetterOnKey(typed), QString());
    }
}

TEST(CellKeys, KeyEventsOnACell) {
    struct Row {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        // Left empty in a row, it stands for a press the cell does not handle and leaves to
        // others.
        CellKeyPress press;
    };
    // The letter comes from the text and not from the key code: Key_R gives "к" with either
    // layout. Erase, Escape and Enter also carry text, a control character, so they must be told
    // by their key code. Alt and Ctrl rule a press out, while Shift and the keypad flag do not.
    const Row rows[] = {
        {"US r", Qt::Key_R, {}, u"r"_s, {CellKey::Letter, u"к"_s}},
        {"Russian к", Qt::Key_R, {}, u"к"_s, {CellKey::Letter, u"к"_s}},
        {"Shift+R", Qt::Key_R, Qt::ShiftModifier, u"R"_s, {CellKey::Letter, u"к"_s}},
        {"digit", Qt::Key_7, {}, u"7"_s, {CellKey::Digit, QString(), 7}},
        {"keypad digit", Qt::Key_0, Qt::KeypadModifier, u"0"_s, {CellKey::Digit, QString(), 0}},
        {"Backspace", Qt::Key_Backspace, {}, u"\b"_s, {CellKey::Erase}},
        {"Delete", Qt::Key_Delete, {}, u"\x7f"_s, {CellKey::RemoveNumber}},
        {"Space", Qt::Key_Space, {}, u" "_s, {CellKey::OpenPad}},
        {"Enter", Qt::Key_Return, {}, u"\r"_s, {CellKey::OpenPad}},
        {"Escape", Qt::Key_Escape, {}, u"\x1b"_s, {CellKey::ClosePads}},
        {"arrow", Qt::Key_Left, Qt::KeypadModifier, QString(), {CellKey::Left}},
        {"down", Qt::Key_Down, {}, QString(), {CellKey::Down}},
        {"Alt+к is a menu's", Qt::Key_R, Qt::AltModifier, u"к"_s, {}},
        {"Ctrl+S is a shortcut", Qt::Key_S, Qt::ControlModifier, u"\x13"_s, {}},
        {"Tab moves the focus on", Qt::Key_Tab, {}, u"\t"_s, {}},
        {"ё types nothing", Qt::Key_QuoteLeft, {}, u"ё"_s, {}},
        {"dead or composed text", Qt::Key_unknown, {}, u"кк"_s, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The whole press is compared, so a digit that also carried a letter would fail.
        EXPECT_EQ(cellKeyPress(r.key, r.modifiers, r.text), r.press);
    }
}

TEST(CellKeys, ArrowsMoveToTheNearestOpenCellOnThatSide) {
    // A word across row 2 from column 3 to 5, a word down column 9 from row 0
    // to 3, and a lone cell at row 12, column 0.
    std::array<bool, kCellCount> open{};
    for (int c = 3; c <= 5; ++c)
        open[cellIndex(2, c)] = true;
    for (int r = 0; r <= 3; ++r)
        open[cellIndex(r, 9)] = true;
    open[cellIndex(12, 0)] = true;

    struct Row {
        const char* name;
        int from;
        CellKey move;
        int to;
    };
    // A move first looks along its own row or column and jumps over closed cells. If nothing is
    // there, it takes the nearest cell on that side. Going up from row 12, column 0, the cell at
    // row 3, column 9 is one row closer, but row 2, column 3 is far less to the side and wins.
    // With nothing on that side the selection stays. The starting cell need not be open.
    const Row rows[] = {
        {"along the word", cellIndex(2, 3), CellKey::Right, cellIndex(2, 4)},
        {"over the gap to the next cell in the row", cellIndex(2, 5), CellKey::Right, cellIndex(2, 9)},
        {"back along the row", cellIndex(2, 9), CellKey::Left, cellIndex(2, 5)},
        {"down the column", cellIndex(0, 9), CellKey::Down, cellIndex(1, 9)},
        {"no cell right of the last column's cells", cellIndex(1, 9), CellKey::Right, cellIndex(1, 9)},
        {"up to the nearest row on that side", cellIndex(12, 0), CellKey::Up, cellIndex(2, 3)},
        {"down from the word to the nearest column", cellIndex(2, 5), CellKey::Down, cellIndex(3, 9)},
        {"left of column 3 only the lone cell", cellIndex(2, 3), CellKey::Left, cellIndex(12, 0)},
        {"nothing below the lone cell", cellIndex(12, 0), CellKey::Down, cellIndex(12, 0)},
        {"from a closed position", cellIndex(0, 0), CellKey::Right, cellIndex(0, 9)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(cellAfterMove(r.from, r.move, open), r.to);
    }
}

TEST(CellKeys, ArrowsOnAFullGridStopAtItsEdges) {
    // The array is created without values, so it has to be filled before it is used.
    std::array<bool, kCellCount> open;
    open.fill(true);
    EXPECT_EQ(cellAfterMove(cellIndex(5, 5), CellKey::Up, open), cellIndex(4, 5));
    EXPECT_EQ(cellAfterMove(cellIndex(5, 5), CellKey::Left, open), cellIndex(5, 4));
    EXPECT_EQ(cellAfterMove(cellIndex(0, 0), CellKey::Up, open), cellIndex(0, 0));
    // The last cell has index 399, so a plain step right would leave the array. The move must stop
    // at the edge and return the same cell.
    EXPECT_EQ(cellAfterMove(cellIndex(19, 19), CellKey::Right, open), cellIndex(19, 19));
    EXPECT_EQ(cellAfterMove(cellIndex(19, 19), CellKey::Down, open), cellIndex(19, 19));
}

TEST(CellKeys, ALetterMovesOnAlongTheWord) {
    // "кот" across row 2 from column 3; "ток" down column 5 from row 2.
    std::array<bool, kCellCount> open{};
    for (int c = 3; c <= 5; ++c)
        open[cellIndex(2, c)] = true;
    for (int r = 2; r <= 4; ++r)
        open[cellIndex(r, 5)] = true;
    // A lone open cell in the last corner, with no neighbour to go on to and no row below.
    open[cellIndex(19, 19)] = true;
    struct Row {
        const char* name;
        int from;
        bool across;
        int to;
    };
    // The next cell in the typing direction is taken if it is open, else the next one in the other
    // direction, else the selection stays. From row 2, column 5 going across, column 6 is closed,
    // so it turns down to row 3.
    const Row rows[] = {
        {"across", cellIndex(2, 3), true, cellIndex(2, 4)},
        {"the end of the word across turns down", cellIndex(2, 5), true, cellIndex(3, 5)},
        {"down", cellIndex(2, 5), false, cellIndex(3, 5)},
        {"down, from a cell with no cell below, across", cellIndex(2, 4), false, cellIndex(2, 5)},
        {"the last letter of the word stays", cellIndex(4, 5), false, cellIndex(4, 5)},
        {"the grid's corner stays", cellIndex(19, 19), true, cellIndex(19, 19)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(cellAfterLetter(r.from, r.across, open), r.to);
    }
    // Column 19 does not run on into column 0 of the next row.
    std::array<bool, kCellCount> all;
    all.fill(true);
    // Index 79 ends row 3, and index 80 is open but begins row 4. Going across is therefore over
    // at the edge, and the letter moves down to row 4, column 19.
    EXPECT_EQ(cellAfterLetter(cellIndex(3, 19), true, all), cellIndex(4, 19));
}

TEST(CellKeys, TypingFollowsTheLastArrowElseTheOnlyWordThroughTheCell) {
    // "кот" across row 2 from column 3; "ток" down column 5 from row 2.
    std::array<bool, kCellCount> words{};
    for (int c = 3; c <= 5; ++c)
        words[cellIndex(2, c)] = true;
    for (int r = 2; r <= 4; ++r)
        words[cellIndex(r, 5)] = true;
    struct Row {
        const char* name;
        int at;
        // The direction of the last arrow: true for across, false for down, and empty when there
        // is none to follow.
        std::optional<bool> typed;
        bool across;
    };
    // A known direction wins, even against the word the cell is in. Without one, the answer is
    // down only if the cell has open neighbours above or below and none beside it. A crossing and
    // a cell in no word both give across. Row 19, column 0 has no row below and no cell to its
    // left, so neither may be looked up there.
    const Row rows[] = {
        {"in the word across only", cellIndex(2, 4), std::nullopt, true},
        {"in the word down only", cellIndex(3, 5), std::nullopt, false},
        {"at the end of the word down", cellIndex(4, 5), std::nullopt, false},
        {"where both words meet", cellIndex(2, 5), std::nullopt, true},
        {"in no word", cellIndex(10, 10), std::nullopt, true},
        {"next to no word in the last row", cellIndex(19, 0), std::nullopt, true},
        {"the last arrow went down, in the word across", cellIndex(2, 4), false, false},
        {"the last arrow went across, in the word down", cellIndex(3, 5), true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(typesAcross(r.at, r.typed, words), r.across);
    }
}
