#include "core/Leaving.h"

#include "core/ResultsRecord.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace fingrel {

Leaving::Leaving(ClockPort& clock, QStringList logPaths, QString settingsFile,
                 std::chrono::milliseconds classFolderDeadline)
    : clock_(clock), logPaths_(std::move(logPaths)), settingsFile_(std::move(settingsFile)),
      classFolderDeadline_(classFolderDeadline) {}

LeavingOutcome Leaving::write(const TrainerState& state) {
    const QDateTime when = clock_.now();
    // A log that cannot be written must not keep the student from leaving.
    const QByteArray record = logRecord(state, when, QLocale::system());
    writtenLog_ = appendToFirstWritableLog(logPaths_, record);
    // The class folder gets a copy after the local log, within its deadline.
    const QString settings = settingsFile_.isEmpty() ? systemSettingsFile() : settingsFile_;
    classFolderResult_ = copyToClassFolder(record, settings, classFolderDeadline_);
    for (LeavingFile* file : files_)
        file->write(state, when);
    record_.written(state);

    LeavingOutcome outcome{writtenLog_, {}};
    // Whoever collects the log must be able to find a record that went elsewhere.
    if (logPaths_.isEmpty() || writtenLog_ != logPaths_.first())
        outcome.notice = logElsewhereNotice(writtenLog_);
    return outcome;
}

LeavingOutcome Leaving::leave(const TrainerState& state) {
    return write(state);
}

void Leaving::sessionEnds(const TrainerState& state) {
    if (record_.dueAtSessionEnd(state))
        write(state);
}

void Leaving::alsoWrite(LeavingFile& file) {
    files_.push_back(&file);
}

QString logElsewhereNotice(const QString& writtenTo) {
    if (writtenTo.isEmpty())
        return u"Журнал результатов недоступен: результаты записать не удалось."_s;
    return u"Журнал результатов недоступен: результаты записаны в файл "_s + writtenTo;
}

QString printElsewhereNotice(const PrintOutcome& outcome) {
    switch (outcome.kind) {
    case PrintOutcome::Kind::PdfFile:
        return u"Принтер недоступен: результаты сохранены в файл "_s + outcome.where;
    case PrintOutcome::Kind::Lost:
        return u"Принтер недоступен, и сохранить результаты в файл не удалось."_s;
    case PrintOutcome::Kind::Nothing:
    case PrintOutcome::Kind::Printer:
        break;
    }
    return {};
}

} // namespace fingrel
