#include "forms/CrosswordWindow.h"

#include "grid/Controls.h"
#include "grid/TwipsPlacement.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

namespace crossword {

using namespace Qt::StringLiterals;

CrosswordWindow::CrosswordWindow(const QString& objectName, const GridDesign& design, Navigator& navigator)
    : navigator_(navigator) {
    setObjectName(objectName);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    clientArea_ = new QWidget(this);
    clientArea_->setObjectName(objectName + u"_client"_s);
    clientArea_->setMinimumSize(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));
    // The window's default font, used by the controls that name none.
    clientArea_->setFont(sansSerif(8.25));
    setCentralWidget(clientArea_);
    grid_ = new CrosswordGrid(clientArea_, design);
}

void CrosswordWindow::showCentred() {
    // The design's size; on a small screen the window may lose the empty
    // strip under the buttons, so that it fits with its title bar.
    clientArea_->setMinimumSize(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));
    // Sized while the full design height is still the minimum; only then is the minimum lowered.
    // The height may shrink from 10830 to 9600 + 435 + 120 = 10155 twips, which gives up 675 twips
    // of empty strip.
    adjustSize();
    clientArea_->setMinimumHeight(twipsToPixels(kContentBottomTwips));
    centreOnScreen(this);
    show();
    raise();
    activateWindow();
}

QMenu* CrosswordWindow::addMenu(const QString& name, const QString& caption) {
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(name);
    // A menu and its action are separate objects; both carry the name, so a search for either type
    // finds it.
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

void CrosswordWindow::addSharedCommands(QMenu* crossword, const QString& helpSeparatorName) {
    addItems<CrosswordWindow>(crossword, {{u"menuend", u"Выход", &CrosswordWindow::menuend_Click}});
    connect(addMenuCommand(u"menufont"_s, u"Шрифт"_s), &QAction::triggered, this,
            &CrosswordWindow::menufont_Click);
    QMenu* help = addMenu(u"menuhelp"_s, u"Справка"_s);
    // menuhelp1_Click is virtual, and a call through a member pointer still reaches the override,
    // so a derived window can show its own help from this item.
    addItems<CrosswordWindow>(help, {{u"menuhelp1", u"Содержание...", &CrosswordWindow::menuhelp1_Click}});
    addSeparator(help, helpSeparatorName);
    addItems<CrosswordWindow>(help, {{u"menuhelp2", u"О программе", &CrosswordWindow::menuhelp2_Click}});
}

void CrosswordWindow::menuend_Click() {
    // A refusal leaves the program running and the flag unset, so the next attempt asks again.
    if (!mayClose())
        return;
    // Must be set before quit(), because quitting can send this window a close event, which would
    // repeat the question.
    closeAllowed_ = true;
    navigator_.quit();
}

void CrosswordWindow::closeEvent(QCloseEvent* event) {
    if (closeAllowed_ || mayClose()) {
        closeAllowed_ = true;
        event->accept();
    } else {
        // An ignored close event keeps the window open with its contents.
        event->ignore();
    }
}

void CrosswordWindow::menufont_Click() {
    grid().cycleQuestionFont();
}

void CrosswordWindow::menuhelp1_Click() {
    grid().hidePads();
    navigator_.showHelp();
}

void CrosswordWindow::menuhelp2_Click() {
    grid().hidePads();
    navigator_.showAbout();
}

} // namespace crossword
