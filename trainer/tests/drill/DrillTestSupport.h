#pragma once

// What the drill and results tests share: a results board and a navigator that
// remember what the screens asked of them, and key events as the keyboard
// adapter sees them offscreen.

#include "Navigator.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

namespace fingrel::testing {

class RecordingBoard final : public ResultsBoard {
public:
    void setLevelLine(LevelId level, const QString& line) override { lines[levelIndex(level)] = line; }
    void setVerdict(const QString& text) override { verdict = text; }
    void setGoodPictureVisible(bool visible) override { goodPicture = visible; }
    void setPoorPictureVisible(bool visible) override { poorPicture = visible; }
    void lockWithMessage(const QString& message) override { lockMessage = message; }

    QString line(LevelId level) const { return lines[levelIndex(level)]; }

    std::array<QString, kLevelCount> lines;
    QString verdict;
    bool goodPicture = false;
    bool poorPicture = false;
    QString lockMessage;
};

class RecordingNavigator final : public Navigator {
public:
    void showTitle() override { shown.append(QStringLiteral("title")); }
    void showHelp() override { shown.append(QStringLiteral("help")); }
    void showResults() override {
        shown.append(QStringLiteral("results"));
        // What the board held when the results screen came up.
        verdictWhenShown = board.verdict;
        if (onShowResults)
            onShowResults();
    }
    void showDrill(LevelId level) override { shown.append(levelInfo(level).screenName); }
    ResultsBoard& resultsBoard() override { return board; }
    void clearTitleMinutes() override { ++minutesCleared; }

    RecordingBoard board;
    QStringList shown;
    QString verdictWhenShown;
    std::function<void()> onShowResults;
    int minutesCleared = 0;
};

// A key press and release as Qt delivers them offscreen: key() carries the key
// (a Cyrillic letter's upper-case code point), text() the typed character.
inline void pressKey(QWidget* target, int qtKey, const QString& text = QString(),
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}

inline void typeChar(QWidget* target, QChar c) {
    const int key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
    pressKey(target, key, QString(c));
}

} // namespace fingrel::testing
