#include "FingrelApp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Every window is a tool window, which does not count for quitting; the
    // program ends through its results screen.
    QApplication::setQuitOnLastWindowClosed(false);
    fingrel::FingrelApp program;
    program.sound().startOutputAfterFirstPaint();
    program.start();
    return QApplication::exec();
}
