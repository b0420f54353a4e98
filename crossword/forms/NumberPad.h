#pragma once

// The editor's number keypad NumberPad: Frame2 with keys Command4(1..12)
// (what the keys do: NumberPadRules.h).

#include "model/NumberPadRules.h"

#include <QFrame>

#include <array>

class QPushButton;

namespace crossword {

class NumberPad : public QFrame {
    Q_OBJECT
public:
    explicit NumberPad(QWidget* parent);

    QPushButton* key(int k) const { return Command4[k]; }
    const QString& display() const { return display_; }
    void setDisplay(const QString& text);

signals:
    // The display key was clicked with this number (empty removes it).
    void committed(const QString& number);

private:
    void Command4_Click(int k);

    std::array<QPushButton*, kNumberKeyCount + 1> Command4{};
    // The number being typed; the display key shows it.
    QString display_;
};

} // namespace crossword
