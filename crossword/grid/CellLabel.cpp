/*
 * Reports left-button presses and double clicks as signals and paints an optional border on top of
 * the label's own drawing.
 */
#include "grid/CellLabel.h"

#include <QMouseEvent>
#include <QPainter>

namespace crossword {

void CellLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
    // Presses of the other buttons stop here too and don't go on to the parent.
    event->accept();
}

void CellLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    event->accept();
}

void CellLabel::setBorderColour(const QColor& colour) {
    border_ = colour;
    update();
}

void CellLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!border_.isValid())
        return;
    QPainter painter(this);
    painter.setPen(border_);
    // The outline takes one pixel more than the rectangle's size: a 29 x 31 label needs 28 x 30,
    // or its right and bottom lines are cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace crossword
