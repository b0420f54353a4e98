#pragma once

// Level 1 of the trainer on Рус1 and Анг1: a random character is shown by
// painting its key red, the student types it on the real keyboard. A right
// character counts and brings the next key; a wrong one sounds "error" and
// counts an error.
//
// The rules (target sets, the draw, the check) are in KeyboardTargets.h and what
// a key does in DrillKeys.h; this is the strategy that plugs them into the
// drill frame and lights the keys.

#include "core/DrillKeys.h"
#include "core/KeyboardTargets.h"
#include "drill/DrillStrategy.h"

#include <QSizeF>
#include <QString>

#include <cstdint>
#include <memory>

class QLabel;
class QProgressBar;

namespace fingrel {

class OnScreenKeyboard;

class KeyboardDrill final : public DrillStrategy {
public:
    explicit KeyboardDrill(KeyboardScreen screen);
    ~KeyboardDrill() override;

    void createControls(DrillFrame& frame) override;
    void activate(DrillFrame& frame, QSizeF screenTwips) override;
    void F2(DrillFrame& frame) override;
    DrillEffects keyDownExtra(DrillContext& context, Int16 keyCode) override;
    DrillEffects keyPress(DrillContext& context, std::uint8_t charCode) override;
    void stop(DrillFrame& frame, StopReason reason) override;
    QString shownTarget() const override;
    // The keys lit afresh: Рус1's Я caption, every key back to normal, the target's keys lit.
    void renderTarget(DrillFrame& frame) override;

    KeyboardScreen screen() const { return screen_; }
    const KeyboardTarget& target() const { return target_; }
    // Анг1 keeps its target text here; Рус1 keeps it in TrainerState.targetKeyText.
    const QString& targetText() const { return target_.text; }
    OnScreenKeyboard* keyboard() const { return keyboard_.get(); }

private:
    // Moves what the progress bar would cover to just below it (a short screen).
    static void keepClearOfBar(DrillFrame& frame, const QProgressBar& bar);
    KeyboardScreen screen_;
    const TrainerState* state_ = nullptr; // Рус1's target text is kept there
    KeyboardTarget target_;
    std::unique_ptr<OnScreenKeyboard> keyboard_;
    QLabel* background_ = nullptr; // Рус1's own background picture, under every control
};

} // namespace fingrel
