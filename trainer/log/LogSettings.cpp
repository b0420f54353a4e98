/*
 * Finds the system-wide settings file and reads the class folder from it; an empty text stands for
 * a missing file, a missing key or a blank value.
 */
#include "log/LogSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace fingrel::resultslog {

QString systemSettingsFile() {
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty())
        dirs = u"/etc/xdg"_s;
    // The order of the list decides: with /a:/b and the file present only under /b, the result is
    // /b/fingrel/fingrel.conf.
    for (const QString& dir : dirs.split(u':', Qt::SkipEmptyParts)) {
        const QString file = QDir(dir).filePath(u"fingrel/fingrel.conf"_s);
        if (QFileInfo(file).isFile())
            return file;
    }
    return u"/etc/xdg/fingrel/fingrel.conf"_s;
}

QString classFolderSetting(const QString& settingsFile) {
    if (settingsFile.isEmpty() || !QFileInfo(settingsFile).isFile())
        return {};
    const QSettings settings(settingsFile, QSettings::IniFormat);
    return settings.value(u"log/classFolder"_s).toString().trimmed();
}

QString configuredClassFolder() {
    return classFolderSetting(systemSettingsFile());
}

} // namespace fingrel::resultslog
