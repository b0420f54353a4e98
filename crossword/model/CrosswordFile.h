#pragma once

// Crossword files (*.crs): 400 record lines "letter","number" CR LF, then the
// question text and one CR LF, all in Windows-1251.

#include "model/CrosswordDocument.h"

#include <QByteArray>
#include <QString>

namespace crossword {

// Files larger than this are not crosswords: a full grid of long fields and a
// generous question text stay far below it.
constexpr qint64 kMaxCrosswordFileBytes = 1024 * 1024;

enum class ReadStatus {
    Complete,
    Missing,      // no such file
    Unreadable,   // exists but cannot be opened or read
    Truncated,    // ended before the 800th field
    NotCrossword, // too large to be a crossword
};

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    // Whatever was read; complete only when status is Complete.
    CrosswordDocument document;

    bool complete() const { return status == ReadStatus::Complete; }
};

ReadResult readCrosswordFile(const QString& path);
// The same reader on bytes already in memory (no size limit applied here).
ReadResult parseCrosswordBytes(const QByteArray& bytes);

enum class WriteStatus {
    Written,
    QuoteInField,   // a letter or number holds a double quote: it could not be read back
    NotInCodePage,  // a character Windows-1251 has no code for
    FolderMissing,  // the folder to save into does not exist
    FolderReadOnly, // the file is not there, and the folder forbids new files
    NoPermission,   // the file is closed for writing, and the folder forbids new files
    OpenFailed,     // the file could not be created for another reason
    WriteFailed,    // writing or replacing the file failed (disk full...)
};

struct WriteResult {
    WriteStatus status = WriteStatus::Written;
    // The position whose field was refused; -1 when the question text was or
    // when the failure is not about content.
    int cell = -1;

    bool written() const { return status == WriteStatus::Written; }
};

// Checks the document and lays out the file's bytes; bytes are empty unless
// the result is Written.
WriteResult encodeCrosswordFile(const CrosswordDocument& document, QByteArray& bytes);
// Replaces the file at path as a whole: an earlier file stays untouched when
// the document is refused or the write fails. In a folder where no new file
// may be made but the file itself may be changed (a shared folder), the file
// is written in place instead.
WriteResult writeCrosswordFile(const QString& path, const CrosswordDocument& document);

// Short Russian explanations for the user.
QString describeReadFailure(ReadStatus status);
QString describeWriteFailure(const WriteResult& result);

} // namespace crossword
