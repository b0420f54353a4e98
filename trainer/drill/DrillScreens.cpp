/*
 * Makes the drill screens and keeps one per level for reuse. A level picks its strategy, the
 * strategy goes into a new DrillFrame, and DrillScreenSet stores the frame until a close is let
 * through. The next show then builds a fresh one.
 */
#include "drill/DrillScreens.h"

#include "drill/DrillFrame.h"
#include "drill/KeyboardDrill.h"
#include "drill/SymbolDrill.h"
#include "drill/TextDrill.h"

namespace fingrel {

// The two level 1 screens share KeyboardDrill and differ in its argument. Null means the level has
// no drill, and createDrillScreen passes that on.
std::unique_ptr<DrillStrategy> createDrillStrategy(LevelId level) {
    switch (level) {
    case LevelId::Ru1:
        return std::make_unique<KeyboardDrill>(KeyboardScreen::Ru1);
    case LevelId::En1:
        return std::make_unique<KeyboardDrill>(KeyboardScreen::En1);
    case LevelId::Ru2:
    case LevelId::En2:
        return std::make_unique<SymbolDrill>(level);
    case LevelId::Ru3:
    case LevelId::Ru4:
    case LevelId::En3:
        return std::make_unique<TextDrill>(level);
    default:
        return nullptr;
    }
}

std::unique_ptr<ScreenWindow> createDrillScreen(LevelId level, TrainerState& state, Ports ports,
                                                Navigator& navigator) {
    std::unique_ptr<DrillStrategy> strategy = createDrillStrategy(level);
    if (!strategy)
        return nullptr;
    return std::make_unique<DrillFrame>(level, std::move(strategy), state, ports, navigator);
}

DrillScreenSet::DrillScreenSet(TrainerState& state, Ports ports, Navigator& navigator)
    : state_(state), ports_(ports), navigator_(navigator) {}

DrillScreenSet::~DrillScreenSet() = default;

ScreenWindow* DrillScreenSet::loaded(LevelId level) const {
    return screens_[static_cast<std::size_t>(levelIndex(level))].get();
}

// The slot is held by reference, and the close handler keeps that reference, so the slots must not
// move while a screen lives. A level without a drill leaves its slot empty and returns null.
ScreenWindow* DrillScreenSet::show(LevelId level) {
    std::unique_ptr<ScreenWindow>& screen = screens_[static_cast<std::size_t>(levelIndex(level))];
    if (!screen) {
        screen = createDrillScreen(level, state_, ports_, navigator_);
        if (auto* frame = qobject_cast<DrillFrame*>(screen.get())) {
            // Closed for good: forgotten now, destroyed once its close has returned.
            QObject::connect(frame, &DrillFrame::unloadedByClose, frame,
                             [&screen] { screen.release()->deleteLater(); });
        }
    }
    if (screen)
        screen->showScreen();
    return screen.get();
}

} // namespace fingrel
