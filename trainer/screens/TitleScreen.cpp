/*
 * Builds and runs the opening screen, where the student enters a surname and the minutes to work,
 * then starts a level or opens the results or the help. The constructor makes the controls once;
 * activate fills in what changes and places them for the current screen size. Keys for the two
 * boxes pass through eventFilter first, and the resulting text changes write to the shared
 * TrainerState. levelClick checks both boxes again before it asks the Navigator for a drill. The
 * prompts Label1 and Label2 double as warnings: a refused level click fills them red, and a change
 * in the box below clears them.
 */
#include "screens/TitleScreen.h"
#include "core/Palette.h"

#include "core/KeyFilters.h"
#include "core/ScreenSpeech.h"
#include "core/Twips.h"
#include "platform/KeyInput.h"
#include "resources/Resources.h"
#include "ui/CommandLabel.h"
#include "ui/Look.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace fingrel {

namespace {

// Shown as the header of the results screen, which also disables its way back here, so leaving the
// program is what remains to the student.
const QString kLockMessage = u"Нужно выйти из программы и зайти снова!"_s;

constexpr std::uint32_t kFormBack = palette::kGreen;
constexpr std::uint32_t kFormFore = palette::kDarkRed;
constexpr std::uint32_t kLabel2Back = palette::kOlive;
constexpr std::uint32_t kCreditFore = palette::kCreditBlue;
using palette::kAboutHover;
using palette::kBlack;
using palette::kLevelHover;
using palette::kNavy;
using palette::kRed;
using palette::kResultsHover;
using palette::kYellow;

// Design sizes in twips of the controls that do not size themselves.
constexpr QSizeF kImage1Size{9456, 792};
constexpr QSizeF kImage2Size{3000, 2250};
constexpr QSizeF kPicture1Size{3000, 2250};
// Widths only: placeControls takes the height of both boxes from the font in use, and that of
// Label2 from its caption.
constexpr double kText1Width = 4800;
constexpr double kText2Width = 1800;
constexpr double kLabel2Width = 6000;
constexpr double kLevelButtonSide = 612;
constexpr QSizeF kResultsSize{1800, 480};
constexpr QSizeF kAboutSize{1800, 420};

// The layout works in twips while Qt measures in pixels, so the hint is converted here. It follows
// the caption the widget holds at this moment: set the text first, then measure.
QSizeF hintTwips(QWidget* w) {
    const QSize hint = w->sizeHint();
    return {pixelsToTwips(hint.width()), pixelsToTwips(hint.height())};
}

// Fits the picture inside the given box without distorting it; space left over stays empty on both
// sides. Each call starts from the resource, not from the pixmap already shown, so repeated
// rescaling does not blur it further. A picture that fails to load leaves the label's content as
// it was.
void showPicture(QLabel* label, const QString& name, QSizeF twips) {
    const QPixmap pixmap = picture(name);
    const QRect box = twipsRect(0, 0, twips.width(), twips.height());
    if (!pixmap.isNull())
        label->setPixmap(pixmap.scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    label->setAlignment(Qt::AlignCenter);
}

// Image1, Image2, Picture1, Дата, Label1 to Label4, О_программе, Label5.
std::array<LabelLook, 10> titleLabels() {
    // The order is a contract with the controls array in buildLabels, which pairs the rows with
    // the members by index.
    return {{
        {.name = u"Image1"_s,
         .accessibleName = u"Пальчатка: клавиатурный тренажёр"_s,
         .accessibleDescription = u"Заставка с названием программы"_s},
        {.name = u"Image2"_s,
         .accessibleName = u"Рисунок: клавиатура с красной клавишей и секундомер"_s,
         .accessibleDescription = u"Украшение"_s},
        {.name = u"Picture1"_s,
         .opaque = true,
         .accessibleName = u"Рисунок: левая рука на клавишах Ф, Ы, В, А"_s,
         .accessibleDescription = u"Украшение"_s},
        {.name = u"Дата"_s,
         .caption = u"дата"_s,
         .font = screenFont(14.25, false, true),
         .fore = kBlack,
         .alignment = Qt::AlignLeft | Qt::AlignVCenter},
        {.name = u"Label1"_s,
         .caption = u"ввод фам"_s,
         .font = screenFont(14.25),
         .fore = kNavy,
         .back = kRed},
        {.name = u"Label2"_s,
         .caption = u"Введите время работы в минутах"_s,
         .font = screenFont(14.25),
         .fore = kNavy,
         .back = kLabel2Back},
        {.name = u"Label3"_s, .caption = u"Русский"_s, .font = screenFont(14.25), .fore = kBlack},
        {.name = u"Label4"_s, .caption = u"English"_s, .font = screenFont(14.25), .fore = kBlack},
        {.name = u"О_программе"_s,
         .caption = u"О программе"_s,
         .font = screenFont(12, true),
         .fore = kNavy,
         .back = kYellow,
         .opaque = true,
         .command = true,
         .accessibleDescription = u"Открыть справку о программе"_s},
        {.name = u"Label5"_s,
         .caption = u"Пальчатка: клавиатурный тренажёр. Кабинет информатики, 2026 год."_s,
         .font = screenFont(8.25, true),
         .fore = kCreditFore,
         .alignment = Qt::AlignLeft | Qt::AlignVCenter},
    }};
}

// designColour is what the button is made with; restColour is what Form_MouseMove gives back after
// a hover. They differ for Ru1 alone.
struct LevelButtonRow {
    LevelId level;
    const char16_t* caption;
    std::uint32_t designColour;
    std::uint32_t restColour;
};
// Русск1 starts in the hover colour and takes its own after the first
// mouse move over the form.
constexpr std::array<LevelButtonRow, kLevelCount> kLevelButtonRows = {{
    {LevelId::Ru1, u"1", 0x00FFFFC0, 0x00FFC0C0},
    {LevelId::Ru2, u"2", 0x00FFFF80, 0x00FFFF80},
    {LevelId::Ru3, u"3", 0x00FFFF00, 0x00FFFF00},
    {LevelId::Ru4, u"4", 0x00C0C000, 0x00C0C000},
    {LevelId::En1, u"1", 0x00FFC0FF, 0x00FFC0FF},
    {LevelId::En2, u"2", 0x00FF80FF, 0x00FF80FF},
    {LevelId::En3, u"3", 0x00FF00FF, 0x00FF00FF},
}};

} // namespace

TitleScreen::TitleScreen(TrainerState& state, Ports ports, Navigator& navigator, QWidget* parent)
    : ScreenWindow(u"Титул"_s, parent), state_(state), ports_(ports), navigator_(navigator) {
    setWindowTitle(u"Пальчатка"_s);
    QPalette p = palette();
    p.setColor(QPalette::Window, colourFromBgr(kFormBack));
    p.setColor(QPalette::WindowText, colourFromBgr(kFormFore));
    setPalette(p);
    setAutoFillBackground(true);
    // Without tracking, Qt reports moves only while a button is held, and the hover colours would
    // not be reset when the mouse wanders over the bare form.
    setMouseTracking(true);
    buildControls();
    // A box tells a screen reader where its caret is the first time the caret
    // is placed, which Qt does on the first focus, just before it reports the
    // focus itself; the reader then takes the focus there without a word.
    // Placed now, the caret has nothing new to report on that first visit.
    Text2->setCursorPosition(0);
}

// Labels come first because the handlers connected at the end change Label1 and Label2. The tab
// order needs the boxes, the level buttons and Рез_тат to exist already.
void TitleScreen::buildControls() {
    buildLabels();
    buildBoxes();
    buildLevelButtons();

    Рез_тат = makeButton(this, {.name = u"Рез_тат"_s,
                                .caption = u"Результат"_s,
                                .font = screenFont(12, true),
                                .back = kRed,
                                .graphical = true,
                                .accessibleDescription = u"Показать результаты занятия"_s});
    Рез_тат->setMouseTracking(true);
    Рез_тат->installEventFilter(this);
    connect(Рез_тат, &QPushButton::clicked, this, &TitleScreen::Рез_тат_Click);
    // The cast is valid only while makeLabel really gives a CommandLabel for О_программе, the one
    // row of titleLabels marked as a command. Left clicks do not come this way: eventFilter
    // handles them itself.
    connect(static_cast<CommandLabel*>(О_программе), &CommandLabel::triggered, this,
            &TitleScreen::О_программе_Click);

    // Tab walks the screen from the top: the surname, the minutes, the level
    // buttons row by row, О программе, Результат.
    setTabOrder(Text1, Text2);
    // setTabOrder links just two widgets, so each button is chained to the one before it. The
    // order is that of kLevelButtonRows: Ru1 to Ru4, then En1 to En3.
    QWidget* previous = Text2;
    for (const LevelButton& b : levelButtons_) {
        setTabOrder(previous, b.button);
        previous = b.button;
    }
    setTabOrder(previous, О_программе);
    setTabOrder(О_программе, Рез_тат);

    // Connected after everything is built, so no change handler can run while a control it touches
    // is still null.
    connect(Text1, &QLineEdit::textChanged, this, &TitleScreen::Text1_Change);
    connect(Text2, &QLineEdit::textChanged, this, &TitleScreen::Text2_Change);
    Text1->setFocus();
}

void TitleScreen::buildLabels() {
    // Pointers to the members, so that the loop can fill them by index. A label added here needs
    // its row at the same place in titleLabels, and the array size there must grow with it.
    QLabel** const controls[] = {&Image1, &Image2, &Picture1, &Дата,        &Label1,
                                 &Label2, &Label3, &Label4,   &О_программе, &Label5};
    const std::array<LabelLook, 10> specs = titleLabels();
    for (std::size_t i = 0; i < specs.size(); ++i) {
        LabelLook spec = specs[i];
        // A row without a back colour gets that of the form. The colour shows only when the label
        // is filled, which is why Label1 can hold red from the start and still look plain.
        spec.back = spec.back.value_or(kFormBack);
        // Sizes are given later by placeControls, so fitting to the caption here would be wasted.
        spec.fitCaption = false;
        *controls[i] = makeLabel(this, spec);
    }
    // The pictures start at their design size; placeControls scales them again when the screen
    // asks for another.
    showPicture(Image1, u"title_banner"_s, kImage1Size);
    showPicture(Image2, u"title_image2"_s, kImage2Size);
    showPicture(Picture1, u"title_picture1"_s, kPicture1Size);
    О_программе->setCursor(Qt::PointingHandCursor);
    О_программе->setMouseTracking(true);
    О_программе->installEventFilter(this);
    // The left set here is final: placeControls reads it back from the widget instead of taking
    // one from the layout. The top of 0 lasts until the first placement.
    О_программе->setGeometry(twipsRect(kAboutDesignLeft, 0, kAboutSize.width(), kAboutSize.height()));
}

void TitleScreen::buildBoxes() {
    // Pasted text skips the filter; it may still hold only what the results log
    // can store. A screen reader names the boxes by the prompts above them.
    Text1 = makeLineEdit(this, {.name = u"Text1"_s,
                                .accessibleName = u"Фамилия"_s,
                                .accessibleDescription = u"Введите свою фамилию"_s,
                                .maxLength = 30,
                                .windows1251 = true});
    Text2 = makeLineEdit(this, {.name = u"Text2"_s,
                                .accessibleName = u"Время работы в минутах"_s,
                                .accessibleDescription = u"Введите время работы в минутах"_s});
    for (QLineEdit* box : {Text1, Text2}) {
        box->setAlignment(Qt::AlignCenter);
        box->setFont(screenFont(16.5));
        QPalette bp = box->palette();
        bp.setColor(QPalette::Base, colourFromBgr(kYellow));
        bp.setColor(QPalette::Text, colourFromBgr(box == Text1 ? kNavy : kBlack));
        box->setPalette(bp);
        // The filter sees a key before the box does, which lets surnameKey and minutesKey refuse
        // or replace it.
        box->installEventFilter(this);
    }
}

void TitleScreen::buildLevelButtons() {
    // The index i ties levelButtons_ to kLevelButtonRows, and placeControls relies on the same
    // order.
    for (std::size_t i = 0; i < kLevelButtonRows.size(); ++i) {
        const LevelButtonRow& row = kLevelButtonRows[i];
        const LevelId level = row.level;
        const QString caption = QString::fromUtf16(row.caption);
        // The column heading tells the two rows of digits apart.
        const QString language = levelInfo(level).language == Language::Russian ? u"Русский"_s : u"English"_s;
        QPushButton* b = makeButton(this, {.name = levelInfo(level).buttonName,
                                           .caption = caption,
                                           .font = screenFont(14.25, true),
                                           .back = row.designColour,
                                           .graphical = true,
                                           .accessibleName = language + u", уровень "_s + caption,
                                           .accessibleDescription = u"Начать упражнение «"_s +
                                                                    drillScreenSpokenName(level) + u"»"_s});
        // Tracking is set per widget, so the form's own setting does not cover its buttons.
        b->setMouseTracking(true);
        b->installEventFilter(this);
        // The level is captured by value, since the loop's variable is gone by the time of a
        // click.
        connect(b, &QPushButton::clicked, this, [this, level] { levelClick(level); });
        levelButtons_[i] = {b, level, colourFromBgr(row.restColour)};
    }
}

// May run more than once, so it sets everything anew rather than adding to it. The boxes keep
// their text; levelClick reads the minutes from Text2 itself, so zeroing the plan here does not
// lose a number still standing there.
void TitleScreen::activate() {
    // Each step goes on whatever the one before did.
    state_.level(LevelId::Ru1).plannedMinutes = 0;

    // Set before placeControls, which measures the label by the text it holds.
    Дата->setText(titleDateLine(ports_.clock.now().date()));

    move(0, 0);
    ports_.sound.play(Cue::Welcome);
    const QSizeF screen = ports_.screen.sizeTwips();
    resize(twipsRect(0, 0, screen.width(), screen.height()).size());

    // This places Label1 too, but by its former caption, so the lines below measure and place it
    // again.
    placeControls();

    // Label1 sizes itself to its caption and stays centred.
    Label1->setText(u"Введите свою фамилию"_s);
    // Worked example: on a screen of 20000 by 12000 twips a hint of 4000 by 400 gives a left of
    // (20000 - 4000) / 2 = 8000 and a top of (12000 - 400) * 0.24 = 2784.
    const QSizeF size = hintTwips(Label1);
    const double W = screen.width();
    const double H = screen.height();
    Label1->setGeometry(
        twipsRect((W - size.width()) / 2, (H - size.height()) * 0.24, size.width(), size.height()));
}

// Gathers each control with its size in twips, lets layoutTitle work out the positions from the
// screen and all the sizes together, then applies both. The two arrays share the index given by
// titleIndex.
void TitleScreen::placeControls() {
    using C = TitleControl;
    // Starts as null pointers, and the last loop uses every entry unchecked: a new TitleControl
    // value must get its put call here.
    std::array<QWidget*, kTitleControlCount> widgets{};
    TitleSizes sizes{};
    auto put = [&](C c, QWidget* w, QSizeF twips) {
        widgets[titleIndex(c)] = w;
        sizes[titleIndex(c)] = twips;
    };
    const double boxHeight = pixelsToTwips(Text1->sizeHint().height());
    const double scale = titlePictureScale(ports_.screen.sizeTwips());
    const struct {
        C control;
        QLabel* label;
        const char16_t* picture;
        QSizeF design;
    } pictures[] = {{C::Image1, Image1, u"title_banner", kImage1Size},
                    {C::Image2, Image2, u"title_image2", kImage2Size},
                    {C::Picture1, Picture1, u"title_picture1", kPicture1Size}};
    for (const auto& p : pictures) {
        // One scale serves width and height, so the proportions hold: at 0.5 a design of 3000 by
        // 2250 becomes 1500 by 1125.
        const QSizeF size = p.design * scale;
        // Compared in whole pixels, the unit the label really has, so an unchanged screen does not
        // load and smooth the pictures again.
        if (twipsRect(0, 0, size.width(), size.height()).size() != p.label->size())
            showPicture(p.label, QString::fromUtf16(p.picture), size);
        put(p.control, p.label, size);
    }
    put(C::Label1, Label1, hintTwips(Label1));
    put(C::Date, Дата, hintTwips(Дата));
    put(C::Label2, Label2, {kLabel2Width, hintTwips(Label2).height()});
    put(C::Label5, Label5, hintTwips(Label5));
    put(C::Text1, Text1, {kText1Width, boxHeight});
    put(C::Text2, Text2, {kText2Width, boxHeight});
    put(C::Results, Рез_тат, kResultsSize);
    put(C::About, О_программе, kAboutSize);
    put(C::Label3, Label3, hintTwips(Label3));
    put(C::Label4, Label4, hintTwips(Label4));
    // Must follow the order of levelButtons_; a swap would put a button in another level's place
    // without any error.
    const C buttons[] = {C::Ru1, C::Ru2, C::Ru3, C::Ru4, C::En1, C::En2, C::En3};
    for (std::size_t i = 0; i < levelButtons_.size(); ++i)
        put(buttons[i], levelButtons_[i].button, {kLevelButtonSide, kLevelButtonSide});

    const TitlePositions at = layoutTitle(ports_.screen.sizeTwips(), sizes);
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        // О_программе keeps its own left.
        const double left = i == titleIndex(C::About) ? pixelsToTwips(О_программе->x()) : at[i].x();
        widgets[i]->setGeometry(twipsRect(left, at[i].y(), sizes[i].width(), sizes[i].height()));
    }
}

// Clearing a box that holds text fires Text2_Change, which also resets the plan and the prompt's
// fill. On an empty box Qt sends no signal and nothing else happens.
void TitleScreen::clearMinutes() {
    Text2->clear();
}

void TitleScreen::focusMinutes() {
    Text2->setFocus();
}

bool TitleScreen::isHoverControl(QObject* watched) const {
    return watched == Рез_тат || watched == О_программе ||
           std::any_of(levelButtons_.begin(), levelButtons_.end(),
                       [watched](const LevelButton& b) { return watched == b.button; });
}

// Returning true ends the event here; false lets the watched control handle it as usual.
bool TitleScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        if (watched == Text1)
            return surnameKey(static_cast<QKeyEvent*>(event));
        if (watched == Text2)
            return minutesKey(static_cast<QKeyEvent*>(event));
    }

    // Colours the control under the mouse and then swallows the move. Passed on, it could reach
    // the form as the parent, and mouseMoveEvent would take the hover colour away at once.
    if (event->type() == QEvent::MouseMove && isHoverControl(watched)) {
        for (const LevelButton& b : levelButtons_) {
            if (watched == b.button)
                setGraphicalBack(b.button, colourFromBgr(kLevelHover));
        }
        if (watched == Рез_тат)
            setGraphicalBack(Рез_тат, colourFromBgr(kResultsHover));
        if (watched == О_программе)
            setLabelBack(О_программе, colourFromBgr(kAboutHover), true);
        // A move over a control is not a move over the bare form.
        if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
            return true;
    }

    // Left presses and releases stop here, so the label's own mouse handling does not see them and
    // one click cannot open the help twice.
    if (watched == О_программе &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // Only a release inside the label counts: pressing, dragging off and letting go cancels
        // the click.
        if (event->type() == QEvent::MouseButtonRelease &&
            О_программе->rect().contains(mouse->position().toPoint()))
            О_программе_Click();
        return true;
    }
    return ScreenWindow::eventFilter(watched, event);
}

// KeyDown records the physical key; KeyPress runs the title filter on the
// typed character and puts what comes out into the box. A key that types no
// character only records its key code, and a control character the filter
// lets through (backspace, the editing shortcuts) is left to the box.
bool TitleScreen::surnameKey(QKeyEvent* key) {
    // Tab must stay with Qt, which moves the focus by it. It is not recorded as the last key
    // either.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    const KeyStroke stroke = readKey(*key);
    keyCodeDown_ = saturate16(stroke.virtualKey);
    state_.lastKeyCode = keyCodeDown_;

    const std::optional<std::uint8_t> code = stroke.charCode;
    // Three cases meet here. An arrow key has no text and goes to the box; Delete has its own
    // control character as text and goes there too; a character with text but no code is
    // swallowed, as the filter could not judge it.
    if (!code || *code == ChDelete) // Delete types nothing
        return !key->text().isEmpty() && key->text() != fromCp1251(ChDelete);
    const FilterResult result =
        applyKeyFilter(FilterScreen::Title, *code, keyCodeDown_, state_, ports_.layout);
    // A zero code means the filter rejected the character, so the key is consumed and the box
    // stays unchanged.
    if (result.charCode == 0)
        return true;
    if (result.charCode < ChSpace && result.charCode == *code)
        return false;
    // insert replaces a selection and keeps to the box's maximum length, as typing would, and its
    // textChanged signal runs Text1_Change. The event is then consumed, or the character would
    // appear twice.
    Text1->insert(QString(fromCp1251(result.charCode)));
    return true;
}

// Works like surnameKey but only accepts or refuses: the character is never replaced, and the key
// code is not stored in the state.
bool TitleScreen::minutesKey(QKeyEvent* key) {
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    const std::optional<std::uint8_t> code = readKey(*key).charCode;
    if (!code || *code == ChDelete)
        return !key->text().isEmpty() && key->text() != fromCp1251(ChDelete);
    // Inverted because the filter's true means "consumed": an accepted key returns false and the
    // box types it.
    return !minutesKeyAccepted(*code);
}

// Runs for typed and pasted text alike, so the surname in the state follows the box whatever way
// it changed.
void TitleScreen::Text1_Change() {
    const SurnameChange change = applySurnameChange(state_, Text1->text());
    if (change.tookOver)
        Label1->setAutoFillBackground(false);
    if (change.refused) {
        ports_.sound.play(Cue::Refused);
        // The results screen is shown before it is locked: lockWithMessage centres its text by the
        // width that screen has at that moment, which its activate sets.
        navigator_.showResults();
        navigator_.resultsBoard().lockWithMessage(kLockMessage);
    }
}

void TitleScreen::Text2_Change() {
    // Pasted text arrives here unfiltered: keep its digits only.
    const QString clean = sanitizeMinutesText(Text2->text());
    if (clean != Text2->text() && !sanitizingMinutes_) {
        // setText calls this handler again before it returns, and the flag keeps that inner call
        // from cleaning once more. Pasting "1a5" makes the inner call work with "15"; the outer
        // one then repeats the last steps with the same text, which does no harm.
        sanitizingMinutes_ = true;
        Text2->setText(clean);
        sanitizingMinutes_ = false;
    }
    Label2->setAutoFillBackground(false);
    // The plan typed here is kept under Ru1 whichever level is started later; levelClick works out
    // the chosen level's own plan from the box.
    state_.level(LevelId::Ru1).plannedMinutes = planFromMinutesText(Text2->text());
}

// A refusal plays a sound, fills the prompt of the box at fault and moves the focus there; nothing
// in the state changes. The fill stays until that box is edited.
void TitleScreen::levelClick(LevelId level) {
    switch (checkLevelRequest(Text1->text(), Text2->text())) {
    case LevelRequest::NoSurname:
        ports_.sound.play(Cue::Refused);
        setLabelBack(Label1, colourFromBgr(kRed), true);
        Text1->setFocus();
        return;
    case LevelRequest::NoMinutes:
        ports_.sound.play(Cue::Refused);
        setLabelBack(Label2, colourFromBgr(kRed), true);
        Text2->setFocus();
        return;
    case LevelRequest::Accepted:
        break;
    }
    ports_.sound.play(Cue::Accepted);
    LevelStats& stats = state_.level(level);
    // The stats are passed in with their former values, so the new plan can depend on them. It has
    // to be stored before showDrill, which gets only the level.
    stats.plannedMinutes = plannedMinutesForLevel(stats, planFromMinutesText(Text2->text()));
    navigator_.showDrill(level);
}

void TitleScreen::Рез_тат_Click() {
    ports_.sound.play(Cue::Click);
    navigator_.showResults();
}

void TitleScreen::О_программе_Click() {
    ports_.sound.play(Cue::Click);
    navigator_.showHelp();
}

// Reached for moves over the bare form, and over children that let the move through, since
// eventFilter keeps the plain hover moves to itself.
void TitleScreen::mouseMoveEvent(QMouseEvent* event) {
    Form_MouseMove();
    ScreenWindow::mouseMoveEvent(event);
}

// Resets all hover colours without asking which control was lit, because no record of that is
// kept.
void TitleScreen::Form_MouseMove() {
    for (const LevelButton& b : levelButtons_)
        setGraphicalBack(b.button, b.restColour);
    setGraphicalBack(Рез_тат, colourFromBgr(kRed));
    setLabelBack(О_программе, colourFromBgr(kYellow), true);
}

} // namespace fingrel
