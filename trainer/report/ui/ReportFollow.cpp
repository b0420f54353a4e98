// Following the lesson: the opened folders and files are watched, and polled
// every kPollMs where the watcher hears nothing (network shares); what was
// appended is read and shown.

#include "report/ui/ReportWindow.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QTime>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace fingrel::report {

namespace {

// A change is read this long after the watcher's signal, so that a record
// being written is read whole.
constexpr int kSettleMs = 250;

} // namespace

void ReportWindow::startFollowing() {
    if (!watcher_) {
        watcher_ = new QFileSystemWatcher(this);
        poll_ = new QTimer(this);
        poll_->setObjectName(u"poll"_s);
        poll_->setInterval(kPollMs);
        settle_ = new QTimer(this);
        settle_->setSingleShot(true);
        settle_->setInterval(kSettleMs);
        connect(poll_, &QTimer::timeout, this, &ReportWindow::checkForChanges);
        connect(settle_, &QTimer::timeout, this, &ReportWindow::checkForChanges);
        connect(watcher_, &QFileSystemWatcher::fileChanged, settle_, qOverload<>(&QTimer::start));
        connect(watcher_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
    }
    if (!watcher_->files().isEmpty())
        watcher_->removePaths(watcher_->files());
    if (!watcher_->directories().isEmpty())
        watcher_->removePaths(watcher_->directories());
    // The logs were read whole by loadLogs; the key files by loadKeys.
    for (const QString& log : loaded_.logFiles)
        follower_.follow(log, QFileInfo(log).size());
    follower_.watchFolders(paths_);
    QStringList watched = follower_.files() + follower_.folders();
    for (const QString& path : paths_)
        if (QFileInfo(path).isFile())
            watched.append(QFileInfo(path).absolutePath()); // a key file may come beside a log
    watched.removeDuplicates();
    if (!watched.isEmpty())
        watcher_->addPaths(watched);
    poll_->start();
}

bool ReportWindow::checkForChanges() {
    if (paths_.isEmpty())
        return false;
    if (follower_.foldersChanged()) {
        // A file came or went: read everything again.
        openPaths(paths_);
        emit dataUpdated();
        return true;
    }
    bool changed = false;
    QByteArray appended;
    for (const QString& path : follower_.files()) {
        const FileFollower::Change change = follower_.check(path, &appended);
        if (change == FileFollower::Change::Replaced) {
            openPaths(paths_);
            emit dataUpdated();
            return true;
        }
        if (change != FileFollower::Change::Appended)
            continue;
        changed = true;
        if (isKeyFile(path)) {
            keys::KeyReadResult read = keys::readKeyRecords(appended);
            keyRecords_.badLines += read.badLines;
            keyRecords_.add(std::move(read.records));
        } else {
            mergeRecords(loaded_, readLogBytes(appended, path));
            finishMerge(loaded_);
        }
    }
    if (!changed)
        return false;
    status_->setText(loaded_.summary());
    rebuild();
    showUpdated();
    emit dataUpdated();
    return true;
}

void ReportWindow::showUpdated() {
    updated_->setText(u"обновлено "_s + QTime::currentTime().toString(u"HH:mm:ss"_s));
}

} // namespace fingrel::report
