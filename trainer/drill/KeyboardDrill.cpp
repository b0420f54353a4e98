#include "KeyboardDrill.h"

#include "DrillFrame.h"
#include "KeyInput.h"
#include "OnScreenKeyboard.h"
#include "Resources.h"
#include "Twips.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace fingrel {

using namespace Qt::StringLiterals;

namespace {

std::vector<Int16> buildTargets(int firstLetter, int lastLetter) {
    std::vector<Int16> codes = {34, 44, 46, 58, 59};
    for (int c = firstLetter; c <= lastLetter; ++c)
        codes.push_back(static_cast<Int16>(c));
    return codes;
}

} // namespace

LevelId levelOf(KeyboardScreen screen) {
    return screen == KeyboardScreen::Ru1 ? LevelId::Ru1 : LevelId::En1;
}

const std::vector<Int16>& admittedTargets(KeyboardScreen screen) {
    static const std::vector<Int16> russian = buildTargets(224, 255); // а..я; ё (184) is not drawn
    static const std::vector<Int16> english = buildTargets('a', 'z');
    return screen == KeyboardScreen::Ru1 ? russian : english;
}

bool isAdmittedTarget(KeyboardScreen screen, int code) {
    const auto& codes = admittedTargets(screen);
    return std::binary_search(codes.begin(), codes.end(), code);
}

int targetCodeFromDraw(KeyboardScreen screen, double r) {
    if (screen == KeyboardScreen::Ru1)
        return static_cast<int>(std::floor(r * 223 + 33));
    return static_cast<int>(std::floor(r * 89)) + 34;
}

Int16 drawTargetCode(KeyboardScreen screen, Int16 previous, RandomPort& random, const ClockPort& clock) {
    random.seed(timeOfDaySeed(clock));
    for (int attempt = 0; attempt < kMaxKeyTargetDraws; ++attempt) {
        const int code = targetCodeFromDraw(screen, random.next());
        if (code != previous && isAdmittedTarget(screen, code))
            return static_cast<Int16>(code);
    }
    // The generator is stuck: take the next admitted code after the previous
    // one, which still never repeats it.
    const auto& codes = admittedTargets(screen);
    const auto next = std::upper_bound(codes.begin(), codes.end(), previous);
    return next == codes.end() ? codes.front() : *next;
}

QString targetTextOf(Int16 code) {
    if (code <= 0 || code > 255)
        return {};
    return QString(fromCp1251(static_cast<std::uint8_t>(code)));
}

void drawNextTarget(KeyboardScreen screen, KeyboardTarget& target, RandomPort& random,
                    const ClockPort& clock) {
    const Int16 code = drawTargetCode(screen, target.previousCode, random, clock);
    target.previousCode = code;
    target.code = code;
    target.text = targetTextOf(code);
}

CheckOutcome countCharacter(Int16 charCode, Int16 targetCode, LevelStats& stats, SoundPort& sound) {
    const CheckOutcome outcome = checkCharacter(charCode, targetCode);
    if (outcome == CheckOutcome::Right) {
        increment(stats.count);
    } else {
        sound.playCue(u"error"_s);
        increment(stats.errors);
    }
    return outcome;
}

bool isEnglishErrorKey(Int16 keyCode) {
    switch (keyCode) {
    case 8:  // Backspace
    case 13: // Enter
    case 17: // Ctrl
    case 18: // Alt
    case 37: // the arrows
    case 38:
    case 39:
    case 40:
    case 46: // Delete
        return true;
    default:
        return false;
    }
}

bool countEnglishErrorKey(Int16 keyCode, LevelStats& en1, SoundPort& sound) {
    if (!isEnglishErrorKey(keyCode))
        return false;
    sound.playCue(u"error"_s);
    increment(en1.errors);
    return true;
}

// --- the strategy -------------------------------------------------------------

KeyboardDrill::KeyboardDrill(KeyboardScreen screen) : screen_(screen) {}

KeyboardDrill::~KeyboardDrill() = default;

void KeyboardDrill::createControls(DrillFrame& frame) {
    frame.setWindowTitle(screen_ == KeyboardScreen::Ru1 ? u"русский"_s : u"english"_s);
    // On level 1 the name Command2 belongs to the left system key of the
    // keyboard; the frame's hidden target display gives it up.
    if (QPushButton* display = frame.command2())
        display->setObjectName(QString());

    if (screen_ == KeyboardScreen::Ru1) {
        const QPixmap picture = fingrel::picture(u"ru1_background"_s);
        if (!picture.isNull()) {
            background_ = new QLabel(&frame);
            background_->setPixmap(picture);
            background_->setScaledContents(true);
            background_->setAttribute(Qt::WA_TransparentForMouseEvents);
            background_->lower();
        }
    }

    keyboard_ =
        std::make_unique<OnScreenKeyboard>(screen_, &frame, frame.state(), [&frame] { frame.focusInput(); });
    for (KeyButton* key : keyboard_->keys())
        frame.routeKeys(key);
}

void KeyboardDrill::activate(DrillFrame& frame, QSizeF screenTwips) {
    if (background_)
        background_->setGeometry(twipsRect(0, 0, screenTwips.width(), screenTwips.height()));
    if (screen_ == KeyboardScreen::Ru1)
        keyboard_->assignYaCaption();
    keyboard_->place(screenTwips);

    QWidget* const controls[] = {frame.command22(), frame.command1(), frame.label11(), frame.label12(),
                                 frame.label13(),   frame.label8(),   frame.label9(),  frame.label10()};
    for (QWidget* control : controls) {
        if (!control)
            continue;
        const QSizeF own(DrillFrame::widthTwips(control), DrillFrame::heightTwips(control));
        if (auto at = frameControlTopLeft(screen_, control->objectName(), screenTwips, own))
            DrillFrame::placeTwips(control, at->x(), at->y());
    }

    if (QProgressBar* bar = frame.progressBar1()) {
        const ProgressBarPlace place = progressBarPlace(screen_, keyboardOrigin(screenTwips));
        DrillFrame::resizeTwips(bar, place.width, DrillFrame::heightTwips(bar));
        DrillFrame::placeTwips(bar, place.left, place.top);
    }
}

void KeyboardDrill::start(DrillFrame& frame) {
    if (screen_ == KeyboardScreen::Ru1)
        keyboard_->assignYaCaption();
    keyboard_->f3();
    F2(frame);
    keyboard_->f1(highlightSource(frame));
}

void KeyboardDrill::F2(DrillFrame& frame) {
    drawNextTarget(screen_, target_, frame.ports().random, frame.ports().clock);
    if (screen_ == KeyboardScreen::Ru1)
        frame.state().targetKeyText = target_.text;
    else
        frame.focusInput();
}

void KeyboardDrill::f4(DrillFrame& frame) {
    frame.runClock();
    if (screen_ == KeyboardScreen::Ru1)
        keyboard_->assignYaCaption();
    keyboard_->f3();
    F2(frame);
    keyboard_->f1(highlightSource(frame));
    frame.focusInput();
}

void KeyboardDrill::keyDownExtra(DrillFrame& frame, Int16 keyCode) {
    if (screen_ == KeyboardScreen::En1)
        countEnglishErrorKey(keyCode, frame.state().level(LevelId::En1), frame.ports().sound);
}

void KeyboardDrill::keyPress(DrillFrame& frame, std::uint8_t charCode) {
    // Every character that reaches the focus sink is checked, before the first
    // start and after a stop too; it also lets the clock count.
    frame.form().typingStarted = true;
    const CheckOutcome outcome = countCharacter(charCode, target_.code, frame.stats(), frame.ports().sound);
    if (outcome == CheckOutcome::Right)
        f4(frame);
    else
        frame.focusInput();
    if (screen_ == KeyboardScreen::Ru1)
        frame.focusInput();
}

void KeyboardDrill::stop(DrillFrame& frame, StopReason reason) {
    (void)frame;
    (void)reason;
    keyboard_->f3();
}

QString KeyboardDrill::highlightSource(DrillFrame& frame) const {
    return screen_ == KeyboardScreen::Ru1 ? frame.state().targetKeyText : target_.text;
}

} // namespace fingrel
