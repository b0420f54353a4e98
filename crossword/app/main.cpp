/*
 * Starts the crossword's window program: answers the command line, sets up Qt, builds the real
 * dialogs, settings and printing, and hands them to CrosswordProgram as ports. Control then stays
 * in Qt's event loop until the callback given to the program quits it.
 */
#include "app/ProgramOptions.h"
#include "forms/CrosswordProgram.h"
#include "platform/QtTranslations.h"
#include "platform/RealPorts.h"

#include <QApplication>
#include <QDir>
#include <QFont>

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    // --help, --version or an unknown option; Qt's own options go on to Qt.
    if (const auto exitCode = crossword::handleOptions(crossword::Program::Crossword, argc, argv))
        return *exitCode;
    // Made only after the options are answered, so --help works without a display.
    QApplication app(argc, argv);
    crossword::installRussianQtTranslations(app);
    QApplication::setApplicationName(u"crossword"_s);
    QApplication::setOrganizationName(u"crossword"_s);
    // The windows ask for the classic faces; these are their metric twins.
    QFont::insertSubstitution(u"MS Sans Serif"_s, u"Liberation Sans"_s);
    QFont::insertSubstitution(u"Courier New"_s, u"Liberation Mono"_s);
    QFont::insertSubstitution(u"Times New Roman"_s, u"Liberation Serif"_s);

    // The ports below are locals declared before the program, so they are destroyed after it and
    // last as long as it may use them.
    const crossword::SettingsFiles settings = crossword::SettingsFiles::standard();
    crossword::QtFileDialogs dialogs(settings);
    crossword::QtInputBox inputBox;
    crossword::DesktopShell shell;
    crossword::QtMessages messages;
    crossword::SystemDate date;
    crossword::SettingsPasswordStore passwords(settings);
    crossword::SettingsAboutLines about(settings);
    crossword::QtPrinting printing;
    const crossword::CrosswordPorts ports{dialogs, inputBox,  shell,    messages,
                                          date,    passwords, printing, about};

    crossword::CrosswordProgram program(ports, {QDir::currentPath(), QApplication::applicationDirPath()},
                                        [] { QApplication::quit(); });
    // Comes before exec(), which returns only when the loop ends.
    program.start();
    return app.exec();
}
