#include "CueNames.h"
#include "PulseOutput.h"
#include "RealPorts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStandardPaths>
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
            QMetaObject::invokeMethod(this, [this] { action_(); }, Qt::QueuedConnection);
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

void QtSound::startOutput() { player_->start(); }

void QtSound::startOutputAfterFirstPaint() {
    if (!QCoreApplication::instance()) {
        startOutput(); // nothing will be painted
        return;
    }
    if (!firstPaintWatch_ && !player_->started())
        firstPaintWatch_ = std::make_unique<FirstPaintWatch>([this] { startOutput(); });
}

void QtSound::beep() { QApplication::beep(); }

// ---- message pump

void QtMessagePump::processPending() {
    // Waiting for the next event keeps a loop around this call from spinning; the
    // caller's own timer always brings one.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 100);
    QCoreApplication::sendPostedEvents();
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

void QtPrinter::setPaperSize(int code) { paperCode_ = code; }

void QtPrinter::printLine(const QString& line) { lines_.append(line); }

QString fallbackPrintoutPath(const QDateTime& when) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(folder).filePath(u"Пальчатка-результаты-"_s + when.toString(u"yyyy-MM-dd-HHmmss"_s) + u".pdf"_s);
}

namespace {

bool paintPage(QPrinter& printer, const QStringList& lines) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    QFont font(u"Arial"_s, 12);
    painter.setFont(font);
    const QFontMetrics metrics(font, &printer);
    const int step = metrics.lineSpacing();
    int y = metrics.ascent();
    for (const QString& line : lines) {
        painter.drawText(0, y, line);
        y += step;
    }
    return painter.end();
}

void setUpPage(QPrinter& printer, int paperCode) {
    printer.setPageSize(paperCode == PrinterPort::kPaperA5 ? QPageSize(QPageSize::A5) : QPageSize(QPageSize::A4));
}

} // namespace

void QtPrinter::finish() {
    if (lines_.isEmpty() && paperCode_ == 0)
        return;
    bool printed = false;
    if (pdfPath_.isEmpty() && !QPrinterInfo::availablePrinters().isEmpty()) {
        QPrinter printer(QPrinter::HighResolution);
        setUpPage(printer, paperCode_);
        printed = paintPage(printer, lines_);
    }
    if (!printed) {
        const QString path = pdfPath_.isEmpty() ? fallbackPrintoutPath(QDateTime::currentDateTime()) : pdfPath_;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(path);
        setUpPage(pdf, paperCode_);
        if (paintPage(pdf, lines_))
            writtenPdf_ = path;
    }
    lines_.clear();
    paperCode_ = 0;
}

// ---- clock, random, program

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

double StdRandom::next() { return std::generate_canonical<double, 53>(engine_); }

void QtProgram::end() {
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::exit(0);
}

} // namespace fingrel
