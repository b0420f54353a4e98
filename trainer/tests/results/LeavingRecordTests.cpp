#include "core/LeavingRecord.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace fingrel;
using namespace Qt::StringLiterals;

namespace {

TrainerState withRu2(Int16 count) {
    TrainerState state;
    state.surname = u"Петрова"_s;
    state.level(LevelId::Ru2).count = count;
    state.level(LevelId::Ru2).seconds = 30;
    return state;
}

} // namespace

TEST(LeavingRecord, WorkIsWhatTheRecordWouldList) {
    TrainerState state;
    state.surname = u"Петрова"_s;
    EXPECT_FALSE(hasWorkToRecord(state));
    // Seconds and errors without a right answer put no level line in the record.
    state.level(LevelId::En1).errors = 4;
    state.level(LevelId::En1).seconds = 12;
    EXPECT_FALSE(hasWorkToRecord(state));
    state.level(LevelId::En3).count = 1;
    EXPECT_TRUE(hasWorkToRecord(state));
}

// The one record of a run, whichever way the run ends.
TEST(LeavingRecord, TheSessionEndWritesOnlyWorkNoRecordHolds) {
    struct Case {
        const char* name;
        bool writtenBefore; // Выход or an earlier save request wrote a record
        Int16 countWhenWritten;
        Int16 countAtSessionEnd;
        bool due;
    };
    const Case cases[] = {
        {"nothing done", false, 0, 0, false},
        {"work, nothing written", false, 0, 12, true},
        {"Выход wrote it", true, 12, 12, false},
        {"a save request wrote it, then the signal", true, 12, 12, false},
        {"worked on after a logout called off", true, 12, 20, true},
    };
    for (const Case& c : cases) {
        LeavingRecord leaving;
        if (c.writtenBefore)
            leaving.written(withRu2(c.countWhenWritten));
        EXPECT_EQ(leaving.dueAtSessionEnd(withRu2(c.countAtSessionEnd)), c.due) << c.name;
    }
}
