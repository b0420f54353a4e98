/*
 * Opens a crossword by path: one bounded read fetches the bytes, then the name's suffix or the
 * content decides whether importIpuz or parseCrosswordBytes gets them. Each failure ends up as
 * text in the error field, which is what ok() looks at.
 */
#include "model/CrosswordOpen.h"

#include "model/CrosswordFile.h"
#include "model/IpuzFile.h"

#include <QFile>
#include <QFileInfo>

namespace crossword {

using namespace Qt::StringLiterals;

bool isIpuzName(const QString& path) {
    return QFileInfo(path).suffix().compare(u"ipuz"_s, Qt::CaseInsensitive) == 0;
}

OpenedCrossword openCrosswordFile(const QString& path) {
    OpenedCrossword opened;
    const QFileInfo info(path);
    if (!info.exists()) {
        opened.error = describeReadFailure(ReadStatus::Missing);
        return opened;
    }
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        opened.error = describeReadFailure(ReadStatus::Unreadable);
        return opened;
    }
    // One byte past the limit is enough to tell an oversized file without loading it whole. The
    // size test has to precede parsing, as parseCrosswordBytes applies no limit.
    const QByteArray bytes = file.read(kMaxCrosswordFileBytes + 1);
    const bool failed = file.error() != QFileDevice::NoError;
    file.close();
    if (failed) {
        opened.error = describeReadFailure(ReadStatus::Unreadable);
        return opened;
    }
    if (bytes.size() > kMaxCrosswordFileBytes) {
        opened.error = describeReadFailure(ReadStatus::NotCrossword);
        return opened;
    }
    if (isIpuzName(path) || looksLikeIpuz(bytes)) {
        IpuzImport imported = importIpuz(bytes);
        opened.imported = true;
        opened.document = std::move(imported.document);
        opened.error = std::move(imported.error);
        return opened;
    }
    // The document is handed over whatever the status, so a truncated file yields its readable
    // part.
    ReadResult read = parseCrosswordBytes(bytes);
    opened.document = std::move(read.document);
    opened.error = describeReadFailure(read.status);
    return opened;
}

} // namespace crossword
