#pragma once

// The keyboard of the level-1 screens (Russian or English), each key coloured
// by its error rate on one scale (green for none, red from kScaleTop up),
// grey where the key was seen fewer than kFewestSeen times. Every key is a
// child label with the figures as its tooltip and its accessible description,
// so that a screen reader reads them key by key.

#include "report/core/KeyTable.h"

#include <QColor>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;

namespace fingrel::report {

// Rates from 0 to this share of wrong keys spread over the scale; above it the key is red.
inline constexpr double kScaleTop = 0.3;

// The colour of a rate; grey for none (too little data).
QColor rateColour(std::optional<double> rate);
QColor fewDataColour();

class KeyboardView : public QWidget {
    Q_OBJECT
public:
    // layout: "ru" or "en"; title: what a screen reader calls the keyboard.
    KeyboardView(const QString& layout, const QString& title, QWidget* parent = nullptr);

    void setTotals(const KeyboardTotals& totals);
    // The key that types this character (lower case), or null.
    QLabel* keyFor(const QString& character) const;
    const QString& layout() const { return layout_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Key {
        QLabel* label;
        QString character; // empty for Shift, Tab and the other keys that type none
        QRectF twips;
    };
    QString layout_;
    std::vector<Key> keys_;
};

// The colour scale with its marks and the grey of "мало данных".
class RateLegend : public QWidget {
    Q_OBJECT
public:
    explicit RateLegend(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace fingrel::report
