/*
 * Converts between Qt text and Windows-1251 bytes through Qt's named converters, with the
 * single-character functions built on the whole-string ones.
 */
#include "core/Cp1251.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace fingrel {

std::optional<std::uint8_t> toCp1251(QChar c) {
    const std::optional<QByteArray> bytes = encode1251(QString(c));
    if (!bytes || bytes->size() != 1)
        return std::nullopt;
    return static_cast<std::uint8_t>(bytes->at(0));
}

QChar fromCp1251(std::uint8_t code) {
    const char byte = static_cast<char>(code);
    const QString text = decode1251(QByteArrayView(&byte, 1));
    return text.isEmpty() ? QChar() : text.at(0);
}

std::optional<QByteArray> encode1251(const QString& text) {
    QStringEncoder encoder("windows-1251");
    // The declared type matters: encode() returns a lazy object, and turning it into a QByteArray
    // does the conversion that sets the error flag read below.
    QByteArray bytes = encoder.encode(text);
    if (!encoder.isValid() || encoder.hasError())
        return std::nullopt;
    return bytes;
}

QString decode1251(QByteArrayView bytes) {
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

} // namespace fingrel
