#pragma once

// What the crossword windows ask of the outside world: file dialogs, the input
// box, the shell, short messages and questions, today's date, the stored
// password and the printer. The
// program's main passes the real ones; tests pass scripted fakes.

#include <QDate>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QPagedPaintDevice;
class QWidget;

namespace crossword {

class FileDialogPort {
public:
    virtual ~FileDialogPort() = default;
    // An existing file to open; nullopt when cancelled.
    virtual std::optional<QString> chooseFileToOpen(QWidget* parent, const QString& filter) = 0;
    // A file name to save under, confirmed before an existing file is
    // overwritten and taken exactly as typed (no extension added).
    virtual std::optional<QString> chooseFileToSave(QWidget* parent, const QString& filter) = 0;
};

class InputBoxPort {
public:
    virtual ~InputBoxPort() = default;
    // Asks for a secret; what is typed is masked. The box's top-left corner
    // is given in twips from the screen's top left. nullopt when cancelled.
    virtual std::optional<QString> askSecret(QWidget* parent, const QString& title, const QString& prompt,
                                             QPoint topLeftTwips) = 0;
};

class ShellPort {
public:
    virtual ~ShellPort() = default;
    // Hands a file to the desktop for its default action; false when the
    // desktop refused it.
    virtual bool openDocument(const QString& path) = 0;
    // Whether the desktop has a program for files like this one.
    virtual bool canOpen(const QString& path) const = 0;
};

class MessagePort {
public:
    virtual ~MessagePort() = default;
    virtual void showMessage(QWidget* parent, const QString& title, const QString& text) = 0;
    // A question answered "Да" or "Нет"; closing the box answers "Нет".
    virtual bool askYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
};

class DatePort {
public:
    virtual ~DatePort() = default;
    virtual QDate today() const = 0;
};

class PasswordStorePort {
public:
    virtual ~PasswordStorePort() = default;
    // The stored hash of the editor password, nullopt when none is stored.
    virtual std::optional<QString> editorPasswordHash() const = 0;
    virtual bool storeEditorPasswordHash(const QString& hash) = 0;
};

class PrintPort {
public:
    virtual ~PrintPort() = default;
    // Shows the pages in a print preview first; printing from there sends them
    // to the printer the user picks. paint draws every page onto the device it
    // is given. False when the user closed the preview without printing.
    virtual bool previewAndPrint(QWidget* parent, const QString& title,
                                 const std::function<void(QPagedPaintDevice&)>& paint) = 0;
};

struct CrosswordPorts {
    FileDialogPort& dialogs;
    InputBoxPort& inputBox;
    ShellPort& shell;
    MessagePort& messages;
    DatePort& date;
    PasswordStorePort& passwords;
    PrintPort& printer;
};

} // namespace crossword
