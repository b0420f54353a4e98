#pragma once

// What the crossword windows ask of the outside world: file dialogs, the input
// box, the shell, short messages and questions, today's date, the stored
// password and the printer. The
// program's main passes the real ones; tests pass scripted fakes.

#include <QDate>
#include <QPoint>
#include <QString>
#include <QStringList>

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
    // overwritten. With no suggestion the name is taken exactly as typed (no
    // extension added); a suggested name ("школа.pdf") is filled in, and its
    // extension is added to a name typed without one.
    virtual std::optional<QString> chooseFileToSave(QWidget* parent, const QString& filter,
                                                    const QString& suggestedName = {}) = 0;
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

// The icon a message comes with: a warning for what went wrong, information
// for good news.
enum class MessageIcon { Warning, Information };

// The answers to "Сохранить изменения в кроссворде?".
enum class SaveChangesAnswer { Save, Discard, Cancel };

class MessagePort {
public:
    virtual ~MessagePort() = default;
    // What went wrong, with a warning icon.
    virtual void showMessage(QWidget* parent, const QString& title, const QString& text) = 0;
    // Good news, with an information icon.
    virtual void showInformation(QWidget* parent, const QString& title, const QString& text) = 0;
    // A question answered "Да" or "Нет"; closing the box answers "Нет".
    virtual bool askYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
    // Asks whether unsaved work is to be saved first: "Сохранить",
    // "Не сохранять", "Отмена" (also the answer when the box is closed).
    virtual SaveChangesAnswer askSaveChanges(QWidget* parent, const QString& title,
                                             const QString& question) = 0;
};

class DatePort {
public:
    virtual ~DatePort() = default;
    virtual QDate today() const = 0;
};

class PasswordStorePort {
public:
    virtual ~PasswordStorePort() = default;
    // The stored hash of the editor password that holds (the user's own, else
    // the computer's), nullopt when none is stored.
    virtual std::optional<QString> editorPasswordHash() const = 0;
    // Stores the user's own hash.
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

class AboutLinesPort {
public:
    virtual ~AboutLinesPort() = default;
    // The four lines of the About window: organisation, teacher, site, e-mail.
    virtual QStringList aboutLines() const = 0;
};

struct CrosswordPorts {
    FileDialogPort& dialogs;
    InputBoxPort& inputBox;
    ShellPort& shell;
    MessagePort& messages;
    DatePort& date;
    PasswordStorePort& passwords;
    PrintPort& printer;
    AboutLinesPort& about;
};

} // namespace crossword
