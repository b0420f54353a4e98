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

// Windows-1251 codes the screens treat by their number, named as the virtual
// keys are (VirtualKeys.h).
enum CharCode : std::uint8_t {
    ChBackspace = 8,
    ChReturn = 13,
    ChSpace = 32, // the first printable character
    ChDelete = 127,
    ChSmallYi = 191,         // ї
    ChCapitalRussianA = 192, // А, the first of the Russian letters
    ChSmallRussianA = 224,   // а
    ChSmallRussianYa = 255,  // я
};

std::optional<std::uint8_t> toCp1251(QChar c);
QChar fromCp1251(std::uint8_t code);
// nullopt when any character has no 1251 code.
std::optional<QByteArray> encode1251(const QString& text);
QString decode1251(QByteArrayView bytes);

} // namespace fingrel
