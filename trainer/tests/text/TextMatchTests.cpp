/*
 * Checks how a typed answer is compared with its target and how the next target index is drawn
 * from a list. The comparison half runs tables of rows through textMatches, acceptedFormsFor and
 * isTypableOn. The drawing half scripts a FakeRandom with chosen values and calls drawTargetIndex
 * directly, then goes through drawNextTarget, which also takes a list, a level and a FakeClock and
 * leaves its result in a TextTarget. Indices start at 1, so 0 stands for no previous index on the
 * way in and for nothing drawn on the way out.
 */
#include "core/TextMatch.h"
#include "platform/fakes/FakePorts.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace fingrel {
namespace {

struct MatchCase {
    const char* name;
    QString target;
    QString box;
    AcceptedForms forms;
    bool matches;
};

// Word takes the target bare or with one space before, after or on both sides; Phrase takes it
// bare or with one space before. Otherwise the text must be identical, so case, ё against е, a tab
// and inner spacing all count. For example " окно " passes as a Word, while the same padding round
// a phrase fails on its trailing space.
const MatchCase kMatchCases[] = {
    {"word alone", u"окно"_s, u"окно"_s, AcceptedForms::Word, true},
    {"word after one space", u"окно"_s, u" окно"_s, AcceptedForms::Word, true},
    {"word before one space", u"окно"_s, u"окно "_s, AcceptedForms::Word, true},
    {"word between single spaces", u"окно"_s, u" окно "_s, AcceptedForms::Word, true},
    {"word after two spaces", u"окно"_s, u"  окно"_s, AcceptedForms::Word, false},
    {"word before two spaces", u"окно"_s, u"окно  "_s, AcceptedForms::Word, false},
    {"word with two spaces each side", u"окно"_s, u"  окно  "_s, AcceptedForms::Word, false},
    {"word with capital first letter", u"окно"_s, u"Окно"_s, AcceptedForms::Word, false},
    {"word missing its last letter", u"окно"_s, u"окн"_s, AcceptedForms::Word, false},
    {"word with a letter too many", u"окно"_s, u"окноо"_s, AcceptedForms::Word, false},
    {"word inside other text", u"окно"_s, u"x окно"_s, AcceptedForms::Word, false},
    {"word followed by a tab", u"окно"_s, u"окно\t"_s, AcceptedForms::Word, false},
    {"one space alone is no word", u"окно"_s, u" "_s, AcceptedForms::Word, false},
    {"empty box is no word", u"окно"_s, QString(), AcceptedForms::Word, false},
    {"capital word typed with capital", u"Microsoft"_s, u"Microsoft"_s, AcceptedForms::Word, true},
    {"capital word typed lower-case", u"Microsoft"_s, u"microsoft"_s, AcceptedForms::Word, false},
    {"ё word typed with ё", u"тренажёр"_s, u"тренажёр"_s, AcceptedForms::Word, true},
    {"ё word typed with е", u"тренажёр"_s, u"тренажер"_s, AcceptedForms::Word, false},
    {"phrase alone", u"Сила есть - ума не надо"_s, u"Сила есть - ума не надо"_s, AcceptedForms::Phrase, true},
    {"phrase after one space", u"Сила есть - ума не надо"_s, u" Сила есть - ума не надо"_s,
     AcceptedForms::Phrase, true},
    {"phrase after two spaces", u"Сила есть - ума не надо"_s, u"  Сила есть - ума не надо"_s,
     AcceptedForms::Phrase, false},
    {"phrase with trailing space", u"Сила есть - ума не надо"_s, u"Сила есть - ума не надо "_s,
     AcceptedForms::Phrase, false},
    {"phrase between single spaces", u"Сила есть - ума не надо"_s, u" Сила есть - ума не надо "_s,
     AcceptedForms::Phrase, false},
    {"phrase with dash lacking its spaces", u"Сила есть - ума не надо"_s, u"Сила есть-ума не надо"_s,
     AcceptedForms::Phrase, false},
    {"phrase with double inner space", u"Сила есть - ума не надо"_s, u"Сила  есть - ума не надо"_s,
     AcceptedForms::Phrase, false},
    {"phrase with lower-case first letter", u"Сила есть - ума не надо"_s, u"сила есть - ума не надо"_s,
     AcceptedForms::Phrase, false},
    {"phrase missing its last letter", u"Сила есть - ума не надо"_s, u"Сила есть - ума не над"_s,
     AcceptedForms::Phrase, false},
    // An empty target matches nothing, in either form.
    {"empty target, empty box", QString(), QString(), AcceptedForms::Word, false},
    {"empty target, one space", QString(), u" "_s, AcceptedForms::Word, false},
    {"empty target, two spaces", QString(), u"  "_s, AcceptedForms::Word, false},
    {"empty phrase target, empty box", QString(), QString(), AcceptedForms::Phrase, false},
    {"empty phrase target, one space", QString(), u" "_s, AcceptedForms::Phrase, false},
};

TEST(TextMatch, AcceptedFormsTable) {
    for (const MatchCase& c : kMatchCases) {
        // The box goes first here although the row lists the target first; both are QString, so
        // swapped arguments would still compile. The quotes in the message make stray spaces
        // visible.
        EXPECT_EQ(textMatches(c.box, c.target, c.forms), c.matches)
            << c.name << ": box \"" << c.box.toStdString() << "\" target \"" << c.target.toStdString() << '"';
    }
}

// The word levels tolerate a trailing space and the phrase level does not, so this mapping decides
// which half of the table above applies on a screen.
TEST(TextMatch, FormsFollowTheLevel) {
    EXPECT_EQ(acceptedFormsFor(LevelId::Ru3), AcceptedForms::Word);
    EXPECT_EQ(acceptedFormsFor(LevelId::En3), AcceptedForms::Word);
    EXPECT_EQ(acceptedFormsFor(LevelId::Ru4), AcceptedForms::Phrase);
}

struct TypableCase {
    const char* name;
    LevelId level;
    QString text;
    bool typable;
};

// The permitted characters depend on the level: an exclamation mark passes on Ru4 but not on En3,
// digits pass on En3 but not on Ru3 or Ru4. One bad character rejects the whole text, as the 1 in
// "окно1" does, and empty text is rejected on all three screens.
const TypableCase kTypableCases[] = {
    {"Russian word", LevelId::Ru3, u"тренажёр"_s, true},
    {"Latin letters on the Russian word screen", LevelId::Ru3, u"ok"_s, false},
    {"digit on the Russian word screen", LevelId::Ru3, u"окно1"_s, false},
    {"empty word", LevelId::Ru3, QString(), false},
    {"phrase with capitals, dash and ъ", LevelId::Ru4, u"Каков вопрос - таков ответ"_s, true},
    {"phrase with an exclamation mark", LevelId::Ru4, u"С Новым Годом!"_s, true},
    {"phrase with a hyphenated word", LevelId::Ru4, u"Заслуженный лётчик-испытатель"_s, true},
    {"phrase with digits", LevelId::Ru4, u"В начале 18 века наметились изменения"_s, false},
    {"phrase with a slash", LevelId::Ru4, u"да/нет"_s, false},
    {"phrase with a question mark", LevelId::Ru4, u"Кто там?"_s, false},
    {"empty phrase", LevelId::Ru4, QString(), false},
    {"English word with a capital", LevelId::En3, u"Microsoft"_s, true},
    {"Russian letters on the English screen", LevelId::En3, u"окно"_s, false},
    {"ё on the English screen", LevelId::En3, u"\u0451"_s, false},
    {"digits typed on the keypad reach the English box", LevelId::En3, u"2009"_s, true},
    {"underscore on the English screen", LevelId::En3, u"a_b"_s, false},
    {"exclamation mark on the English screen", LevelId::En3, u"go!"_s, false},
    {"empty English word", LevelId::En3, QString(), false},
};

TEST(TextMatch, TypableOnItsScreenTable) {
    for (const TypableCase& c : kTypableCases)
        EXPECT_EQ(isTypableOn(c.level, c.text), c.typable) << c.name;
}

// Random values that land on index i of a list of n: the middle of its slot.
double valueFor(int index, int size) {
    // Index 7 of 10 gives 6.5 / 10 = 0.65, which scales back to 6.5, inside the slot from 6 to 7.
    // Aiming at the middle keeps floating-point rounding from tipping the value into a
    // neighbouring slot. The index must be at least 1, as 0 would give a negative value.
    return (index - 0.5) / size;
}

TEST(TextDraw, IndexFromTheRandomValue) {
    FakeRandom random;
    // 0.0 opens the first slot, and 0.999999 * 10 = 9.99999 still falls in the tenth: scale, cut
    // down to a whole number, add 1.
    random.values = {0.0, 0.999999, valueFor(7, 10)};
    const auto any = [](int) { return true; };
    EXPECT_EQ(drawTargetIndex(random, 10, 0, any), 1);
    EXPECT_EQ(drawTargetIndex(random, 10, 0, any), 10);
    EXPECT_EQ(drawTargetIndex(random, 10, 0, any), 7);
}

TEST(TextDraw, ValuesOutsideTheRangeStayInTheList) {
    FakeRandom random;
    // Scaled the plain way, 1.0 would give index 11 and -0.5 would give -4. The draw has to hold
    // both within 1 to 10.
    random.values = {1.0, -0.5};
    const auto any = [](int) { return true; };
    EXPECT_EQ(drawTargetIndex(random, 10, 0, any), 10);
    EXPECT_EQ(drawTargetIndex(random, 10, 0, any), 1);
}

TEST(TextDraw, RedrawsThePreviousIndexAndUndrawableOnes) {
    FakeRandom random;
    // 3 was the previous index, 4 cannot be drawn, 5 is taken.
    random.values = {valueFor(3, 10), valueFor(4, 10), valueFor(3, 10), valueFor(5, 10), valueFor(6, 10)};
    // With 3 as the previous index the values run: 3 refused, 4 refused by this predicate, 3
    // refused again, 5 accepted. That makes four draws, and the fifth value stays unused because
    // drawing stops at the first index that fits.
    const auto not4 = [](int i) { return i != 4; };
    EXPECT_EQ(drawTargetIndex(random, 10, 3, not4), 5);
    EXPECT_EQ(random.draws, 4);
}

TEST(TextDraw, FirstDrawAcceptsAnyIndex) {
    FakeRandom random;
    random.values = {valueFor(1, 10)};
    // A previous index of 0 equals no real index, so even index 1 is taken at the first attempt.
    EXPECT_EQ(drawTargetIndex(random, 10, 0, [](int) { return true; }), 1);
    EXPECT_EQ(random.draws, 1);
}

// An empty drawable vector means that every index is accepted, so a row in which nothing fits has
// to list an index outside the range instead.
struct StuckCase {
    const char* name;
    int size;
    int last;
    std::vector<int> drawable; // empty: every index
    int expected;
};

// A source that answers the same value for ever must not hold the draw.
TEST(TextDraw, StuckSourceStillEnds) {
    // The expected results are those of a walk upward from the index that keeps coming, wrapping
    // to 1 after the end and falling back on the previous index when nothing else fits. With 3
    // stuck and {3, 8} drawable, 4 to 7 are passed over and 8 is returned. In the last row {0}
    // accepts nothing between 1 and 5, so the result is 0.
    const StuckCase cases[] = {
        {"walks on to the next index", 10, 3, {}, 4},
        {"wraps round past the end", 10, 10, {}, 1},
        {"skips undrawable indices", 10, 3, {3, 8}, 8},
        {"the previous index when it is the only one", 1, 1, {}, 1},
        {"nothing drawable at all", 5, 0, {0}, 0},
    };
    for (const StuckCase& c : cases) {
        FakeRandom random;
        // Lands on the previous index, the one the draw wants to avoid. A last of 0 has no slot of
        // its own, so index 1 is used in its place.
        random.values = {valueFor(c.last == 0 ? 1 : c.last, c.size)};
        const auto drawable = [&](int i) {
            if (c.drawable.empty())
                return true;
            for (int d : c.drawable)
                if (d == i)
                    return true;
            return false;
        };
        EXPECT_EQ(drawTargetIndex(random, c.size, c.last, drawable), c.expected) << c.name;
        // The cap counts calls to the source, so whatever search follows the random attempts must
        // not ask for more values than it allows.
        EXPECT_LE(random.draws, kMaxDrawAttempts) << c.name;
    }
}

TEST(TextDraw, EmptyListDrawsNothing) {
    FakeRandom random;
    // A size of 0 has to return before the source is asked, and the fake is given no values here.
    EXPECT_EQ(drawTargetIndex(random, 0, 0, [](int) { return true; }), 0);
    EXPECT_EQ(random.draws, 0);
}

// A list with one text at two indices, as the real lists have.
TextList listWithRepeat() {
    // Static, because the returned lambda uses entries after this function has ended and captures
    // nothing. The lambda takes an index from 1 while QStringList counts from 0, hence i - 1.
    static const QStringList entries = {u"май"_s, u"окно"_s, u"май"_s};
    return {static_cast<int>(entries.size()), [](int i) { return entries.at(i - 1); }};
}

TEST(TextDraw, RepeatAvoidanceWorksOnIndices) {
    FakeRandom random;
    FakeClock clock;
    random.values = {valueFor(1, 3), valueFor(3, 3)};
    TextTarget target;

    // The second draw accepts index 3 although its text equals the one at index 1, because only
    // indices are compared. Afterwards lastTargetIndex holds the index just drawn, ready to be
    // refused by the following draw.
    EXPECT_EQ(drawNextTarget(target, listWithRepeat(), LevelId::Ru3, random, clock), u"май"_s);
    EXPECT_EQ(target.targetIndex, 1);
    EXPECT_EQ(drawNextTarget(target, listWithRepeat(), LevelId::Ru3, random, clock), u"май"_s);
    EXPECT_EQ(target.targetIndex, 3);
    EXPECT_EQ(target.lastTargetIndex, 3);
    EXPECT_EQ(target.targetText, u"май"_s);
}

TEST(TextDraw, SameIndexNeverTwiceInARow) {
    FakeRandom random;
    FakeClock clock;
    // The first call settles on 2 with one value. The second refuses 2 twice and takes 1, so the
    // two calls use 1 + 3 = 4 values.
    random.values = {valueFor(2, 3), valueFor(2, 3), valueFor(2, 3), valueFor(1, 3)};
    TextTarget target;
    drawNextTarget(target, listWithRepeat(), LevelId::Ru3, random, clock);
    EXPECT_EQ(target.targetIndex, 2);
    drawNextTarget(target, listWithRepeat(), LevelId::Ru3, random, clock);
    EXPECT_EQ(target.targetIndex, 1);
    EXPECT_EQ(random.draws, 4);
}

TEST(TextDraw, ReseedsFromTheTimeOfDayOnEveryDraw) {
    FakeRandom random;
    FakeClock clock;
    random.values = {valueFor(1, 3), valueFor(2, 3)};
    TextTarget target;
    drawNextTarget(target, listWithRepeat(), LevelId::Ru3, random, clock);
    // The seed is (10 * 3600 + 30 * 60) * 1000 = 37800000 for the first draw, and five seconds add
    // 5000 for the second.
    clock.advanceSeconds(5);
    drawNextTarget(target, listWithRepeat(), LevelId::Ru3, random, clock);
    // One seed per call. This is an ASSERT because the lines below index into seeds and must not
    // run if it is shorter.
    ASSERT_EQ(random.seeds.size(), 2u);
    EXPECT_EQ(random.seeds[0], 37800000u); // 10:30:00.000 in milliseconds
    EXPECT_EQ(random.seeds[1], 37805000u);
}

TEST(TextDraw, UntypableEntriesAreSkipped) {
    static const QStringList entries = {u"Щелчок левой кнопкой"_s, QString(), u"В 18 веке"_s,
                                        u"Торговля идёт бойко"_s};
    const TextList list{static_cast<int>(entries.size()), [](int i) { return entries.at(i - 1); }};
    FakeRandom random;
    FakeClock clock;
    // Tries index 2, which is empty, then 3, whose digits Ru4 does not permit, then 4, which can
    // be typed.
    random.values = {valueFor(2, 4), valueFor(3, 4), valueFor(4, 4)};
    TextTarget target;
    EXPECT_EQ(drawNextTarget(target, list, LevelId::Ru4, random, clock), u"Торговля идёт бойко"_s);
    EXPECT_EQ(target.targetIndex, 4);
}

} // namespace
} // namespace fingrel
