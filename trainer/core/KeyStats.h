#pragma once

// Which characters a student finds hard: per run and level, per target
// character, how often it was the target, how often it was typed right at the
// first try, the wrong characters typed instead, and the time from the
// target's appearance to its right key. Fed by the drill screens from the
// outcome of every key; on the word and phrase levels every character that
// went into the answer box is judged, when the answer is done, against the
// character of the target at its place (one taken back with Backspace too).

#include "core/LevelId.h"
#include "core/Saturating.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace fingrel {

// The times kept per character and run, and in all runs together.
// A long day at the trainer keeps its first times and the sums of all, so its memory
// stays flat.
inline constexpr std::size_t kMaxKeyTimes = 1000;
inline constexpr std::size_t kMaxKeptKeyTimes = 20000;

struct CharTally {
    std::uint32_t shown = 0;         // times it was the target (on the text levels: a character of it)
    std::uint32_t firstTryRight = 0; // typed right before any wrong key for it
    std::uint32_t wrong = 0;         // wrong keys while it was the target; substitutions on the text levels
    std::uint32_t missed = 0;        // text levels: left out of the answer
    std::map<std::uint8_t, std::uint32_t> typedInstead; // Windows-1251 code -> times; 0: a dropped key
    std::uint32_t timed = 0;                            // right keys with a time (levels 1 and 2)
    std::int64_t totalMs = 0; // from the target's appearance to its right key, summed
    std::int64_t slowestMs = 0;
    std::vector<std::int32_t> ms; // each of those times, as far as kMaxKeyTimes and kMaxKeptKeyTimes allow
};

// One run: from the first target after Пуск (or after the last stop) to time-up
// or the result button.
struct KeyRun {
    LevelId level = LevelId::Ru1;
    std::map<std::uint8_t, CharTally> chars;     // by the target character's Windows-1251 code
    std::map<std::uint8_t, std::uint32_t> extra; // text levels: characters typed beyond the target
};

// One step of the alignment of an answer with its target.
struct AlignStep {
    enum class Kind : std::uint8_t { Match, Substitution, Missed, Extra };
    Kind kind;
    QChar target; // null for Extra
    QChar typed;  // null for Missed
    friend bool operator==(const AlignStep&, const AlignStep&) = default;
};

// The alignment with the fewest edits (Levenshtein), in the target's order; of
// equal alignments the one whose extra or missed characters come last.
std::vector<AlignStep> alignAnswer(const QString& target, const QString& typed);

class KeyStats {
public:
    // A new target is on screen at the time nowMs (levels 1 and 2: one
    // character; levels 3 and 4: a word or phrase).
    void targetShown(LevelId level, const QString& target, std::int64_t nowMs);
    // A character was judged on a level-1 or level-2 screen.
    void characterJudged(LevelId level, std::uint8_t typed, bool right, std::int64_t nowMs);
    // The answer box on a text screen changed to `box`.
    void answerChanged(LevelId level, const QString& box);
    // The answer box matched the target: the box is aligned with the target,
    // and each character typed at a place of the box and taken back again is
    // a wrong key for the target's character there.
    void answerDone(LevelId level);
    // Time-up or the result button: the run ends; an unfinished answer, and a
    // symbol no key was pressed for yet, are not counted.
    void endRun();

    const std::vector<KeyRun>& runs() const { return runs_; }
    // The runs as they would stand if the run going on ended now (the session
    // ends in the middle of a drill).
    std::vector<KeyRun> endedRuns() const;

    // Off: the calls above keep nothing (the drill benchmark times a key with
    // and without its record). On from the start.
    void setRecording(bool on) { recording_ = on; }

private:
    KeyRun& run(LevelId level);
    void takeBackUnanswered(std::vector<KeyRun>& runs) const;
    QString takenBackAt(std::size_t place) const;

    std::vector<KeyRun> runs_;
    bool recording_ = true;
    bool open_ = false;
    QString target_;
    std::int64_t shownAtMs_ = 0;
    bool wrongForTarget_ = false;
    std::size_t storedTimes_ = 0;
    // Text levels: the box as it is now, and every character that went in at
    // each of its places, in turn (the last one is still there, unless the
    // box is shorter now).
    QString box_;
    std::vector<QString> typedAt_;
};

} // namespace fingrel
