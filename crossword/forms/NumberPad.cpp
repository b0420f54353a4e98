#include "NumberPad.h"

#include "TwipsPlacement.h"

#include <QPushButton>

namespace crossword {

using namespace Qt::StringLiterals;

NumberPad::NumberPad(QWidget* parent) : QFrame(parent) {
    setObjectName(u"Frame2"_s);
    setAutoFillBackground(true);
    setGeometryTwips(this, 120, 3840, 1500, 1125);
    QFont digits(u"MS Sans Serif"_s);
    digits.setPointSizeF(13.5);
    for (int k = 1; k <= kNumberKeyCount; ++k) {
        auto* button = new QPushButton(this);
        button->setObjectName(u"Command4(%1)"_s.arg(k));
        button->setFocusPolicy(Qt::NoFocus);
        setGeometryTwips(button, ((k - 1) % 4) * 375, ((k - 1) / 4) * 375, 375, 375);
        button->setFont(digits);
        if (k <= 10)
            button->setText(QString::number(k - 1));
        connect(button, &QPushButton::clicked, this, [this, k] { Command4_Click(k); });
        Command4[k] = button;
    }
    QPushButton* displayKey = Command4[kDisplayKey];
    QFont small(u"MS Sans Serif"_s);
    small.setPointSizeF(9.75);
    displayKey->setFont(small);
    QPalette palette = displayKey->palette();
    palette.setColor(QPalette::Button, QColor(255, 255, 128));
    displayKey->setPalette(palette);
    displayKey->setAutoFillBackground(true);
    hide();
}

QString NumberPad::display() const {
    return Command4[kDisplayKey]->text();
}

void NumberPad::setDisplay(const QString& text) {
    Command4[kDisplayKey]->setText(text);
}

void NumberPad::Command4_Click(int k) {
    if (k == kDisplayKey) {
        const QString number = display();
        setDisplay(QString());
        hide();
        emit committed(number);
        return;
    }
    setDisplay(numberPadDisplayAfter(display(), k));
}

} // namespace crossword
