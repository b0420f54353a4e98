#pragma once

// The system-wide settings of the trainer and its class report: the file
// fingrel/fingrel.conf in the system configuration folders, where the
// administrator names the class folder (key log/classFolder).

#include <QString>

namespace fingrel::resultslog {

// fingrel/fingrel.conf in the first of the system configuration folders
// ($XDG_CONFIG_DIRS, /etc/xdg when unset) that holds one;
// /etc/xdg/fingrel/fingrel.conf when none does.
QString systemSettingsFile();

// The class folder named in that file, or an empty text.
QString classFolderSetting(const QString& settingsFile);

// The class folder named in the system-wide settings, or an empty text.
QString configuredClassFolder();

} // namespace fingrel::resultslog
