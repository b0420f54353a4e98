#pragma once

// Reads a printed page back for tests that print to a PDF file.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace fingrel::testing {

// What a command printed, or an empty text when it failed.
inline QString toolOutput(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline bool pdfToolsPresent() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The page's text as pdftotext finds it; `keepLayout` keeps runs of spaces.
inline QString pdfText(const QString& pdf, bool keepLayout = false) {
    QStringList args;
    if (keepLayout)
        args << QStringLiteral("-layout");
    args << pdf << QStringLiteral("-");
    return toolOutput(QStringLiteral("pdftotext"), args);
}

// A5 is 148 x 210 mm, 419.53 x 595.28 pt.
inline bool pdfPageIsA5(const QString& pdf) {
    const QString info = toolOutput(QStringLiteral("pdfinfo"), {pdf});
    return info.contains(QStringLiteral("(A5)")) || info.contains(QStringLiteral("419.5"));
}

} // namespace fingrel::testing
