#include "drill/OnScreenKeyboard.h"

#include "core/Twips.h"
#include "core/VirtualKeys.h"
#include "resources/Resources.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace fingrel {

namespace {

QFont fontFor(const KeyFont& spec, const QFont& base) {
    if (spec.family.isEmpty())
        return base;
    QFont font(spec.family);
    font.setPointSizeF(spec.pointSize);
    font.setBold(spec.bold);
    return font;
}

} // namespace

KeyButton::KeyButton(const KeyPlace& spec, QWidget* parent)
    : QPushButton(spec.caption, parent), spec_(spec), back_(colourFromBgr(kKeyNormalColour)) {
    setObjectName(spec.name);
    setAccessibleName(spokenKeyName(spec));
    setFont(fontFor(spec.font, font()));
    setFixedSize(twipsToPixels(spec.width), twipsToPixels(spec.height));
    setAutoDefault(false);
    setDefault(false);
    // A press takes the focus, as on any button; the keyboard's handler then
    // gives it back to the focus sink (all keys but Caps Lock after Caps Lock).
    setFocusPolicy(Qt::ClickFocus);
    if (spec.picture != KeyPicture::None) {
        const QPixmap source = fingrel::picture(keyPictureName(spec.picture));
        const QSize size = keyPictureSize(spec.picture).toSize();
        if (!source.isNull())
            picture_ = source.size() == size
                           ? source
                           : source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
}

void KeyButton::setBackColour(const QColor& colour) {
    if (colour == back_)
        return;
    back_ = colour;
    // The red key is the one to press.
    setAccessibleDescription(colour == colourFromBgr(kKeyHighlightColour) ? u"Текущее задание"_s : QString());
    update();
}

void KeyButton::mousePressEvent(QMouseEvent* event) {
    QPushButton::mousePressEvent(event);
    if (onMouseDown)
        onMouseDown();
}

void KeyButton::paintEvent(QPaintEvent* event) {
    (void)event;
    QPainter painter(this);
    const QRect r = rect();
    const QColor face = isDown() ? back_.darker(115) : back_;
    painter.fillRect(r, face);

    // A raised key: light upper and left edges, dark lower and right edges;
    // pressed, the other way round.
    const QColor light = isDown() ? QColor(0x40, 0x40, 0x40) : QColor(Qt::white);
    const QColor dark = isDown() ? QColor(Qt::white) : QColor(0x40, 0x40, 0x40);
    painter.setPen(light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setPen(face.darker(140));
    painter.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    painter.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);

    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    if (!text().isEmpty()) {
        painter.setFont(font());
        painter.setPen(QColor(Qt::black));
        painter.drawText(r.adjusted(2, 1, -2, -2).translated(shift), Qt::AlignCenter, text());
    }
    // The picture lies over the caption (the comma key's tiny caption hides
    // behind it).
    if (!picture_.isNull()) {
        const QSize size = picture_.size();
        const QPoint at((r.width() - size.width()) / 2, (r.height() - size.height()) / 2);
        painter.setClipRect(r.adjusted(1, 1, -2, -2));
        painter.drawPixmap(at + shift, picture_);
    }
}

OnScreenKeyboard::OnScreenKeyboard(KeyboardScreen screen, QWidget* form, const TrainerState& state,
                                   std::function<void()> refocus)
    : screen_(screen), state_(state), refocus_(std::move(refocus)) {
    const auto& table = keyTable(screen);
    keys_.reserve(table.size());
    // Where the halves of a split key overlap, the lower half lies on top: it
    // is created later.
    for (std::size_t i = 0; i < table.size(); ++i) {
        auto* button = new KeyButton(table[i], form);
        button->onMouseDown = [this, i] { keyMouseDown(i); };
        keys_.push_back(button);
    }
}

void OnScreenKeyboard::place(QSizeF screenTwips) {
    const KeyboardOrigin origin = keyboardOrigin(screenTwips);
    for (KeyButton* button : keys_) {
        const QRectF r = keyRect(button->spec(), origin);
        button->move(twipsToPixels(r.left()), twipsToPixels(r.top()));
    }
}

void OnScreenKeyboard::f3() {
    const QColor normal = colourFromBgr(kKeyNormalColour);
    for (std::size_t i : resetKeys(screen_))
        keys_[i]->setBackColour(normal);
}

void OnScreenKeyboard::f1(const QString& targetText) {
    const QColor highlight = colourFromBgr(kKeyHighlightColour);
    for (std::size_t i : keysToLight(screen_, captions(), targetText))
        keys_[i]->setBackColour(highlight);
}

void OnScreenKeyboard::assignYaCaption() {
    if (screen_ != KeyboardScreen::Ru1)
        return;
    if (KeyButton* ya = key(yaKeyName()))
        ya->setText(yaCaption());
}

void OnScreenKeyboard::keyMouseDown(std::size_t index) {
    if (index >= keys_.size())
        return;
    // Right after the real Caps Lock key, a press on the picture of it leaves
    // the focus on that button; the next key release brings it back.
    if (keys_[index]->spec().press == KeyPress::RefocusUnlessCaps && state_.lastKeyCode == VkCapital)
        return;
    if (refocus_)
        refocus_();
}

KeyButton* OnScreenKeyboard::key(QStringView name) const {
    if (auto i = keyIndex(screen_, name))
        return keys_[*i];
    return nullptr;
}

std::vector<QString> OnScreenKeyboard::captions() const {
    std::vector<QString> result;
    result.reserve(keys_.size());
    for (const KeyButton* button : keys_)
        result.push_back(button->text());
    return result;
}

} // namespace fingrel
