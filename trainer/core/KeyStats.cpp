#include "core/KeyStats.h"

#include "core/Cp1251.h"

#include <algorithm>
#include <cstdint>

namespace fingrel {

namespace {

bool isCharacterLevel(LevelId level) {
    return level == LevelId::Ru1 || level == LevelId::Ru2 || level == LevelId::En1 || level == LevelId::En2;
}

std::uint8_t codeOf(QChar c) {
    return toCp1251(c).value_or(0);
}

} // namespace

std::vector<AlignStep> alignAnswer(const QString& target, const QString& typed) {
    const auto n = static_cast<std::size_t>(target.size());
    const auto m = static_cast<std::size_t>(typed.size());
    // cost[i][j]: edits between the first i target and the first j typed characters.
    std::vector<std::vector<std::uint32_t>> cost(n + 1, std::vector<std::uint32_t>(m + 1));
    for (std::size_t i = 0; i <= n; ++i)
        cost[i][0] = static_cast<std::uint32_t>(i);
    for (std::size_t j = 0; j <= m; ++j)
        cost[0][j] = static_cast<std::uint32_t>(j);
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= m; ++j) {
            const std::uint32_t same =
                target[static_cast<qsizetype>(i - 1)] == typed[static_cast<qsizetype>(j - 1)];
            cost[i][j] =
                std::min({cost[i - 1][j - 1] + (same ? 0u : 1u), cost[i - 1][j] + 1, cost[i][j - 1] + 1});
        }
    std::vector<AlignStep> steps;
    std::size_t i = n, j = m;
    while (i > 0 || j > 0) {
        const QChar t = i > 0 ? target[static_cast<qsizetype>(i - 1)] : QChar();
        const QChar y = j > 0 ? typed[static_cast<qsizetype>(j - 1)] : QChar();
        // Read from the end: on a tie the extra or missed character is the later one.
        if (j > 0 && cost[i][j] == cost[i][j - 1] + 1) {
            steps.push_back({AlignStep::Kind::Extra, QChar(), y});
            --j;
        } else if (i > 0 && cost[i][j] == cost[i - 1][j] + 1) {
            steps.push_back({AlignStep::Kind::Missed, t, QChar()});
            --i;
        } else {
            steps.push_back({t == y ? AlignStep::Kind::Match : AlignStep::Kind::Substitution, t, y});
            --i, --j;
        }
    }
    std::reverse(steps.begin(), steps.end());
    return steps;
}

KeyRun& KeyStats::run(LevelId level) {
    if (!open_ || runs_.empty() || runs_.back().level != level) {
        runs_.push_back({.level = level, .chars = {}, .extra = {}});
        open_ = true;
    }
    return runs_.back();
}

void KeyStats::targetShown(LevelId level, const QString& target, std::int64_t nowMs) {
    if (!recording_ || target.isEmpty())
        return;
    KeyRun& current = run(level);
    target_ = target;
    shownAtMs_ = nowMs;
    wrongForTarget_ = false;
    box_.clear();
    typedAt_.clear();
    if (isCharacterLevel(level))
        ++current.chars[codeOf(target.front())].shown;
}

void KeyStats::characterJudged(LevelId level, std::uint8_t typed, bool right, std::int64_t nowMs) {
    if (!open_ || target_.isEmpty() || !isCharacterLevel(level))
        return; // nothing was shown yet in this run
    CharTally& tally = run(level).chars[codeOf(target_.front())];
    if (!right) {
        ++tally.wrong;
        ++tally.typedInstead[typed];
        wrongForTarget_ = true;
        return;
    }
    if (!wrongForTarget_)
        ++tally.firstTryRight;
    const std::int64_t ms = std::max<std::int64_t>(0, nowMs - shownAtMs_);
    ++tally.timed;
    tally.totalMs += ms;
    tally.slowestMs = std::max(tally.slowestMs, ms);
    if (tally.ms.size() < kMaxKeyTimes && storedTimes_ < kMaxKeptKeyTimes) {
        tally.ms.push_back(static_cast<std::int32_t>(std::min<std::int64_t>(ms, INT32_MAX)));
        ++storedTimes_;
    }
    target_.clear(); // judged; the next one comes with its own targetShown
}

void KeyStats::answerChanged(LevelId level, const QString& box) {
    if (!open_ || target_.isEmpty() || isCharacterLevel(level))
        return;
    // What follows the part the old and the new box share went in now.
    qsizetype same = 0;
    while (same < box.size() && same < box_.size() && box[same] == box_[same])
        ++same;
    if (typedAt_.size() < static_cast<std::size_t>(box.size()))
        typedAt_.resize(static_cast<std::size_t>(box.size()));
    for (qsizetype q = same; q < box.size(); ++q)
        typedAt_[static_cast<std::size_t>(q)] += box[q];
    box_ = box;
}

QString KeyStats::takenBackAt(std::size_t place) const {
    if (place >= typedAt_.size())
        return {};
    const QString& all = typedAt_[place];
    return place < static_cast<std::size_t>(box_.size()) ? all.chopped(1) : all;
}

void KeyStats::answerDone(LevelId level) {
    if (!open_ || target_.isEmpty() || isCharacterLevel(level))
        return;
    KeyRun& current = run(level);
    std::size_t place = 0; // in the box
    for (const AlignStep& step : alignAnswer(target_, box_)) {
        if (step.kind == AlignStep::Kind::Extra) {
            for (QChar c : takenBackAt(place++) + step.typed)
                ++current.extra[codeOf(c)];
            continue;
        }
        CharTally& tally = current.chars[codeOf(step.target)];
        ++tally.shown;
        if (step.kind == AlignStep::Kind::Missed) {
            ++tally.missed;
            continue;
        }
        const QString before = takenBackAt(place++);
        bool wrongBefore = false;
        for (QChar c : before) {
            if (c == step.target)
                continue; // a right character taken back to mend one after it
            wrongBefore = true;
            ++tally.wrong;
            ++tally.typedInstead[codeOf(c)];
        }
        if (step.kind == AlignStep::Kind::Substitution) {
            ++tally.wrong;
            ++tally.typedInstead[codeOf(step.typed)];
        } else if (!wrongBefore) {
            ++tally.firstTryRight;
        }
    }
    // Typed past the end of the box and taken back.
    for (std::size_t rest = static_cast<std::size_t>(box_.size()); rest < typedAt_.size(); ++rest)
        for (QChar c : typedAt_[rest])
            ++current.extra[codeOf(c)];
    target_.clear();
    box_.clear();
    typedAt_.clear();
}

void KeyStats::takeBackUnanswered(std::vector<KeyRun>& runs) const {
    // A symbol still on the screen when the run ends had no key pressed for
    // it: it was not answered, so it is not counted as seen (the record would
    // otherwise show it as a key the student got wrong). One with a wrong key
    // stays: that key was wrong.
    if (open_ && !target_.isEmpty() && !wrongForTarget_ && !runs.empty() &&
        isCharacterLevel(runs.back().level)) {
        CharTally& tally = runs.back().chars[codeOf(target_.front())];
        if (tally.shown > 0)
            --tally.shown;
    }
}

std::vector<KeyRun> KeyStats::endedRuns() const {
    std::vector<KeyRun> runs = runs_;
    takeBackUnanswered(runs);
    return runs;
}

void KeyStats::endRun() {
    takeBackUnanswered(runs_);
    open_ = false;
    target_.clear();
    box_.clear();
    typedAt_.clear();
}

} // namespace fingrel
