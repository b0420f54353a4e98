#include "drill/SymbolDrill.h"

#include "drill/DrillFrame.h"
#include "platform/KeyInput.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace fingrel {

SymbolDrill::SymbolDrill(LevelId level) : level_(level), set_(symbolSetFor(level)) {}

void SymbolDrill::F2(DrillFrame& frame) {
    Ports& ports = frame.ports();
    ports.random.seed(timeOfDaySeed(ports.clock));
    const std::uint8_t code = drawSymbol(set_, ports.random, previousTargetCode_);
    targetCode_ = code;
    previousTargetCode_ = code;
    targetText_ = QString(fromCp1251(code));
    frame.showTarget(targetText_);
}

void SymbolDrill::f4(DrillFrame& frame) {
    frame.runClock();
    F2(frame);
    frame.focusInput();
}

void SymbolDrill::keyPress(DrillFrame& frame, std::uint8_t charCode) {
    frame.form().typingStarted = true;
    LevelStats& stats = frame.stats();
    // A character the filter dropped arrives as 0 and never matches, not even
    // the 0 of a screen that has drawn nothing yet.
    const bool right = charCode != 0 && charCode == targetCode_;
    if (level_ == LevelId::Ru2) {
        if (right) {
            increment(stats.count);
            f4(frame);
        } else {
            frame.focusInput();
            frame.ports().sound.playCue(u"error"_s);
            increment(stats.errors);
        }
        frame.focusInput();
        return;
    }
    if (right) {
        increment(stats.count);
        frame.Command22_Click();
    } else {
        frame.ports().sound.playCue(u"error"_s);
        increment(stats.errors);
    }
}

} // namespace fingrel
