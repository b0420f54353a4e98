#include "core/ResultsLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace fingrel {

QString resultsLogPath() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(u"fingrel/Трен.txt"_s);
}

bool appendToLog(const QString& path, const QByteArray& record) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // A fifo or a device under that name would block or swallow the record.
    if (info.exists() && !info.isFile())
        return false;
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QFile file(path);
    // Unbuffered: the whole record goes down in one write on a file opened for
    // appending, so concurrent records stay whole.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const qint64 before = file.size();
    const qint64 written = file.write(record);
    if (written != record.size()) {
        // A full disk took part of the record: take that part back, so the log
        // never holds half a record, and let the caller write it elsewhere.
        file.resize(before);
        file.close();
        return false;
    }
    file.close();
    return true;
}

QStringList fallbackLogPaths() {
    QStringList paths;
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!config.isEmpty())
        paths.append(QDir(config).filePath(u"fingrel/Трен.txt"_s));
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    paths.append(QDir(documents).filePath(u"Трен.txt"_s));
    paths.removeDuplicates();
    return paths;
}

QStringList resultsLogPaths() {
    return QStringList{resultsLogPath()} + fallbackLogPaths();
}

QString appendToFirstWritableLog(const QStringList& paths, const QByteArray& record) {
    for (const QString& path : paths)
        if (appendToLog(path, record))
            return path;
    return {};
}

} // namespace fingrel
