/*
 * Builds buttons, labels and text boxes from short descriptions, and converts colours and twips
 * into what Qt takes. The make functions create a child of the given parent, which then owns it,
 * and leave Qt's defaults where an optional field is unset. Colours go into the widget's palette;
 * a GraphicalButton also holds its own copy, because it paints its face itself. The twips getters
 * work from the present pixel geometry, not from the values once asked for.
 */
#include "ui/Look.h"

#include "ui/CommandLabel.h"

#include "core/Twips.h"
#include "platform/KeyInput.h"

#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPen>

#include <algorithm>

namespace fingrel {

QColor colourFromBgr(std::uint32_t bgr) {
    // Red is the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255. The top byte is
    // ignored.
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
    // Without this a child widget shows its parent's background, whatever its palette says.
    widget->setAutoFillBackground(true);
}

void setForeColour(QWidget* widget, const QColor& colour) {
    // The palette is copied, changed and set back, so a back colour set earlier survives. Labels,
    // text boxes and buttons read different roles; setting all three spares the caller the
    // distinction.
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
    // The colour is stored even when not opaque, so turning the fill on later is enough to show
    // it.
    label->setAutoFillBackground(opaque);
}

GraphicalButton::GraphicalButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), back_(palette().color(QPalette::Button)) {
    // Qt no longer clears the background before paintEvent(), which must therefore cover every
    // pixel; its first fill does so.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphicalButton::setBackColour(const QColor& colour) {
    if (colour == back_)
        return;
    back_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::Button, colour);
    setPalette(p);
    update();
}

void GraphicalButton::paintEvent(QPaintEvent* event) {
    (void)event;
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, back_);

    // A plain border two pixels wide, darker than the face; pressed, its upper
    // and left sides turn darker still and the contents move by one pixel.
    const QColor edge = back_.darker(160);
    // A checkable button that is checked looks the same as one held down.
    const bool down = isDown() || isChecked();
    painter.setPen(Qt::NoPen);
    // darker(160) divides the brightness by 1.6: a grey face of 200 gets an edge of 125, and about
    // 83 on the pressed sides.
    painter.setBrush(down ? edge.darker(150) : edge);
    painter.drawRect(QRect(r.left(), r.top(), r.width(), 2));
    painter.drawRect(QRect(r.left(), r.top(), 2, r.height()));
    painter.setBrush(edge);
    // QRect::bottom() is the last row inside the rectangle: at height 30 it is 29, so this strip
    // covers rows 28 and 29. The right side works the same way.
    painter.drawRect(QRect(r.left(), r.bottom() - 1, r.width(), 2));
    painter.drawRect(QRect(r.right() - 1, r.top(), 2, r.height()));

    QRect inner = r.adjusted(3, 3, -3, -3);
    if (down)
        inner.translate(1, 1);
    if (hasFocus()) {
        QPen dotted(QColor(0, 0, 0));
        dotted.setStyle(Qt::DotLine);
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel beyond the given width and height, hence the
        // reduction.
        painter.drawRect(inner.adjusted(0, 0, -1, -1));
    }

    // Icon and caption side by side, centred together.
    const QSize iconPixels = icon().isNull() ? QSize() : iconSize();
    const int gap = iconPixels.isEmpty() || text().isEmpty() ? 0 : 6;
    const QFontMetrics metrics(font());
    const int textWidth = text().isEmpty() ? 0 : metrics.horizontalAdvance(text());
    const int total = iconPixels.width() + gap + textWidth;
    // With an icon 16 wide, a gap of 6 and a caption of 50 the total is 72; in an inner width of
    // 94 the icon starts at 11 and the caption at 33.
    int x = inner.left() + (inner.width() - total) / 2;
    if (!iconPixels.isEmpty()) {
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        // The pixel ratio gives a sharp pixmap on a scaled screen, while its drawn size stays in
        // the units of the layout.
        const QPixmap pixmap = icon().pixmap(iconPixels, devicePixelRatio(), mode);
        painter.drawPixmap(x, inner.top() + (inner.height() - iconPixels.height()) / 2, pixmap);
        x += iconPixels.width() + gap;
    }
    if (!text().isEmpty()) {
        // The Active group is named outright, so the caption keeps its colour when the window is
        // not the active one.
        const QColor caption =
            isEnabled() ? palette().color(QPalette::Active, QPalette::ButtonText) : QColor(0x80, 0x80, 0x80);
        painter.setFont(font());
        painter.setPen(caption);
        // At least as wide as the caption, so a long one is not cut at the inner edge.
        const QRect textBox(x, inner.top(), std::max(textWidth, inner.right() - x + 1), inner.height());
        painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    }
}

void setGraphicalBack(QPushButton* button, const QColor& colour) {
    // A GraphicalButton paints from its own copy of the colour, so changing the palette alone
    // would leave its face as it was.
    if (auto* graphical = dynamic_cast<GraphicalButton*>(button)) {
        graphical->setBackColour(colour);
        return;
    }
    QPalette p = button->palette();
    p.setColor(QPalette::Button, colour);
    button->setPalette(p);
}

QPushButton* makeButton(QWidget* parent, const ButtonLook& spec) {
    QPushButton* button =
        spec.graphical ? new GraphicalButton(spec.caption, parent) : new QPushButton(spec.caption, parent);
    button->setObjectName(spec.name);
    // In a dialog an auto-default button would answer Enter while it has the focus.
    button->setAutoDefault(false);
    if (!spec.takesFocus)
        button->setFocusPolicy(Qt::NoFocus);
    if (spec.font)
        button->setFont(*spec.font);
    if (spec.back) {
        const QColor back = colourFromBgr(*spec.back);
        if (spec.graphical)
            setGraphicalBack(button, back);
        else
            setBackColour(button, back);
        // Only a button with a given back colour gets the black caption; others keep the
        // palette's.
        setForeColour(button, Qt::black);
    }
    // QSizeF counts as empty when either side is zero or less, so a width alone changes nothing.
    if (!spec.sizeTwips.isEmpty())
        resizeTwips(button, spec.sizeTwips.width(), spec.sizeTwips.height());
    button->setAccessibleName(spec.accessibleName);
    button->setAccessibleDescription(spec.accessibleDescription);
    return button;
}

QLineEdit* makeLineEdit(QWidget* parent, const LineEditLook& spec) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(spec.name);
    // Zero must not reach setMaxLength(), which would then let no character in.
    if (spec.maxLength > 0)
        box->setMaxLength(spec.maxLength);
    // The box is the validator's parent and deletes it.
    if (spec.windows1251)
        box->setValidator(new Windows1251Validator(box));
    box->setAccessibleName(spec.accessibleName);
    box->setAccessibleDescription(spec.accessibleDescription);
    return box;
}

QLabel* makeLabel(QWidget* parent, const LabelLook& spec) {
    QLabel* label = spec.command ? new CommandLabel(spec.caption, parent) : new QLabel(spec.caption, parent);
    label->setObjectName(spec.name);
    label->setAlignment(spec.alignment);
    if (spec.font)
        label->setFont(*spec.font);
    if (spec.fore)
        setForeColour(label, colourFromBgr(*spec.fore));
    // An opaque label without a colour of its own is filled with the Window colour its palette
    // already has.
    if (spec.back)
        setLabelBack(label, colourFromBgr(*spec.back), spec.opaque);
    else if (spec.opaque)
        label->setAutoFillBackground(true);
    // Comes after the font, since the size is measured with it.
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
    // Needs a real control, unlike placeTwips(). The other coordinate stays in pixels, so it is
    // not rounded again.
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
    // No control reads as 0, the same as one at the left edge.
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
