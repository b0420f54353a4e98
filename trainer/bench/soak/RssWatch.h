#pragma once

// Resident memory of this process and the flatness check of a long run.

#include <optional>
#include <string_view>
#include <vector>

namespace fingrel::soak {

// VmRSS in KiB from the text of a /proc/<pid>/status file; nullopt when the
// text has no such line.
std::optional<long> vmRssKiB(std::string_view statusText);

// VmRSS of this process now; nullopt where /proc is not mounted.
std::optional<long> currentRssKiB();

struct RssSample {
    double atSeconds = 0;
    long kib = 0;
};

struct RssVerdict {
    bool flat = true;
    long baselineKiB = 0;
    long highestKiB = 0;      // highest sample after the baseline
    double growthPercent = 0; // of the highest sample over the baseline
    int firstBreach = -1;     // index of the first sample above the limit, -1 for none
};

// Samples [0, warmUpSamples) are warm-up: caches fill and every screen builds
// what it keeps. The sample at index warmUpSamples is the baseline; a later
// sample more than tolerancePercent above it is a breach. Falling below the
// baseline is not: returning memory is no leak.
RssVerdict judgeRss(const std::vector<RssSample>& samples, int warmUpSamples, double tolerancePercent);

} // namespace fingrel::soak
