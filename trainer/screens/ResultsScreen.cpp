#include "ResultsScreen.h"

#include "Resources.h"
#include "ResultsRecord.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace fingrel {

namespace {

QColor bgr(unsigned value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

double leftTwips(const QWidget* w) {
    return pixelsToTwips(w->x());
}
double topTwips(const QWidget* w) {
    return pixelsToTwips(w->y());
}
double widthTwips(const QWidget* w) {
    return pixelsToTwips(w->width());
}
double heightTwips(const QWidget* w) {
    return pixelsToTwips(w->height());
}
void setLeft(QWidget* w, double left) {
    w->move(twipsToPixels(left), w->y());
}
void setTop(QWidget* w, double top) {
    w->move(w->x(), twipsToPixels(top));
}

constexpr double kLevelLabelDesignTop = 5040; // Ан3's top before the first placement

} // namespace

QString greetingEnding(const QString& surname) {
    if (surname.endsWith(u'а') || surname.endsWith(u'я'))
        return u"ая"_s;
    return u"ый"_s;
}

QString greeting(const QString& surname) {
    return u"Уважаем"_s + greetingEnding(surname) + u"  "_s + surname + u'!';
}

ResultsScreen::ResultsScreen(TrainerState& state, Ports ports, Navigator& navigator, QStringList logPaths,
                             QWidget* parent)
    : ScreenWindow(u"Рез"_s, parent), state_(state), ports_(ports), navigator_(navigator),
      logPaths_(std::move(logPaths)) {
    setWindowTitle(u"Результат"_s);
    QPalette p = palette();
    p.setColor(QPalette::Window, bgr(0x0000C000));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    const QColor navy = bgr(0x00800000);
    label1_ = makeLabel(u"Label1"_s, QString(), 16.5);
    QPalette headerPalette = label1_->palette();
    headerPalette.setColor(QPalette::WindowText, navy);
    headerPalette.setColor(QPalette::Window, bgr(0x00FF80FF));
    label1_->setPalette(headerPalette);
    setTop(label1_, 600);

    label2_ = makeLabel(u"Label2"_s, u"Результаты работы"_s, 13.5);
    setTop(label2_, 1500);

    double top = 2000;
    for (LevelId level : kAllLevels) {
        QLabel* label = makeLabel(levelInfo(level).resultsLabel, QString(), 12, true);
        QPalette lp = label->palette();
        lp.setColor(QPalette::WindowText, navy);
        label->setPalette(lp);
        setTop(label, level == LevelId::En3 ? kLevelLabelDesignTop : top);
        top += 500;
        levelLabels_.insert(levelIndex(level), label);
    }

    verdict_ = makeLabel(u"Оценка"_s, QString(), 16.5);
    QPalette vp = verdict_->palette();
    vp.setColor(QPalette::WindowText, navy);
    verdict_->setPalette(vp);

    image1_ = new QLabel(this);
    image1_->setObjectName(u"Image1"_s);
    image1_->setScaledContents(true);
    image1_->setPixmap(picture(u"results_good"_s));
    image1_->setGeometry(twipsRect(0, 2000, 2400, 2400));
    image1_->hide();
    image2_ = new QLabel(this);
    image2_->setObjectName(u"Image2"_s);
    image2_->setScaledContents(true);
    image2_->setPixmap(picture(u"results_poor"_s));
    image2_->setGeometry(twipsRect(0, 2000, 2400, 2400));
    image2_->hide();

    question_ = makeLabel(u"Хотите"_s, u"Хотите напечатать результаты?"_s, 13.5);
    QPalette qp = question_->palette();
    qp.setColor(QPalette::Window, bgr(0x0080FFFF));
    qp.setColor(QPalette::WindowText, Qt::black);
    question_->setPalette(qp);
    question_->setAutoFillBackground(true);
    question_->hide();

    yes_ = makeButton(u"Да"_s, u"Да"_s, 0x000080FF, 12, true);
    no_ = makeButton(u"Нет"_s, u"Нет"_s, 0x0000FFFF, 12, true);
    ok_ = makeButton(u"ОК"_s, u"ОК"_s, 0x008080FF, 12, true);
    yes_->hide();
    no_->hide();
    ok_->hide();
    toTitle_ = makeButton(u"В_начало"_s, u"В начало"_s, 0x0000FFFF, 13.5, false);
    exit_ = makeButton(u"Выход"_s, u"Выход"_s, 0x0000C0C0, 13.5, false);
    toTitle_->move(twipsToPixels(600), toTitle_->y());

    notice_ = makeLabel(u"Сообщение"_s, QString(), 12, true);
    QPalette np = notice_->palette();
    np.setColor(QPalette::Window, bgr(0x0080FFFF));
    np.setColor(QPalette::WindowText, Qt::black);
    notice_->setPalette(np);
    notice_->setAutoFillBackground(true);
    notice_->setWordWrap(true);
    notice_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notice_->hide();

    timer1_ = new QTimer(this);
    timer1_->setObjectName(u"Timer1"_s);

    connect(toTitle_, &QPushButton::clicked, this, &ResultsScreen::toTitleClicked);
    connect(exit_, &QPushButton::clicked, this, &ResultsScreen::exitClicked);
    connect(yes_, &QPushButton::clicked, this, &ResultsScreen::yesClicked);
    connect(no_, &QPushButton::clicked, this, &ResultsScreen::noClicked);
    connect(ok_, &QPushButton::clicked, this, &ResultsScreen::okClicked);
    connect(timer1_, &QTimer::timeout, this, &ResultsScreen::timer1Tick);
}

QLabel* ResultsScreen::makeLabel(const QString& name, const QString& caption, double points, bool bold) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    QFont font(u"Arial"_s);
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    label->adjustSize();
    return label;
}

QPushButton* ResultsScreen::makeButton(const QString& name, const QString& caption, unsigned backColour,
                                       double points, bool bold) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    QFont font(u"Arial"_s);
    font.setPointSizeF(points);
    font.setBold(bold);
    button->setFont(font);
    QPalette p = button->palette();
    p.setColor(QPalette::Button, bgr(backColour));
    p.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(p);
    button->setAutoFillBackground(true);
    button->resize(twipsToPixels(1935), twipsToPixels(615));
    return button;
}

QLabel* ResultsScreen::levelLabel(LevelId level) const {
    return levelLabels_.value(levelIndex(level));
}

void ResultsScreen::activate() {
    const QSizeF screen = ports_.screen.sizeTwips();
    const double W = screen.width();
    const double H = screen.height();
    // 1. The whole screen.
    setGeometry(twipsRect(0, 0, W, H));

    // 2. Lefts.
    setLeft(label1_, (W - widthTwips(label1_)) * 0.5);
    setLeft(label2_, (W - widthTwips(label2_)) * 0.5);
    setLeft(exit_, W * 0.8);
    setLeft(image1_, (W - widthTwips(image1_)) * 0.04);
    setLeft(image2_, (W - widthTwips(image2_)) * 0.04);
    setLeft(verdict_, (W - widthTwips(verdict_)) * 0.5);
    setLeft(question_, (W - widthTwips(question_)) * 0.5);
    setLeft(yes_, leftTwips(question_));
    setLeft(ok_, leftTwips(question_));
    setLeft(no_, leftTwips(question_) + widthTwips(question_) - widthTwips(no_));

    // 3. The verdict and the print question below Ан3 as it stands now.
    const QLabel* en3 = levelLabel(LevelId::En3);
    const double below = topTwips(en3) + heightTwips(en3);
    setTop(verdict_, below + H * 0.1);
    setTop(question_, below + H * 0.2 + heightTwips(verdict_));
    const double answersTop = below + H * 0.2 + heightTwips(verdict_) + heightTwips(question_);
    setTop(yes_, answersTop);
    setTop(no_, answersTop);
    setTop(ok_, answersTop);

    // 4 and 5. Level labels centred by the line they hold, stacked under Label2.
    double top = topTwips(label2_) + heightTwips(label2_) + 100;
    for (LevelId level : kAllLevels) {
        QLabel* label = levelLabel(level);
        setLeft(label, (W - widthTwips(label)) / 2);
        setTop(label, top);
        top += heightTwips(label) + 100;
    }

    // 6.
    setTop(toTitle_, H * 0.9);
    setTop(exit_, H * 0.9);

    placeNotice();

    // 7. The header, unless the title screen's refusal wrote its message there.
    if (!locked_) {
        label1_->setText(greeting(state_.surname));
        label1_->adjustSize();
    }
}

namespace {

// Drills write their line after the screen was laid out. A label that kept its
// left edge would grow to the right from where the empty label stood (the middle
// of the screen) and run off its edge, so it keeps its centre instead.
void setTextKeepingCentre(QLabel* label, const QString& text) {
    const int centre = label->x() + label->width() / 2;
    label->setText(text);
    label->adjustSize();
    label->move(centre - label->width() / 2, label->y());
}

} // namespace

void ResultsScreen::setLevelLine(LevelId level, const QString& line) { setTextKeepingCentre(levelLabel(level), line); }

void ResultsScreen::setVerdict(const QString& text) { setTextKeepingCentre(verdict_, text); }

void ResultsScreen::setGoodPictureVisible(bool visible) {
    image1_->setVisible(visible);
}

void ResultsScreen::setPoorPictureVisible(bool visible) {
    image2_->setVisible(visible);
}

void ResultsScreen::lockWithMessage(const QString& message) {
    locked_ = true;
    label1_->setText(message);
    QPalette p = label1_->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Window, Qt::red);
    label1_->setPalette(p);
    label1_->setAutoFillBackground(true);
    label1_->adjustSize();
    toTitle_->setEnabled(false);
}

void ResultsScreen::toTitleClicked() {
    ports_.sound.playCue(u"click2"_s);
    navigator_.focusTitleMinutes();
    navigator_.showTitle();
    setVerdict(QString());
    image1_->hide();
    image2_->hide();
    increment(state_.returnsToTitle);
}

QString ResultsScreen::logElsewhereNotice(const QString& writtenTo) {
    if (writtenTo.isEmpty())
        return u"Журнал результатов недоступен: результаты записать не удалось."_s;
    return u"Журнал результатов недоступен: результаты записаны в файл "_s + writtenTo;
}

QString ResultsScreen::printElsewhereNotice(const PrintOutcome& outcome) {
    switch (outcome.kind) {
    case PrintOutcome::Kind::PdfFile:
        return u"Принтер недоступен: результаты сохранены в файл "_s + outcome.where;
    case PrintOutcome::Kind::Lost:
        return u"Принтер недоступен, и сохранить результаты в файл не удалось."_s;
    case PrintOutcome::Kind::Nothing:
    case PrintOutcome::Kind::Printer:
        break;
    }
    return {};
}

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
    notice_->move(twipsToPixels(W * 0.05), yes_->y() + yes_->height() + twipsToPixels(200));
}

void ResultsScreen::exitClicked() {
    // A log that cannot be written must not keep the student from leaving.
    writtenLog_ =
        appendToFirstWritableLog(logPaths_, logRecord(state_, ports_.clock.now(), QLocale::system()));
    ports_.sound.playCue(u"click2"_s);
    toTitle_->hide();
    exit_->hide();
    question_->show();
    yes_->show();
    no_->show();
    // Whoever collects the log must be able to find a record that went elsewhere.
    if (logPaths_.isEmpty() || writtenLog_ != logPaths_.first())
        showNotice(logElsewhereNotice(writtenLog_));
}

void ResultsScreen::yesClicked() {
    ports_.sound.playCue(u"click2"_s);
    question_->setText(u"Вставьте в принтер лист А5 и подтвердите печать"_s);
    question_->adjustSize();
    yes_->hide();
    ok_->show();
}

void ResultsScreen::okClicked() {
    printResults(ports_.printer, printoutLines(state_, ports_.clock.now(), QLocale::system()));
    const QString elsewhere = printElsewhereNotice(ports_.printer.finish());
    if (elsewhere.isEmpty()) {
        ports_.program.end();
        return;
    }
    // The student was just told to put a sheet into the printer: say where the
    // page went instead, for three ticks of Timer1, then end.
    ok_->hide();
    no_->hide();
    showNotice(elsewhere);
    timerTicks_ = 0;
    timer1_->start(1000);
}

void ResultsScreen::noClicked() {
    ports_.sound.playCue(u"спасибо"_s);
    timer1_->start(1000);
}

void ResultsScreen::timer1Tick() {
    increment(timerTicks_);
    if (timerTicks_ == 3) {
        timer1_->stop();
        ports_.program.end();
    }
}

} // namespace fingrel
