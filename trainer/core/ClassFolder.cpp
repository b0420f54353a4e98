/*
 * Appends records to a file that may lie on a slow or dead network mount, without holding the
 * caller past a deadline. The copy functions build the file name and path, and
 * appendWithDeadline() leaves the write to a detached thread. Caller and worker share one Outcome,
 * guarded by its mutex and held by both through a shared_ptr, so it stays valid whichever of them
 * finishes first.
 */
#include "core/ClassFolder.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace fingrel {

namespace {

// Letters of any script are kept, so "ПК 5/а" becomes "ПК_5_а". A leading dot is replaced too,
// which rules out hidden files and "..", and blank text gives "unknown".
QString fileNamePart(const QString& text) {
    QString part;
    for (const QChar c : text.trimmed())
        part += c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'-' ? c : u'_';
    if (part.startsWith(u'.'))
        part[0] = u'_';
    return part.isEmpty() ? u"unknown"_s : part;
}

// Runs on the worker thread: touches nothing but its arguments.
bool appendWhole(const std::string& path, const QByteArray& record) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // st_size was taken before the write and marks where a partial record is cut off: if 40 of 100
    // bytes reach a 1000-byte file, it goes from 1040 back to 1000.
    const ssize_t written = ::write(fd, record.constData(), std::size_t(record.size()));
    bool ok = written == record.size();
    if (!ok && written > 0) {
        // A full share took part of the record: take that part back.
        const bool trimmed = ::ftruncate(fd, st.st_size) == 0;
        static_cast<void>(trimmed);
    }
    // A network file system may report a failed write only on close.
    if (::close(fd) != 0)
        ok = false;
    return ok;
}

// ok has a meaning only once finished is true; until then the write is still under way.
struct Outcome {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool ok = false;
};

} // namespace

QString classFolderFileName(const QString& computer, const QString& account) {
    return fileNamePart(computer) + u'-' + fileNamePart(account) + u".txt"_s;
}

QString classFolderKeyFileName(const QString& computer, const QString& account) {
    return fileNamePart(computer) + u'-' + fileNamePart(account) + u"-клавиши.jsonl"_s;
}

QString thisComputerName() {
    return QSysInfo::machineHostName();
}

QString thisAccountName() {
    QString account;
    if (const passwd* pw = ::getpwuid(::geteuid()))
        account = QString::fromLocal8Bit(pw->pw_name);
    // An account without a passwd entry falls back to USER; if that is empty as well, the file
    // name gets "unknown".
    if (account.isEmpty())
        account = qEnvironmentVariable("USER");
    return account;
}

QString thisClassFolderFileName() {
    return classFolderFileName(thisComputerName(), thisAccountName());
}

QString thisClassFolderKeyFileName() {
    return classFolderKeyFileName(thisComputerName(), thisAccountName());
}

ClassFolderResult appendWithDeadline(const QString& file, const QByteArray& record,
                                     std::chrono::milliseconds deadline) {
    auto outcome = std::make_shared<Outcome>();
    std::string path = QFile::encodeName(file).toStdString();
    try {
        // Detached: a hung share may keep the thread in the kernel for good;
        // it holds nothing the rest of the program needs.
        std::thread([outcome, path = std::move(path), record] {
            // The write runs before the mutex is taken. Under the lock, a hung share would also
            // block the caller, whose wait_for must reacquire the mutex to return.
            const bool ok = appendWhole(path, record);
            const std::lock_guard lock(outcome->mutex);
            outcome->ok = ok;
            outcome->finished = true;
            outcome->done.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        return ClassFolderResult::Failed;
    }
    std::unique_lock lock(outcome->mutex);
    // The predicate covers a worker that finished before the wait began, as well as spurious
    // wakeups. A timeout does not cancel the write: the record may still arrive later, so
    // repeating the call could store it twice.
    if (!outcome->done.wait_for(lock, deadline, [&] { return outcome->finished; }))
        return ClassFolderResult::TimedOut;
    return outcome->ok ? ClassFolderResult::Written : ClassFolderResult::Failed;
}

ClassFolderResult copyToClassFolder(const QByteArray& record, const QString& settingsFile,
                                    std::chrono::milliseconds deadline) {
    return copyToClassFolderFile(thisClassFolderFileName(), record, settingsFile, deadline);
}

ClassFolderResult copyToClassFolderFile(const QString& fileName, const QByteArray& record,
                                        const QString& settingsFile, std::chrono::milliseconds deadline) {
    const QString folder = classFolderSetting(settingsFile);
    if (folder.isEmpty())
        return ClassFolderResult::NotSet;
    return appendWithDeadline(QDir(folder).filePath(fileName), record, deadline);
}

} // namespace fingrel
