#pragma once

// How the crossword windows reach each other; the program implements it.

#include <QString>

class QWidget;

namespace crossword {

class Navigator {
public:
    virtual ~Navigator() = default;
    // Reads the file and shows it in a fresh player that replaces the window
    // that asked (from). When the file cannot be read completely the user is
    // told why, nothing is replaced, and the result is false.
    virtual bool openPlayer(const QString& path, QWidget* from) = 0;
    // A fresh, empty editor replaces the current window.
    virtual void openEditor() = 0;
    virtual void showAbout() = 0;
    virtual void showHelp() = 0;
    // The help's part for teachers (the editor, after the password).
    virtual void showTeacherHelp() = 0;
    virtual void quit() = 0;
};

} // namespace crossword
