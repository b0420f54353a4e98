#pragma once

// Reads the bytes of a results log: Windows-1251 text, lines ended by CR LF
// (LF alone is taken too), each record an empty line, the date-time directly
// followed by the surname, and one line per level worked. Lines that cannot be
// read are skipped and counted by reason; nothing is guessed.

#include "log/LogRecord.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <vector>

namespace fingrel::resultslog {

enum class SkipReason {
    UnknownLine,   // neither a date-time line nor a level line
    BadDate,       // looks like a date-time line but is no real date or time
    OrphanLine,    // a level line with no readable date-time line above it
    RepeatedLevel, // the same level twice in one record
    CutRecord,     // the last line of the file breaks off
};
QString skipReasonText(SkipReason reason);

struct ReadResult {
    std::vector<SessionRecord> records;
    QMap<SkipReason, int> skipped; // lines skipped, by reason
    int skippedLines() const;
};

// Reads one log; source is stored in every record.
ReadResult readLogBytes(const QByteArray& bytes, const QString& source = {});

} // namespace fingrel::resultslog
