#pragma once

// The rules of level 2 (Рус2 and Анг2), free of widgets: which symbols a
// screen shows and how the next one is drawn.

#include "core/LevelId.h"
#include "core/Saturating.h"
#include "ports/Ports.h"

#include <cstdint>

namespace fingrel {

// The two symbol sets: Рус2 (" , . : ; and а to я) and Анг2 (" , . : ; and a to z).
enum class SymbolSet { Russian, English };

SymbolSet symbolSetFor(LevelId level); // Ru2 or En2
bool isAdmittedSymbol(SymbolSet set, int code);
// The raw draw of the screen's formula from one number in [0, 1).
int symbolFormula(SymbolSet set, double r);

// Draws the next target: the screen's formula until the code is admitted and
// differs from the previous one. The caller seeds the source. A source that
// keeps answering rejected values cannot hold the draw for ever: after
// kMaxSymbolDraws draws the next admitted code after the last draw is taken.
constexpr int kMaxSymbolDraws = 1000;
std::uint8_t drawSymbol(SymbolSet set, RandomPort& random, Int16 previousTargetCode);

} // namespace fingrel
