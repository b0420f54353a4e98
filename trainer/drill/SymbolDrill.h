#pragma once

// Level 2: one random symbol at a time on the display button, to be typed.

#include "core/SymbolTargets.h"
#include "drill/DrillStrategy.h"

#include <QString>

#include <cstdint>

namespace fingrel {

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
