#pragma once

// How the crossword's windows make their controls: named as the design names
// them, placed in twips, in the design's fonts and colours.

#include "grid/CellLabel.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include <optional>

class QPushButton;
class QWidget;

namespace crossword {

// A font of the designs; main maps the classic faces to metric twins.
QFont designFont(const QString& face, qreal points, bool bold = false);
// The font of the pads' keys and of the start and About windows.
QFont sansSerif(qreal points);

// One colour of a widget's palette.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// Member index of a control array: "Command3(5)".
QString controlArrayName(const QString& array, int index);

// A push button; with no font given it takes its parent's.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, QRect twips,
                        const std::optional<QFont>& font = std::nullopt);
// A key of an on-screen pad: member index of a control array, never focused.
QPushButton* makeKey(QWidget* parent, const QString& array, int index, QRect twips, const QFont& font);
// A visible border drawn over the edge of a pad whose keys fill it.
void addBorder(QWidget* pad);
// A label that reports clicks.
CellLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, QRect twips,
                     Qt::Alignment alignment);

} // namespace crossword
