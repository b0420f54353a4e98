#pragma once

// A window made ready for screen readers and for the keyboard alone: names
// and descriptions on its controls, a Tab order that follows the window from
// the grid to the buttons, and no control the focus cannot leave. Nothing of
// what the window shows changes.

class QAccessibleEvent;
class QWidget;

namespace crossword {

// Called once the window's controls are made.
void prepareForKeyboardAndReaders(QWidget* window);

// While one lives, no change of a control is told to screen readers. A window
// is built under one before it is shown: a grid names its 800 cells and
// corners several times over while it is made, and a screen reader that is
// told each of those thousands of changes reads nothing of the window until
// it has gone through them all. It reads the window whole once it is shown.
class QuietReaders {
public:
    QuietReaders();
    ~QuietReaders();
    QuietReaders(const QuietReaders&) = delete;
    QuietReaders& operator=(const QuietReaders&) = delete;

private:
    using Handler = void (*)(QAccessibleEvent*);
    Handler previous_;
};

} // namespace crossword
