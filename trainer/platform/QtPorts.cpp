#include "platform/CueNames.h"
#include "platform/CupsPrinter.h"
#include "platform/PulseOutput.h"
#include "platform/RealPorts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <functional>

using namespace Qt::StringLiterals;

namespace fingrel {

// ---- sound

namespace {

CuePlayerOptions withPulseOutput(CuePlayerOptions options) {
    if (!options.makeOutput)
        options.makeOutput = [](std::string& error) { return loadPulseOutput("fingrel", error); };
    return options;
}

// Watches the application's events for the first paint of a widget, then runs
// its action once, from the event loop, after the frame has gone out.
class FirstPaintWatch final : public QObject {
public:
    explicit FirstPaintWatch(std::function<void()> action) : action_(std::move(action)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !seen_) {
            seen_ = true;
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this, [this] { action_(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> action_;
    bool seen_ = false;
};

} // namespace

QtSound::QtSound() : QtSound(CuePlayerOptions{}) {}

QtSound::QtSound(CuePlayerOptions options)
    : player_(std::make_unique<CuePlayer>(withPulseOutput(std::move(options)))) {}

QtSound::~QtSound() = default;

void QtSound::playCue(const QString& name) {
    const CueSource cue = resolveCue(name);
    if (cue.kind == CueSource::Kind::None)
        return;
    playingSource_ = cue.path;
    player_->post(cue.path);
}

void QtSound::startOutput() {
    player_->start();
}

void QtSound::startOutputAfterFirstPaint() {
    if (!QCoreApplication::instance()) {
        startOutput(); // nothing will be painted
        return;
    }
    if (!firstPaintWatch_ && !player_->started())
        firstPaintWatch_ = std::make_unique<FirstPaintWatch>([this] { startOutput(); });
}

void QtSound::beep() {
    QApplication::beep();
}

// ---- message pump

namespace {

// Notes that a timer fired anywhere in the program, or a call queued for the
// event loop (a zero-time single shot) ran.
class TimerWatch final : public QObject {
public:
    bool fired = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Timer || event->type() == QEvent::MetaCall)
            fired = true;
        return false;
    }
};

} // namespace

void QtMessagePump::processPending() {
    // Handles each event as it arrives and returns once a timer has fired (or a
    // queued call has run), so a loop around this call does not spin. Between timer ticks it blocks: only
    // the untimed overload waits (the one with a time limit drops
    // WaitForMoreEvents and returns at once). Any event would not do as the
    // signal to return: the caller's synthetic click brings a press and a
    // release of its own, and the loop would go round once per round trip to
    // the X server. The caller's own timer always fires, so this never waits
    // for ever; a click or key that comes in meanwhile is handled at once.
    TimerWatch watch;
    QCoreApplication::instance()->installEventFilter(&watch);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    } while (!watch.fired);
    QCoreApplication::instance()->removeEventFilter(&watch);
}

// ---- screen

QSizeF QtScreen::sizeTwips() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {1024 * 15.0, 768 * 15.0};
    const QSize px = screen->size();
    return {px.width() * 15.0, px.height() * 15.0};
}

// ---- printer

void QtPrinter::setPaperSize(int code) {
    paperCode_ = code;
}

void QtPrinter::printLine(const QString& line) {
    lines_.append(line);
}

QString fallbackPrintoutPath(const QDateTime& when) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(folder).filePath(u"Пальчатка-результаты-"_s + when.toString(u"yyyy-MM-dd-HHmmss"_s) +
                                 u".pdf"_s);
}

namespace {

bool paintPage(QPdfWriter& page, const QStringList& lines) {
    QPainter painter;
    if (!painter.begin(&page))
        return false;
    QFont font(u"Arial"_s, 12);
    painter.setFont(font);
    const QFontMetrics metrics(font, &page);
    const int step = metrics.lineSpacing();
    int y = metrics.ascent();
    for (const QString& line : lines) {
        painter.drawText(0, y, line);
        y += step;
    }
    return painter.end();
}

void setUpPage(QPdfWriter& page, int paperCode) {
    page.setPageSize(paperCode == PrinterPort::kPaperA5 ? QPageSize(QPageSize::A5)
                                                        : QPageSize(QPageSize::A4));
}

} // namespace

namespace {

bool writePdf(const QString& path, const QStringList& lines, int paperCode) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // 1200 dpi and 10 pt margins: the page as a printer driver would lay it out.
    QPdfWriter pdf(path);
    pdf.setResolution(1200);
    pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Point);
    setUpPage(pdf, paperCode);
    return paintPage(pdf, lines) && QFileInfo(path).size() > 0;
}

} // namespace

PrintOutcome QtPrinter::finish() {
    if (lines_.isEmpty() && paperCode_ == 0)
        return {};
    PrintOutcome outcome;
    if (pdfPath_.isEmpty()) {
        // The page goes to the print system as a PDF file, which CUPS takes as it
        // is; only a queue that took the job counts as printed.
        QTemporaryDir scratch;
        const QString page = scratch.filePath(u"page.pdf"_s);
        if (scratch.isValid() && writePdf(page, lines_, paperCode_)) {
            const CupsSubmission sent =
                submitPdfToCups(page, u"Пальчатка: результаты"_s, paperCode_ == kPaperA5 ? u"A5"_s : u"A4"_s);
            if (sent.accepted)
                outcome = {PrintOutcome::Kind::Printer, sent.queue};
        }
    }
    if (outcome.kind != PrintOutcome::Kind::Printer) {
        // No printer, or none took the page: keep it as a PDF file instead.
        QString path = pdfPath_;
        if (path.isEmpty())
            path = fallbackPdf_.isEmpty() ? fallbackPrintoutPath(QDateTime::currentDateTime()) : fallbackPdf_;
        if (writePdf(path, lines_, paperCode_)) {
            writtenPdf_ = path;
            outcome = {PrintOutcome::Kind::PdfFile, path};
        } else {
            outcome = {PrintOutcome::Kind::Lost, path};
        }
    }
    lines_.clear();
    paperCode_ = 0;
    return outcome;
}

// ---- clock, random, program

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

double StdRandom::next() {
    return std::generate_canonical<double, 53>(engine_);
}

void QtProgram::end() {
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::exit(0);
}

} // namespace fingrel
