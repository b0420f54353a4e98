#pragma once

// The trainer's screens ask for the classic families by name (Arial, Times New
// Roman, ...). These machines carry metric twins of them instead; the twins are
// put in their place once at start-up, before any window exists.

#include <QString>

#include <array>

namespace fingrel {

struct FontTwin {
    QString requested; // the family a screen asks for
    QString installed; // the installed family drawn instead
};

// Every family the screens ask for, with its twin.
const std::array<FontTwin, 5>& fontTwins();

// Registers every twin with QFont::insertSubstitution. Safe to call more than once.
void installFontSubstitutions();

} // namespace fingrel
