#pragma once

// A navigator and a results board that remember what the screens asked of
// them, for tests of screens that show each other.

#include "core/Navigator.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace fingrel::testing {

class RecordingBoard final : public ResultsBoard {
public:
    void setLevelLine(LevelId level, const QString& line) override {
        lines[static_cast<std::size_t>(levelIndex(level))] = line;
        written.append(line);
    }
    void setVerdict(const QString& text) override { verdict = text; }
    void setGoodPictureVisible(bool visible) override { goodPicture = visible; }
    void setPoorPictureVisible(bool visible) override { poorPicture = visible; }
    void lockWithMessage(const QString& message) override { lockMessages.append(message); }

    QString line(LevelId level) const { return lines[static_cast<std::size_t>(levelIndex(level))]; }

    std::array<QString, kLevelCount> lines; // the last line of each level
    QStringList written;                    // every line, in the order written
    QString verdict;
    bool goodPicture = false;
    bool poorPicture = false;
    QStringList lockMessages;
};

class RecordingNavigator final : public Navigator {
public:
    void showTitle() override { shown.append(QStringLiteral("title")); }
    void showHelp() override { shown.append(QStringLiteral("help")); }
    void showResults() override {
        shown.append(QStringLiteral("results"));
        ++resultsShown;
        // What the board held when the results screen came up.
        verdictWhenShown = board.verdict;
        if (onShowResults)
            onShowResults();
    }
    void showDrill(LevelId level) override {
        shown.append(levelInfo(level).screenName);
        drills.push_back(level);
    }
    ResultsBoard& resultsBoard() override { return board; }
    void clearTitleMinutes() override { ++minutesCleared; }
    void focusTitleMinutes() override { ++minutesFocused; }

    RecordingBoard board;
    QStringList shown; // "title", "help", "results" or a drill screen's name
    std::vector<LevelId> drills;
    int resultsShown = 0;
    QString verdictWhenShown;
    std::function<void()> onShowResults;
    int minutesCleared = 0;
    int minutesFocused = 0;
};

// Remembers nothing, for benchmarks and soak runs whose memory must not grow
// with what the screens ask.
class NullBoard final : public ResultsBoard {
public:
    void setLevelLine(LevelId, const QString&) override {}
    void setVerdict(const QString&) override {}
    void setGoodPictureVisible(bool) override {}
    void setPoorPictureVisible(bool) override {}
    void lockWithMessage(const QString&) override {}
};

class NullNavigator final : public Navigator {
public:
    void showTitle() override {}
    void showHelp() override {}
    void showResults() override {}
    void showDrill(LevelId) override {}
    ResultsBoard& resultsBoard() override { return board; }
    void clearTitleMinutes() override {}
    void focusTitleMinutes() override {}

    NullBoard board;
};

} // namespace fingrel::testing
