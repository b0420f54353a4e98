#pragma once

// The program's settings files and what is kept in them: the editor
// password's hash and the About lines. Qt Core only, so that the
// crossword-password command links no widgets.

#include "platform/Ports.h"

#include <QString>
#include <QStringList>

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

// One value of one settings file; empty when the file or the key is missing.
QString readSettingsValue(const QString& fileName, const QString& key);
// Stores one value, making the file's folder when needed; false when it
// could not be written.
bool storeSettingsValue(const QString& fileName, const QString& key, const QString& value);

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
