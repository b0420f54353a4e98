#pragma once

// Small logs written the way the trainer writes them, for the report's tests.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringEncoder>

namespace reporttest {

inline QByteArray cp1251(const QString& text) {
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

// One record: "dd.MM.yyyy HH:mm:ss" + surname, then the level lines given.
inline QString record(const QString& when, const QString& surname, const QStringList& lines = {}) {
    QString text = QStringLiteral("\r\n") + when + surname + QStringLiteral("\r\n");
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

inline QString ru2(int count, int errors, int seconds, int speed) {
    return QStringLiteral(" Ру2: зн %1 ош %2 вр %3 сек, скор %4 зн / мин;")
        .arg(count)
        .arg(errors)
        .arg(seconds)
        .arg(speed);
}

inline QString ru3(int count, int seconds, int speed) {
    return QStringLiteral(" Ру3: сл %1 вр %2 сек, скор %3 сл / мин;   ").arg(count).arg(seconds).arg(speed);
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Two computers of a small class in one week of March 2024 (Monday the 11th).
inline QByteArray computerOne() {
    return cp1251(
        record(QStringLiteral("11.03.2024 09:00:00"), QStringLiteral("Петрова"), {ru2(100, 10, 120, 50)}) +
        record(QStringLiteral("13.03.2024 09:00:00"), QStringLiteral("Петрова"),
               {ru2(120, 3, 120, 60), ru3(20, 120, 10)}) +
        record(QStringLiteral("12.03.2024 10:00:00"), QStringLiteral("Ёлкин"), {ru2(80, 8, 120, 40)}));
}

inline QByteArray computerTwo() {
    return cp1251(
        record(QStringLiteral("15.03.2024 11:00:00"), QStringLiteral(" петрова "), {ru2(90, 9, 120, 45)}) +
        record(QStringLiteral("01.02.2024 11:00:00"), QStringLiteral("Сидоров"), {ru3(10, 60, 10)}));
}

} // namespace reporttest
