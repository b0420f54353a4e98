#include "KeyboardTargets.h"

#include "Cp1251.h"

#include <algorithm>
#include <cmath>

namespace fingrel {

using namespace Qt::StringLiterals;

namespace {

std::vector<Int16> buildTargets(int firstLetter, int lastLetter) {
    std::vector<Int16> codes = {34, 44, 46, 58, 59};
    for (int c = firstLetter; c <= lastLetter; ++c)
        codes.push_back(static_cast<Int16>(c));
    return codes;
}

} // namespace

LevelId levelOf(KeyboardScreen screen) {
    return screen == KeyboardScreen::Ru1 ? LevelId::Ru1 : LevelId::En1;
}

const std::vector<Int16>& admittedTargets(KeyboardScreen screen) {
    static const std::vector<Int16> russian = buildTargets(224, 255); // а..я; ё (184) is not drawn
    static const std::vector<Int16> english = buildTargets('a', 'z');
    return screen == KeyboardScreen::Ru1 ? russian : english;
}

bool isAdmittedTarget(KeyboardScreen screen, int code) {
    const auto& codes = admittedTargets(screen);
    return std::binary_search(codes.begin(), codes.end(), code);
}

int targetCodeFromDraw(KeyboardScreen screen, double r) {
    if (screen == KeyboardScreen::Ru1)
        return static_cast<int>(std::floor(r * 223 + 33));
    return static_cast<int>(std::floor(r * 89)) + 34;
}

Int16 drawTargetCode(KeyboardScreen screen, Int16 previous, RandomPort& random, const ClockPort& clock) {
    random.seed(timeOfDaySeed(clock));
    for (int attempt = 0; attempt < kMaxKeyTargetDraws; ++attempt) {
        const int code = targetCodeFromDraw(screen, random.next());
        if (code != previous && isAdmittedTarget(screen, code))
            return static_cast<Int16>(code);
    }
    // The generator is stuck: take the next admitted code after the previous
    // one, which still never repeats it.
    const auto& codes = admittedTargets(screen);
    const auto next = std::upper_bound(codes.begin(), codes.end(), previous);
    return next == codes.end() ? codes.front() : *next;
}

QString targetTextOf(Int16 code) {
    if (code <= 0 || code > 255)
        return {};
    return QString(fromCp1251(static_cast<std::uint8_t>(code)));
}

void drawNextTarget(KeyboardScreen screen, KeyboardTarget& target, RandomPort& random,
                    const ClockPort& clock) {
    const Int16 code = drawTargetCode(screen, target.previousCode, random, clock);
    target.previousCode = code;
    target.code = code;
    target.text = targetTextOf(code);
}

CheckOutcome countCharacter(Int16 charCode, Int16 targetCode, LevelStats& stats, SoundPort& sound) {
    const CheckOutcome outcome = checkCharacter(charCode, targetCode);
    if (outcome == CheckOutcome::Right) {
        increment(stats.count);
    } else {
        sound.playCue(u"error"_s);
        increment(stats.errors);
    }
    return outcome;
}

bool isEnglishErrorKey(Int16 keyCode) {
    switch (keyCode) {
    case 8:  // Backspace
    case 13: // Enter
    case 17: // Ctrl
    case 18: // Alt
    case 37: // the arrows
    case 38:
    case 39:
    case 40:
    case 46: // Delete
        return true;
    default:
        return false;
    }
}

bool countEnglishErrorKey(Int16 keyCode, LevelStats& en1, SoundPort& sound) {
    if (!isEnglishErrorKey(keyCode))
        return false;
    sound.playCue(u"error"_s);
    increment(en1.errors);
    return true;
}

} // namespace fingrel
