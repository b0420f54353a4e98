#pragma once

// Reads a PDF the crossword wrote back with the poppler tools: its text (all
// of it, one page, or a rectangle given in points), its page size and count,
// and a page as an image.

#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <map>

namespace crossword::testing {

// How often each letter stands in a text, such as the text read back from a
// page: the letters a sheet shows, whatever their order.
inline std::map<QChar, int> letterCounts(const QString& text) {
    std::map<QChar, int> counts;
    for (const QChar c : text)
        if (c.isLetter())
            ++counts[c];
    return counts;
}

inline QString popplerOutput(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline bool popplerPresent() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

inline QString pdfText(const QString& pdf, int page = 0) {
    QStringList args;
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    return popplerOutput(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
}

// The text inside a rectangle of the first page, in points from its top left.
inline QString pdfTextIn(const QString& pdf, const QRectF& points) {
    const QRect box = points.toAlignedRect();
    return popplerOutput(QStringLiteral("pdftotext"),
                         {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                          QStringLiteral("1"), QStringLiteral("-r"), QStringLiteral("72"),
                          QStringLiteral("-x"), QString::number(box.x()), QStringLiteral("-y"),
                          QString::number(box.y()), QStringLiteral("-W"), QString::number(box.width()),
                          QStringLiteral("-H"), QString::number(box.height()), pdf, QStringLiteral("-")});
}

inline QString pdfInfo(const QString& pdf) {
    return popplerOutput(QStringLiteral("pdfinfo"), {pdf});
}

// A4 is 210 x 297 mm, 595 x 842 pt as pdfinfo rounds it.
inline bool pdfIsA4(const QString& pdf) {
    return pdfInfo(pdf).contains(QStringLiteral("x 842 pts (A4)"));
}

inline int pdfPageCount(const QString& pdf) {
    for (const QString& line : pdfInfo(pdf).split(u'\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return 0;
}

// The first page as a grey image at this many dots per inch.
inline QImage pdfPageImage(const QString& pdf, int dpi) {
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    popplerOutput(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                   QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                   QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

} // namespace crossword::testing
