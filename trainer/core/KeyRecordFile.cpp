#include "core/KeyRecordFile.h"

#include "core/Cp1251.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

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

QString accountName() {
    if (const passwd* pw = ::getpwuid(::geteuid()))
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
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
    const std::vector<KeyRun>& runs = state.keyStats.runs();
    const QString path = keyRecordPathBeside(leaving_.writtenLog());
    if (runs.size() <= writtenRuns_ || path.isEmpty())
        return; // nothing new, or no log took the record: the keys wait for the next one
    const std::vector<KeyRun> fresh(runs.begin() + static_cast<std::ptrdiff_t>(writtenRuns_), runs.end());
    const keys::KeyRecord record =
        keyRecordOf(fresh, state.surname, when, QSysInfo::machineHostName(), accountName());
    // The key record must never keep the student from leaving: a file that
    // cannot be written is passed over.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    const QByteArray line = keys::keyRecordLine(record);
    if (file.write(line) == line.size())
        writtenRuns_ = runs.size();
}

} // namespace fingrel
