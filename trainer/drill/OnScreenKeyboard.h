#pragma once

// The on-screen keyboard of Рус1 and Анг1: 63 key buttons on the screen's
// window, laid out from the screen size at every activation, with the two
// colour procedures f1 (paint the target's key red) and f3 (all back to
// normal). The keys are display only: a mouse press hands the focus back to
// the focus sink and is never input.

#include "core/KeyboardLayoutModel.h"
#include "core/TrainerState.h"
#include "ui/Look.h"

#include <QColor>
#include <QPixmap>
#include <QPushButton>
#include <QSizeF>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace fingrel {

// A key of the picture keyboard: a flat-coloured button that draws its own
// face (colour, caption, picture), so that its colour shows in every style.
class KeyButton final : public QPushButton {
    Q_OBJECT
public:
    KeyButton(const KeyPlace& spec, QWidget* parent);

    const KeyPlace& spec() const { return spec_; }
    QColor backColour() const { return back_; }
    void setBackColour(const QColor& colour);
    const QPixmap& picture() const { return picture_; }

    // Runs on every mouse press, after the toolkit gave the button the focus.
    std::function<void()> onMouseDown;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    KeyPlace spec_;
    QColor back_;
    QPixmap picture_;
};

class OnScreenKeyboard {
public:
    // Creates the keys of the screen on form. refocus gives the keyboard focus
    // back to the focus sink; state supplies the last key code for the Caps
    // Lock key's exception.
    OnScreenKeyboard(KeyboardScreen screen, QWidget* form, const TrainerState& state,
                     std::function<void()> refocus);

    KeyboardScreen screen() const { return screen_; }

    // Places every key from the screen size (twips): keyboardLeft plus the
    // column, keyboardTop plus the row. Sizes never change.
    void place(QSizeF screenTwips);

    // f3: every key of the reset list back to the normal colour.
    void f3();
    // f1: paints the keys of the scan list whose caption equals targetText.
    // Only paints, never clears.
    void f1(const QString& targetText);
    // Рус1's я key gets its caption (at activation, at start, before each target).
    void assignYaCaption();

    // The mouse-down handler of a key (what a press on it does).
    void keyMouseDown(std::size_t index);

    KeyButton* key(QStringView name) const;
    const std::vector<KeyButton*>& keys() const { return keys_; }
    // The current caption of every key, in the order of the key table.
    std::vector<QString> captions() const;

private:
    KeyboardScreen screen_;
    const TrainerState& state_;
    std::function<void()> refocus_;
    std::vector<KeyButton*> keys_; // owned by the form
};

} // namespace fingrel
