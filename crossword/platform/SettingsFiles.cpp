/*
 * Values are kept in two INI files, and a lookup tries the user's file before the computer's.
 * Reads and writes pass through readSettingsValue and storeSettingsValue, which open the file anew
 * on each call, so nothing is cached between calls. The password store and the About lines build
 * on these, treating an empty value as a missing one.
 */
#include "platform/SettingsFiles.h"

#include "model/EditorPassword.h"
#include "model/WindowTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace crossword {

using namespace Qt::StringLiterals;

namespace {

QString passwordKey() {
    return u"editor/passwordHash"_s;
}

} // namespace

QString readSettingsValue(const QString& fileName, const QString& key) {
    if (fileName.isEmpty())
        return {};
    // "a, b" written without quotes is read as two items and joined again; "a,b" also becomes "a,
    // b".
    const QVariant value = QSettings(fileName, QSettings::IniFormat).value(key);
    // An unquoted value with commas comes back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u", "_s);
    return value.toString();
}

bool storeSettingsValue(const QString& fileName, const QString& key, const QString& value) {
    if (fileName.isEmpty())
        return false;
    // QSettings makes the folder when it can; it says nothing when it cannot.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QSettings settings(fileName, QSettings::IniFormat);
    settings.setValue(key, value);
    // Writes at once, so that the status below reflects this store; otherwise the write would be
    // put off and its failure missed.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

SettingsFiles SettingsFiles::standard() {
    // The computer's file: the first crossword/crossword.conf of the
    // configuration folders (XDG_CONFIG_DIRS, else /etc/xdg).
    QString system = u"/etc/xdg/crossword/crossword.conf"_s;
    // An unset variable gives no folders, and the path under /etc/xdg stays, whether or not that
    // file exists. With "/a:/b" and a file only under /b, the one under /b is taken.
    const QStringList dirs = qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts);
    for (const QString& dir : dirs) {
        const QString file = QDir(dir).filePath(u"crossword/crossword.conf"_s);
        if (QFileInfo(file).isFile()) {
            system = file;
            break;
        }
    }
    return {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                u"/crossword/crossword.conf"_s,
            system};
}

QString SettingsFiles::value(const QString& key) const {
    // An empty value in the user's file cannot blank out the computer's; it lets that one through.
    const QString own = readSettingsValue(user, key);
    return own.isEmpty() ? readSettingsValue(system, key) : own;
}

bool SettingsFiles::storeUsers(const QString& key, const QString& value) const {
    return storeSettingsValue(user, key, value);
}

bool SettingsFiles::storeSystems(const QString& key, const QString& value) const {
    return storeSettingsValue(system, key, value);
}

std::optional<QString> SettingsPasswordStore::editorPasswordHash() const {
    // Turns an empty value into nullopt, so an empty hash never counts as a stored password. An
    // empty file name, as the one-file constructor leaves for the computer's, ends the same way.
    auto stored = [](const QString& file) -> std::optional<QString> {
        const QString hash = readSettingsValue(file, passwordKey());
        if (hash.isEmpty())
            return std::nullopt;
        return hash;
    };
    return effectiveEditorPasswordHash(stored(files_.user), stored(files_.system));
}

bool SettingsPasswordStore::storeEditorPasswordHash(const QString& hash) {
    return files_.storeUsers(passwordKey(), hash);
}

bool SettingsPasswordStore::storeSystemEditorPasswordHash(const QString& hash) {
    return files_.storeSystems(passwordKey(), hash);
}

QStringList SettingsAboutLines::aboutLines() const {
    static const QString keys[] = {u"about/organisation"_s, u"about/teacher"_s, u"about/site"_s,
                                   u"about/email"_s};
    QStringList lines = defaultAboutLines();
    // Line i is replaced by the value of keys[i], so defaultAboutLines must keep the order of the
    // keys and give no more lines than there are keys. A value of blanks only leaves the default
    // line.
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = files_.value(keys[i]).trimmed();
        if (!line.isEmpty())
            lines[i] = line;
    }
    return lines;
}

} // namespace crossword
