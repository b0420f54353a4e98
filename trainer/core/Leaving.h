#pragma once

// Leaving the trainer. The record of the student's work goes to the results
// log (or to the first fallback that takes it) and then, when the
// administrator named one, to the class folder. «Выход» always writes it; the
// end of the desktop session writes it only for work no record holds yet
// (LeavingRecord). Other files written at the same moments join through
// alsoWrite().

#include "core/ClassFolder.h"
#include "core/LeavingRecord.h"
#include "core/ResultsLog.h"
#include "core/TrainerState.h"
#include "ports/Ports.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <chrono>
#include <vector>

namespace fingrel {

// What became of one record.
struct LeavingOutcome {
    QString writtenTo; // the log that took it; empty when none did
    // What the student is told (the results screen's Сообщение) when the record
    // did not go to the usual log; empty when it did.
    QString notice;
};

// A further file written whenever the record is: on «Выход», and at the
// session's end when the record is due.
class LeavingFile {
public:
    virtual ~LeavingFile() = default;
    virtual void write(const TrainerState& state, const QDateTime& when) = 0;
};

class Leaving {
public:
    // The record goes to the first of the log paths that takes it (the log,
    // then the fallbacks) and to the class folder the settings name; empty
    // settings: the file systemSettingsFile() finds when the record is written.
    explicit Leaving(ClockPort& clock, QStringList logPaths = resultsLogPaths(), QString settingsFile = {},
                     std::chrono::milliseconds classFolderDeadline = kClassFolderDeadline);

    // «Выход»: the record of the work as it is now, whatever was written before.
    LeavingOutcome leave(const TrainerState& state);
    // The desktop session ends under the trainer: the record, unless there is
    // no work in it or a record already holds that work.
    void sessionEnds(const TrainerState& state);

    // The file is written after the record, each time the record is; it must
    // outlive this service.
    void alsoWrite(LeavingFile& file);

    const QStringList& logPaths() const { return logPaths_; }
    // Where the last record went; empty before the first or when nothing took it.
    const QString& writtenLog() const { return writtenLog_; }
    // What became of the last record's copy in the class folder.
    ClassFolderResult classFolderResult() const { return classFolderResult_; }
    // The settings file that names the class folder, and the copy's deadline:
    // further files copied there follow the same rules.
    QString settingsFile() const { return settingsFile_.isEmpty() ? systemSettingsFile() : settingsFile_; }
    std::chrono::milliseconds classFolderDeadline() const { return classFolderDeadline_; }

private:
    LeavingOutcome write(const TrainerState& state);

    ClockPort& clock_;
    QStringList logPaths_;
    QString settingsFile_;
    std::chrono::milliseconds classFolderDeadline_;
    LeavingRecord record_;
    QString writtenLog_;
    ClassFolderResult classFolderResult_ = ClassFolderResult::NotSet;
    std::vector<LeavingFile*> files_;
};

// What the student is told when the record did not go to the usual log:
// the file that took it, or that none did.
QString logElsewhereNotice(const QString& writtenTo);
// What the student is told when the page did not go to a printer; empty when
// it did or nothing was printed.
QString printElsewhereNotice(const PrintOutcome& outcome);

} // namespace fingrel
