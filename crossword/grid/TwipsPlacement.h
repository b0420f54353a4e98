#pragma once

// Placing widgets by the twips of a window design.

#include "model/Twips.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace crossword {

void setGeometryTwips(QWidget* widget, int left, int top, int width, int height);
void setGeometryTwips(QWidget* widget, QRect twips);
void moveTwips(QWidget* widget, int left, int top);
void moveTwips(QWidget* widget, QPoint twips);
QPoint positionTwips(const QWidget* widget);
QSize sizeTwips(const QWidget* widget);

// Centres a top-level window's frame on the screen it is on, fitting it
// into the screen's free area where its minimum size allows. Called before
// the window is first shown, it puts the window right again once a window
// manager has framed it.
void centreOnScreen(QWidget* window);

// Shows a hidden window again with its frame's top-left corner at a place
// (QWidget::pos()), under a window manager too.
void showWithFrameAt(QWidget* window, QPoint frameTopLeft);

} // namespace crossword
