#pragma once

#include "core/LevelId.h"

#include <QString>

namespace fingrel {

// What the drill and title screens write on the results screen.
class ResultsBoard {
public:
    virtual ~ResultsBoard() = default;
    virtual void setLevelLine(LevelId level, const QString& line) = 0;
    virtual void setVerdict(const QString& text) = 0;
    virtual void setGoodPictureVisible(bool visible) = 0; // Image1
    virtual void setPoorPictureVisible(bool visible) = 0; // Image2
    // After a refused surname change: the header shows the message in black on
    // red and the way back to the title screen is closed.
    virtual void lockWithMessage(const QString& message) = 0;
};

// How screens show each other without knowing each other. The program object
// implements it, creating each window the first time it is shown.
class Navigator {
public:
    virtual ~Navigator() = default;
    virtual void showTitle() = 0;
    virtual void showHelp() = 0;
    virtual void showResults() = 0;
    virtual void showDrill(LevelId level) = 0;
    virtual ResultsBoard& resultsBoard() = 0;
    // Empties the title screen's minutes box (its change handler runs as usual).
    virtual void clearTitleMinutes() = 0;
    // Puts the focus into the title screen's minutes box.
    virtual void focusTitleMinutes() = 0;
};

} // namespace fingrel
