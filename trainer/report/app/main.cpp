// fingrel-report, «Журнал класса». With --pdf or --csv it writes the report
// and ends without opening a window (and without needing a display).

#include "report/core/CommandLine.h"
#include "report/ui/PdfReport.h"
#include "report/ui/QtTranslations.h"
#include "report/ui/ReportWindow.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

using namespace fingrel::report;

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine command = parseCommandLine(arguments);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (command.help) {
        out << usageText();
        return kExitOk;
    }
    if (!command.error.isEmpty()) {
        err << "fingrel-report: " << command.error << '\n' << usageText();
        return kExitUsage;
    }
    // The charts of the PDF are drawn off screen: no display is needed.
    if (command.batch() && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("fingrel-report"));
    QApplication::setApplicationDisplayName(QStringLiteral("Журнал класса"));
    installRussianQtTranslations(app);
    if (command.batch())
        return runBatch(command, writePdfReport, out, err);

    ReportWindow window;
    window.show();
    QStringList paths = command.paths;
    if (paths.isEmpty()) {
        const QString folder = configuredClassFolder();
        if (!folder.isEmpty())
            paths.append(folder);
    }
    if (!paths.isEmpty())
        window.openPaths(paths);
    return QApplication::exec();
}
