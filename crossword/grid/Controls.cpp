/*
 * Builds buttons and labels from a parent, an object name and a rectangle in twips, which
 * setGeometryTwips turns into pixels. Each control is handed its parent when it is constructed, so
 * the parent deletes it and callers only borrow the pointer. Keys are buttons made by makeButton
 * under a control array name.
 */
#include "grid/Controls.h"

#include "grid/TwipsPlacement.h"

#include <QFrame>
#include <QPushButton>

namespace crossword {

using namespace Qt::StringLiterals;

QFont designFont(const QString& face, qreal points, bool bold) {
    QFont font(face);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont sansSerif(qreal points) {
    return designFont(u"MS Sans Serif"_s, points);
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    // A copy: the widget changes only with setPalette, and its other roles keep their colours.
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QString controlArrayName(const QString& array, int index) {
    return array + u'(' + QString::number(index) + u')';
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, QRect twips,
                        const std::optional<QFont>& font) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    if (font)
        button->setFont(*font);
    setGeometryTwips(button, twips);
    return button;
}

QPushButton* makeKey(QWidget* parent, const QString& array, int index, QRect twips, const QFont& font) {
    QPushButton* key = makeButton(parent, controlArrayName(array, index), QString(), twips, font);
    // A click on a key leaves the focus on the grid cell, which GridKeyboard needs to keep its
    // highlight shown.
    key->setFocusPolicy(Qt::NoFocus);
    return key;
}

void addBorder(QWidget* pad) {
    auto* border = new QFrame(pad);
    border->setObjectName(pad->objectName() + u"_border"_s);
    border->setFrameStyle(QFrame::Box | QFrame::Plain);
    border->setLineWidth(2);
    border->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Taken once, with no layout to follow later changes: the pad must have its final size by now.
    border->setGeometry(pad->rect());
    // Goes above the children that exist at this moment, so the keys are made before the border.
    border->raise();
}

CellLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, QRect twips,
                     Qt::Alignment alignment) {
    auto* label = new CellLabel(caption, parent);
    label->setObjectName(name);
    label->setAlignment(alignment);
    setGeometryTwips(label, twips);
    return label;
}

} // namespace crossword
