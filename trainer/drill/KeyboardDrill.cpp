/*
 * Level 1 lights the target's key on a picture keyboard and leaves the draw and the judging of
 * keys to functions in core. createControls must run first, because activate, stop and
 * renderTarget use keyboard_ without checking it. F2 lets core fill target_ and passes the
 * resulting effects to the frame, which calls renderTarget back when they ask for the target to be
 * shown. keyDownExtra and keyPress touch no control themselves; they return effects for the frame
 * to carry out.
 */
#include "drill/KeyboardDrill.h"

#include "core/Twips.h"
#include "drill/DrillFrame.h"
#include "drill/OnScreenKeyboard.h"
#include "resources/Resources.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace fingrel {

using namespace Qt::StringLiterals;

KeyboardDrill::KeyboardDrill(KeyboardScreen screen) : screen_(screen) {}

// Defined here because unique_ptr needs the complete OnScreenKeyboard to delete it, and the header
// only declares that class.
KeyboardDrill::~KeyboardDrill() = default;

void KeyboardDrill::createControls(DrillFrame& frame) {
    // Kept because shownTarget() receives no frame to ask for the state.
    state_ = &frame.state();
    frame.setWindowTitle(screen_ == KeyboardScreen::Ru1 ? u"русский"_s : u"english"_s);
    // On level 1 the name Command2 belongs to the left system key of the
    // keyboard; the frame's hidden target display gives it up.
    if (QPushButton* display = frame.command2())
        display->setObjectName(QString());

    if (screen_ == KeyboardScreen::Ru1) {
        // Without the picture background_ stays null, and activate() skips it.
        const QPixmap picture = fingrel::picture(u"ru1_background"_s);
        if (!picture.isNull()) {
            background_ = new QLabel(&frame);
            background_->setPixmap(picture);
            background_->setScaledContents(true);
            background_->setAttribute(Qt::WA_TransparentForMouseEvents);
            background_->setAccessibleName(u"Фоновый рисунок"_s);
            background_->setAccessibleDescription(u"Украшение"_s);
            background_->lower();
        }
    }

    keyboard_ =
        std::make_unique<OnScreenKeyboard>(screen_, &frame, frame.state(), [&frame] { frame.focusInput(); });
    // A mouse press can give a key button the focus, so keys typed at that moment must be routed
    // from there too.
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
        // The control's own size goes into the placement; when no position comes back, the control
        // stays where it is.
        const QSizeF own(widthTwips(control), heightTwips(control));
        if (auto at = frameControlTopLeft(screen_, control->objectName(), screenTwips, own))
            placeTwips(control, at->x(), at->y());
    }

    // The bar comes last because keepClearOfBar() compares it with the final places of the other
    // controls.
    if (QProgressBar* bar = frame.progressBar1()) {
        const ProgressBarPlace place = progressBarPlace(screen_, keyboardOrigin(screenTwips));
        resizeTwips(bar, place.width, heightTwips(bar));
        placeTwips(bar, place.left, place.top);
        keepClearOfBar(frame, *bar);
    }
}

void KeyboardDrill::keepClearOfBar(DrillFrame& frame, const QProgressBar& bar) {
    const double barBottom = topTwips(&bar) + heightTwips(&bar);
    auto covered = [&bar](const QWidget* c) { return c && bar.geometry().intersects(c->geometry()); };

    // The values and their captions below them move as one block.
    QWidget* const values[] = {frame.label8(), frame.label9(), frame.label10()};
    QWidget* const counters[] = {frame.label8(),  frame.label9(),  frame.label10(),
                                 frame.label11(), frame.label12(), frame.label13()};
    // One covered value moves all six labels by the same distance. If topClearOfBar() turned a top
    // of 1000 into 1300, a caption at 1400 would go to 1700, keeping the gap of 400.
    if (std::any_of(std::begin(values), std::end(values), covered)) {
        const double valuesTop = topTwips(frame.label8());
        const double shift = topClearOfBar(valuesTop, barBottom) - valuesTop;
        for (QWidget* c : counters)
            if (c)
                setTopTwips(c, topTwips(c) + shift);
    }
    // Command1 is tested by itself, so it can move while the labels stay, or the reverse.
    if (covered(frame.command1()))
        setTopTwips(frame.command1(), topClearOfBar(topTwips(frame.command1()), barBottom));
}

void KeyboardDrill::F2(DrillFrame& frame) {
    DrillContext context = frame.context();
    frame.apply(keyboardNextTarget(screen_, target_, context));
}

DrillEffects KeyboardDrill::keyDownExtra(DrillContext& context, Int16 keyCode) {
    return keyboardKeyDown(screen_, context, keyCode);
}

DrillEffects KeyboardDrill::keyPress(DrillContext& context, std::uint8_t charCode) {
    return keyboardKeyPress(screen_, target_, context, charCode);
}

void KeyboardDrill::stop(DrillFrame& frame, StopReason reason) {
    (void)frame;
    (void)reason;
    keyboard_->f3();
}

QString KeyboardDrill::shownTarget() const {
    // Before createControls() there is no state to read, so the drill's own target text is
    // returned.
    return state_ ? keyboardShownTarget(screen_, target_, *state_) : target_.text;
}

void KeyboardDrill::renderTarget(DrillFrame& frame) {
    (void)frame;
    // The order matters: f1 finds keys by caption, so the caption must be set first, and f1 never
    // clears, so without f3 the previous target's key would stay red.
    keyboard_->assignYaCaption();
    keyboard_->f3();
    keyboard_->f1(shownTarget());
}

} // namespace fingrel
