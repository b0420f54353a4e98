/*
 * Carries out the navigation requests of the screens. The title, help and results screens are
 * built by their accessors on first use, each with the same state, ports and navigator, and are
 * then reused; drill requests go to the drill set, and the session's end goes to the leaving
 * service.
 */
#include "app/FingrelApp.h"

#include "drill/DrillScreens.h"
#include "screens/Fonts.h"
#include "screens/HelpScreen.h"
#include "screens/ResultsScreen.h"
#include "screens/TitleScreen.h"

namespace fingrel {

FingrelApp::FingrelApp() {
    installFontSubstitutions();
    // Pairs with giveBack() in the destructor, so it runs before a screen can be shown.
    layout_.rememberCurrent();
    leaving_.alsoWrite(keyRecord_);
}

// Every way out (Выход, the session's end, a termination signal) leaves the
// event loop and ends here, while the display is still open.
FingrelApp::~FingrelApp() {
    layout_.giveBack();
}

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

void FingrelApp::focusTitleMinutes() {
    title().focusMinutes();
}

ResultsScreen& FingrelApp::results() {
    if (!results_)
        results_ = std::make_unique<ResultsScreen>(state_, ports(), *this, leaving_, &inputMoments_);
    return *results_;
}

void FingrelApp::showResults() {
    results().showScreen();
}

void FingrelApp::showDrill(LevelId level) {
    drills_.show(level);
}

void FingrelApp::recordAtSessionEnd() {
    leaving_.sessionEnds(state_);
}

// Builds the results screen if there is none yet, but does not show it.
ResultsBoard& FingrelApp::resultsBoard() {
    return results();
}

} // namespace fingrel
