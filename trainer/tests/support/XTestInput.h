#pragma once

// Physical input for real-display tests, sent through the XTest extension the
// way a keyboard would: a key is named by its US-keyboard key symbol and reaches
// the program as that physical key, so the active layout group decides which
// character it types. (xdotool cannot be used here: it re-locks the group itself.)

#include <QString>

#include <functional>

namespace fingrel::testing {

// False when there is no X11 display or no XTest extension.
bool xtestAvailable();

// Presses and releases the physical key that carries `usKeysym` (an X keysym
// name of the US layout such as "a", "bracketleft", "Caps_Lock").
bool tapKey(const char* usKeysym, bool shift = false);

// Types each Latin letter or digit of `usText` on its physical key.
bool typeUsKeys(const QString& usText);

// The locked XKB group of the core keyboard (0 = first layout), or -1.
int lockedGroup();

// Processes events until `done` holds or `timeoutMs` passes.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 5000);

} // namespace fingrel::testing
