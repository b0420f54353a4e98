/*
 * Checks the two character tables directly, below the filters that decide when to use them.
 * MapLatinToRussian and MapRussianToLatin work in place on a TrainerState, so mapLatin and
 * mapRussian wrap them as plain functions from a typed code to a result. The tests cover the fixed
 * entries, the entries that depend on the last key, and the values that must pass through or be
 * dropped. The last test joins both tables in a round trip.
 */
#include "core/KeyFilters.h"
#include "core/TrainerState.h"
#include "tests/filters/Codes.h"

#include <gtest/gtest.h>

#include <QString>

namespace fingrel {
namespace {

using test::code;
using test::describe;
using namespace Qt::StringLiterals;

// mappedChar is both input and output: the typed code goes in, and the mapping overwrites it or
// leaves it alone.
Int16 mapLatin(Int16 typed, Int16 lastKeyCode) {
    TrainerState state;
    state.mappedChar = typed;
    state.lastKeyCode = lastKeyCode;
    MapLatinToRussian(state);
    return state.mappedChar;
}

// The key defaults to 0 because this direction is tested by the character alone.
Int16 mapRussian(Int16 typed, Int16 lastKeyCode = 0) {
    TrainerState state;
    state.mappedChar = typed;
    state.lastKeyCode = lastKeyCode;
    MapRussianToLatin(state);
    return state.mappedChar;
}

// Key codes that decide the key-dependent entries, and one that decides none.
constexpr Int16 kKeyCodesToTry[] = {0, 50, 52, 54, 65, 191, 222};

// Typed characters and their results, position by position.
struct TableRows {
    const char* name;
    QString typed;
    QString result;
};

TEST(MapLatinToRussian, EveryFixedRowWhateverTheKey) {
    const TableRows rows[] = {
        {"small letters", u"abcdefghijklmnopqrstuvwxyz"_s, u"фисвуапршолдьтщзйкыегмцчня"_s},
        {"capital letters", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s, u"ФИСВУАПРШОЛДЬТЩЗЙКЫЕГМЦЧНЯ"_s},
        {"brackets, apostrophe, grave, tilde, angle brackets, question mark", u"[{]}'`~<>?"_s,
         u"хХъЪэёЁБЮ,"_s},
    };
    for (const TableRows& row : rows) {
        // Stops the test before the loop indexes result by positions taken from typed; a letter
        // missing from one string would also shift the pairs after it.
        ASSERT_EQ(row.typed.size(), row.result.size()) << row.name;
        for (qsizetype i = 0; i < row.typed.size(); ++i) {
            const Int16 typed = code(row.typed[i].unicode());
            const Int16 expected = code(row.result[i].unicode());
            for (const Int16 key : kKeyCodesToTry)
                EXPECT_EQ(describe(mapLatin(typed, key)), describe(expected))
                    << row.name << ": typed " << describe(typed) << " after key " << key;
        }
    }
}

TEST(MapLatinToRussian, PunctuationDependsOnTheKeyThatTypedIt) {
    struct Row {
        char16_t typed;
        Int16 key;
        char16_t onKey;
        char16_t otherwise;
    };
    // A comma on key 191 was typed in Russian and stays a comma; on another key it stands for б.
    // The slash and full stop share both results, as do the dollar sign and semicolon.
    const Row rows[] = {
        {u',', 191, u',', u'б'}, {u'.', 191, u'.', u'ю'}, {u'/', 191, u'.', u'ю'},
        {u';', 52, u';', u'ж'},  {u'$', 52, u';', u'ж'},  {u':', 54, u':', u'Ж'},
        {u'^', 54, u':', u'Ж'},  {u'"', 50, u'"', u'Э'},  {u'@', 50, u'"', u'Э'},
    };
    for (const Row& row : rows) {
        const Int16 typed = code(row.typed);
        EXPECT_EQ(describe(mapLatin(typed, row.key)), describe(code(row.onKey)))
            << "typed " << describe(typed) << " on key " << row.key;
        for (const Int16 key : kKeyCodesToTry) {
            if (key == row.key)
                continue;
            EXPECT_EQ(describe(mapLatin(typed, key)), describe(code(row.otherwise)))
                << "typed " << describe(typed) << " on key " << key;
        }
    }
}

TEST(MapLatinToRussian, UnlistedCharactersComeBackUnchanged) {
    // Includes Russian letters, so mapping text that is already Russian changes nothing.
    const QString unlisted = u"0123456789 !#%&*()-_=+\\|фЖёЁ№\r\b"_s;
    for (const QChar c : unlisted) {
        const Int16 typed = code(c.unicode());
        for (const Int16 key : kKeyCodesToTry)
            EXPECT_EQ(describe(mapLatin(typed, key)), describe(typed)) << "after key " << key;
    }
    EXPECT_EQ(mapLatin(0, 0), 0);
    // Not a character code at all: left alone rather than looked up.
    EXPECT_EQ(mapLatin(-1, 0), -1);
    // 256 + 97 is 353. Cut down to one byte it would be 97, the letter a, and come back as ф.
    EXPECT_EQ(mapLatin(256 + 'a', 0), 256 + 'a');
}

TEST(MapRussianToLatin, EveryRow) {
    // The small э is absent although the capital has an entry: Э becomes the double quote, while э
    // has no result and is tested with the dropped letters.
    const TableRows rows[] = {
        {"small letters", u"абвгдежзийклмнопрстуфцчшщыьюя"_s, u"f,dult;pbqrkvyjghcneawxiosm.z"_s},
        {"capital letters", u"АБВГДЕЖЗИЙКЛМНОПРСТУФЦЧШЩЫЬЮЯЭ"_s, u"F<DULT:PBQRKVYJGHCNEAWXIOSM>Z\""_s},
    };
    for (const TableRows& row : rows) {
        ASSERT_EQ(row.typed.size(), row.result.size()) << row.name;
        for (qsizetype i = 0; i < row.typed.size(); ++i) {
            const Int16 typed = code(row.typed[i].unicode());
            EXPECT_EQ(describe(mapRussian(typed)), describe(code(row.result[i].unicode())))
                << row.name << ": typed " << describe(typed);
        }
    }
}

TEST(MapRussianToLatin, LettersWithNoUsKeyAreDropped) {
    for (const QChar c : u"хъэёХЪЁ"_s)
        EXPECT_EQ(mapRussian(code(c.unicode())), 0) << describe(code(c.unicode()));
}

TEST(MapRussianToLatin, UnlistedCharactersComeBackUnchanged) {
    for (const QChar c : u"afzAZ09 ,.;:\"'/?№\r"_s) {
        const Int16 typed = code(c.unicode());
        EXPECT_EQ(describe(mapRussian(typed)), describe(typed));
    }
    EXPECT_EQ(mapRussian(0), 0);
    EXPECT_EQ(mapRussian(-5), -5);
}

// Typing a Russian letter on its key under the English layout and mapping it,
// then mapping the result back, gives the letter again; this ties the two
// tables to the same keyboard.
TEST(MapTables, AreInversesOnEveryLetterKey) {
    for (const QChar c : u"абвгдежзийклмнопрстуфцчшщыьюяАБВГДЕЖЗИЙКЛМНОПРСТУФЦЧШЩЫЬЮЯЭ"_s) {
        const Int16 russian = code(c.unicode());
        const Int16 latin = mapRussian(russian);
        // Key 0 selects the result for "otherwise": б becomes a comma and then б again, whereas
        // key 191 would leave the comma standing.
        EXPECT_EQ(describe(mapLatin(latin, 0)), describe(russian)) << "via " << describe(latin);
    }
}

} // namespace
} // namespace fingrel
