#pragma once

// What a close request (Alt+F4, the window manager's close button) does on
// each screen. No screen may vanish and leave the program running with nothing
// to show: the trainer is left only through the results screen's «Выход».

#include <QString>

namespace fingrel {

enum class CloseAnswer {
    Refused,     // the screen stays as it is
    BackToTitle, // the help screen: as its «В начало»
    Unload       // Анг1 before its guard ran: the screen is destroyed and loaded afresh next time
};

// The answer of the screen with this object name ("Титул", "Справка", "Рез" or a
// drill screen); guardHasRun is the drill screen's flag. An unknown screen refuses.
CloseAnswer closeAnswer(const QString& screenName, bool guardHasRun);

} // namespace fingrel
