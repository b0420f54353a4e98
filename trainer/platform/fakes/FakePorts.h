#pragma once

// Recording fakes of every port, for tests. Each remembers what it was asked to
// do; some take a hook so a test can react the way the real world would (a click
// that lands on a button, a pump that fires a timer).

#include "ports/Ports.h"

#include <QPoint>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace fingrel {

class FakeSound final : public SoundPort {
public:
    void playCue(const QString& name) override { cues.append(name); }
    void beep() override { ++beeps; }
    QString lastCue() const { return cues.isEmpty() ? QString() : cues.last(); }

    QStringList cues;
    int beeps = 0;
};

class FakeKeyboardLayout final : public KeyboardLayoutPort {
public:
    bool activate(std::uint32_t layout) override {
        activations.push_back(layout);
        if (switches)
            active = layout;
        return switches;
    }

    std::vector<std::uint32_t> activations;
    std::uint32_t active = kLayoutEnglishUS;
    bool switches = true; // false: as on a machine with one layout or no X11
};

class FakePointer final : public PointerPort {
public:
    void setCursorPos(QPoint pixels) override {
        positions.push_back(pixels);
        cursor = pixels;
    }
    void leftClick(std::int32_t data, std::int32_t extraInfo) override {
        clicks.push_back({cursor, data, extraInfo});
        if (onClick)
            onClick(cursor);
    }

    struct Click {
        QPoint at;
        std::int32_t data;
        std::int32_t extraInfo;
    };
    std::vector<QPoint> positions;
    std::vector<Click> clicks;
    QPoint cursor;
    std::function<void(QPoint)> onClick;
};

class FakeMessagePump final : public MessagePumpPort {
public:
    void processPending() override {
        ++passes;
        if (onPass)
            onPass(passes);
    }

    int passes = 0;
    std::function<void(int pass)> onPass;
};

class FakeScreen final : public ScreenPort {
public:
    explicit FakeScreen(QSizeF twips = {1024 * 15.0, 768 * 15.0}) : size(twips) {}
    QSizeF sizeTwips() const override { return size; }
    QSizeF size;
};

class FakePrinter final : public PrinterPort {
public:
    void setPaperSize(int code) override { paperCodes.push_back(code); }
    void printLine(const QString& line) override { lines.append(line); }
    PrintOutcome finish() override {
        ++finished;
        return outcome;
    }

    std::vector<int> paperCodes;
    QStringList lines;
    int finished = 0;
    PrintOutcome outcome{PrintOutcome::Kind::Printer, QStringLiteral("A5-queue")}; // what finish() reports
};

class FakeClock final : public ClockPort {
public:
    explicit FakeClock(QDateTime at = QDateTime(QDate(2009, 3, 5), QTime(10, 30, 0))) : time(std::move(at)) {}
    QDateTime now() const override { return time; }
    void advanceSeconds(int s) { time = time.addSecs(s); }
    QDateTime time;
};

// Hands out the queued values in order, then repeats the last one; records seeds.
class FakeRandom final : public RandomPort {
public:
    void seed(std::uint32_t s) override { seeds.push_back(s); }
    double next() override {
        ++draws;
        if (values.empty())
            return 0.0;
        if (position < values.size())
            return values[position++];
        return values.back();
    }

    std::vector<double> values;
    std::size_t position = 0;
    std::vector<std::uint32_t> seeds;
    int draws = 0;
};

class FakeProgram final : public ProgramPort {
public:
    void end() override { ++ended; }
    int ended = 0;
};

// All fakes together, with a Ports view for the code under test.
struct FakePorts {
    FakeSound sound;
    FakeKeyboardLayout layout;
    FakePointer pointer;
    FakeMessagePump pump;
    FakeScreen screen;
    FakePrinter printer;
    FakeClock clock;
    FakeRandom random;
    FakeProgram program;

    Ports ports() { return {sound, layout, pointer, pump, screen, printer, clock, random, program}; }
};

} // namespace fingrel
