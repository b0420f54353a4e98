#include "ResultsLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace fingrel {

QString resultsLogPath() {
#ifdef Q_OS_WIN
    return u"C:\\Program Files\\Трен.txt"_s;
#else
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(u"fingrel/Трен.txt"_s);
#endif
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
    const qint64 written = file.write(record);
    file.close();
    return written == record.size();
}

} // namespace fingrel
