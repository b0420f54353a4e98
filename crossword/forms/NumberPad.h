#pragma once

// The editor's number keypad NumberPad: Frame2 with keys Command4(1..12);
// keys 1..10 are the digits 0..9, 11 clears the display, 12 is the display
// itself and commits the number when clicked.

#include <QFrame>

#include <array>

class QPushButton;

namespace crossword {

constexpr int kClearKey = 11;
constexpr int kDisplayKey = 12;

// The display after a digit key (1..10) or the clear key: a first digit
// starts a number, a second one is appended, a third starts a new number;
// a display of three or more characters (from a file) ignores digits.
QString numberPadDisplayAfter(const QString& display, int key);

class NumberPad : public QFrame {
    Q_OBJECT
public:
    explicit NumberPad(QWidget* parent);

    QPushButton* key(int k) const { return keys_[k]; }
    QString display() const;
    void setDisplay(const QString& text);

signals:
    // The display key was clicked with this number (empty removes it).
    void committed(const QString& number);

private:
    void press(int k);

    std::array<QPushButton*, 13> keys_{};
};

} // namespace crossword
