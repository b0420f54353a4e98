#pragma once

// The crossword program: creates the windows, keeps crosswordPath and
// replaces one main window by another.

#include "forms/AboutWindow.h"
#include "forms/EditorWindow.h"
#include "forms/HelpCommand.h"
#include "forms/HelpWindow.h"
#include "forms/Navigator.h"
#include "forms/PlayerWindow.h"
#include "forms/StartWindow.h"
#include "platform/Ports.h"

#include <QPointer>

#include <functional>
#include <vector>

namespace crossword {

class CrosswordProgram final : public Navigator {
public:
    CrosswordProgram(const CrosswordPorts& ports, HelpPlaces helpPlaces, std::function<void()> quit);
    ~CrosswordProgram() override;
    CrosswordProgram(const CrosswordProgram&) = delete;
    CrosswordProgram& operator=(const CrosswordProgram&) = delete;

    // Program start: the start window.
    void start();

    StartWindow* startWindow() const { return start_; }
    PlayerWindow* player() const { return player_; }
    EditorWindow* editor() const { return editor_; }
    AboutWindow* about() const { return about_; }
    // The program's own help window, once the desktop could not show the help.
    HelpWindow* helpWindow() const { return help_; }
    const QString& crosswordPath() const { return crosswordPath_; }

    bool openPlayer(const QString& path, QWidget* from) override;
    void openEditor() override;
    void showAbout() override;
    void showHelp() override;
    void showTeacherHelp() override;
    void quit() override;

private:
    // Hides a window that is replaced and deletes it once its handler ended.
    void retire(QWidget* window);
    void showHelpWindow(const QString& page);

    CrosswordPorts ports_;
    HelpPlaces helpPlaces_;
    std::function<void()> quit_;
    QString crosswordPath_;
    QPointer<StartWindow> start_;
    QPointer<PlayerWindow> player_;
    QPointer<EditorWindow> editor_;
    QPointer<AboutWindow> about_;
    QPointer<HelpWindow> help_;
    std::vector<QPointer<QWidget>> retired_;
};

} // namespace crossword
