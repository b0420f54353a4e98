#pragma once

#include "Navigator.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace fingrel::testing {

class FakeResultsBoard final : public ResultsBoard {
public:
    void setLevelLine(LevelId, const QString&) override {}
    void setVerdict(const QString&) override {}
    void setGoodPictureVisible(bool) override {}
    void setPoorPictureVisible(bool) override {}
    void lockWithMessage(const QString& message) override { lockMessages.append(message); }

    QStringList lockMessages;
};

// Records which screens were asked for, in order.
class FakeNavigator final : public Navigator {
public:
    void showTitle() override { shown.append(QStringLiteral("title")); }
    void showHelp() override { shown.append(QStringLiteral("help")); }
    void showResults() override { shown.append(QStringLiteral("results")); }
    void showDrill(LevelId level) override {
        // Both lists grow together, so the n-th "drill" in shown belongs to the n-th level in
        // drills.
        shown.append(QStringLiteral("drill"));
        drills.push_back(level);
    }
    // Asking for the board leaves no mark in shown.
    ResultsBoard& resultsBoard() override { return board; }
    void clearTitleMinutes() override { shown.append(QStringLiteral("clear minutes")); }

    QStringList shown;
    std::vector<LevelId> drills;
    FakeResultsBoard board;
};

} // namespace fingrel::testing
