#pragma once

// The key statistics of this run of the program (KeyStats) as a key record: one line of
// «Трен-клавиши.jsonl» beside the results log that took the record, and of
// "<computer>-<account>-клавиши.jsonl" in the class folder (the same deadline,
// the folder never made, a partial line taken back), written whenever the
// record is. Each line holds the runs no earlier line holds, so a second
// «Выход» does not count the same keys twice.

#include "core/Leaving.h"
#include "core/TrainerState.h"
#include "keys/KeyRecord.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <vector>

namespace fingrel {

inline const QString kKeyRecordFileName = QStringLiteral("Трен-клавиши.jsonl");

// The runs as one key record: per level, the runs added up; levels in
// the order they were first worked.
keys::KeyRecord keyRecordOf(const std::vector<KeyRun>& runs, const QString& surname, const QDateTime& when,
                            const QString& computer, const QString& account);

// «Трен-клавиши.jsonl» in the folder of the log; empty for an empty log path.
QString keyRecordPathBeside(const QString& logPath);

class KeyRecordFile final : public LeavingFile {
public:
    explicit KeyRecordFile(const Leaving& leaving) : leaving_(leaving) {}
    void write(const TrainerState& state, const QDateTime& when) override;
    // Where the last line went beside a log; empty when no such file took it.
    const QString& writtenTo() const { return writtenTo_; }

private:
    const Leaving& leaving_;
    std::size_t writtenRuns_ = 0;
    QString writtenTo_;
};

} // namespace fingrel
