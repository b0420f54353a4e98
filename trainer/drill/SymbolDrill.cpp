#include "SymbolDrill.h"

#include "DrillFrame.h"
#include "KeyInput.h"

#include <QPushButton>

#include <cmath>

using namespace Qt::StringLiterals;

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

SymbolDrill::SymbolDrill(LevelId level) : level_(level), set_(symbolSetFor(level)) {}

void SymbolDrill::F2(DrillFrame& frame) {
    Ports& ports = frame.ports();
    ports.random.seed(timeOfDaySeed(ports.clock));
    const std::uint8_t code = drawSymbol(set_, ports.random, previousTargetCode_);
    targetCode_ = code;
    previousTargetCode_ = code;
    targetText_ = QString(fromCp1251(code));
    frame.command2()->setText(targetText_);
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
        frame.startAction();
    } else {
        frame.ports().sound.playCue(u"error"_s);
        increment(stats.errors);
    }
}

} // namespace fingrel
