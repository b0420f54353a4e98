#pragma once

// What a screen reader says on the drill screens, where the screen itself
// shows only a picture, a symbol or a word: the screen's spoken name, the
// prompt before the start, and each new target as it appears.

#include "core/LevelId.h"

#include <QString>

namespace fingrel {

// "Русский, уровень 2: знаки", "English, уровень 3: слова".
QString drillScreenSpokenName(LevelId level);

// Said on the input control while the drill waits for its start.
QString startPrompt();

// The target as it is said: a letter or a word as it stands, a punctuation
// mark by its name ("запятая"), a space as "пробел".
QString spokenTarget(const QString& target);

// Said once for every new target: "Цель: ы", "Цель: точка с запятой".
QString targetAnnouncement(const QString& target);

} // namespace fingrel
