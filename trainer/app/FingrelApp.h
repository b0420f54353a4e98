#pragma once

#include "core/KeyRecordFile.h"
#include "core/Leaving.h"
#include "core/Navigator.h"
#include "core/TrainerState.h"
#include "drill/DrillScreens.h"
#include "platform/RealPorts.h"
#include "ports/Ports.h"
#include "ui/InputMoments.h"

#include <array>
#include <memory>

namespace fingrel {

class TitleScreen;
class HelpScreen;
class ResultsScreen;
class ScreenWindow;

// The program object: owns the real ports, the one TrainerState and the
// leaving service, creates every window the first time it is shown and keeps
// it to the end.
class FingrelApp final : public Navigator {
public:
    FingrelApp();
    ~FingrelApp() override;
    FingrelApp(const FingrelApp&) = delete;
    FingrelApp& operator=(const FingrelApp&) = delete;

    // Shows the start-up screen.
    void start() { showTitle(); }

    void showTitle() override;
    void showHelp() override;
    void showResults() override;
    void showDrill(LevelId level) override;
    ResultsBoard& resultsBoard() override;
    void clearTitleMinutes() override;
    void focusTitleMinutes() override;

    // The desktop session ends: the record of the work done so far, as «Выход»
    // writes it, unless there is none or it is written already.
    void recordAtSessionEnd();

    TrainerState& state() { return state_; }
    QtSound& sound() { return sound_; }
    Ports ports() { return {sound_, layout_, pointer_, pump_, screen_, printer_, clock_, random_, program_}; }

private:
    TitleScreen& title();
    HelpScreen& help();
    ResultsScreen& results();

    QtSound sound_;
    X11KeyboardLayout layout_;
    X11Pointer pointer_;
    QtMessagePump pump_;
    QtScreen screen_;
    QtPrinter printer_;
    SystemClock clock_;
    StdRandom random_;
    QtProgram program_;

    // The latest input times, watched from the start for the results screen.
    InputMoments inputMoments_;
    TrainerState state_;
    // Writes the record on «Выход» (through the results screen) and at the session's end.
    Leaving leaving_{clock_};
    // The key statistics of this run of the program, beside the log, each time the record is written.
    KeyRecordFile keyRecord_{leaving_};

    std::unique_ptr<TitleScreen> title_;
    std::unique_ptr<HelpScreen> help_;
    std::unique_ptr<ResultsScreen> results_;
    // The drill screens by level; declared last, so they go before the screens they use.
    DrillScreenSet drills_{state_, ports(), *this};
};

} // namespace fingrel
