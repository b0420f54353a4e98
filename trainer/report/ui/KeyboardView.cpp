#include "report/ui/KeyboardView.h"

#include "core/KeyboardLayoutModel.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace fingrel::report {

namespace {

constexpr double kKeyboardHeight = 4 * kKeyPitch + 612;
constexpr double kMargin = 60;

// A key: its colour as a rounded face under the caption. Painted by hand, not
// by a style sheet: a lesson's new record recolours every key at once.
class KeyCap : public QLabel {
public:
    using QLabel::QLabel;
    void setFace(const QColor& face) {
        if (face == face_)
            return;
        face_ = face;
        QPalette p = palette();
        p.setColor(QPalette::WindowText, face.lightness() < 110 ? Qt::white : Qt::black);
        setPalette(p);
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QColor(0x50, 0x50, 0x50));
            p.setBrush(face_);
            p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        }
        QLabel::paintEvent(event);
    }

private:
    QColor face_ = Qt::white;
};

} // namespace

QColor rateColour(std::optional<double> rate) {
    if (!rate)
        return fewDataColour();
    const double share = std::clamp(*rate / kScaleTop, 0.0, 1.0);
    // Green (120°) through yellow to red (0°).
    return QColor::fromHsvF(float((1.0 - share) * 120.0 / 360.0), 0.75f, 0.92f);
}

QColor fewDataColour() {
    return QColor(0xBD, 0xBD, 0xBD);
}

KeyboardView::KeyboardView(const QString& layout, const QString& title, QWidget* parent)
    : QWidget(parent), layout_(layout) {
    setAccessibleName(title);
    const KeyboardScreen screen = layout == u"en"_s ? KeyboardScreen::En1 : KeyboardScreen::Ru1;
    const std::vector<KeyPlace>& table = keyTable(screen);
    const std::vector<QString> captions = runningCaptions(screen);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const KeyPlace& spec = table[i];
        QString character;
        if (spec.name == u"Command24"_s)
            character = u" "_s;
        else if (captions[i].size() == 1)
            character = captions[i].toLower();
        auto* label = new KeyCap(character == u" "_s ? QString() : captions[i], this);
        label->setObjectName(u"key_"_s + spec.name);
        label->setAlignment(Qt::AlignCenter);
        label->setAccessibleName(character.isEmpty() ? captions[i] : keyDisplayName(character));
        keys_.push_back({label, character, QRectF(spec.column, spec.row, spec.width, spec.height)});
    }
    setTotals({});
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(heightForWidth(sizeHint().width()));
}

void KeyboardView::setTotals(const KeyboardTotals& totals) {
    for (const Key& key : keys_) {
        if (key.character.isEmpty()) {
            static_cast<KeyCap*>(key.label)->setFace(QColor(0xF4, 0xF4, 0xF4));
            key.label->setToolTip(QString());
            continue;
        }
        const auto it = totals.find(key.character);
        const KeyTotals t = it == totals.end() ? KeyTotals() : *it;
        static_cast<KeyCap*>(key.label)->setFace(rateColour(t.rate()));
        const QString text = keyDescription(key.character, t);
        key.label->setToolTip(text);
        key.label->setAccessibleDescription(text);
    }
}

QLabel* KeyboardView::keyFor(const QString& character) const {
    for (const Key& key : keys_)
        if (key.character == character)
            return key.label;
    return nullptr;
}

int KeyboardView::heightForWidth(int width) const {
    return int(width * (kKeyboardHeight + 2 * kMargin) / (kKeyboardWidth + 2 * kMargin));
}

QSize KeyboardView::sizeHint() const {
    return {560, heightForWidth(560)};
}

void KeyboardView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeKeys();
}

void KeyboardView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placeKeys();
}

void KeyboardView::placeKeys() {
    // The keys fill the width; the height follows it.
    if (height() != heightForWidth(width()))
        setFixedHeight(heightForWidth(width()));
    const double scale = width() / (kKeyboardWidth + 2 * kMargin);
    for (const Key& key : keys_) {
        const QRectF r = key.twips.translated(kMargin, kMargin);
        key.label->setGeometry(
            QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale).toRect());
        QFont font = key.label->font();
        font.setPixelSize(std::max(6, int(key.twips.height() * scale * 0.42)));
        key.label->setFont(font);
    }
}

RateLegend::RateLegend(QWidget* parent) : QWidget(parent) {
    setAccessibleName(u"Шкала цветов"_s);
    setAccessibleDescription(
        u"зелёный: нет ошибок, жёлтый: 15 %, красный: 30 % ошибок и больше; серый: мало данных "
        u"(меньше %1 раз)"_s.arg(kFewestSeen));
    setToolTip(accessibleDescription());
    setMinimumHeight(38);
}

QSize RateLegend::sizeHint() const {
    return {560, 38};
}

void RateLegend::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics fm = p.fontMetrics();
    const int barWidth = std::max(120, width() * 3 / 5);
    const QRect bar(0, 2, barWidth, 14);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    for (int i = 0; i <= 10; ++i)
        gradient.setColorAt(i / 10.0, rateColour(kScaleTop * i / 10.0));
    p.fillRect(bar, gradient);
    p.setPen(Qt::black);
    p.drawRect(bar.adjusted(0, 0, -1, -1));
    const QStringList marks = {u"0 %"_s, u"10 %"_s, u"20 %"_s, u"30 % и больше"_s};
    for (int i = 0; i < marks.size(); ++i) {
        const int x = bar.left() + (bar.width() - 1) * i / 3;
        const int w = fm.horizontalAdvance(marks[i]);
        p.drawText(std::clamp(x - w / 2, 0, bar.right() - w), bar.bottom() + fm.ascent() + 3, marks[i]);
    }
    const QRect grey(bar.right() + 16, 2, 14, 14);
    p.fillRect(grey, fewDataColour());
    p.drawRect(grey.adjusted(0, 0, -1, -1));
    p.drawText(grey.right() + 6, grey.top() + fm.ascent(), u"мало данных"_s);
}

} // namespace fingrel::report
