#pragma once

#include "core/DrillKeys.h"
#include "core/LevelId.h"
#include "core/TextMatch.h"
#include "drill/DrillStrategy.h"

#include <QString>

#include <cstdint>

namespace fingrel {

class DrillFrame;

// The word drill (levels Ru3 on Рус4 and En3 on Анг4) and the phrase drill
// (Ru4 on Рус5): a target from the level's list on Command2, typed into Text1.
// The box is checked on every change (textAnswerChanged, core/DrillKeys.h);
// the moment it holds the target in one of its accepted forms a click sounds,
// the box is emptied, the next target shows and the level counts one. Wrong
// letters are neither signalled nor counted.
class TextDrill final : public DrillStrategy {
public:
    explicit TextDrill(LevelId level);

    void createControls(DrillFrame& frame) override;
    void F2(DrillFrame& frame) override;
    DrillEffects keyPress(DrillContext& context, std::uint8_t charCode) override;
    void stop(DrillFrame& frame, StopReason reason) override;
    QString shownTarget() const override { return target_.targetText; }

    // Text1 Change: the match check.
    void Text1_Change(DrillFrame& frame, const QString& text);

    LevelId level() const { return level_; }
    const TextTarget& target() const { return target_; }
    const TextList& list() const { return textListFor(level_); }

private:
    LevelId level_;
    TextTarget target_;
};

} // namespace fingrel
