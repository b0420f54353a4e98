#pragma once

// The real services: Qt, X11 and the file system. Where a service is missing
// (no X11, no audio device, no printer) each one falls back to something
// harmless instead of failing.

#include "Ports.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <random>

class QSoundEffect;

namespace fingrel {

class QtSound final : public SoundPort {
public:
    QtSound();
    ~QtSound() override;
    void playCue(const QString& name) override;
    void beep() override;

    // The sound of the cue started last (a resource or file path); empty before
    // the first cue with a sound.
    QString currentSource() const { return playingSource_; }

    // True while a sound is still being read in the background; a process that
    // ends before then leaves the reader's buffers behind.
    bool loading() const;

private:
    QSoundEffect* effectFor(const QString& source);
    QHash<QString, QSoundEffect*> effects_; // loaded on first use
    QSoundEffect* playing_ = nullptr;
    QString playingSource_;
};

// Locks the XKB group of the "ru" or "us" layout from the server's layout list.
class X11KeyboardLayout final : public KeyboardLayoutPort {
public:
    bool activate(std::uint32_t layout) override;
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
