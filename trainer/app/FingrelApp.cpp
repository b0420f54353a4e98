#include "FingrelApp.h"

#include "DrillFrame.h"
#include "DrillScreens.h"
#include "Fonts.h"
#include "HelpScreen.h"
#include "ResultsScreen.h"
#include "TitleScreen.h"

namespace fingrel {

FingrelApp::FingrelApp() {
    installFontSubstitutions();
}

FingrelApp::~FingrelApp() = default;

TitleScreen& FingrelApp::title() {
    if (!title_)
        title_ = std::make_unique<TitleScreen>(state_, ports(), *this);
    return *title_;
}

HelpScreen& FingrelApp::help() {
    if (!help_)
        help_ = std::make_unique<HelpScreen>(state_, ports(), *this);
    return *help_;
}

void FingrelApp::showTitle() {
    title().showScreen();
}

void FingrelApp::showHelp() {
    help().showScreen();
}

void FingrelApp::clearTitleMinutes() {
    title().clearMinutes();
}

void FingrelApp::focusTitleMinutes() { title().focusMinutes(); }

ResultsScreen& FingrelApp::results() {
    if (!results_)
        results_ = std::make_unique<ResultsScreen>(state_, ports(), *this);
    return *results_;
}

void FingrelApp::showResults() {
    results().showScreen();
}

void FingrelApp::showDrill(LevelId level) {
    std::unique_ptr<ScreenWindow>& drill = drills_[static_cast<std::size_t>(levelIndex(level))];
    // A screen the student closed is loaded afresh.
    if (const auto* frame = dynamic_cast<const DrillFrame*>(drill.get()); frame && frame->unloaded())
        drill.reset();
    if (!drill)
        drill = createDrillScreen(level, state_, ports(), *this);
    if (drill)
        drill->showScreen();
}

ResultsBoard& FingrelApp::resultsBoard() {
    return results();
}

} // namespace fingrel
