#include "ui/ScreenWindow.h"

#include "core/ScreenClose.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace fingrel {

ScreenWindow::ScreenWindow(const QString& objectName, QWidget* parent) : QWidget(parent) {
    setObjectName(objectName);
    // Borderless windows show no caption; the name still tells the window apart
    // for the window system (a screen with a caption of its own sets it later).
    setWindowTitle(objectName);
    // A Qt::Tool window has no taskbar entry; it also does not count for quitting
    // on the last window, so the program ends explicitly.
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void ScreenWindow::showScreen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    // The window manager's full-screen state: a compositor places an ordinary
    // window where it likes, whatever geometry was asked for.
    showFullScreen();
    raise();
    activateWindow();
    activate();
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    // The window itself always stays: a hidden screen would leave the program
    // running with nothing on the screen.
    event->ignore();
    if (closeAnswer(objectName(), false) == CloseAnswer::BackToTitle)
        closedBackToTitle();
}

} // namespace fingrel
