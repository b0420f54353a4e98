#pragma once

#include "core/LevelId.h"
#include "core/TextMatch.h"
#include "drill/DrillStrategy.h"

#include <QSizeF>
#include <QString>

#include <cstdint>

namespace fingrel {

class DrillFrame;

// Design sizes and looks of the target button and the answer box on one text
// drill screen.
struct TextDrillLook {
    QSizeF command2Twips; // Command2, width x height
    int command2FontPoints;
    QSizeF text1Twips;        // Text1, width x height
    unsigned text1BackColour; // 0x00BBGGRR
    bool text1Border;
};

const TextDrillLook& textDrillLook(LevelId level);

// The word drill (levels Ru3 on Рус4 and En3 on Анг4) and the phrase drill
// (Ru4 on Рус5): a target from the level's list on Command2, typed into Text1.
// The box is checked on every change; the moment it holds the target in one of
// its accepted forms a click sounds, the box is emptied, the next target shows
// and the level counts one. Wrong letters are neither signalled nor counted.
class TextDrill final : public DrillStrategy {
public:
    explicit TextDrill(LevelId level);

    void createControls(DrillFrame& frame) override;
    void F2(DrillFrame& frame) override;
    void keyPress(DrillFrame& frame, std::uint8_t charCode) override;
    void stop(DrillFrame& frame, StopReason reason) override;

    // Text1 Change: the match check.
    void Text1_Change(DrillFrame& frame, const QString& text);

    LevelId level() const { return level_; }
    const TextTarget& target() const { return target_; }
    const TextList& list() const { return list_; }

private:
    LevelId level_;
    TextList list_;
    TextTarget target_;
};

} // namespace fingrel
