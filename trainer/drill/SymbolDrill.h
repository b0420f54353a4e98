#pragma once

// Level 2: one random symbol at a time on the display button, to be typed.

#include "DrillStrategy.h"
#include "LevelId.h"
#include "Ports.h"
#include "Saturating.h"

#include <QString>

#include <cstdint>
#include <memory>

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

class SymbolDrill final : public DrillStrategy {
public:
    explicit SymbolDrill(LevelId level);

    void F2(DrillFrame& frame) override;
    void keyPress(DrillFrame& frame, std::uint8_t charCode) override;

    // Рус2: clock at 1000 ms, next symbol, focus to Command26.
    void f4(DrillFrame& frame);

    Int16 targetCode() const { return targetCode_; }
    Int16 previousTargetCode() const { return previousTargetCode_; }
    const QString& targetText() const { return targetText_; }

private:
    LevelId level_;
    SymbolSet set_;
    Int16 targetCode_ = 0;
    Int16 previousTargetCode_ = 0;
    QString targetText_;
};

} // namespace fingrel
