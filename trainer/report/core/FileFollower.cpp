/*
 * Remembers an offset, size, time and inode for followed files and a modification time for watched
 * folders, and compares them with the disk when asked. The caller reads a file itself, hands over
 * the offset through follow(), then calls check() repeatedly to get new lines. After Replaced it
 * must read the file afresh and call follow() again, since check() leaves the old state in place.
 */
#include "report/core/FileFollower.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace fingrel::report {

namespace {

quint64 inodeOf(const QString& path) {
    struct stat st {};
    // 0 stands for an unknown inode; check() then skips the inode comparison.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return quint64(st.st_ino);
}

QDateTime modifiedOf(const QString& path) {
    return QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
}

} // namespace

void FileFollower::clear() {
    files_.clear();
    folders_.clear();
}

void FileFollower::follow(const QString& path, qint64 readUpTo) {
    const QFileInfo info(path);
    files_.insert(path, {readUpTo, info.size(), modifiedOf(path), inodeOf(path)});
}

void FileFollower::watchFolders(const QStringList& paths) {
    for (const QString& path : paths) {
        if (!QFileInfo(path).isDir())
            continue;
        // A folder's time moves when entries come or go, not when a file in it grows.
        folders_.insert(path, modifiedOf(path));
        QDirIterator it(path, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString folder = it.next();
            folders_.insert(folder, modifiedOf(folder));
        }
    }
}

bool FileFollower::foldersChanged() const {
    // The stored times are not updated here, so the answer stays true until watchFolders() notes
    // the folders again.
    for (auto it = folders_.begin(); it != folders_.end(); ++it)
        if (modifiedOf(it.key()) != it.value())
            return true;
    return false;
}

FileFollower::Change FileFollower::check(const QString& path, QByteArray* appended) {
    appended->clear();
    const auto it = files_.find(path);
    if (it == files_.end())
        return Change::None;
    FileState& state = *it;
    const QFileInfo info(path);
    const qint64 size = info.exists() ? info.size() : 0;
    const quint64 inode = inodeOf(path);
    // A vanished file counts as size 0, so it reports Replaced once something had been read from
    // it.
    if (size < state.offset || (inode != 0 && state.inode != 0 && inode != state.inode))
        return Change::Replaced;
    const QDateTime modified = modifiedOf(path);
    if (size == state.size && modified == state.modified)
        return Change::None;
    state.size = size;
    state.modified = modified;
    state.inode = inode;
    QFile file(path);
    if (size == state.offset || !file.open(QIODevice::ReadOnly) || !file.seek(state.offset))
        return Change::None;
    const QByteArray bytes = file.read(size - state.offset);
    // With offset 100, size 130 and the last line end at index 19, 20 bytes are handed out and the
    // offset becomes 120.
    const qsizetype end = bytes.lastIndexOf('\n');
    if (end < 0) {
        state.size = -1; // look again: the line is still being written
        return Change::None;
    }
    *appended = bytes.left(end + 1);
    state.offset += end + 1;
    // No real size equals -1, so the next check reads the unfinished tail again even if size and
    // time stay the same.
    if (state.offset < size)
        state.size = -1;
    return Change::Appended;
}

} // namespace fingrel::report
