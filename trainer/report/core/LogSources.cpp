#include "LogSources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace fingrel::report {

int LoadResult::skippedLines() const {
    int total = 0;
    for (int n : skipped)
        total += n;
    return total;
}

QString LoadResult::summary() const {
    QString text = u"Файлов: %1, записей: %2"_s.arg(filesRead).arg(records.size());
    if (duplicates > 0)
        text += u" (повторов отброшено: %1)"_s.arg(duplicates);
    text += u", пропущено строк: %1"_s.arg(skippedLines());
    if (!skipped.isEmpty()) {
        QStringList parts;
        for (auto it = skipped.cbegin(); it != skipped.cend(); ++it)
            parts.append(skipReasonText(it.key()) + u": "_s + QString::number(it.value()));
        text += u" ("_s + parts.join(u", "_s) + u')';
    }
    text += u", отклонено: %1"_s.arg(refused.size());
    if (!refused.empty()) {
        QStringList parts;
        for (const RefusedPath& r : refused)
            parts.append(r.path + u": "_s + r.reason);
        text += u" ("_s + parts.join(u"; "_s) + u')';
    }
    return text;
}

namespace {

// Bytes no text file holds: NUL anywhere, or control codes beyond a few.
bool looksBinary(const QByteArray& bytes) {
    if (bytes.contains('\0'))
        return true;
    qsizetype controls = 0;
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f' && u != '\v' && u != 0x1a)
            ++controls;
    }
    return controls * 100 > bytes.size();
}

class Loader {
public:
    explicit Loader(LoadResult& result) : result_(result) {}

    void path(const QString& path, bool explicitlyNamed) {
        const QFileInfo info(path);
        if (!info.exists()) {
            refuse(path, info.isSymLink() ? u"ссылка ведёт в никуда"_s : u"нет такого файла или папки"_s);
            return;
        }
        if (info.isDir()) {
            folder(info);
            return;
        }
        if (!info.isFile()) {
            refuse(path, u"не обычный файл"_s);
            return;
        }
        if (!explicitlyNamed && info.suffix().compare(u"txt"_s, Qt::CaseInsensitive) != 0)
            return;
        file(info);
    }

private:
    void refuse(const QString& path, const QString& reason) { result_.refused.push_back({path, reason}); }

    void folder(const QFileInfo& info) {
        const QString canonical = info.canonicalFilePath();
        if (ancestors_.contains(canonical)) {
            refuse(info.filePath(), u"папка ссылается сама на себя (петля)"_s);
            return;
        }
        if (foldersSeen_.contains(canonical))
            return;
        foldersSeen_.insert(canonical);
        ancestors_.insert(canonical);
        const QDir dir(info.filePath());
        const QFileInfoList entries = dir.entryInfoList(
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo& entry : entries)
            path(entry.filePath(), false);
        ancestors_.remove(canonical);
    }

    void file(const QFileInfo& info) {
        const QString canonical = info.canonicalFilePath();
        if (filesSeen_.contains(canonical))
            return;
        filesSeen_.insert(canonical);
        if (info.size() > kLargestLog) {
            refuse(info.filePath(), u"больше 64 МиБ, это не журнал"_s);
            return;
        }
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            refuse(info.filePath(), u"нет доступа на чтение"_s);
            return;
        }
        // The size is checked again on what is read: the file may be growing.
        const QByteArray bytes = file.read(kLargestLog + 1);
        file.close();
        if (bytes.size() > kLargestLog) {
            refuse(info.filePath(), u"больше 64 МиБ, это не журнал"_s);
            return;
        }
        if (looksBinary(bytes)) {
            refuse(info.filePath(), u"двоичный файл, это не журнал"_s);
            return;
        }
        ReadResult read = readLogBytes(bytes, info.filePath());
        if (read.records.empty() && read.skippedLines() > 0) {
            refuse(info.filePath(), u"в файле нет ни одной записи журнала"_s);
            return;
        }
        ++result_.filesRead;
        mergeRecords(result_, std::move(read));
    }

    LoadResult& result_;
    QSet<QString> ancestors_;
    QSet<QString> foldersSeen_;
    QSet<QString> filesSeen_;
};

} // namespace

void mergeRecords(LoadResult& into, ReadResult&& read) {
    into.recordsRead += int(read.records.size());
    for (auto it = read.skipped.cbegin(); it != read.skipped.cend(); ++it)
        into.skipped[it.key()] += it.value();
    into.records.insert(into.records.end(), std::make_move_iterator(read.records.begin()),
                        std::make_move_iterator(read.records.end()));
}

void finishMerge(LoadResult& result) {
    std::vector<std::pair<QString, std::size_t>> keys;
    keys.reserve(result.records.size());
    for (std::size_t i = 0; i < result.records.size(); ++i)
        keys.emplace_back(result.records[i].identity(), i);
    // Stable on the index, so the first file read keeps its copy of a record.
    std::sort(keys.begin(), keys.end());
    std::vector<SessionRecord> kept;
    kept.reserve(result.records.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0 && keys[i].first == keys[i - 1].first)
            continue;
        kept.push_back(std::move(result.records[keys[i].second]));
    }
    result.duplicates = int(result.records.size() - kept.size());
    std::stable_sort(kept.begin(), kept.end(),
                     [](const SessionRecord& a, const SessionRecord& b) { return a.when < b.when; });
    result.records = std::move(kept);
}

LoadResult loadLogs(const QStringList& paths) {
    LoadResult result;
    Loader loader(result);
    for (const QString& path : paths)
        loader.path(path, true);
    finishMerge(result);
    return result;
}

QString classFolderFrom(const QString& settingsFile) {
    if (!QFileInfo(settingsFile).isFile())
        return {};
    const QSettings settings(settingsFile, QSettings::IniFormat);
    return settings.value(u"log/classFolder"_s).toString().trimmed();
}

QString configuredClassFolder() {
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty())
        dirs = u"/etc/xdg"_s;
    for (const QString& dir : dirs.split(u':', Qt::SkipEmptyParts)) {
        const QString file = QDir(dir).filePath(u"fingrel/fingrel.conf"_s);
        if (QFileInfo(file).isFile())
            return classFolderFrom(file);
    }
    return {};
}

} // namespace fingrel::report
