/*
 * Level 2 leaves both the draw and the key check to core, with target_ carrying the current symbol
 * from F2 to keyPress.
 */
#include "drill/SymbolDrill.h"

#include "drill/DrillFrame.h"

namespace fingrel {

SymbolDrill::SymbolDrill(LevelId level) : level_(level), set_(symbolSetFor(level)) {}

void SymbolDrill::F2(DrillFrame& frame) {
    frame.apply(symbolNextTarget(set_, target_, frame.context().draw));
}

DrillEffects SymbolDrill::keyPress(DrillContext& context, std::uint8_t charCode) {
    return symbolKeyPress(level_, target_, context, charCode);
}

} // namespace fingrel
