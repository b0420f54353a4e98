#pragma once

// A window made ready for screen readers and for the keyboard alone: names
// and descriptions on its controls, a Tab order that follows the window from
// the grid to the buttons, and no control the focus cannot leave. Nothing of
// what the window shows changes.

class QWidget;

namespace crossword {

// Called once the window's controls are made.
void prepareForKeyboardAndReaders(QWidget* window);

} // namespace crossword
