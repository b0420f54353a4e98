#pragma once

#include <QLabel>

namespace crossword {

// A label that reports clicks and double clicks (a disabled one reports none).
class CellLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace crossword
