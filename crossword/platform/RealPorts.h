#pragma once

#include "Ports.h"

#include <QString>

namespace crossword {

class QtFileDialogs final : public FileDialogPort {
public:
    std::optional<QString> chooseFileToOpen(QWidget* parent, const QString& filter) override;
    std::optional<QString> chooseFileToSave(QWidget* parent, const QString& filter) override;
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

// The program's settings file (QSettings, organisation and application
// "crossword": ~/.config/crossword/crossword.conf), key "editor/passwordHash".
// Another settings file can be named instead.
class SettingsPasswordStore final : public PasswordStorePort {
public:
    SettingsPasswordStore() = default;
    explicit SettingsPasswordStore(QString fileName) : fileName_(std::move(fileName)) {}

    std::optional<QString> editorPasswordHash() const override;
    bool storeEditorPasswordHash(const QString& hash) override;

private:
    QString fileName_;
};

} // namespace crossword
