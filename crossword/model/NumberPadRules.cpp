/*
 * Works out the number pad's next display text and its opening position from plain values, keeping
 * no state between calls.
 */
#include "model/NumberPadRules.h"

#include "model/CrosswordDocument.h"

namespace crossword {

QString numberPadDisplayAfter(const QString& display, int key) {
    if (key >= 1 && key <= 10) {
        const QString digit = QString::number(key - 1);
        if (display.isEmpty())
            return digit;
        if (display.size() == 1)
            return display + digit;
        // With "12" shown, key 4 gives "3", not "123".
        if (display.size() == 2)
            return digit;
        return display;
    }
    if (key == kClearKey)
        return {};
    // The display key and unknown keys change nothing.
    return display;
}

QPoint numberPadPosition(int index, QPoint numberTopLeft) {
    if (cellRow(index) == kGridSide - 1)
        numberTopLeft.ry() -= 500;
    return numberTopLeft;
}

} // namespace crossword
