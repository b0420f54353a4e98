#include "CrosswordWindow.h"

#include "Twips.h"

#include <QMenuBar>

namespace crossword {

using namespace Qt::StringLiterals;

CrosswordWindow::CrosswordWindow(const QString& objectName, const GridDesign& design) {
    setObjectName(objectName);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    clientArea_ = new QWidget(this);
    clientArea_->setObjectName(objectName + u"_client"_s);
    clientArea_->setMinimumSize(twipsToPixels(15240), twipsToPixels(10830));
    // The window's default font, used by the controls that name none.
    QFont font(u"MS Sans Serif"_s);
    font.setPointSizeF(8.25);
    clientArea_->setFont(font);
    setCentralWidget(clientArea_);
    grid_ = new CrosswordGrid(clientArea_, design);
}

void CrosswordWindow::showCentred() {
    adjustSize();
    centreOnScreen(this);
    show();
    raise();
    activateWindow();
}

QMenu* CrosswordWindow::addMenu(const QString& name, const QString& caption) {
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* CrosswordWindow::addMenuCommand(const QString& name, const QString& caption) {
    // A top-level item with no items of its own that acts when clicked.
    QAction* action = menuBar()->addAction(caption);
    action->setObjectName(name);
    return action;
}

QAction* CrosswordWindow::addItem(QMenu* menu, const QString& name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

void CrosswordWindow::addSeparator(QMenu* menu, const QString& name) {
    menu->addSeparator()->setObjectName(name);
}

} // namespace crossword
