// The trainer's record of its own state read back by the log's reader: the
// levels, numbers and surname the student worked come back whole.

#include "core/ResultsRecord.h"
#include "log/LogReader.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace fingrel::resultslog;
using namespace Qt::StringLiterals;

namespace {

// Level index, then count, errors, seconds, speed; -1 for a level not written.
using Levels = std::array<std::array<int, 4>, kLevels>;
constexpr std::array<int, 4> kNone = {-1, -1, -1, -1};

Levels levelsOf(const SessionRecord& r) {
    Levels out;
    for (int i = 0; i < kLevels; ++i) {
        const auto& l = r.levels[std::size_t(i)];
        out[std::size_t(i)] = l ? std::array<int, 4>{l->count, l->errors, l->seconds, l->speed} : kNone;
    }
    return out;
}

// The trainer's own writer and this reader are tied together here: whatever
// the record looks like, the reader must take it back whole.
TEST(TrainerRecord, ReadsBackExactlyWhatTheTrainerWrites) {
    fingrel::TrainerState state;
    state.surname = u"Щукина-Лёвина"_s;
    const std::array<fingrel::LevelId, kLevels> ids = {
        fingrel::LevelId::Ru1, fingrel::LevelId::Ru2, fingrel::LevelId::Ru3, fingrel::LevelId::Ru4,
        fingrel::LevelId::En1, fingrel::LevelId::En2, fingrel::LevelId::En3};
    Levels expected;
    for (int i = 0; i < kLevels; ++i) {
        fingrel::LevelStats& s = state.level(ids[std::size_t(i)]);
        s.count = fingrel::Int16(10 + i);
        s.errors = fingrel::Int16(levelInfo()[std::size_t(i)].withErrors ? i : 0);
        s.seconds = fingrel::Int16(i == 6 ? 32767 : 60 * i);
        s.speed = fingrel::Int16(5 * i);
        expected[std::size_t(i)] = {s.count, s.errors, s.seconds, s.speed};
    }
    const QDateTime when(QDate(2024, 11, 7), QTime(8, 3, 9));
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QByteArray bytes =
        fingrel::logRecord(state, when, russian) + fingrel::logRecord(state, when.addSecs(1), russian);
    // The record holds the wall-clock time; the reader keeps it as written.
    const QDateTime written(when.date(), when.time(), Qt::UTC);

    const ReadResult read = readLogBytes(bytes, u"Трен.txt"_s);
    EXPECT_EQ(read.skippedLines(), 0);
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[0].when, written);
    EXPECT_EQ(read.records[1].when, written.addSecs(1));
    EXPECT_EQ(read.records[0].surname, state.surname);
    EXPECT_EQ(read.records[0].source, u"Трен.txt"_s);
    EXPECT_EQ(levelsOf(read.records[0]), expected);

    // And one level alone, in each position.
    for (int i = 0; i < kLevels; ++i) {
        fingrel::TrainerState one;
        one.surname = u"Ёжиков"_s;
        one.level(ids[std::size_t(i)]) = state.level(ids[std::size_t(i)]);
        const ReadResult single = readLogBytes(fingrel::logRecord(one, when, russian));
        ASSERT_EQ(single.records.size(), 1u) << i;
        EXPECT_EQ(single.skippedLines(), 0) << i;
        EXPECT_EQ(levelsOf(single.records[0])[std::size_t(i)], expected[std::size_t(i)]) << i;
    }
}

TEST(TrainerRecord, ACutAtEveryByteOfATrainerRecordNeverInventsARecord) {
    fingrel::TrainerState state;
    state.surname = u"Петрова"_s;
    state.level(fingrel::LevelId::Ru2).count = 45;
    state.level(fingrel::LevelId::Ru2).errors = 3;
    state.level(fingrel::LevelId::Ru2).seconds = 90;
    state.level(fingrel::LevelId::Ru2).speed = 30;
    state.level(fingrel::LevelId::En3).count = 9;
    state.level(fingrel::LevelId::En3).seconds = 60;
    state.level(fingrel::LevelId::En3).speed = 9;
    const QByteArray whole =
        fingrel::logRecord(state, QDateTime(QDate(2009, 3, 5), QTime(14, 7, 31)), QLocale(QLocale::Russian));
    for (qsizetype cut = 0; cut <= whole.size(); ++cut) {
        const ReadResult read = readLogBytes(whole.left(cut));
        ASSERT_LE(read.records.size(), 1u);
        if (read.records.empty())
            continue;
        // A record is only taken once its surname line ended, and never
        // holds a level line that was not complete.
        EXPECT_EQ(read.records[0].surname, u"Петрова"_s) << cut;
        for (const auto& level : read.records[0].levels) {
            if (level) {
                EXPECT_TRUE(*level == (LevelResult{45, 3, 90, 30}) || *level == (LevelResult{9, 0, 60, 9}))
                    << cut;
            }
        }
    }
}

} // namespace
