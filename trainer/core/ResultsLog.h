#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace fingrel {

// Where the results log lives: a fixed file students do not come across,
// Трен.txt in the user's data folder (~/.local/share/fingrel/ by the XDG
// rules).
QString resultsLogPath();

// Appends one record with a single write, so that two programs writing at once
// never interleave their lines. Creates the folder and the file when missing.
// Returns false when the file could not be opened or written; it never blocks
// on something that is not a plain file and never throws.
bool appendToLog(const QString& path, const QByteArray& record);

// Where the record goes when the log itself cannot be written (a folder without
// write access, a full disk): the program's settings folder, then the user's
// documents folder (the home folder when there is none). All of them outlast a
// reboot; the results screen names the one that took the record.
QStringList fallbackLogPaths();

// The log path first, then the fallbacks.
QStringList resultsLogPaths();

// Appends the record to the first of the paths that takes it whole. Returns
// that path, or an empty text when none did; never blocks the exit.
QString appendToFirstWritableLog(const QStringList& paths, const QByteArray& record);

} // namespace fingrel
