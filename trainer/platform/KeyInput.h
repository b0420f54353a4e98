#pragma once

#include "core/Cp1251.h"

#include <QString>
#include <QValidator>

#include <cstdint>
#include <optional>

class QKeyEvent;

namespace fingrel {

// The key-event adapter: what the trainer's filters and checks need of a key
// event is the Windows virtual-key code of the physical key and the
// Windows-1251 code of the character it typed. A screen asks once per key,
// with readKey(), and hands the answer on.

// One key as the screens see it.
struct KeyStroke {
    int virtualKey = 0;                   // virtualKeyCode()
    std::optional<std::uint8_t> charCode; // charCode1251()
};

KeyStroke readKey(const QKeyEvent& event);

// Virtual-key code of the physical key, the same under every layout: the
// Russian layout's "ф" key is 65 ('A'), the /? key 191. Taken from the native
// scan code when the event has one (X11), otherwise from key(), where a
// Cyrillic letter's upper-case code point stands for its key on the Russian
// layout. 0 when the key is unknown.
int virtualKeyCode(const QKeyEvent& event);

// Windows-1251 code of the event's text (one character); nullopt when there is
// no text or it has no 1251 code.
std::optional<std::uint8_t> charCode1251(const QKeyEvent& event);

// For text boxes: accepts only text that Windows-1251 can hold, so that pasted
// text cannot bring in characters the checks, the log or the printout would
// garble. Typed characters are filtered before they reach the box anyway.
class Windows1251Validator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

} // namespace fingrel
