/*
 * Reads resident memory from the text of Linux's /proc status file and judges a series of readings
 * for growth. currentRssKiB fetches the text and leaves the parsing to vmRssKiB, which therefore
 * works on any string. judgeRss touches no file and works on samples collected beforehand.
 */
#include "bench/soak/RssWatch.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

namespace fingrel::soak {

std::optional<long> vmRssKiB(std::string_view statusText) {
    constexpr std::string_view key = "VmRSS:";
    std::size_t at = 0;
    while (at < statusText.size()) {
        const std::size_t end = std::min(statusText.find('\n', at), statusText.size());
        std::string_view line = statusText.substr(at, end - at);
        // Advancing before the checks lets continue go straight to the next line. Without a final
        // newline, end is the text's size, so at lands one past it and the loop stops.
        at = end + 1;
        if (!line.starts_with(key))
            continue;
        line.remove_prefix(key.size());
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        long value = 0;
        const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), value);
        // A field without digits, or a number too large for long, gives nullopt rather than 0.
        if (error != std::errc() || rest == line.data())
            return std::nullopt;
        std::string_view unit(rest, static_cast<std::size_t>(line.data() + line.size() - rest));
        while (!unit.empty() && unit.front() == ' ')
            unit.remove_prefix(1);
        if (unit.starts_with("kB"))
            return value;
        if (unit.starts_with("mB"))
            return value * 1024;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<long> currentRssKiB() {
    std::ifstream in("/proc/self/status");
    if (!in)
        return std::nullopt;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return vmRssKiB(text);
}

// With too few samples the verdict stays flat with baseline 0, so callers must check the baseline
// or sample count as well.
RssVerdict judgeRss(const std::vector<RssSample>& samples, int warmUpSamples, double tolerancePercent) {
    RssVerdict verdict;
    const auto base = static_cast<std::size_t>(warmUpSamples < 0 ? 0 : warmUpSamples);
    if (base >= samples.size())
        return verdict; // nothing after the warm-up to judge
    verdict.baselineKiB = samples[base].kib;
    verdict.highestKiB = verdict.baselineKiB;
    // A baseline of 1000 at 5 % gives 1050; the comparison is strict, so 1050 passes and 1051
    // breaches.
    const double limit = static_cast<double>(verdict.baselineKiB) * (1.0 + tolerancePercent / 100.0);
    for (std::size_t i = base + 1; i < samples.size(); ++i) {
        verdict.highestKiB = std::max(verdict.highestKiB, samples[i].kib);
        if (static_cast<double>(samples[i].kib) > limit && verdict.firstBreach < 0) {
            verdict.flat = false;
            verdict.firstBreach = static_cast<int>(i);
        }
    }
    if (verdict.baselineKiB > 0)
        verdict.growthPercent = 100.0 * static_cast<double>(verdict.highestKiB - verdict.baselineKiB) /
                                static_cast<double>(verdict.baselineKiB);
    return verdict;
}

} // namespace fingrel::soak
