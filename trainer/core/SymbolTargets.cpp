#include "core/SymbolTargets.h"

#include "core/KeyboardTargets.h"
#include "core/TargetDraw.h"

namespace fingrel {

SymbolSet symbolSetFor(LevelId level) {
    return level == LevelId::En2 ? SymbolSet::English : SymbolSet::Russian;
}

namespace {

// Level 2 shows the characters level 1 does, drawn by the same formula.
KeyboardScreen sameTargetsAs(SymbolSet set) {
    return set == SymbolSet::English ? KeyboardScreen::En1 : KeyboardScreen::Ru1;
}

} // namespace

bool isAdmittedSymbol(SymbolSet set, int code) {
    return isAdmittedTarget(sameTargetsAs(set), code);
}

int symbolFormula(SymbolSet set, double r) {
    return targetCodeFromDraw(sameTargetsAs(set), r);
}

std::uint8_t drawSymbol(SymbolSet set, RandomPort& random, Int16 previousTargetCode) {
    // A stuck source gives way to the next admitted code after its last draw.
    const TargetDraw draw{
        .maxDraws = kMaxSymbolDraws,
        .first = 0,
        .last = 255,
        .formula = [set](double r) { return symbolFormula(set, r); },
        .acceptable = [set, previousTargetCode](
                          int code) { return code != previousTargetCode && isAdmittedSymbol(set, code); },
    };
    return static_cast<std::uint8_t>(drawTarget(random, draw).value_or(0));
}

} // namespace fingrel
