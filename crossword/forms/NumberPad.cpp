/*
 * Builds the pad's keys and keeps the number being typed in display_. Each click either passes
 * through numberPadDisplayAfter to give the next display text or, on the display key, closes the
 * pad and emits committed.
 */
#include "forms/NumberPad.h"

#include "grid/Controls.h"
#include "grid/TwipsPlacement.h"
#include "model/AccessibleTexts.h"
#include "model/GridRules.h"

#include <QPushButton>

namespace crossword {

using namespace Qt::StringLiterals;

NumberPad::NumberPad(QWidget* parent) : QFrame(parent) {
    setObjectName(u"Frame2"_s);
    setAutoFillBackground(true);
    setGeometryTwips(this, 120, 3840, 1500, 1125);
    // Key numbers start at 1, so slot 0 of Command4 stays null. Keys 1 to 10 carry the digits 0 to
    // 9: k = 4 shows "3".
    for (int k = 1; k <= kNumberKeyCount; ++k) {
        QPushButton* button =
            makeKey(this, u"Command4"_s, k, padKeyTwips(k - 1, 4), sansSerif(k == kDisplayKey ? 9.75 : 13.5));
        if (k <= 10)
            button->setText(QString::number(k - 1));
        button->setAccessibleName(numberKeyAccessibleName(k, QString()));
        connect(button, &QPushButton::clicked, this, [this, k] { Command4_Click(k); });
        Command4[k] = button;
    }
    // The display key is flat in its light yellow, &H0080FFFF&: a style's
    // gradient would tint it.
    QPushButton* displayKey = Command4[kDisplayKey];
    setColour(displayKey, QPalette::Button, QColor(255, 255, 128));
    displayKey->setStyleSheet(u"QPushButton { border: none; background: #ffff80; color: black; }"_s);
    hide();
}

void NumberPad::setDisplay(const QString& text) {
    display_ = text;
    Command4[kDisplayKey]->setText(text);
    Command4[kDisplayKey]->setAccessibleName(numberKeyAccessibleName(kDisplayKey, text));
}

// The number is copied first because setDisplay empties display_. By the time committed is emitted
// the pad is already blank and hidden, ready for the next cell.
void NumberPad::Command4_Click(int k) {
    if (k == kDisplayKey) {
        const QString number = display_;
        setDisplay(QString());
        hide();
        emit committed(number);
        return;
    }
    setDisplay(numberPadDisplayAfter(display_, k));
}

} // namespace crossword
