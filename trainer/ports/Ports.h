#pragma once

// The services of the outside world the trainer uses. Screens reach sound,
// keyboard layout, pointer, printer, clock and randomness only through these
// interfaces; the program's main passes the real ones, tests pass fakes.

#include "ports/CueName.h"

#include <QDateTime>
#include <QPoint>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace fingrel {

// Named sound cues, played asynchronously; a newer cue cuts off the one playing.
class SoundPort {
public:
    virtual ~SoundPort() = default;
    virtual void playCue(const QString& name) = 0;
    virtual void beep() = 0;
    // The program's own cues: playCue with the cue's name.
    void play(Cue cue);
};

// Keyboard layouts by their Windows identifiers.
constexpr std::uint32_t kLayoutRussian = 0x04190419;
constexpr std::uint32_t kLayoutEnglishUS = 0x04090409;

class KeyboardLayoutPort {
public:
    virtual ~KeyboardLayoutPort() = default;
    // Makes the layout active for typing; false when it could not be switched
    // (no such layout configured, no X11). Callers go on either way.
    virtual bool activate(std::uint32_t layout) = 0;
};

class PointerPort {
public:
    virtual ~PointerPort() = default;
    // Screen position in physical pixels.
    virtual void setCursorPos(QPoint pixels) = 0;
    // A left-button press and release at the cursor, with no movement.
    virtual void leftClick(std::int32_t data, std::int32_t extraInfo) = 0;
};

class MessagePumpPort {
public:
    virtual ~MessagePumpPort() = default;
    // Handles pending events (timers, keys, clicks) and returns; blocks until the
    // next timer fires, handling what arrives meanwhile, so a loop around it
    // does not spin (its own clicks bring events too).
    virtual void processPending() = 0;
};

class ScreenPort {
public:
    virtual ~ScreenPort() = default;
    // Width and height of the primary screen in twips.
    virtual QSizeF sizeTwips() const = 0;
};

// Where a finished page went.
struct PrintOutcome {
    enum class Kind {
        Nothing, // nothing was printed, so no page was made
        Printer, // a print queue took the job; `where` is the queue's name
        PdfFile, // no queue took it: the page is a PDF file at `where`
        Lost     // neither a queue nor the PDF file took it
    };
    Kind kind = Kind::Nothing;
    QString where;
};

class PrinterPort {
public:
    virtual ~PrinterPort() = default;
    static constexpr int kPaperA5 = 11;
    virtual void setPaperSize(int code) = 0;
    virtual void printLine(const QString& line) = 0;
    // Sends the page; the program calls this when it ends. Says where it went.
    virtual PrintOutcome finish() = 0;
};

class ClockPort {
public:
    virtual ~ClockPort() = default;
    virtual QDateTime now() const = 0;
};

// Uniform numbers on [0, 1); reseeded from the time of day before draws.
class RandomPort {
public:
    virtual ~RandomPort() = default;
    virtual void seed(std::uint32_t seed) = 0;
    virtual double next() = 0;
};

class ProgramPort {
public:
    virtual ~ProgramPort() = default;
    // Ends the program at once; no further handlers run.
    virtual void end() = 0;
};

// Everything a screen may call, handed down from main by reference.
struct Ports {
    SoundPort& sound;
    KeyboardLayoutPort& layout;
    PointerPort& pointer;
    MessagePumpPort& pump;
    ScreenPort& screen;
    PrinterPort& printer;
    ClockPort& clock;
    RandomPort& random;
    ProgramPort& program;
};

// Milliseconds since midnight, the seed the drills take before each draw.
std::uint32_t timeOfDaySeed(const ClockPort& clock);

} // namespace fingrel
