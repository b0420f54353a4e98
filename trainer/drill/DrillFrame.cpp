#include "DrillFrame.h"

#include "KeyFilters.h"
#include "KeyInput.h"
#include "Resources.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleOptionProgressBar>
#include <QStylePainter>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace fingrel {

namespace {

// A plan of 0 minutes gives the bar a maximum of 0. Qt would show that range as
// a moving "busy" bar; the drill shows it as an empty bar instead.
class DrillProgressBar final : public QProgressBar {
public:
    using QProgressBar::QProgressBar;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (maximum() > minimum()) {
            QProgressBar::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionProgressBar option;
        initStyleOption(&option);
        option.minimum = 0;
        option.maximum = 1;
        option.progress = 0;
        painter.drawControl(QStyle::CE_ProgressBar, option);
    }
};

// &H00BBGGRR& as a colour.
QColor bgr(unsigned value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The two system colours the screens use as their back colour.
QColor systemColour(const QPalette& palette, unsigned code) {
    return code == 0x8000000A ? palette.color(QPalette::Midlight) : palette.color(QPalette::Dark);
}

void setBackColour(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Button, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setForeColour(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, double wTwips,
                        double hTwips) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    DrillFrame::resizeTwips(b, wTwips, hTwips);
    return b;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->adjustSize();
    return l;
}

constexpr unsigned kRed = 0x000000FF;
constexpr unsigned kYellow = 0x0000FFFF;

} // namespace

DrillFrame::DrillFrame(LevelId level, std::unique_ptr<DrillStrategy> strategy, TrainerState& state,
                       Ports ports, Navigator& navigator, QWidget* parent)
    : ScreenWindow(drillRow(level).screen.screenName, parent), level_(level), row_(drillRow(level)),
      strategy_(std::move(strategy)), state_(state), ports_(ports), navigator_(navigator) {
    buildCommonControls();
    guard_ = std::make_unique<WindowsKeyGuard>(row_.keys, state_, ports_, form_, *timer1_);
    strategy_->createControls(*this);
    // The clock runs from the moment the screen is loaded.
    timer2_->start(1000);
}

DrillFrame::~DrillFrame() = default;

void DrillFrame::buildCommonControls() {
    const bool levelsOneTwo = row_.screen.input == InputControl::Command26;

    setBackColour(this, systemColour(palette(), row_.screen.formBackColour));
    if (row_.screen.hasBackground)
        background_ = picture(u"drill_background"_s);

    command22_ = makeButton(this, u"Command22"_s, u"Пуск"_s, 1935, 735);
    setBackColour(command22_, bgr(0x008080FF));

    command1_ = makeButton(this, u"Command1"_s, u"Результат"_s, 2175, 735);
    setBackColour(command1_, bgr(kYellow));
    QFont bold(u"Arial"_s);
    bold.setBold(true);
    command1_->setFont(bold);

    command2_ = makeButton(this, u"Command2"_s, QString(), 1935, 1455);
    setBackColour(command2_, bgr(0x00FF80FF));
    QFont big(u"Arial"_s);
    big.setPointSize(row_.screen.targetFontPoints);
    command2_->setFont(big);
    command2_->installEventFilter(this);
    if (row_.levelNumber == 1)
        command2_->hide();

    label1_ = makeLabel(this, u"Label1"_s, row_.screen.capsMessage);
    label1_->setAutoFillBackground(true);
    label1_->hide();

    const QColor blue = bgr(0x00FF0000);
    label11_ = makeLabel(this, u"Label11"_s, u"время, сек"_s);
    label12_ = makeLabel(this, u"Label12"_s, row_.screen.unitCaption);
    setForeColour(label11_, blue);
    setForeColour(label12_, blue);
    label8_ = makeLabel(this, u"Label8"_s, QString());
    label9_ = makeLabel(this, u"Label9"_s, QString());
    if (levelsOneTwo) {
        label13_ = makeLabel(this, u"Label13"_s, u"к-во ошибок"_s);
        setForeColour(label13_, blue);
        label10_ = makeLabel(this, u"Label10"_s, QString());
        setForeColour(label10_, bgr(kRed));
    }

    progressBar1_ = new DrillProgressBar(this);
    progressBar1_->setObjectName(u"ProgressBar1"_s);
    progressBar1_->setTextVisible(false);
    progressBar1_->setRange(0, 0);
    resizeTwips(progressBar1_, 6000, 300);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(u"Timer1"_s);
    timer2_ = new QTimer(this);
    timer2_->setObjectName(u"Timer2"_s);
    connect(timer1_, &QTimer::timeout, this, &DrillFrame::guardTick);
    connect(timer2_, &QTimer::timeout, this, &DrillFrame::clockTick);
    connect(command22_, &QPushButton::clicked, this, &DrillFrame::startAction);
    connect(command1_, &QPushButton::clicked, this, &DrillFrame::resultButton);

    text1_ = new QLineEdit(this);
    text1_->setObjectName(u"Text1"_s);
    // Pasted text that Windows-1251 cannot hold never gets into the box.
    text1_->setValidator(new Windows1251Validator(text1_));
    routeKeys(text1_);
    if (levelsOneTwo) {
        command26_ = new QPushButton(this);
        command26_->setObjectName(u"Command26"_s);
        command26_->setFocusPolicy(Qt::StrongFocus);
        command26_->setAutoDefault(false);
        resizeTwips(command26_, 255, 255);
        routeKeys(command26_);
        text2_ = new QLineEdit(this);
        text2_->setObjectName(u"Text2"_s);
        text2_->setValidator(new Windows1251Validator(text2_));
        routeKeys(text2_);
    }
    installEventFilter(this);
}

QSizeF DrillFrame::screenTwips() const {
    return ports_.screen.sizeTwips();
}

QWidget* DrillFrame::inputControl() const {
    if (row_.screen.input == InputControl::Command26)
        return command26_;
    return text1_;
}

void DrillFrame::placeTwips(QWidget* control, double left, double top) {
    if (control)
        control->move(twipsToPixels(left), twipsToPixels(top));
}

double DrillFrame::widthTwips(const QWidget* control) {
    return control ? pixelsToTwips(control->width()) : 0.0;
}

double DrillFrame::heightTwips(const QWidget* control) {
    return control ? pixelsToTwips(control->height()) : 0.0;
}

void DrillFrame::resizeTwips(QWidget* control, double width, double height) {
    if (control)
        control->resize(twipsToPixels(width), twipsToPixels(height));
}

void DrillFrame::routeKeys(QWidget* control) {
    if (control)
        control->installEventFilter(this);
}

void DrillFrame::activate() {
    const QSizeF screen = screenTwips();
    setGeometry(twipsRect(0, 0, screen.width(), screen.height()));
    placeCommon();
    if (row_.clock.progressMaxAt != ProgressMaxAt::Start)
        setProgressMaximum();
    strategy_->activate(*this, screen);
    // The window has just come to the front: the student's keys go to the input
    // control from the first one on.
    focusInput();
}

void DrillFrame::placeCommon() {
    const QSizeF screen = screenTwips();
    const double W = screen.width();
    const double H = screen.height();
    auto w = [](const QWidget* c) { return widthTwips(c); };
    auto h = [](const QWidget* c) { return heightTwips(c); };

    if (row_.screen.input == InputControl::Command26) {
        for (QWidget* c : {static_cast<QWidget*>(command26_), static_cast<QWidget*>(text1_),
                           static_cast<QWidget*>(text2_)})
            placeTwips(c, -2000, pixelsToTwips(c->y()));
    }
    placeTwips(label1_, (W - w(label1_)) / 2, H * 0.15);
    if (row_.levelNumber == 1)
        return; // the keyboard drill places the rest around its keyboard

    placeTwips(command22_, (W - w(command22_)) / 2, (H - h(command22_)) * 0.15);
    placeTwips(command1_, (W - w(command1_)) * 0.92, (H - h(command1_)) * 0.8);
    placeTwips(label11_, (W - w(label11_)) * 0.25, (H - h(label11_)) * 0.8);
    placeTwips(label12_, (W - w(label12_)) * 0.5, (H - h(label12_)) * 0.8);
    placeTwips(label8_, (W - w(label8_)) * 0.27, (H - h(label8_)) * 0.76);
    placeTwips(label9_, (W - w(label9_)) * 0.5, (H - h(label9_)) * 0.76);
    const double barLeft = pixelsToTwips(label11_->x());
    const double barWidth = std::max(0.0, pixelsToTwips(command1_->x()) - barLeft);
    if (row_.levelNumber == 2) {
        placeTwips(command2_, (W - w(command2_)) / 2, (H - h(command2_)) / 2);
        placeTwips(label13_, (W - w(label13_)) * 0.75, (H - h(label13_)) * 0.8);
        placeTwips(label10_, (W - w(label10_)) * 0.73, (H - h(label10_)) * 0.76);
        resizeTwips(progressBar1_, barWidth, h(progressBar1_));
        placeTwips(progressBar1_, barLeft, pixelsToTwips(label8_->y()) - 400);
    } else {
        placeTwips(command2_, (W - w(command2_)) / 2, (H - h(command2_)) * 0.4);
        placeTwips(text1_, (W - w(text1_)) * 0.5, H * 0.5);
        resizeTwips(progressBar1_, barWidth, h(progressBar1_));
        placeTwips(progressBar1_, barLeft, pixelsToTwips(text1_->y() + text1_->height()) + 300);
    }
}

void DrillFrame::setProgressMaximum() {
    progressBar1_->setRange(0, progressMaximum(stats().plannedMinutes));
    applyProgress();
}

void DrillFrame::applyProgress() {
    progressBar1_->setValue(progressShown(progressValue_, progressBar1_->maximum()));
}

void DrillFrame::runClock() {
    if (!timer2_->isActive())
        timer2_->start(1000);
}

void DrillFrame::stopClock() {
    timer2_->stop();
}

void DrillFrame::focusInput() {
    if (QWidget* input = inputControl())
        input->setFocus(Qt::OtherFocusReason);
}

void DrillFrame::startAction() {
    form_.guardTicks = 0;
    form_.guardDone = false;
    runClock();
    strategy_->start(*this);
    if (row_.screen.input == InputControl::Command26)
        focusInput();
    command22_->hide();
    if (row_.clock.progressMaxAt != ProgressMaxAt::Activation)
        setProgressMaximum();
}

void DrillFrame::clockTick() {
    const TickOutcome tick = fingrel::clockTick(row_, stats(), form_.clockTicks, form_.typingStarted);
    QPalette p = label1_->palette();
    p.setColor(QPalette::Window, bgr(tick.blinkRed ? kRed : kYellow));
    label1_->setPalette(p);
    if (tick.counted) {
        label8_->setText(QString::number(tick.shownSeconds));
        label8_->adjustSize();
        label9_->setText(QString::number(tick.shownCount));
        label9_->adjustSize();
        if (label10_) {
            label10_->setText(QString::number(tick.shownErrors));
            label10_->adjustSize();
        }
        if (progressValue_ < kInt16Max)
            ++progressValue_;
        applyProgress();
    }
    if (tick.timeUp)
        timeUp();
}

void DrillFrame::timeUp() {
    if (row_.levelNumber > 1)
        command2_->setText(QString());
    strategy_->stop(*this, StopReason::TimeUp);
    navigator_.showResults();
    if (level_ == LevelId::Ru1)
        command1_->setEnabled(true);
    form_.typingStarted = false;
    applyVerdict(StopReason::TimeUp);
    increment(stats().finishedRuns);
    stopClock();
    writeResultLine(StopReason::TimeUp);
    if (level_ == LevelId::Ru1) {
        command1_->show();
        navigator_.clearTitleMinutes();
        stats().plannedMinutes = 0;
    }
    command22_->show();
}

void DrillFrame::resultButton() {
    if (row_.clock.resultSetsGuardDone)
        form_.guardDone = true;
    if (row_.levelNumber > 1)
        command2_->setText(QString());
    strategy_->stop(*this, StopReason::ResultButton);
    if (row_.clock.cueBeforeResults)
        ports_.sound.playCue(u"click2"_s);
    navigator_.showResults();
    if (!row_.clock.cueBeforeResults)
        ports_.sound.playCue(u"click2"_s);
    form_.typingStarted = false;
    stopClock();
    writeResultLine(StopReason::ResultButton);
    applyVerdict(StopReason::ResultButton);
    command22_->show();
}

void DrillFrame::writeResultLine(StopReason reason) {
    navigator_.resultsBoard().setLevelLine(level_, resultLine(row_, stats(), reason, QLocale::system()));
}

void DrillFrame::applyVerdict(StopReason reason) {
    ResultsBoard& board = navigator_.resultsBoard();
    for (const VerdictStep& step : verdictSteps(row_, stats(), reason)) {
        board.setVerdict(step.text);
        if (step.good) {
            board.setGoodPictureVisible(true);
            if (step.hideOther)
                board.setPoorPictureVisible(false);
        } else {
            board.setPoorPictureVisible(true);
            if (step.hideOther)
                board.setGoodPictureVisible(false);
        }
        ports_.sound.playCue(step.cue);
    }
}

void DrillFrame::guardTick() {
    guard_->tick();
}

void DrillFrame::runWindowsKeyGuard() {
    guard_->run();
}

void DrillFrame::keyDown(Int16 keyCode) {
    const Int16 code = replaceZeroedCode(row_, keyCode);
    state_.lastKeyCode = code;
    form_.keyCodeDown = code;
    if (level_ == LevelId::Ru1 || level_ == LevelId::Ru2)
        focusInput();

    if (code == kKeyCapsLock) {
        const CapsOutcome caps = capsLockPressed(row_, form_.capsPresses);
        if (caps.showMessage) {
            label1_->show();
            if (caps.sound == CapsSound::Beep)
                ports_.sound.beep();
            else if (caps.sound == CapsSound::ErrorCue)
                ports_.sound.playCue(u"error"_s);
            if (caps.penalty)
                increment(state_.level(LevelId::En1).errors);
        } else {
            label1_->hide();
            ports_.sound.playCue(u"click2"_s);
        }
    }
    if (code == kKeyLeftWindows || code == kKeyRightWindows)
        runWindowsKeyGuard();
    if (row_.keys.errorsForControlKeys && isControlKey(code)) {
        ports_.sound.playCue(u"error"_s);
        increment(stats().errors);
    }
    strategy_->keyDownExtra(*this, code);
}

void DrillFrame::keyPress(std::uint8_t charCode) {
    const FilterResult filtered =
        applyKeyFilter(filterScreenFor(level_), charCode, form_.keyCodeDown, state_, ports_.layout);
    if (filtered.diagnostic) {
        label1_->setText(*filtered.diagnostic);
        label1_->adjustSize();
    }
    strategy_->keyPress(*this, filtered.charCode);
}

void DrillFrame::keyUp(Int16 keyCode, bool fromText1) {
    focusInput();
    if (fromText1 && row_.keys.guardOnContextMenuKeyUp && keyCode == kKeyContextMenu)
        runWindowsKeyGuard();
}

bool DrillFrame::handleKeyEvent(QObject* watched, QKeyEvent* event) {
    const bool isInput = watched == inputControl();
    const bool textInput = isInput && row_.screen.input == InputControl::Text1;
    if (event->type() == QEvent::KeyRelease) {
        if (!event->isAutoRepeat())
            keyUp(static_cast<Int16>(virtualKeyCode(*event)), textInput);
        return isInput && !textInput;
    }
    if (!isInput) {
        // Анг1's spare box hands the keys back to the input control.
        if (level_ == LevelId::En1 && watched == text1_) {
            focusInput();
            return true;
        }
        return watched != this;
    }

    keyDown(static_cast<Int16>(virtualKeyCode(*event)));
    const std::optional<std::uint8_t> code = charCode1251(*event);
    if (!code) {
        // Keys without a character edit the answer box by themselves; a
        // character with no Windows-1251 code is no character of this program.
        const bool foreignText = !event->text().isEmpty() && event->key() != Qt::Key_Delete;
        return !textInput || foreignText;
    }
    if (textInput) {
        if (*code == 13) {
            // Enter in the answer box presses the default button, Пуск.
            if (command22_->isVisible() && command22_->isEnabled())
                startAction();
            return true;
        }
        if (*code < 32)
            return false; // Backspace and the like edit the box
    } else if (*code == 13) {
        return true; // the focused button takes Enter itself
    }
    keyPress(*code);
    return true;
}

bool DrillFrame::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return handleKeyEvent(watched, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
        if (watched == command2_)
            focusInput();
        return false;
    default:
        return ScreenWindow::eventFilter(watched, event);
    }
}

void DrillFrame::closeEvent(QCloseEvent* event) {
    if (row_.keys.closeAlwaysRefused || form_.guardHasRun) {
        event->ignore();
    } else {
        event->accept();
        unloaded_ = true;
    }
}

void DrillFrame::paintEvent(QPaintEvent* event) {
    ScreenWindow::paintEvent(event);
    if (!background_.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(rect(), background_);
    }
}

} // namespace fingrel
