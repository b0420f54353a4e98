#pragma once

// The decisions of the word and phrase drills, free of widgets: which texts in
// the answer box count as the target, which list entries can be typed on a
// screen at all, and how the next target index is drawn.

#include "core/LevelId.h"
#include "core/Saturating.h"
#include "ports/Ports.h"

#include <QString>

#include <functional>

namespace fingrel {

// Words accept one optional space on either side; phrases one optional space
// before them and none after.
enum class AcceptedForms { Word, Phrase };

AcceptedForms acceptedFormsFor(LevelId level);

// True when the box holds the target in one of its accepted forms. Characters
// are compared one for one: case counts, further spaces are not trimmed and ё
// is not е. An empty target never matches: before the first start there is
// nothing to type, and a stray space or a deleted letter is not a word.
bool textMatches(const QString& boxText, const QString& target, AcceptedForms forms);

// The answer box takes at most this many characters. The box lays out and
// draws its whole line again on every key, so without a bound each key of a
// long unmatched answer costs more than the one before. The bound is far
// above every target in its longest accepted form (and above what the box
// shows at once): any answer that could match fits.
constexpr int kAnswerBoxMaxLength = 255;

// True when every character of the target can reach the answer box of the
// level's screen. A character cannot when the screen's key filter drops it
// whichever key typed it, or when it is a letter of the other alphabet, which
// the filter always replaces. An empty text is never typable either: there is
// nothing to type and nothing would show on the target button.
bool isTypableOn(LevelId level, const QString& target);

// The index draw of the text drills. Draws floor(r x listSize) + 1 from the
// random source until the index differs from lastIndex and `drawable` accepts
// it. Repeats are avoided on indices, not on texts. The caller seeds the
// source. Returns 0 when no index is drawable at all; returns lastIndex itself
// only when it is the one drawable index.
//
// A source that keeps answering the same few values cannot hold the draw for
// ever: after kMaxDrawAttempts draws the next drawable index after the last
// draw (wrapping round) is taken.
constexpr int kMaxDrawAttempts = 1000;
int drawTargetIndex(RandomPort& random, int listSize, int lastIndex,
                    const std::function<bool(int)>& drawable);

// The target of one text drill screen. It lives as long as the screen and
// carries over from one run to the next.
struct TextTarget {
    Int16 targetIndex = 0;     // drawn by the latest draw
    Int16 lastTargetIndex = 0; // the index the previous draw settled on; 0 before the first
    QString targetText;        // what is to be typed now; empty before the first draw
};

// One list of a text drill, indexed from 1.
struct TextList {
    int size = 0;
    std::function<QString(int oneBasedIndex)> entry;
};

// Chooses the next target: reseeds the source from the time of day, draws an
// index that is neither the previous one nor an entry that cannot be typed on
// the level's screen, and stores index and text. Returns the new text.
const QString& drawNextTarget(TextTarget& target, const TextList& list, LevelId level, RandomPort& random,
                              const ClockPort& clock);

} // namespace fingrel
