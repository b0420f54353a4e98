#include "screens/ResultsScreen.h"
#include "core/Greeting.h"
#include "core/Palette.h"

#include "core/ResultsRecord.h"
#include "core/Twips.h"
#include "resources/Resources.h"
#include "ui/Look.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace fingrel {

namespace {

using palette::kNavy;

constexpr double kLevelLabelDesignTop = 5040; // Ан3's top before the first placement
constexpr double kPictureSide = 2400;         // Image1 and Image2 at their design size

} // namespace

// The screen's controls with their design values, in the order they are made.
struct ResultsScreen::Controls {
    struct Label {
        QLabel* ResultsScreen::*control;
        QStringView name;
        QStringView caption;
        double points;
        bool bold;
        std::optional<std::uint32_t> fore;
        std::optional<std::uint32_t> back;
        bool opaque; // the back colour filled behind the caption
        bool shown;
        double top; // design top in twips; 0: placed by the activation
    };
    struct Image {
        QLabel* ResultsScreen::*control;
        QStringView name;
        QStringView picture;
        QStringView accessibleName;
        QStringView accessibleDescription;
    };
    struct Button {
        QPushButton* ResultsScreen::*control;
        QStringView name;
        QStringView caption;
        double points;
        bool bold;
        std::uint32_t back;
        bool shown;
    };

    // Above the level lines.
    static constexpr Label headings[] = {
        {&ResultsScreen::Label1, u"Label1", u"", 16.5, false, kNavy, palette::kPink, false, true, 600},
        {&ResultsScreen::Label2, u"Label2", u"Результаты работы", 13.5, false, std::nullopt, std::nullopt,
         false, true, 1500},
    };
    // Below them: the verdict, the print question and Сообщение, where the
    // record or the page went instead.
    static constexpr Label lower[] = {
        {&ResultsScreen::Оценка, u"Оценка", u"", 16.5, false, kNavy, std::nullopt, false, true, 0},
        {&ResultsScreen::Хотите, u"Хотите", u"Хотите напечатать результаты?", 13.5, false, palette::kBlack,
         palette::kPaleYellow, true, false, 0},
        {&ResultsScreen::notice_, u"Сообщение", u"", 12, true, palette::kBlack, palette::kPaleYellow, true,
         false, 0},
    };
    static constexpr Image images[] = {
        {&ResultsScreen::Image1, u"Image1", u"results_good", u"Рисунок: улыбающаяся звезда",
         u"Хороший результат"},
        {&ResultsScreen::Image2, u"Image2", u"results_poor", u"Рисунок: улитка в пути",
         u"Нужно ещё потренироваться"},
    };
    static constexpr Button buttons[] = {
        {&ResultsScreen::Да, u"Да", u"Да", 12, true, palette::kOrange, false},
        {&ResultsScreen::Нет, u"Нет", u"Нет", 12, true, palette::kYellow, false},
        {&ResultsScreen::ОК, u"ОК", u"ОК", 12, true, palette::kSalmon, false},
        {&ResultsScreen::В_начало, u"В_начало", u"В начало", 13.5, false, palette::kYellow, true},
        {&ResultsScreen::Выход, u"Выход", u"Выход", 13.5, false, palette::kOlive, true},
    };
};

template <class Rows> void ResultsScreen::makeLabels(const Rows& rows) {
    for (const Controls::Label& row : rows) {
        QLabel* label = makeLabel(this, {.name = row.name.toString(),
                                         .caption = row.caption.toString(),
                                         .font = screenFont(row.points, row.bold),
                                         .fore = row.fore,
                                         .back = row.back,
                                         .opaque = row.opaque});
        if (!row.shown)
            label->hide();
        if (row.top > 0)
            setTopTwips(label, row.top);
        this->*row.control = label;
    }
}

ResultsScreen::ResultsScreen(TrainerState& state, Ports ports, Navigator& navigator, Leaving& leaving,
                             const InputMoments* inputs, QWidget* parent)
    : ScreenWindow(u"Рез"_s, parent), state_(state), ports_(ports), navigator_(navigator), leaving_(leaving),
      inputs_(inputs) {
    setWindowTitle(u"Результат"_s);
    QPalette p = palette();
    p.setColor(QPalette::Window, colourFromBgr(palette::kGreen));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    background_ = picture(u"results_background"_s);

    makeLabels(Controls::headings);
    double top = 2000;
    for (LevelId level : kAllLevels) {
        QLabel* label = makeLabel(
            this, {.name = levelInfo(level).resultsLabel, .font = screenFont(12, true), .fore = kNavy});
        setTopTwips(label, level == LevelId::En3 ? kLevelLabelDesignTop : top);
        top += 500;
        levelLabels_.insert(levelIndex(level), label);
    }
    makeLabels(Controls::lower);
    notice_->setWordWrap(true);
    notice_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    for (const auto& i : Controls::images) {
        auto* image = new QLabel(this);
        image->setObjectName(i.name.toString());
        image->setScaledContents(true);
        image->setPixmap(picture(i.picture.toString()));
        image->setAccessibleName(i.accessibleName.toString());
        image->setAccessibleDescription(i.accessibleDescription.toString());
        image->setGeometry(twipsRect(0, 2000, kPictureSide, kPictureSide));
        image->hide();
        this->*i.control = image;
    }

    for (const auto& b : Controls::buttons) {
        this->*b.control = makeButton(this, {.name = b.name.toString(),
                                             .caption = b.caption.toString(),
                                             .sizeTwips = {1935, 615},
                                             .font = screenFont(b.points, b.bold),
                                             .back = b.back,
                                             .graphical = true});
        if (!b.shown)
            (this->*b.control)->hide();
    }
    setLeftTwips(В_начало, 600);
    Выход->setIcon(QIcon(picture(u"results_exit"_s)));
    Выход->setIconSize(QSize(24, 24));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);

    connect(В_начало, &QPushButton::clicked, this, &ResultsScreen::В_начало_Click);
    connect(Выход, &QPushButton::clicked, this, &ResultsScreen::Выход_Click);
    connect(Да, &QPushButton::clicked, this, &ResultsScreen::Да_Click);
    connect(Нет, &QPushButton::clicked, this, &ResultsScreen::Нет_Click);
    connect(ОК, &QPushButton::clicked, this, &ResultsScreen::ОК_Click);
    connect(Timer1, &QTimer::timeout, this, &ResultsScreen::Timer1_Timer);

    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

// A level without a label would give a null pointer. The constructor makes one for every entry of
// kAllLevels, which is why the callers use the result unchecked.
QLabel* ResultsScreen::levelLabel(LevelId level) const {
    return levelLabels_.value(levelIndex(level));
}

void ResultsScreen::activate() {
    // From now on keys count only from a fresh press.
    freshKeys_.shown(inputs_ ? inputs_->last() : std::nullopt);
    const QSizeF screen = ports_.screen.sizeTwips();
    const double W = screen.width();
    const double H = screen.height();
    // 1. The whole screen.
    setGeometry(twipsRect(0, 0, W, H));

    // 2. Lefts.
    setLeftTwips(Label1, (W - widthTwips(Label1)) * 0.5);
    setLeftTwips(Label2, (W - widthTwips(Label2)) * 0.5);
    setLeftTwips(Выход, W * 0.8);
    setLeftTwips(Image1, (W - widthTwips(Image1)) * 0.04);
    setLeftTwips(Image2, (W - widthTwips(Image2)) * 0.04);
    setLeftTwips(Оценка, (W - widthTwips(Оценка)) * 0.5);
    setLeftTwips(Хотите, (W - widthTwips(Хотите)) * 0.5);
    setLeftTwips(Да, leftTwips(Хотите));
    setLeftTwips(ОК, leftTwips(Хотите));
    setLeftTwips(Нет, leftTwips(Хотите) + widthTwips(Хотите) - widthTwips(Нет));

    // 3. The verdict and the print question below Ан3 as it stands now.
    const QLabel* en3 = levelLabel(LevelId::En3);
    const double below = topTwips(en3) + heightTwips(en3);
    setTopTwips(Оценка, below + H * 0.1);
    setTopTwips(Хотите, below + H * 0.2 + heightTwips(Оценка));
    const double answersTop = below + H * 0.2 + heightTwips(Оценка) + heightTwips(Хотите);
    setTopTwips(Да, answersTop);
    setTopTwips(Нет, answersTop);
    setTopTwips(ОК, answersTop);

    // 4 and 5. Level labels centred by the line they hold, stacked under Label2.
    double top = topTwips(Label2) + heightTwips(Label2) + 100;
    for (LevelId level : kAllLevels) {
        QLabel* label = levelLabel(level);
        setLeftTwips(label, (W - widthTwips(label)) / 2);
        setTopTwips(label, top);
        top += heightTwips(label) + 100;
    }

    // 6.
    setTopTwips(В_начало, H * 0.9);
    setTopTwips(Выход, H * 0.9);

    placeNotice();

    // 7. The header, unless the title screen's refusal wrote its message there.
    // Placed in step 2 by the caption it held before, it is centred again by
    // the one it holds now.
    if (!locked_)
        setCentredText(Label1, greeting(state_.surname));
    fitPictures();
    tellResults();
}

// The drills write their line and verdict just after the screen is shown,
// before the focus reaches it; a reader says the focused button's description
// with it (a later change of a description is not said on this Qt).
void ResultsScreen::tellResults() {
    const QString results = resultsSpoken();
    В_начало->setAccessibleDescription(results + u" Кнопка возвращает к выбору упражнения"_s);
    Выход->setAccessibleDescription(results + u" Кнопка записывает результаты и заканчивает работу"_s);
}

QString ResultsScreen::resultsSpoken() const {
    QStringList parts{Label1->text(), Label2->text()};
    for (LevelId level : kAllLevels)
        if (const QLabel* line = levelLabel(level); line && !line->text().isEmpty())
            parts << line->text();
    if (!Оценка->text().isEmpty())
        parts << Оценка->text();
    // Each part ends as a sentence, so that a reader pauses between them.
    for (QString& part : parts) {
        part = part.trimmed();
        if (!part.isEmpty() && !QStringLiteral(".!?").contains(part.back()))
            part += u'.';
    }
    return parts.join(u' ');
}

// Drills write their line and verdict, and the title screen its refusal, after
// the screen was laid out. A label that kept its left edge would grow to the
// right from where it stood and run off the screen's edge, so it is centred
// across the screen by the text it holds now.
void ResultsScreen::setCentredText(QLabel* label, const QString& text) {
    // The label must take its new size before its width is read for centring. In a window 1280
    // pixels wide, a text 400 pixels wide starts at 440; the height on the screen is kept.
    label->setText(text);
    label->adjustSize();
    label->move((width() - label->width()) / 2, label->y());
}

// The pictures stand left of the level lines, at the height of the upper ones.
// A picture that would lie on a long line shrinks (staying square, its left
// still 4 % of the room beside it) until it leaves the line free.
void ResultsScreen::fitPictures() {
    const int design = twipsToPixels(kPictureSide);
    const int gap = twipsToPixels(200);
    for (QLabel* image : {Image1, Image2}) {
        // The band uses the full design height, not the picture's present one, so a picture that
        // has shrunk can grow back once the line beside it becomes shorter. Empty lines do not
        // count.
        const QRect band(0, image->y(), width(), design);
        int lineLeft = width();
        for (const QLabel* line : std::as_const(levelLabels_))
            if (!line->text().isEmpty() && line->geometry().intersects(band))
                lineLeft = std::min(lineLeft, line->x());
        // left = (W - side) * 0.04 and left + side + gap <= lineLeft
        const double room = (lineLeft - gap - width() * 0.04) / 0.96;
        // With a width of 1000, a gap of 13, a design side of 160 and a line starting at 120, room
        // is (120 - 13 - 40) / 0.96 = 69.8, so the side is 69 and the left 37; 37 + 69 + 13 = 119
        // clears the line. With no line in the band the design side wins, and the lower bound of 1
        // keeps the size positive.
        const int side = std::clamp(static_cast<int>(room), 1, design);
        image->setGeometry(static_cast<int>(std::lround((width() - side) * 0.04)), image->y(), side, side);
    }
}

void ResultsScreen::setLevelLine(LevelId level, const QString& line) {
    setCentredText(levelLabel(level), line);
    fitPictures();
    tellResults();
}

void ResultsScreen::setVerdict(const QString& text) {
    setCentredText(Оценка, text);
    tellResults();
}

void ResultsScreen::paintEvent(QPaintEvent* event) {
    ScreenWindow::paintEvent(event);
    if (!background_.isNull()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), background_);
    }
}

bool ResultsScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const auto kind =
            event->type() == QEvent::KeyPress ? FreshKeys::Kind::Press : FreshKeys::Kind::Release;
        if (!freshKeys_.take(kind, key->key(), key->isAutoRepeat(),
                             static_cast<std::uint32_t>(key->timestamp())))
            return true;
    }
    return ScreenWindow::eventFilter(watched, event);
}

void ResultsScreen::setGoodPictureVisible(bool visible) {
    Image1->setVisible(visible);
}

void ResultsScreen::setPoorPictureVisible(bool visible) {
    Image2->setVisible(visible);
}

void ResultsScreen::lockWithMessage(const QString& message) {
    locked_ = true;
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Window, Qt::red);
    Label1->setPalette(p);
    Label1->setAutoFillBackground(true);
    setCentredText(Label1, message);
    В_начало->setEnabled(false);
    tellResults();
}

void ResultsScreen::В_начало_Click() {
    ports_.sound.play(Cue::Click);
    navigator_.focusTitleMinutes();
    navigator_.showTitle();
    setVerdict(QString());
    Image1->hide();
    Image2->hide();
    increment(state_.returnsToTitle);
}

// Notices add up, one to a line, so word of a log written elsewhere is still there when the
// printer's notice follows. The text is set before placing because the label's height depends on
// it.
void ResultsScreen::showNotice(const QString& text) {
    notices_.append(text);
    notice_->setText(notices_.join(u'\n'));
    placeNotice();
    notice_->show();
    notice_->raise();
}

void ResultsScreen::placeNotice() {
    // Across most of the screen, under the answers to the print question.
    const double W = ports_.screen.sizeTwips().width();
    const int width = twipsToPixels(W * 0.9);
    notice_->resize(width, notice_->heightForWidth(width));
    notice_->move(twipsToPixels(W * 0.05), Да->y() + Да->height() + twipsToPixels(200));
}

// The record goes out through the leaving service; where it went instead of
// the usual log is said under the print question.
void ResultsScreen::writeRecord() {
    const LeavingOutcome left = leaving_.leave(state_);
    if (!left.notice.isEmpty())
        showNotice(left.notice);
}

void ResultsScreen::Выход_Click() {
    writeRecord();
    ports_.sound.play(Cue::Click);
    В_начало->hide();
    Выход->hide();
    Хотите->show();
    Да->show();
    Нет->show();
}

void ResultsScreen::Да_Click() {
    ports_.sound.play(Cue::Click);
    Хотите->setText(u"Вставьте в принтер лист А5 и подтвердите печать"_s);
    Хотите->adjustSize();
    Да->hide();
    ОК->show();
}

void ResultsScreen::ОК_Click() {
    printResults(ports_.printer, printoutLines(state_, ports_.clock.now(), QLocale::system()));
    const QString elsewhere = printElsewhereNotice(ports_.printer.finish());
    if (elsewhere.isEmpty()) {
        ports_.program.end();
        return;
    }
    // The student was just told to put a sheet into the printer: say where the
    // page went instead, for three ticks of Timer1, then end.
    ОК->hide();
    // Нет goes too, since a click on it would restart the timer. The count begins at zero again
    // because an earlier Нет may already have used up some ticks.
    Нет->hide();
    showNotice(elsewhere);
    timerTicks_ = 0;
    Timer1->start(1000);
}

void ResultsScreen::Нет_Click() {
    ports_.sound.play(Cue::Thanks);
    Timer1->start(1000);
}

void ResultsScreen::Timer1_Timer() {
    increment(timerTicks_);
    if (timerTicks_ == 3) {
        Timer1->stop();
        ports_.program.end();
    }
}

} // namespace fingrel
