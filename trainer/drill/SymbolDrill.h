#pragma once

// Level 2: one random symbol at a time on the display button, to be typed.
// What a key does is symbolKeyPress() (core/DrillKeys.h); this strategy keeps
// the target and hands the outcome to the frame.

#include "core/DrillKeys.h"
#include "core/SymbolTargets.h"
#include "drill/DrillStrategy.h"

#include <QString>

#include <cstdint>

namespace fingrel {

class SymbolDrill final : public DrillStrategy {
public:
    explicit SymbolDrill(LevelId level);

    void F2(DrillFrame& frame) override;
    DrillEffects keyPress(DrillContext& context, std::uint8_t charCode) override;
    QString shownTarget() const override { return target_.text; }

    Int16 targetCode() const { return target_.code; }
    Int16 previousTargetCode() const { return target_.previousCode; }
    const QString& targetText() const { return target_.text; }

private:
    LevelId level_;
    SymbolSet set_;
    SymbolTarget target_;
};

} // namespace fingrel
