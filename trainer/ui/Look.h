#pragma once

// The look every trainer screen shares: colours written as 0x00BBGGRR, the
// classic fonts, command buttons and labels made from a short description,
// flat graphical buttons, and placement in twips.

#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace fingrel {

// Colours are written as 0x00BBGGRR: blue, green and red bytes.
QColor colourFromBgr(std::uint32_t bgr);

// A font of the screens (Arial unless named otherwise); points 0 keeps the
// default size.
QFont screenFont(double points, bool bold = false, bool italic = false,
                 const QString& family = QStringLiteral("Arial"));

// Back colour of a form or a control, filled behind it.
void setBackColour(QWidget* widget, const QColor& colour);
// Caption colour of a label, a box or a button.
void setForeColour(QWidget* widget, const QColor& colour);
// A label's back colour, shown only while the label is opaque.
void setLabelBack(QLabel* label, const QColor& colour, bool opaque);
// A command button of graphical style. It draws itself, whatever the widget
// style: flat in its back colour with a plain darker border (sunken while
// pressed), its icon and caption centred side by side, the caption grey while the button
// is disabled. The back colour is also kept in the palette (QPalette::Button).
class GraphicalButton : public QPushButton {
    Q_OBJECT
public:
    explicit GraphicalButton(const QString& caption, QWidget* parent = nullptr);

    QColor backColour() const { return back_; }
    // Repaints only when the colour changes.
    void setBackColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor back_;
};

// The back colour of a graphical button; any other button keeps it in its
// palette only.
void setGraphicalBack(QPushButton* button, const QColor& colour);

struct ButtonLook {
    QString name{}; // objectName
    QString caption{};
    QSizeF sizeTwips{}; // empty: the button's own size
    std::optional<QFont> font{};
    std::optional<std::uint32_t> back{}; // face colour (0x00BBGGRR), black caption
    bool graphical = false;              // a GraphicalButton, flat in the back colour
    bool takesFocus = true;              // false: a click leaves the focus where it is
    QString accessibleName{};            // what a screen reader calls it; empty: the caption
    QString accessibleDescription{};
};
QPushButton* makeButton(QWidget* parent, const ButtonLook& spec);

struct LabelLook {
    QString name{}; // objectName
    QString caption{};
    std::optional<QFont> font{};
    std::optional<std::uint32_t> fore{};
    std::optional<std::uint32_t> back{}; // kept in the palette; filled only when opaque
    bool opaque = false;
    Qt::Alignment alignment = Qt::AlignCenter;
    bool fitCaption = true;   // sized to its caption at once
    bool command = false;     // a label with a click action: a CommandLabel
    QString accessibleName{}; // what a screen reader calls it; empty: the caption
    QString accessibleDescription{};
};
QLabel* makeLabel(QWidget* parent, const LabelLook& spec);

struct LineEditLook {
    QString name{}; // objectName
    QString accessibleName{};
    QString accessibleDescription{};
    int maxLength = 0;        // 0: the box's own limit
    bool windows1251 = false; // accepts only text Windows-1251 can hold, pasted text included
};
QLineEdit* makeLineEdit(QWidget* parent, const LineEditLook& spec);

// Placement in twips: every screen lays itself out in twips, converted once.
void placeTwips(QWidget* control, double left, double top);
void setLeftTwips(QWidget* control, double left);
void setTopTwips(QWidget* control, double top);
void resizeTwips(QWidget* control, double width, double height);
double leftTwips(const QWidget* control);
double topTwips(const QWidget* control);
double widthTwips(const QWidget* control);
double heightTwips(const QWidget* control);

} // namespace fingrel
