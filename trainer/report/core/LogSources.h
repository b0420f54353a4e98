#pragma once

// Finds and reads the logs a teacher points the report at: files, and folders
// searched for .txt files (USB sticks and network shares are ordinary
// folders). Files are only ever opened for reading.

#include "log/LogReader.h"
#include "log/LogSettings.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

namespace fingrel::report {

using resultslog::configuredClassFolder;
using resultslog::readLogBytes;
using resultslog::ReadResult;
using resultslog::SessionRecord;
using resultslog::SkipReason;
using resultslog::skipReasonText;

inline constexpr qint64 kLargestLog = 64LL * 1024 * 1024;

struct RefusedPath {
    QString path;
    QString reason;
};

struct LoadResult {
    std::vector<SessionRecord> records; // each record once, in time order
    int filesRead = 0;
    int recordsRead = 0; // records found, copies included
    int duplicates = 0;  // records found again in another place or file
    QMap<SkipReason, int> skipped;
    std::vector<RefusedPath> refused;
    QStringList logFiles; // every file read, as canonical paths

    bool anythingRead() const { return !records.empty(); }
    // True when the path is one of the logs read: a report never goes there.
    bool isLog(const QString& path) const;
    int skippedLines() const;
    // "Файлов: 3, записей: 120 (повторов: 4), пропущено строк: 2 (неверная дата: 2), отклонено: 1 (x.bin:
    // двоичный файл)"
    QString summary() const;
};

// Reads every log under the paths. A path that is not there, not a plain file
// or folder, larger than kLargestLog, binary, without a single record, or a
// folder that leads back into itself is refused with a reason.
LoadResult loadLogs(const QStringList& paths);

// Adds one more log's records to a result, dropping the ones already there.
void mergeRecords(LoadResult& into, ReadResult&& read);

// Sorts the records by time and drops repeats; called by loadLogs.
void finishMerge(LoadResult& result);

} // namespace fingrel::report
