/*
 * Walks the given files and folders, reads each log once and merges the records into one list in
 * time order without repeats. A Loader does the walking and records every refusal with its reason;
 * each accepted file goes through readLogBytes and then mergeRecords, which only collects.
 * finishMerge sorts and drops repeats, so it must run after the last merge. Canonical paths
 * identify files and folders throughout, which keeps links and overlapping arguments from being
 * read twice.
 */
#include "report/core/LogSources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace fingrel::report {

int LoadResult::skippedLines() const {
    int total = 0;
    for (int n : skipped)
        total += n;
    return total;
}

// Compares canonical paths, so a link to a log counts as that log. A path that does not exist has
// none and is never a log.
bool LoadResult::isLog(const QString& path) const {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && logFiles.contains(canonical);
}

// The number of records is what is left after repeats were dropped, so it is meant for a result
// that went through finishMerge.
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
        // Where char is signed, bytes from 0x80 up, such as Cyrillic letters, would be negative
        // and count as control codes without this cast.
        const auto u = static_cast<unsigned char>(c);
        // Besides tabs and line breaks, 0x1a is let through: old DOS programs end text files with
        // it.
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f' && u != '\v' && u != 0x1a)
            ++controls;
    }
    // More than one control code in a hundred bytes makes a file binary: in 200 bytes 2 pass and 3
    // do not. An empty file passes.
    return controls * 100 > bytes.size();
}

class Loader {
public:
    explicit Loader(LoadResult& result) : result_(result) {}

    void path(const QString& path, bool explicitlyNamed) {
        const QFileInfo info(path);
        if (!info.exists()) {
            // exists() follows links, so a link whose target is gone ends up here and gets its own
            // reason.
            refuse(path, info.isSymLink() ? u"ссылка ведёт в никуда"_s : u"нет такого файла или папки"_s);
            return;
        }
        if (info.isDir()) {
            folder(info);
            return;
        }
        // Comes before any open, because opening a pipe, for example, could block.
        if (!info.isFile()) {
            refuse(path, u"не обычный файл"_s);
            return;
        }
        // The .txt rule holds only for files found in folders; a file the user named is tried
        // whatever its suffix, and the others are skipped without a refusal.
        if (!explicitlyNamed && info.suffix().compare(u"txt"_s, Qt::CaseInsensitive) != 0)
            return;
        file(info);
    }

private:
    void refuse(const QString& path, const QString& reason) { result_.refused.push_back({path, reason}); }

    void folder(const QFileInfo& info) {
        const QString canonical = info.canonicalFilePath();
        // Has to come before the check of foldersSeen_: a folder still being walked is in both
        // sets, and the other check would pass over the loop without reporting it.
        if (ancestors_.contains(canonical)) {
            refuse(info.filePath(), u"папка ссылается сама на себя (петля)"_s);
            return;
        }
        // Reached again by another way, not through itself, so there is nothing to report.
        if (foldersSeen_.contains(canonical))
            return;
        foldersSeen_.insert(canonical);
        ancestors_.insert(canonical);
        const QDir dir(info.filePath());
        const QFileInfoList entries = dir.entryInfoList(
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo& entry : entries)
            path(entry.filePath(), false);
        // The set holds only the folders between the start and the current one; a folder left
        // behind must not look like a loop to its neighbours.
        ancestors_.remove(canonical);
    }

    void file(const QFileInfo& info) {
        const QString canonical = info.canonicalFilePath();
        if (filesSeen_.contains(canonical))
            return;
        // Marked before reading, so a refused file met twice is also reported once.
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
        // One byte more than the limit was asked for, so a file of exactly 64 MiB passes and a
        // longer one shows itself.
        if (bytes.size() > kLargestLog) {
            refuse(info.filePath(), u"больше 64 МиБ, это не журнал"_s);
            return;
        }
        if (looksBinary(bytes)) {
            refuse(info.filePath(), u"двоичный файл, это не журнал"_s);
            return;
        }
        ReadResult read = readLogBytes(bytes, info.filePath());
        // A file with neither records nor skipped lines, such as an empty log, is not refused and
        // counts as read.
        if (read.records.empty() && read.skippedLines() > 0) {
            refuse(info.filePath(), u"в файле нет ни одной записи журнала"_s);
            return;
        }
        ++result_.filesRead;
        result_.logFiles.append(canonical);
        mergeRecords(result_, std::move(read));
    }

    LoadResult& result_;
    QSet<QString> ancestors_;
    QSet<QString> foldersSeen_;
    QSet<QString> filesSeen_;
};

} // namespace

void mergeRecords(LoadResult& into, ReadResult&& read) {
    // Counts repeats too; finishMerge needs this total to tell how many it dropped.
    into.recordsRead += int(read.records.size());
    for (auto it = read.skipped.cbegin(); it != read.skipped.cend(); ++it)
        into.skipped[it.key()] += it.value();
    into.records.insert(into.records.end(), std::make_move_iterator(read.records.begin()),
                        std::make_move_iterator(read.records.end()));
}

namespace {

// Orders records by time, then surname, then every number: equal records sit
// side by side.
int compareRecords(const SessionRecord& a, qint64 ta, const SessionRecord& b, qint64 tb) {
    if (ta != tb)
        return ta < tb ? -1 : 1;
    if (const int c = a.surname.compare(b.surname); c != 0)
        return c;
    for (std::size_t i = 0; i < a.levels.size(); ++i) {
        const auto& x = a.levels[i];
        const auto& y = b.levels[i];
        // A level that was not worked sorts before one that was, so records differing only in that
        // are never equal. The source file is not compared at all, which lets copies from
        // different files match.
        if (x.has_value() != y.has_value())
            return x.has_value() ? 1 : -1;
        if (!x)
            continue;
        const auto tx = std::tie(x->count, x->errors, x->seconds, x->speed);
        const auto ty = std::tie(y->count, y->errors, y->seconds, y->speed);
        if (tx != ty)
            return tx < ty ? -1 : 1;
    }
    return 0;
}

} // namespace

void finishMerge(LoadResult& result) {
    // Sorting these small entries avoids moving whole records about and works out each time only
    // once.
    struct Entry {
        qint64 time;
        std::size_t index;
    };
    std::vector<Entry> order;
    order.reserve(result.records.size());
    for (std::size_t i = 0; i < result.records.size(); ++i)
        order.push_back({result.records[i].when.toSecsSinceEpoch(), i});
    const auto& records = result.records;
    // Ties go to the lower index, so the first file read keeps its copy.
    std::sort(order.begin(), order.end(), [&](const Entry& a, const Entry& b) {
        const int c = compareRecords(records[a.index], a.time, records[b.index], b.time);
        return c != 0 ? c < 0 : a.index < b.index;
    });
    std::vector<SessionRecord> kept;
    kept.reserve(result.records.size());
    qint64 keptTime = 0;
    for (const Entry& e : order) {
        // Comparing with the last kept record is enough, since equal ones are neighbours after the
        // sort. It reads kept.back() because the original has been moved from; each index comes up
        // once, so no emptied record is looked at.
        if (!kept.empty() && compareRecords(kept.back(), keptTime, records[e.index], e.time) == 0)
            continue;
        keptTime = e.time;
        kept.push_back(std::move(result.records[e.index]));
    }
    // Measured against everything ever read, so finishing again after a later merge still counts
    // earlier repeats: 124 read and 120 kept give 4.
    result.duplicates = result.recordsRead - int(kept.size());
    result.records = std::move(kept);
}

LoadResult loadLogs(const QStringList& paths) {
    LoadResult result;
    // One Loader serves all paths, so a file named directly and also lying in a named folder is
    // read once.
    Loader loader(result);
    for (const QString& path : paths)
        loader.path(path, true);
    finishMerge(result);
    return result;
}

} // namespace fingrel::report
