#include "Look.h"

#include "CommandLabel.h"

#include "Twips.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace fingrel {

QColor colourFromBgr(std::uint32_t bgr) {
    return QColor::fromRgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                           static_cast<int>((bgr >> 16) & 0xFF));
}

QFont screenFont(double points, bool bold, bool italic, const QString& family) {
    QFont font(family);
    if (points > 0) // 0: the family's default size
        font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void setBackColour(QWidget* widget, const QColor& colour) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Button, colour);
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void setForeColour(QWidget* widget, const QColor& colour) {
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::ButtonText, colour);
    widget->setPalette(p);
}

void setLabelBack(QLabel* label, const QColor& colour, bool opaque) {
    QPalette p = label->palette();
    p.setColor(QPalette::Window, colour);
    label->setPalette(p);
    label->setAutoFillBackground(opaque);
}

void setGraphicalBack(QPushButton* button, const QColor& colour) {
    button->setStyleSheet(
        u"QPushButton { background-color: %1; color: #000000; border: 2px solid %2; }"
        u" QPushButton:pressed { border-style: inset; }"_s.arg(colour.name(), colour.darker(160).name()));
    QPalette p = button->palette();
    p.setColor(QPalette::Button, colour);
    button->setPalette(p);
}

QPushButton* makeButton(QWidget* parent, const ButtonSpec& spec) {
    auto* button = new QPushButton(spec.caption, parent);
    button->setObjectName(spec.name);
    button->setAutoDefault(false);
    if (!spec.takesFocus)
        button->setFocusPolicy(Qt::NoFocus);
    if (spec.font)
        button->setFont(*spec.font);
    if (spec.back) {
        const QColor back = colourFromBgr(*spec.back);
        if (spec.graphical) {
            setGraphicalBack(button, back);
        } else {
            setBackColour(button, back);
            setForeColour(button, Qt::black);
        }
    }
    if (!spec.sizeTwips.isEmpty())
        resizeTwips(button, spec.sizeTwips.width(), spec.sizeTwips.height());
    button->setAccessibleName(spec.accessibleName);
    button->setAccessibleDescription(spec.accessibleDescription);
    return button;
}

QLabel* makeLabel(QWidget* parent, const LabelSpec& spec) {
    QLabel* label = spec.command ? new CommandLabel(spec.caption, parent) : new QLabel(spec.caption, parent);
    label->setObjectName(spec.name);
    label->setAlignment(spec.alignment);
    if (spec.font)
        label->setFont(*spec.font);
    if (spec.fore)
        setForeColour(label, colourFromBgr(*spec.fore));
    if (spec.back)
        setLabelBack(label, colourFromBgr(*spec.back), spec.opaque);
    else if (spec.opaque)
        label->setAutoFillBackground(true);
    if (spec.fitCaption)
        label->adjustSize();
    label->setAccessibleName(spec.accessibleName);
    label->setAccessibleDescription(spec.accessibleDescription);
    return label;
}

void placeTwips(QWidget* control, double left, double top) {
    if (control)
        control->move(twipsToPixels(left), twipsToPixels(top));
}

void setLeftTwips(QWidget* control, double left) {
    control->move(twipsToPixels(left), control->y());
}

void setTopTwips(QWidget* control, double top) {
    control->move(control->x(), twipsToPixels(top));
}

void resizeTwips(QWidget* control, double width, double height) {
    if (control)
        control->resize(twipsToPixels(width), twipsToPixels(height));
}

double leftTwips(const QWidget* control) {
    return control ? pixelsToTwips(control->x()) : 0.0;
}

double topTwips(const QWidget* control) {
    return control ? pixelsToTwips(control->y()) : 0.0;
}

double widthTwips(const QWidget* control) {
    return control ? pixelsToTwips(control->width()) : 0.0;
}

double heightTwips(const QWidget* control) {
    return control ? pixelsToTwips(control->height()) : 0.0;
}

} // namespace fingrel
