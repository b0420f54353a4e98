#include "FingrelApp.h"

#include "Fonts.h"
#include "HelpScreen.h"
#include "TitleScreen.h"

namespace fingrel {

namespace {

// Stands in for the results screen's board until that screen exists.
class NullResultsBoard final : public ResultsBoard {
public:
    void setLevelLine(LevelId, const QString&) override {}
    void setVerdict(const QString&) override {}
    void setGoodPictureVisible(bool) override {}
    void setPoorPictureVisible(bool) override {}
    void lockWithMessage(const QString&) override {}
};

} // namespace

FingrelApp::FingrelApp() : resultsBoard_(std::make_unique<NullResultsBoard>()) {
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

// ---- the results screen and the drill screens: not built yet -------------

void FingrelApp::showResults() {}

void FingrelApp::showDrill(LevelId) {}

ResultsBoard& FingrelApp::resultsBoard() {
    return *resultsBoard_;
}

} // namespace fingrel
