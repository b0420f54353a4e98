#pragma once

#include <QColor>
#include <QLabel>

namespace crossword {

// A label that reports clicks and double clicks (a disabled one reports none).
class CellLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // A one-pixel line drawn around the label; none while invalid.
    void setBorderColour(const QColor& colour);
    QColor borderColour() const { return border_; }

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor border_;
};

} // namespace crossword
