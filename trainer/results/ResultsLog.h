#pragma once

#include <QByteArray>
#include <QString>

namespace fingrel {

// Where the results log lives: a fixed file students do not come across. On
// Windows "C:\Program Files\Трен.txt"; elsewhere Трен.txt in the user's data
// folder (~/.local/share/fingrel/ by the XDG rules).
QString resultsLogPath();

// Appends one record with a single write, so that two programs writing at once
// never interleave their lines. Creates the folder and the file when missing.
// Returns false when the file could not be opened or written; it never blocks
// on something that is not a plain file and never throws.
bool appendToLog(const QString& path, const QByteArray& record);

} // namespace fingrel
