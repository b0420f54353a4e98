#pragma once

#include "platform/Ports.h"

#include <QString>

namespace crossword {

// The program's settings: the user's file, and the file an administrator
// writes for every account of the computer. A key missing from the user's
// file is looked up in the computer's.
struct SettingsFiles {
    QString user;
    QString system;

    // ~/.config/crossword/crossword.conf (XDG_CONFIG_HOME honoured) and
    // /etc/xdg/crossword/crossword.conf (the first crossword/crossword.conf
    // of XDG_CONFIG_DIRS where that names folders holding one).
    static SettingsFiles standard();
    // The value of key, the user's before the computer's; empty when neither
    // has one.
    QString value(const QString& key) const;
    // Stores into the user's file; false when it could not be written.
    bool storeUsers(const QString& key, const QString& value) const;
    bool storeSystems(const QString& key, const QString& value) const;
};

// Qt's file dialogs. They start in the folder of the file last opened or
// saved (remembered in the user's settings, "dialogs/lastFolder"), else in
// the folder the settings name for a start ("dialogs/startFolder", the user's
// or the computer's), else in the documents folder.
class QtFileDialogs final : public FileDialogPort {
public:
    explicit QtFileDialogs(SettingsFiles settings = SettingsFiles::standard())
        : settings_(std::move(settings)) {}

    std::optional<QString> chooseFileToOpen(QWidget* parent, const QString& filter) override;
    std::optional<QString> chooseFileToSave(QWidget* parent, const QString& filter) override;

    // Where the next dialog starts.
    QString startFolder() const;
    // A file was chosen: the next dialog starts in its folder.
    void remember(const QString& path) const;

private:
    SettingsFiles settings_;
};

class QtInputBox final : public InputBoxPort {
public:
    std::optional<QString> askSecret(QWidget* parent, const QString& title, const QString& prompt,
                                     QPoint topLeftTwips) override;
};

// Opens files through the desktop's default handlers. canOpen looks for an
// installed application (.desktop file) that declares the file's MIME type.
class DesktopShell final : public ShellPort {
public:
    bool openDocument(const QString& path) override;
    bool canOpen(const QString& path) const override;
};

class QtMessages final : public MessagePort {
public:
    void showMessage(QWidget* parent, const QString& title, const QString& text) override;
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override;
    SaveChangesAnswer askSaveChanges(QWidget* parent, const QString& title, const QString& question) override;
};

// Qt's print preview on the system's printers.
class QtPrinting final : public PrintPort {
public:
    bool previewAndPrint(QWidget* parent, const QString& title,
                         const std::function<void(QPagedPaintDevice&)>& paint) override;
};

class SystemDate final : public DatePort {
public:
    QDate today() const override;
};

// The editor password's hash in the settings, key "editor/passwordHash": the
// user's own holds; without one, the computer's.
class SettingsPasswordStore final : public PasswordStorePort {
public:
    explicit SettingsPasswordStore(SettingsFiles files = SettingsFiles::standard())
        : files_(std::move(files)) {}
    // Only this one file (tests).
    explicit SettingsPasswordStore(QString userFile) : files_{std::move(userFile), QString()} {}

    std::optional<QString> editorPasswordHash() const override;
    bool storeEditorPasswordHash(const QString& hash) override;
    // The hash for every account of the computer (needs the administrator).
    bool storeSystemEditorPasswordHash(const QString& hash);

private:
    SettingsFiles files_;
};

// The About lines from the settings, keys "about/organisation",
// "about/teacher", "about/site", "about/email"; each line missing there is
// the program's own.
class SettingsAboutLines final : public AboutLinesPort {
public:
    explicit SettingsAboutLines(SettingsFiles files = SettingsFiles::standard()) : files_(std::move(files)) {}
    QStringList aboutLines() const override;

private:
    SettingsFiles files_;
};

} // namespace crossword
