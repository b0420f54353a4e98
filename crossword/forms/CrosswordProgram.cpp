#include "forms/CrosswordProgram.h"

#include "forms/Accessibility.h"
#include "model/CrosswordOpen.h"
#include "model/WindowTexts.h"

namespace crossword {

using namespace Qt::StringLiterals;

CrosswordProgram::CrosswordProgram(const CrosswordPorts& ports, HelpPlaces helpPlaces,
                                   std::function<void()> quit)
    : ports_(ports), helpPlaces_(std::move(helpPlaces)), quit_(std::move(quit)) {}

CrosswordProgram::~CrosswordProgram() {
    for (QPointer<QWidget>& window : retired_)
        delete window.data();
    delete start_.data();
    delete player_.data();
    delete editor_.data();
    delete about_.data();
    delete help_.data();
}

void CrosswordProgram::start() {
    if (!start_)
        start_ = new StartWindow(*this, ports_.dialogs);
    start_->showCentred();
}

void CrosswordProgram::retire(QWidget* window) {
    if (!window)
        return;
    window->hide();
    window->deleteLater();
    retired_.emplace_back(window);
}

bool CrosswordProgram::openPlayer(const QString& path, QWidget* from) {
    const OpenedCrossword read = openCrosswordFile(path);
    if (!read.ok()) {
        ports_.messages.showMessage(from, programCaption(), u"Кроссворд не открыт. "_s + read.error);
        return false;
    }
    crosswordPath_ = path;
    retire(start_);
    start_ = nullptr;
    retire(player_);
    {
        const QuietReaders quiet;
        player_ = new PlayerWindow(*this, ports_, crosswordPath_, read.document);
    }
    player_->showCentred();
    return true;
}

void CrosswordProgram::openEditor() {
    retire(start_);
    start_ = nullptr;
    retire(editor_);
    {
        const QuietReaders quiet;
        editor_ = new EditorWindow(*this, ports_);
    }
    editor_->showCentred();
}

void CrosswordProgram::showAbout() {
    // Closing the About window only hides it, so the next call shows the same one.
    if (!about_)
        about_ = new AboutWindow(ports_.about.aboutLines());
    about_->show();
    about_->raise();
}

void CrosswordProgram::showHelp() {
    if (const std::optional<QString> page = runHelpCommand(ports_.shell, helpPlaces_))
        showHelpWindow(*page);
}

void CrosswordProgram::showTeacherHelp() {
    if (const std::optional<QString> page = runTeacherHelpCommand(ports_.shell, helpPlaces_))
        showHelpWindow(*page);
}

void CrosswordProgram::showHelpWindow(const QString& page) {
    if (!help_)
        help_ = new HelpWindow;
    help_->showPage(page);
}

void CrosswordProgram::quit() {
    if (quit_)
        quit_();
}

} // namespace crossword
