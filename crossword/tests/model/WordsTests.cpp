/*
 * Draws small grids from strings and checks which positions without a letter enclosedBlocks
 * reports. The whole vector is compared, so the order of the cell indexes counts as well as their
 * set.
 */
#include "model/Words.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace crossword;
using namespace Qt::StringLiterals;

namespace {

// Rows of letters from the grid's top left; '.' is a position without one.
CrosswordDocument grid(std::initializer_list<QString> rows) {
    CrosswordDocument document;
    int r = 0;
    for (const QString& row : rows) {
        // A row may be shorter than its neighbours: positions past its end keep no letter. With
        // "у.и" as the second row, r is 1 and columns 0 and 2 get letters, so (1, 1) stays a hole.
        for (int c = 0; c < row.size(); ++c)
            if (row[c] != u'.')
                document.cells[cellIndex(r, c)].letter = row[c];
        ++r;
    }
    return document;
}

struct BlocksCase {
    const char* name;
    std::initializer_list<QString> rows;
    std::vector<int> blocks;
};

TEST(EnclosedBlocks, OnlyHolesTheCellsCloseInAcrossAndDown) {
    const BlocksCase cases[] = {
        {"four words around one hole", {u"дом"_s, u"у.и"_s, u"бор"_s}, {cellIndex(1, 1)}},
        {"a ring open on one side", {u"дом"_s, u"у.и"_s, u"б.р"_s}, {}},
        {"a hole of two", {u"кино"_s, u"и..с"_s, u"тело"_s}, {cellIndex(1, 1), cellIndex(1, 2)}},
        // Touching at a corner only still closes the hole in.
        {"closed by corners", {u".к."_s, u"к.к"_s, u".к."_s}, {cellIndex(1, 1)}},
        {"crossing words leave the corners open", {u".к."_s, u"кот"_s, u".т."_s}, {}},
        {"no letters", {}, {}},
    };
    for (const BlocksCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(enclosedBlocks(grid(c.rows)), c.blocks);
    }
}

} // namespace
