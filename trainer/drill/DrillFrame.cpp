/*
 * Runs one drill screen: it builds and places the common controls, turns key events into typed
 * characters, drives the one-second clock and reports results. Key events pass through eventFilter
 * into handleKeyEvent; keyDown and keyPress ask the core rules and the strategy for a decision,
 * and apply carries out the effects they return. Timer2 updates the counters and the bar and ends
 * a run through timeUp, while Command1_Click ends it on demand. The handlers share form_, the
 * level's stats and progressValue_. The constructor builds the controls before anything uses them;
 * activate places them.
 */
#include "drill/DrillFrame.h"
#include "core/Palette.h"

#include "core/KeyFilters.h"
#include "core/ScreenClose.h"
#include "core/ScreenSpeech.h"
#include "core/Twips.h"
#include "platform/KeyInput.h"
#include "resources/Resources.h"
#include "ui/Announcer.h"
#include "ui/Look.h"

#include <QAccessibleWidget>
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
#include <array>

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

// A screen reader hears the bar's share when it looks at the bar, but is not
// told of each second's change: that would talk over the targets.
class QuietProgressAccessible final : public QAccessibleWidget {
public:
    explicit QuietProgressAccessible(QProgressBar* bar) : QAccessibleWidget(bar, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        if (t != QAccessible::Name)
            return own;
        const auto* bar = static_cast<const QProgressBar*>(widget());
        const int span = bar->maximum() - bar->minimum();
        // Whole percent, rounded down: value 100 in a range of 0 to 180 gives 10000 / 180 = 55. An
        // empty range gives 0 instead of dividing by zero.
        const int percent = span > 0 ? (bar->value() - bar->minimum()) * 100 / span : 0;
        return own + u": "_s + QString::number(percent) + u" %"_s;
    }
};

// Qt asks with the class names from the object's meta-object chain. DrillProgressBar has no
// Q_OBJECT, so it comes under its base's name, and the dynamic_cast tells it from an ordinary
// QProgressBar. A null result leaves the object to the other factories.
QAccessibleInterface* quietProgressFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QProgressBar"))
        if (auto* bar = dynamic_cast<DrillProgressBar*>(object))
            return new QuietProgressAccessible(bar);
    return nullptr;
}

// The two system colours the screens use as their back colour.
QColor systemColour(const QPalette& palette, unsigned code) {
    return code == palette::kSystemActiveBorder ? palette.color(QPalette::Midlight)
                                                : palette.color(QPalette::Dark);
}

using palette::kRed;
using palette::kYellow;

const QString kTargetName = u"Задание"_s;

// A counter shows a number; a screen reader hears what it counts with it.
void nameCounter(QLabel* counter, const QLabel* caption) {
    const QString what = caption->text().trimmed();
    counter->setAccessibleName(counter->text().isEmpty() ? what : what + u": "_s + counter->text());
}

void showCounter(QLabel* counter, const QLabel* caption, int value) {
    counter->setText(QString::number(value));
    counter->adjustSize();
    nameCounter(counter, caption);
}

} // namespace

// The order of the steps matters: the guard is given *Timer1 and the strategy is given the whole
// frame, so both come after buildCommonControls. prepareForReaders needs the input control and
// creates the announcer that showTarget calls. row_ is a reference, so the row must outlive the
// screen.
DrillFrame::DrillFrame(LevelId level, std::unique_ptr<DrillStrategy> strategy, TrainerState& state,
                       Ports ports, Navigator& navigator, QWidget* parent)
    : ScreenWindow(levelInfo(level).screenName, parent), level_(level), row_(drillRow(level)),
      strategy_(std::move(strategy)), state_(state), ports_(ports), navigator_(navigator) {
    buildCommonControls();
    prepareForReaders();
    guard_ = std::make_unique<WindowsKeyGuard>(row_.keys, state_, ports_, form_, *Timer1);
    strategy_->createControls(*this);
    // The clock runs from the moment the screen is loaded.
    Timer2->start(1000);
}

DrillFrame::~DrillFrame() = default;

namespace {

// Пуск, Результат and the target display, in the order of the frame's members.
std::array<ButtonLook, 3> commonButtons(const DrillLevelRow& row) {
    // The order must match the buttons array in buildCommonControls, which pairs looks and members
    // by index. The same holds for commonLabels and its labels array.
    return {{
        {.name = u"Command22"_s,
         .caption = u"Пуск"_s,
         .sizeTwips = {1935, 735},
         .back = palette::kSalmon,
         .graphical = true,
         .takesFocus = false,
         .accessibleDescription = u"Начать упражнение; с клавиатуры — клавиша Enter"_s},
        {.name = u"Command1"_s,
         .caption = u"Результат"_s,
         .sizeTwips = {2175, 735},
         .font = screenFont(0, true),
         .back = kYellow,
         .graphical = true,
         .takesFocus = false,
         .accessibleDescription = u"Закончить упражнение и показать результаты"_s},
        {.name = u"Command2"_s,
         .sizeTwips = {1935, 1455},
         .font = screenFont(row.screen.targetFontPoints),
         .back = palette::kPink,
         .graphical = true,
         .takesFocus = false,
         .accessibleDescription = u"Что нужно набрать сейчас"_s},
    }};
}

struct CommonLabel {
    LabelLook spec;
    bool levelsOneTwoOnly;
};

// Label1, Label11, Label12, Label8, Label9, Label13, Label10.
std::array<CommonLabel, 7> commonLabels(const DrillLevelRow& row) {
    using palette::kBlue;
    return {{
        {{.name = u"Label1"_s, .caption = row.screen.capsMessage, .opaque = true}, false},
        {{.name = u"Label11"_s, .caption = u"время, сек"_s, .fore = kBlue}, false},
        {{.name = u"Label12"_s, .caption = row.screen.unitCaption, .fore = kBlue}, false},
        {{.name = u"Label8"_s}, false},
        {{.name = u"Label9"_s}, false},
        {{.name = u"Label13"_s, .caption = u"к-во ошибок"_s, .fore = kBlue}, true},
        {{.name = u"Label10"_s, .fore = kRed}, true},
    }};
}

} // namespace

void DrillFrame::buildCommonControls() {
    setBackColour(this, systemColour(palette(), row_.screen.formBackColour));
    if (row_.screen.hasBackground)
        background_ = picture(u"drill_background"_s);

    const std::array<ButtonLook, 3> buttonSpecs = commonButtons(row_);
    QPushButton** const buttons[] = {&Command22, &Command1, &Command2};
    for (std::size_t i = 0; i < buttonSpecs.size(); ++i)
        *buttons[i] = makeButton(this, buttonSpecs[i]);

    const bool levelsOneTwo = row_.screen.input == InputControl::Command26;
    const std::array<CommonLabel, 7> labelSpecs = commonLabels(row_);
    QLabel** const labels[] = {&Label1, &Label11, &Label12, &Label8, &Label9, &Label13, &Label10};
    for (std::size_t i = 0; i < labelSpecs.size(); ++i) {
        // A skipped label leaves its member null, so code that touches Label10 or Label13 must
        // check the pointer or run on levels 1 and 2 only.
        if (levelsOneTwo || !labelSpecs[i].levelsOneTwoOnly)
            *labels[i] = makeLabel(this, labelSpecs[i].spec);
    }
    if (row_.screen.layout == FrameLayout::Keyboard)
        Command2->hide();
    Command2->installEventFilter(this);
    Command2->setAccessibleName(kTargetName);
    Label1->hide();
    nameCounter(Label8, Label11);
    nameCounter(Label9, Label12);
    if (Label10)
        nameCounter(Label10, Label13);

    // The static's initialiser runs once per process, so the factory goes in with the first drill
    // screen and not again with later ones.
    static const bool quietBars = (QAccessible::installFactory(quietProgressFactory), true);
    (void)quietBars;
    buildClockAndProgress();
    buildInputControls();
    // The frame filters its own events too: a key that no child takes arrives in handleKeyEvent
    // with the frame as the watched object.
    installEventFilter(this);
}

void DrillFrame::buildClockAndProgress() {
    ProgressBar1 = new DrillProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, 0);
    ProgressBar1->setAccessibleName(u"Выполнение плана"_s);
    resizeTwips(ProgressBar1, 6000, 300);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(u"Timer2"_s);
    connect(Timer1, &QTimer::timeout, this, &DrillFrame::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &DrillFrame::Timer2_Timer);
    connect(Command22, &QPushButton::clicked, this, &DrillFrame::Command22_Click);
    connect(Command1, &QPushButton::clicked, this, &DrillFrame::Command1_Click);
}

void DrillFrame::buildInputControls() {
    const bool levelsOneTwo = row_.screen.input == InputControl::Command26;
    // Pasted text that Windows-1251 cannot hold never gets into the boxes.
    Text1 = makeLineEdit(this, {.name = u"Text1"_s,
                                .accessibleName = levelsOneTwo ? u"Запасное поле ввода"_s : u"Ответ"_s,
                                .windows1251 = true});
    routeKeys(Text1);
    if (!levelsOneTwo)
        return;
    // The focus sink: every key of the drill is typed here.
    Command26 = makeButton(
        this, {.name = u"Command26"_s, .sizeTwips = {255, 255}, .accessibleName = u"Поле ввода"_s});
    Command26->setFocusPolicy(Qt::StrongFocus);
    routeKeys(Command26);
    Text2 = makeLineEdit(
        this, {.name = u"Text2"_s, .accessibleName = u"Второе запасное поле ввода"_s, .windows1251 = true});
    routeKeys(Text2);
}

void DrillFrame::prepareForReaders() {
    // The screen's name says the level; its input control says how to start.
    setAccessibleName(drillScreenSpokenName(level_));
    inputControl()->setAccessibleDescription(startPrompt());
    announcer_ = new Announcer(this);
}

QSizeF DrillFrame::screenTwips() const {
    return ports_.screen.sizeTwips();
}

QWidget* DrillFrame::inputControl() const {
    if (row_.screen.input == InputControl::Command26)
        return Command26;
    return Text1;
}

void DrillFrame::routeKeys(QWidget* control) {
    if (control)
        control->installEventFilter(this);
}

// The strategy follows placeCommon so that it can place controls in its turn, and the overlap test
// follows both because it compares final positions. progressValue_ is not reset, so the bar goes
// on from where the last visit left it.
void DrillFrame::activate() {
    const QSizeF screen = screenTwips();
    setGeometry(twipsRect(0, 0, screen.width(), screen.height()));
    placeCommon();
    // Command22_Click makes the mirrored test against Activation, so Start sets the maximum only
    // there, Activation only here, and a value equal to neither sets it at both moments.
    if (row_.clock.progressMaxAt != ProgressMaxAt::Start)
        setProgressMaximum();
    strategy_->activate(*this, screen);
    // The Caps Lock message and Пуск stand at about the same share of the
    // height; where the message would lie on Пуск it goes just above it.
    if (Label1->geometry().intersects(Command22->geometry()))
        setTopTwips(Label1, std::max(0.0, topTwips(Command22) - heightTwips(Label1) - 60));
    // The window has just come to the front: the student's keys go to the input
    // control from the first one on.
    focusInput();
}

// Positions written with W - w or H - h are shares of the free space: 0 is flush left or top, 1
// flush right or bottom. With W = 15360 and Command1 2175 wide, its left edge is 13185 * 0.92 =
// 12130.2 and its right edge 14305.2, still on the screen.
void DrillFrame::placeCommon() {
    const QSizeF screen = screenTwips();
    const double W = screen.width();
    const double H = screen.height();
    auto w = [](const QWidget* c) { return widthTwips(c); };
    auto h = [](const QWidget* c) { return heightTwips(c); };

    if (row_.screen.input == InputControl::Command26) {
        // Moved past the left edge instead of hidden, because a hidden widget cannot hold the
        // keyboard focus. The top is read back and kept.
        for (QWidget* c :
             {static_cast<QWidget*>(Command26), static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2)})
            placeTwips(c, -2000, pixelsToTwips(c->y()));
    }
    placeTwips(Label1, (W - w(Label1)) / 2, H * 0.15);
    if (row_.screen.layout == FrameLayout::Keyboard)
        return; // the keyboard drill places the rest around its keyboard

    placeTwips(Command22, (W - w(Command22)) / 2, (H - h(Command22)) * 0.15);
    placeTwips(Command1, (W - w(Command1)) * 0.92, (H - h(Command1)) * 0.8);
    placeTwips(Label11, (W - w(Label11)) * 0.25, (H - h(Label11)) * 0.8);
    placeTwips(Label12, (W - w(Label12)) * 0.5, (H - h(Label12)) * 0.8);
    placeTwips(Label8, (W - w(Label8)) * 0.27, (H - h(Label8)) * 0.76);
    placeTwips(Label9, (W - w(Label9)) * 0.5, (H - h(Label9)) * 0.76);
    // The bar runs from the left edge of Label11 to that of Command1, so both must be placed
    // first. Where they would cross, the width stops at 0.
    const double barLeft = pixelsToTwips(Label11->x());
    const double barWidth = std::max(0.0, pixelsToTwips(Command1->x()) - barLeft);
    if (row_.screen.layout == FrameLayout::SymbolBelow) {
        placeTwips(Command2, (W - w(Command2)) / 2, (H - h(Command2)) / 2);
        placeTwips(Label13, (W - w(Label13)) * 0.75, (H - h(Label13)) * 0.8);
        placeTwips(Label10, (W - w(Label10)) * 0.73, (H - h(Label10)) * 0.76);
        resizeTwips(ProgressBar1, barWidth, h(ProgressBar1));
        placeTwips(ProgressBar1, barLeft, pixelsToTwips(Label8->y()) - 400);
    } else {
        placeTwips(Command2, (W - w(Command2)) / 2, (H - h(Command2)) * 0.4);
        placeTwips(Text1, (W - w(Text1)) * 0.5, H * 0.5);
        resizeTwips(ProgressBar1, barWidth, h(ProgressBar1));
        placeTwips(ProgressBar1, barLeft, pixelsToTwips(Text1->y() + Text1->height()) + 300);
    }
}

// Changing the range can make Qt reset the bar's value, so the value is set again from
// progressValue_ afterwards.
void DrillFrame::setProgressMaximum() {
    ProgressBar1->setRange(0, progressMaximum(stats().plannedMinutes));
    applyProgress();
}

void DrillFrame::applyProgress() {
    ProgressBar1->setValue(progressShown(progressValue_, ProgressBar1->maximum()));
}

void DrillFrame::runClock() {
    if (!Timer2->isActive())
        Timer2->start(1000);
}

void DrillFrame::stopClock() {
    Timer2->stop();
}

// An empty target means none: the display is blanked, the input control gets its start prompt back
// and nothing is announced. On the keyboard layout the display's text is left alone, but the
// accessible name still changes.
void DrillFrame::showTarget(const QString& target) {
    if (row_.screen.layout != FrameLayout::Keyboard)
        Command2->setText(target);
    // The target is also told with the control that has the focus while the
    // student types, and said at once as it appears.
    const QString said = target.isEmpty() ? kTargetName : kTargetName + u": "_s + target;
    Command2->setAccessibleName(said);
    if (QWidget* input = inputControl())
        input->setAccessibleDescription(target.isEmpty() ? startPrompt() : said);
    if (!target.isEmpty())
        announcer_->say(targetAnnouncement(target));
}

void DrillFrame::focusInput() {
    if (QWidget* input = inputControl())
        input->setFocus(Qt::OtherFocusReason);
}

// Reached by a click, by Enter in handleKeyEvent and by the PressStart effect. The guard's
// counters are cleared before the strategy starts, so no run inherits them from the one before.
void DrillFrame::Command22_Click() {
    form_.guardTicks = 0;
    form_.guardDone = false;
    runClock();
    strategy_->start(*this);
    if (row_.screen.input == InputControl::Command26)
        focusInput();
    // Hiding the button also closes the Enter way to it, since handleKeyEvent presses it only
    // while visible. timeUp and Command1_Click show it again.
    Command22->hide();
    if (row_.clock.progressMaxAt != ProgressMaxAt::Activation)
        setProgressMaximum();
}

void DrillFrame::Timer2_Timer() {
    if (unloaded_)
        return; // a tick already queued when the screen was closed
    const TickOutcome tick = fingrel::clockTick(stats(), form_.clockTicks, form_.typingStarted);
    QPalette p = Label1->palette();
    p.setColor(QPalette::Window, colourFromBgr(tick.blinkRed ? kRed : kYellow));
    Label1->setPalette(p);
    if (tick.counted) {
        showCounter(Label8, Label11, tick.shownSeconds);
        showCounter(Label9, Label12, tick.shownCount);
        if (Label10)
            showCounter(Label10, Label13, tick.shownErrors);
        // The count stops at the 16-bit maximum instead of overflowing it. Nothing in this class
        // resets it: 60 counted seconds in one run and 30 in the next give 90.
        if (progressValue_ < kInt16Max)
            ++progressValue_;
        applyProgress();
    }
    if (tick.timeUp)
        timeUp();
}

std::int64_t DrillFrame::nowMs() const {
    return ports_.clock.now().toMSecsSinceEpoch();
}

// The key record is closed first, then the target is cleared and the strategy stopped, and only
// then do the results come up. The verdict is worked out before finishedRuns goes up and the
// result line after it, so moving the increment changes the numbers one of them is given.
void DrillFrame::timeUp() {
    state_.keyStats.endRun();
    showTarget(QString());
    strategy_->stop(*this, StopReason::TimeUp);
    navigator_.showResults();
    if (row_.clock.timeUpEndsPlan)
        Command1->setEnabled(true);
    form_.typingStarted = false;
    applyVerdict(StopReason::TimeUp);
    increment(stats().finishedRuns);
    stopClock();
    writeResultLine(StopReason::TimeUp);
    if (row_.clock.timeUpEndsPlan) {
        Command1->show();
        navigator_.clearTitleMinutes();
        // Cleared last, because the verdict and the result line are given these stats and would
        // otherwise see a plan of 0 minutes.
        stats().plannedMinutes = 0;
    }
    Command22->show();
}

// Ends the run on request. Unlike timeUp, it leaves finishedRuns and plannedMinutes alone, and it
// writes the result line before applying the verdict.
void DrillFrame::Command1_Click() {
    if (row_.clock.resultSetsGuardDone)
        form_.guardDone = true;
    state_.keyStats.endRun();
    showTarget(QString());
    strategy_->stop(*this, StopReason::ResultButton);
    if (row_.clock.cueBeforeResults)
        ports_.sound.play(Cue::Click);
    navigator_.showResults();
    if (!row_.clock.cueBeforeResults)
        ports_.sound.play(Cue::Click);
    form_.typingStarted = false;
    stopClock();
    writeResultLine(StopReason::ResultButton);
    applyVerdict(StopReason::ResultButton);
    Command22->show();
}

void DrillFrame::writeResultLine(StopReason reason) {
    navigator_.resultsBoard().setLevelLine(level_, resultLine(row_, stats(), reason, QLocale::system()));
}

// Steps are carried out in order, so the last text stays on the board while every step's cue is
// played. Without hideOther the opposite picture keeps its state, and both can be visible at once.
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
        ports_.sound.play(step.cue);
    }
}

void DrillFrame::Timer1_Timer() {
    guard_->tick();
}

void DrillFrame::runWindowsKeyGuard() {
    guard_->run();
}

DrillContext DrillFrame::context() {
    return {state_, stats(), form_, {ports_.random, ports_.clock}};
}

// Effects run strictly in list order, and some call back into the frame: PressStart goes through
// all of Command22_Click first, so an effect listed after it meets a drill already started.
void DrillFrame::apply(const DrillEffects& effects) {
    for (const DrillEffect& effect : effects) {
        switch (effect.kind) {
        case Effect::FocusInput:
            focusInput();
            break;
        case Effect::PlayCue:
            ports_.sound.play(effect.cue);
            break;
        case Effect::Beep:
            ports_.sound.beep();
            break;
        case Effect::ShowTarget:
            // The one place where a new target reaches the screen.
            strategy_->renderTarget(*this);
            // The display, the reader and the key record are all given the strategy's shownTarget.
            // nowMs is read for the record after the display was updated, so drawing time does not
            // count against the student.
            showTarget(strategy_->shownTarget());
            state_.keyStats.targetShown(level_, strategy_->shownTarget(), nowMs());
            break;
        case Effect::RunClock:
            runClock();
            break;
        case Effect::PressStart:
            Command22_Click();
            break;
        // handleKeyEvent keeps typed characters from the box, so this effect is what puts them
        // there. QLineEdit::insert writes at the cursor and replaces a selection.
        case Effect::InsertCharacter:
            Text1->insert(QString(fromCp1251(effect.charCode)));
            break;
        case Effect::ClearAnswer:
            // setText, not clear(): clear() is one more undoable edit, and the
            // history of every letter of the lesson would pile up.
            Text1->setText(QString());
            break;
        case Effect::ShowCapsMessage:
            Label1->show();
            break;
        case Effect::HideCapsMessage:
            Label1->hide();
            break;
        case Effect::RunWindowsKeyGuard:
            runWindowsKeyGuard();
            break;
        case Effect::KeyRight:
        case Effect::KeyWrong:
            state_.keyStats.characterJudged(level_, effect.charCode, effect.kind == Effect::KeyRight,
                                            nowMs());
            break;
        case Effect::AnswerDone:
            state_.keyStats.answerDone(level_);
            break;
        }
    }
}

void DrillFrame::recordAnswer(const QString& box) {
    state_.keyStats.answerChanged(level_, box);
}

// The common decision is carried out in full before the strategy is asked for its extra.
// form_.keyCodeDown is read only for the second call, so a change made by the first is seen.
void DrillFrame::keyDown(Int16 keyCode) {
    DrillContext drill = context();
    apply(drillKeyDown(row_, drill, keyCode));
    apply(strategy_->keyDownExtra(drill, form_.keyCodeDown));
}

// The filter looks at the key as well as the character, so keyDown must have run for the same
// stroke, as handleKeyEvent sees to. The strategy gets the filter's charCode, which may differ
// from the typed one. A diagnostic changes the text of Label1 but does not show it.
void DrillFrame::keyPress(std::uint8_t charCode) {
    const FilterResult filtered =
        applyKeyFilter(filterScreenFor(level_), charCode, form_.keyCodeDown, state_, ports_.layout);
    if (filtered.diagnostic) {
        Label1->setText(*filtered.diagnostic);
        Label1->adjustSize();
    }
    DrillContext drill = context();
    apply(strategy_->keyPress(drill, filtered.charCode));
}

void DrillFrame::keyUp(Int16 keyCode, bool fromText1) {
    focusInput();
    if (fromText1 && row_.keys.guardOnContextMenuKeyUp && keyCode == VkApps)
        runWindowsKeyGuard();
}

// Returns true to keep the event from the watched control, false to let the control act on it. A
// press on the input control goes through keyDown first and reaches keyPress only if it carries a
// character that the exits in between let pass.
bool DrillFrame::handleKeyEvent(QObject* watched, QKeyEvent* event) {
    if (row_.screen.input == InputControl::Command26 &&
        (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        // Tab is no typed character here: it counts nothing and starts nothing,
        // and the focus it would move stays on the input control.
        focusInput();
        return true;
    }
    const bool isInput = watched == inputControl();
    const bool textInput = isInput && row_.screen.input == InputControl::Text1;
    const KeyStroke key = readKey(*event);
    if (event->type() == QEvent::KeyRelease) {
        if (!event->isAutoRepeat())
            keyUp(static_cast<Int16>(key.virtualKey), textInput);
        // Command26 is a button, so its releases are swallowed and no key can click it; the answer
        // box still gets its own.
        return isInput && !textInput;
    }
    if (!isInput) {
        // Анг1's spare box hands the keys back to the input control.
        if (row_.keys.spareBoxReturnsKeys && watched == Text1) {
            focusInput();
            return true;
        }
        // A press on another control is swallowed, so it neither types nor clicks there; one that
        // reached the frame itself is let through.
        return watched != this;
    }

    keyDown(static_cast<Int16>(key.virtualKey));
    const std::optional<std::uint8_t> code = key.charCode;
    // The Left arrow has no text, so the answer box receives it and moves its cursor. A typed é
    // has text but no Windows-1251 code, so it is swallowed. Delete is excepted because its event
    // can carry a control character as text. Command26 receives none of these keys.
    if (!code) {
        // Keys without a character edit the answer box by themselves; a
        // character with no Windows-1251 code is no character of this program.
        const bool foreignText = !event->text().isEmpty() && event->key() != Qt::Key_Delete;
        return !textInput || foreignText;
    }
    if (textInput) {
        if (*code == ChReturn) {
            // Enter in the answer box presses the default button, Пуск.
            if (Command22->isVisible() && Command22->isEnabled())
                Command22_Click();
            return true;
        }
        // Backspace, code 8, leaves here without reaching keyPress; on Command26 the same code
        // goes on to it.
        if (*code < ChSpace)
            return false; // Backspace and the like edit the box
    } else if (*code == ChReturn) {
        // Enter counts no key here. While the drill waits for its start it
        // presses Пуск, the keyboard's way to it (the button never takes the
        // focus, so that the student's keys stay on the input control).
        if (Command22->isVisible() && Command22->isEnabled())
            Command22_Click();
        return true;
    }
    keyPress(*code);
    return true;
}

// Key events end in handleKeyEvent and do not reach the base class's filter. A press on the target
// display only brings the focus back; false lets the button have it.
bool DrillFrame::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return handleKeyEvent(watched, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
        if (watched == Command2)
            focusInput();
        return false;
    default:
        return ScreenWindow::eventFilter(watched, event);
    }
}

// For an answer other than Unload the event is ignored, and the screen stays open with its clocks
// untouched.
void DrillFrame::closeEvent(QCloseEvent* event) {
    if (closeAnswer(objectName(), form_.guardHasRun) != CloseAnswer::Unload) {
        event->ignore();
        return;
    }
    // Unloaded: nothing of this screen runs on, and its owner destroys it.
    Timer2->stop();
    Timer1->stop();
    // Set before the signal, so a receiver that asks unloaded() gets the new state. Nothing
    // follows the signal, because its receiver gives the screen up.
    unloaded_ = true;
    event->accept();
    emit unloadedByClose();
}

// The picture is stretched over the whole window without keeping its proportions; the child
// controls are painted on top of it.
void DrillFrame::paintEvent(QPaintEvent* event) {
    ScreenWindow::paintEvent(event);
    if (!background_.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(rect(), background_);
    }
}

} // namespace fingrel
