#pragma once

#include "platform/Ports.h"
#include "platform/SettingsFiles.h"

#include <QString>

namespace crossword {

// Qt's file dialogs. They start in the folder of the file last opened or
// saved (remembered in the user's settings, "dialogs/lastFolder"), else in
// the folder the settings name for a start ("dialogs/startFolder", the user's
// or the computer's), else in the documents folder.
class QtFileDialogs final : public FileDialogPort {
public:
    explicit QtFileDialogs(SettingsFiles settings = SettingsFiles::standard())
        : settings_(std::move(settings)) {}

    std::optional<QString> chooseFileToOpen(QWidget* parent, const QString& filter) override;
    std::optional<QString> chooseFileToSave(QWidget* parent, const QString& filter,
                                            const QString& suggestedName = {}) override;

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
    void showInformation(QWidget* parent, const QString& title, const QString& text) override;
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

} // namespace crossword
