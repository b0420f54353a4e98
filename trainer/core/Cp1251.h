#pragma once

// Windows-1251, the one character set of the trainer's checks, log and
// printout: one byte per character.

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>

#include <cstdint>
#include <optional>

namespace fingrel {

std::optional<std::uint8_t> toCp1251(QChar c);
QChar fromCp1251(std::uint8_t code);
// nullopt when any character has no 1251 code.
std::optional<QByteArray> encode1251(const QString& text);
QString decode1251(QByteArrayView bytes);

} // namespace fingrel
