#pragma once

// Follows files that keep growing while the report is open (the logs and key
// files of a lesson under way): remembers how far each was read and hands out
// only the whole lines appended since. A file that shrank or was replaced by
// another (a new inode) has to be read again from its start. Also notices a
// folder whose entries changed (a new computer's file). Works by looking at
// sizes, times and inodes, so it serves a poll as well as a watcher's signal:
// inotify never fires on network shares mounted through FUSE or SMB.

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

namespace fingrel::report {

class FileFollower {
public:
    enum class Change { None, Appended, Replaced };

    void clear();
    // Follows `path` from `readUpTo`, the bytes already read of it.
    void follow(const QString& path, qint64 readUpTo);
    // Notes the folders under `paths` (they included), to tell when entries come or go.
    void watchFolders(const QStringList& paths);

    // What happened to one followed file since the last look; for Appended the
    // new whole lines are in `appended` (a line still being written waits).
    Change check(const QString& path, QByteArray* appended);
    // True when an entry of a watched folder came, went or was renamed.
    bool foldersChanged() const;

    QStringList files() const { return files_.keys(); }
    QStringList folders() const { return folders_.keys(); }

private:
    struct FileState {
        qint64 offset = 0;
        qint64 size = 0;
        QDateTime modified;
        quint64 inode = 0;
    };
    QHash<QString, FileState> files_;
    QHash<QString, QDateTime> folders_;
};

} // namespace fingrel::report
