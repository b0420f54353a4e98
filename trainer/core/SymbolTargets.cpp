#include "SymbolTargets.h"

#include <cmath>

namespace fingrel {

SymbolSet symbolSetFor(LevelId level) {
    return level == LevelId::En2 ? SymbolSet::English : SymbolSet::Russian;
}

bool isAdmittedSymbol(SymbolSet set, int code) {
    switch (code) {
    case 34: // "
    case 44: // ,
    case 46: // .
    case 58: // :
    case 59: // ;
        return true;
    default:
        break;
    }
    if (set == SymbolSet::Russian)
        return code >= 224 && code <= 255; // а to я, without ё
    return code >= 97 && code <= 122;      // a to z
}

int symbolFormula(SymbolSet set, double r) {
    if (set == SymbolSet::Russian)
        return static_cast<int>(std::floor(r * 223 + 33));
    return static_cast<int>(std::floor(r * 89)) + 34;
}

std::uint8_t drawSymbol(SymbolSet set, RandomPort& random, Int16 previousTargetCode) {
    auto acceptable = [&](int code) { return code != previousTargetCode && isAdmittedSymbol(set, code); };
    int code = 0;
    for (int attempt = 0; attempt < kMaxSymbolDraws; ++attempt) {
        code = symbolFormula(set, random.next());
        if (acceptable(code))
            return static_cast<std::uint8_t>(code);
    }
    // Walk on from the last draw to the next code the screen admits.
    for (int step = 1; step <= 256; ++step) {
        const int candidate = (((code + step) % 256) + 256) % 256;
        if (acceptable(candidate))
            return static_cast<std::uint8_t>(candidate);
    }
    return 0; // not reached: every set admits more than one code
}

} // namespace fingrel
