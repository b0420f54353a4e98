/*
 * Picks the next character to type on a level-1 screen. drawNextTarget() passes the last code to
 * drawTargetCode(), which seeds the generator and draws until a code is admitted and new, then
 * stores the result as code, previous code and text. The admitted sets are built once per screen
 * and shared by every call.
 */
#include "core/KeyboardTargets.h"

#include "core/Cp1251.h"
#include "core/TargetDraw.h"
#include "core/VirtualKeys.h"

#include <algorithm>
#include <cmath>

namespace fingrel {

using namespace Qt::StringLiterals;

namespace {

std::vector<Int16> buildTargets(int firstLetter, int lastLetter) {
    // Ascending (34, 44, 46, 58, 59) and below both letter ranges, because isAdmittedTarget()
    // searches the list by halves.
    std::vector<Int16> codes = {'"', ',', '.', ':', ';'};
    for (int c = firstLetter; c <= lastLetter; ++c)
        codes.push_back(static_cast<Int16>(c));
    return codes;
}

} // namespace

const std::vector<Int16>& admittedTargets(KeyboardScreen screen) {
    static const std::vector<Int16> russian =
        buildTargets(ChSmallRussianA, ChSmallRussianYa); // а..я; ё (184) is not drawn
    static const std::vector<Int16> english = buildTargets('a', 'z');
    return screen == KeyboardScreen::Ru1 ? russian : english;
}

bool isAdmittedTarget(KeyboardScreen screen, int code) {
    const auto& codes = admittedTargets(screen);
    return std::binary_search(codes.begin(), codes.end(), code);
}

// The range is wider than the admitted set, so many draws are rejected: on Анг1 r = 0.5 gives 44 +
// 34 = 78, a capital N, while r = 0.9 gives 80 + 34 = 114, the letter r.
int targetCodeFromDraw(KeyboardScreen screen, double r) {
    if (screen == KeyboardScreen::Ru1)
        return static_cast<int>(std::floor(r * 223 + 33));
    return static_cast<int>(std::floor(r * 89)) + 34;
}

Int16 drawTargetCode(KeyboardScreen screen, Int16 previous, RandomPort& random, const ClockPort& clock) {
    random.seed(timeOfDaySeed(clock));
    // A stuck generator gives way to the next admitted code after the previous
    // one, which still never repeats it.
    const TargetDraw draw{
        .maxDraws = kMaxKeyTargetDraws,
        .first = 0,
        .last = 255,
        .formula = [screen](double r) { return targetCodeFromDraw(screen, r); },
        .acceptable = [screen,
                       previous](int code) { return code != previous && isAdmittedTarget(screen, code); },
    };
    return static_cast<Int16>(drawTarget(random, draw, previous).value_or(admittedTargets(screen).front()));
}

QString targetTextOf(Int16 code) {
    // Checked before the cast to eight bits, which would turn 256 into 0.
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

bool isEnglishErrorKey(Int16 keyCode) {
    return isControlKey(keyCode);
}

} // namespace fingrel
