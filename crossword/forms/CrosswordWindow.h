#pragma once

// The frame shared by the player and the editor: a window with a client
// area of 15240 x 10830 twips under its menu bar, sizable, with a minimise
// but no maximise button, opening centred; the grid on the client area.

#include "CrosswordGrid.h"

#include <QMainWindow>

class QMenu;
class QAction;

namespace crossword {

class CrosswordWindow : public QMainWindow {
    Q_OBJECT
public:
    CrosswordWindow(const QString& objectName, const GridDesign& design);

    CrosswordGrid& grid() { return *grid_; }
    const CrosswordGrid& grid() const { return *grid_; }
    QWidget* clientArea() const { return clientArea_; }

    // Centres the window on the screen and shows it.
    void showCentred();

protected:
    QMenu* addMenu(const QString& name, const QString& caption);
    QAction* addMenuCommand(const QString& name, const QString& caption);
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption);
    void addSeparator(QMenu* menu, const QString& name);

private:
    QWidget* clientArea_;
    CrosswordGrid* grid_;
};

} // namespace crossword
