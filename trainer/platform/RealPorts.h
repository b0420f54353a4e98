#pragma once

// The real services: Qt, X11 and the file system. Where a service is missing
// (no X11, no audio device, no printer) each one falls back to something
// harmless instead of failing.

#include "platform/CuePlayer.h"
#include "ports/Ports.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <random>

class QObject;

namespace fingrel {

// Cues through the cue player: the interface thread only posts them. Nothing
// is played, and the sound library is not even loaded, until startOutput();
// the program calls that once its first frame is painted, so start-up does not
// pay for sound. The cue posted last before then plays at that point.
class QtSound final : public SoundPort {
public:
    QtSound();
    // For tests and benchmarks: the player's notes, retry interval or output.
    explicit QtSound(CuePlayerOptions options);
    ~QtSound() override;
    void playCue(const QString& name) override;
    void beep() override;

    // The sound of the cue posted last (a resource or file path); empty before
    // the first cue with a sound.
    QString currentSource() const { return playingSource_; }

    // Starts the player: the sound output is loaded on its thread.
    void startOutput();
    // Calls startOutput() once the first widget has been painted and its frame
    // handed to the window system.
    void startOutputAfterFirstPaint();

    CuePlayer& player() { return *player_; }

private:
    std::unique_ptr<CuePlayer> player_;
    std::unique_ptr<QObject> firstPaintWatch_;
    QString playingSource_;
};

// Locks the XKB group of the "ru" or "us" layout from the server's layout list.
class X11KeyboardLayout final : public KeyboardLayoutPort {
public:
    bool activate(std::uint32_t layout) override;

    // Notes the group locked now; the program does it at its start.
    void rememberCurrent();
    // Locks the noted group again, once the program has switched: on its way
    // out the desktop, the next program and the lock screen get back the
    // layout they had. Nothing happens without a noted group or X11.
    void giveBack();

private:
    std::optional<unsigned> startGroup_;
    bool switched_ = false;
};

// Moves the pointer and clicks with XTest; without XTest (or X11) it sends a
// press and release to the widget under the cursor instead.
class X11Pointer final : public PointerPort {
public:
    void setCursorPos(QPoint pixels) override;
    void leftClick(std::int32_t data, std::int32_t extraInfo) override;
};

class QtMessagePump final : public MessagePumpPort {
public:
    void processPending() override;
};

class QtScreen final : public ScreenPort {
public:
    QSizeF sizeTwips() const override;
};

// Prints the collected lines on one A5 page through CUPS. When no queue takes
// the job (no printer, a queue that rejects jobs or is stopped) the page is
// written as a PDF file into the user's documents folder instead, so nothing is
// lost; finish() says which of the two happened.
class QtPrinter final : public PrinterPort {
public:
    void setPaperSize(int code) override;
    void printLine(const QString& line) override;
    PrintOutcome finish() override;

    // For tests: print the page into this PDF file, without asking a printer.
    void setPdfOutput(const QString& path) { pdfPath_ = path; }
    // For tests: where the PDF goes when no printer takes the page, instead of
    // the documents folder.
    void setFallbackPdf(const QString& path) { fallbackPdf_ = path; }
    // Where the PDF went, once finish() wrote one.
    QString writtenPdf() const { return writtenPdf_; }

private:
    int paperCode_ = 0;
    QStringList lines_;
    QString pdfPath_;
    QString fallbackPdf_;
    QString writtenPdf_;
};

class SystemClock final : public ClockPort {
public:
    QDateTime now() const override;
};

class StdRandom final : public RandomPort {
public:
    void seed(std::uint32_t seed) override { engine_.seed(seed); }
    double next() override;

private:
    std::mt19937 engine_{0};
};

class QtProgram final : public ProgramPort {
public:
    void end() override;
};

// Folder and file name of the fallback printout.
QString fallbackPrintoutPath(const QDateTime& when);

} // namespace fingrel
