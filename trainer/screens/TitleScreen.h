#pragma once

#include "core/LevelId.h"
#include "core/Navigator.h"
#include "core/Saturating.h"
#include "core/TitleLogic.h"
#include "core/TrainerState.h"
#include "ports/Ports.h"
#include "ui/Look.h"
#include "ui/ScreenWindow.h"

#include <QColor>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace fingrel {

// Титул: the start-up screen. Takes the surname and the planned minutes, starts
// the seven levels and opens the results and help screens.
class TitleScreen : public ScreenWindow {
    Q_OBJECT
public:
    TitleScreen(TrainerState& state, Ports ports, Navigator& navigator, QWidget* parent = nullptr);

    // The activation steps: Ru1's plan reset, the date line, the cue, the
    // layout from the screen size, the surname prompt.
    void activate() override;

    // Empties the minutes box; its change rule runs as for any change.
    void clearMinutes();
    void focusMinutes();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct LevelButton {
        QPushButton* button;
        LevelId level;
        QColor restColour; // after a mouse move over the bare form
    };

    void buildControls();
    void buildLabels();
    void buildBoxes();
    void buildLevelButtons();
    void placeControls();
    bool isHoverControl(QObject* watched) const;

    bool surnameKey(QKeyEvent* key);
    bool minutesKey(QKeyEvent* key);
    void Text1_Change();
    void Text2_Change();
    void levelClick(LevelId level);
    void Рез_тат_Click();
    void О_программе_Click();
    void Form_MouseMove();

    TrainerState& state_;
    Ports ports_;
    Navigator& navigator_;

    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Дата = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Рез_тат = nullptr;
    QLabel* О_программе = nullptr;
    std::array<LevelButton, kLevelCount> levelButtons_{};

    // Key code of the last KeyDown in the surname box.
    Int16 keyCodeDown_ = 0;
    bool sanitizingMinutes_ = false;
};

} // namespace fingrel
