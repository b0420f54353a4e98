/*
 * Checks the status parser on handwritten texts, takes one live reading of the test process, and
 * runs the growth verdict over made-up series. The table tests use EXPECT with the row's name, so
 * one failing row is identified and the others still run.
 */
#include "bench/soak/RssWatch.h"

#include <gtest/gtest.h>

#include <string>

using namespace fingrel::soak;

namespace {

// The ten-second spacing is filler: judgeRss reads only kib, so order and size decide the result.
std::vector<RssSample> samplesOf(std::initializer_list<long> kib) {
    std::vector<RssSample> samples;
    double at = 0;
    for (long k : kib) {
        samples.push_back({at, k});
        at += 10;
    }
    return samples;
}

} // namespace

TEST(VmRss, ReadsTheLineWhereverItStands) {
    struct Row {
        const char* name;
        std::string text;
        std::optional<long> kib;
    };
    const Row rows[] = {
        {"among the other lines",
         "Name:\tfingrel_soak\nVmPeak:\t  90000 kB\nVmRSS:\t   51234 kB\nRssAnon:\t 1 kB\n", 51234},
        {"last line without newline", "VmHWM:\t 3 kB\nVmRSS:\t 77 kB", 77},
        {"VmHWM is not VmRSS", "VmHWM:\t 3 kB\n", std::nullopt},
        {"empty text", "", std::nullopt},
        {"no number", "VmRSS:\t kB\n", std::nullopt},
        {"unknown unit", "VmRSS:\t 12 pages\n", std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(vmRssKiB(row.text), row.kib) << row.name;
}

TEST(VmRss, ThisProcessHasResidentMemory) {
    const std::optional<long> kib = currentRssKiB();
    // ASSERT ends the test here when there is no reading, so the empty optional is not
    // dereferenced below.
    ASSERT_TRUE(kib.has_value());
    EXPECT_GT(*kib, 0);
}

TEST(RssFlatness, JudgesGrowthAfterTheWarmUpOnly) {
    struct Row {
        const char* name;
        std::vector<RssSample> samples;
        bool flat;
        int firstBreach;
        long baseline;
        long highest;
    };
    // Index 0 is warm-up and index 1 the baseline. In the slow leak row the limit is 1050, so 1060
    // at index 4 is the first breach, while the highest value still climbs to 1080.
    const Row rows[] = {
        {"warm-up climb then flat", samplesOf({20000, 50000, 50500, 51000, 50800}), true, -1, 50000, 51000},
        {"exactly at the limit", samplesOf({1, 1000, 1050, 1020}), true, -1, 1000, 1050},
        {"just past the limit", samplesOf({1, 1000, 1030, 1051, 1000}), false, 3, 1000, 1051},
        {"a slow leak breaches late", samplesOf({1, 1000, 1020, 1040, 1060, 1080}), false, 4, 1000, 1080},
        {"shrinking is no leak", samplesOf({1, 1000, 800, 600}), true, -1, 1000, 1000},
        {"nothing after the warm-up", samplesOf({5000}), true, -1, 0, 0},
    };
    for (const Row& row : rows) {
        const RssVerdict v = judgeRss(row.samples, 1, 5.0);
        EXPECT_EQ(v.flat, row.flat) << row.name;
        EXPECT_EQ(v.firstBreach, row.firstBreach) << row.name;
        EXPECT_EQ(v.baselineKiB, row.baseline) << row.name;
        EXPECT_EQ(v.highestKiB, row.highest) << row.name;
    }
    // Growth is measured from the baseline, not the limit: 80 over 1000 is 8 %.
    EXPECT_DOUBLE_EQ(judgeRss(samplesOf({1, 1000, 1080}), 1, 5.0).growthPercent, 8.0);
}
