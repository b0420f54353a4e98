#include "core/KeyRecordFile.h"

#include "core/ClassFolder.h"
#include "core/Cp1251.h"
#include "core/ResultsLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace fingrel {

namespace {

QString characterOf(std::uint8_t code) {
    return QString(fromCp1251(code));
}

void addTally(keys::KeyStats& key, const CharTally& tally) {
    key.seen += static_cast<int>(tally.shown);
    key.first += static_cast<int>(std::min(tally.firstTryRight, tally.shown));
    for (const auto& [code, times] : tally.typedInstead) {
        if (code != 0) // a key the filter dropped typed no character
            key.typed[characterOf(code)] += static_cast<int>(times);
    }
    if (tally.missed > 0)
        key.typed[QString()] += static_cast<int>(tally.missed);
    for (const std::int32_t ms : tally.ms)
        if (key.ms.size() < static_cast<std::size_t>(keys::kMaxTimesPerKey))
            key.ms.push_back(ms);
}

keys::LevelKeys& levelEntry(keys::KeyRecord& record, LevelId level) {
    const QString tag = levelInfo(level).logTag;
    for (keys::LevelKeys& entry : record.levels)
        if (entry.level == tag)
            return entry;
    record.levels.push_back({.level = tag,
                             .layout = levelInfo(level).language == Language::Russian ? u"ru"_s : u"en"_s,
                             .keys = {},
                             .extra = {}});
    return record.levels.back();
}

keys::KeyStats& keyEntry(keys::LevelKeys& level, const QString& character) {
    for (keys::KeyStats& key : level.keys)
        if (key.key == character)
            return key;
    level.keys.push_back({.key = character, .seen = 0, .first = 0, .typed = {}, .ms = {}});
    return level.keys.back();
}

} // namespace

keys::KeyRecord keyRecordOf(const std::vector<KeyRun>& runs, const QString& surname, const QDateTime& when,
                            const QString& computer, const QString& account) {
    keys::KeyRecord record{
        .date = when, .surname = surname, .computer = computer, .account = account, .levels = {}};
    for (const KeyRun& run : runs) {
        keys::LevelKeys& level = levelEntry(record, run.level);
        for (const auto& [code, tally] : run.chars) {
            if (tally.shown > 0)
                addTally(keyEntry(level, characterOf(code)), tally);
        }
        for (const auto& [code, times] : run.extra)
            level.extra[characterOf(code)] += static_cast<int>(times);
    }
    return record;
}

QString keyRecordPathBeside(const QString& logPath) {
    if (logPath.isEmpty())
        return {};
    return QFileInfo(logPath).dir().filePath(kKeyRecordFileName);
}

void KeyRecordFile::write(const TrainerState& state, const QDateTime& when) {
    // The session may end in the middle of a drill.
    const std::vector<KeyRun> runs = state.keyStats.endedRuns();
    if (runs.size() <= writtenRuns_)
        return; // nothing new since the last line
    const std::vector<KeyRun> fresh(runs.begin() + static_cast<std::ptrdiff_t>(writtenRuns_), runs.end());
    const keys::KeyRecord record =
        keyRecordOf(fresh, state.surname, when, thisComputerName(), thisAccountName());
    const QByteArray line = keys::keyRecordLine(record);
    // Beside the log that took the record, else beside the first of its places
    // that takes the line whole; a line a full disk took in part is taken back.
    // The key record never keeps the student from leaving.
    QStringList paths;
    if (!leaving_.writtenLog().isEmpty())
        paths.append(keyRecordPathBeside(leaving_.writtenLog()));
    for (const QString& log : leaving_.logPaths())
        paths.append(keyRecordPathBeside(log));
    paths.removeDuplicates();
    paths.removeAll(QString());
    writtenTo_ = appendToFirstWritableLog(paths, line);
    // The class folder gets its copy under the log copy's rules. A share that
    // did not answer for the log's copy is not waited for a second time, so
    // leaving costs the student at most the one deadline.
    ClassFolderResult copied = ClassFolderResult::TimedOut;
    if (leaving_.classFolderResult() != ClassFolderResult::TimedOut)
        copied = copyToClassFolderFile(thisClassFolderKeyFileName(), line, leaving_.settingsFile(),
                                       leaving_.classFolderDeadline());
    // Keys that no file took go into the next line.
    if (!writtenTo_.isEmpty() || copied == ClassFolderResult::Written)
        writtenRuns_ = runs.size();
}

} // namespace fingrel
