#include "app/FingrelApp.h"
#include "app/ProgramOptions.h"
#include "app/SessionEnd.h"
#include "platform/PlatformChoice.h"
#include "platform/QtTranslations.h"

#include <QApplication>

int main(int argc, char** argv) {
    // --help, --version or an unknown option; anything else is not the trainer's.
    if (const auto exitCode = fingrel::handleOptions(argc, argv))
        return *exitCode;
    fingrel::preferX11Platform();
    QApplication app(argc, argv);
    fingrel::installRussianQtTranslations(app);
    // Every window is a tool window, which does not count for quitting; the
    // program ends through its results screen.
    QApplication::setQuitOnLastWindowClosed(false);
    fingrel::FingrelApp program;
    program.sound().startOutputAfterFirstPaint();
    program.start();
    // Logout, shutdown or a termination signal: the work done so far is logged.
    fingrel::SessionEndWatcher sessionEnd([&program] { program.recordAtSessionEnd(); });
    return QApplication::exec();
}
