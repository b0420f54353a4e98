#pragma once

#include "core/Cp1251.h"

#include <gtest/gtest.h>

#include <QChar>

#include <cstdint>

namespace fingrel::test {

// Windows-1251 code of a character, through the real encoder, so that the
// tables under test are checked against it rather than against themselves.
inline std::uint8_t code(char16_t c) {
    const std::optional<std::uint8_t> b = toCp1251(QChar(c));
    EXPECT_TRUE(b.has_value()) << "no Windows-1251 code for U+" << std::hex << static_cast<int>(c);
    return b.value_or(0);
}

// A readable name of a code for failure messages.
inline std::string describe(int code) {
    if (code < 0 || code > 255)
        return std::to_string(code);
    const QChar c = fromCp1251(static_cast<std::uint8_t>(code));
    return std::to_string(code) + " '" + QString(c).toStdString() + "'";
}

} // namespace fingrel::test
