/*
 * Builds the help screen in two stages: the constructor creates the heading, text and button with
 * their fonts and colours, and the first activate() places them by the screen's size. Positions
 * are worked out in twips, while Qt's size hints come in pixels and are converted on the way. The
 * button and a close by the window manager both end in the navigator's showTitle().
 */
#include "screens/HelpScreen.h"
#include "core/Palette.h"

#include "core/HelpText.h"
#include "core/TitleLogic.h"
#include "core/Twips.h"
#include "resources/Resources.h"
#include "ui/Look.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace fingrel {

namespace {

constexpr std::uint32_t kFormBack = palette::kDarkGreen;
constexpr std::uint32_t kFormFore = palette::kNavy;
constexpr std::uint32_t kTextBack = palette::kPaleGreen;
constexpr std::uint32_t kTextFore = palette::kDeepNavy;
constexpr std::uint32_t kButtonBack = palette::kMagenta;

// Narrower screens than this get the help text in 10-point type.
constexpr double kNarrowScreenTwips = 13000;
constexpr QSizeF kCommand1Size{2400, 600};

void setColours(QWidget* w, std::uint32_t back, std::uint32_t fore) {
    setBackColour(w, colourFromBgr(back));
    setForeColour(w, colourFromBgr(fore));
}

} // namespace

HelpScreen::HelpScreen(TrainerState& state, Ports ports, Navigator& navigator, QWidget* parent)
    : ScreenWindow(u"Справка"_s, parent), state_(state), ports_(ports), navigator_(navigator) {
    setWindowTitle(u"Справка"_s);
    setColours(this, kFormBack, kFormFore);

    Label2 = new QLabel(u"Пальчатка"_s, this);
    Label2->setObjectName(u"Label2"_s);
    Label2->setAlignment(Qt::AlignCenter);
    // The margin counts in sizeHint(), from which Form_Load() takes the heading's box.
    Label2->setMargin(6);
    QFont heading(u"Monotype Corsiva"_s);
    heading.setPointSizeF(14.25);
    heading.setItalic(true);
    Label2->setFont(heading);
    setColours(Label2, kTextBack, kFormFore);

    Label1 = new QLabel(helpText(), this);
    Label1->setObjectName(u"Label1"_s);
    Label1->setWordWrap(true);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont body(u"Times New Roman"_s);
    body.setPointSizeF(12);
    Label1->setFont(body);
    setColours(Label1, kTextBack, kTextFore);

    Command1 = makeButton(this, {.name = u"Command1"_s,
                                 .caption = u"В начало"_s,
                                 .font = screenFont(13.5),
                                 .back = kButtonBack,
                                 .graphical = true});
    connect(Command1, &QPushButton::clicked, this, &HelpScreen::Command1_Click);
}

void HelpScreen::activate() {
    // The flag is set before the layout runs, so a nested call could not start it again.
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
}

void HelpScreen::Form_Load() {
    const QSizeF screen = ports_.screen.sizeTwips();
    const double W = screen.width();
    const double H = screen.height();
    setGeometry(twipsRect(0, 0, W, H));

    // The font goes first: the text's height depends on it.
    if (W < kNarrowScreenTwips) {
        // Changing a copy of the current font keeps its family and alters only the size.
        QFont small = Label1->font();
        small.setPointSizeF(10);
        Label1->setFont(small);
    }

    const QSize headingHint = Label2->sizeHint();
    const double headingW = pixelsToTwips(headingHint.width());
    const double headingH = pixelsToTwips(headingHint.height());
    const double headingTop = H * 0.1;
    Label2->setGeometry(twipsRect((W - headingW) * 0.5, headingTop, headingW, headingH));

    // The text takes 90% of the width, centred. Its top is 3% of the screen height below the
    // heading: with H = 10000 and a heading 600 high, that is 300 + 1000 + 600 = 1900.
    const double textW = W * 0.9;
    // The wrapped height depends on the width, so the width goes to pixels for Qt and the answer
    // comes back to twips.
    const double textH = pixelsToTwips(Label1->heightForWidth(twipsToPixels(textW)));
    Label1->setGeometry(twipsRect((W - textW) * 0.5, H * 0.03 + headingTop + headingH, textW, textH));

    // On a screen 12000 by 9000 twips the button's left edge is (12000 - 2400) * 0.5 = 4800 and
    // its top 7830.
    Command1->setGeometry(twipsRect((W - kCommand1Size.width()) * 0.5, H * 0.87, kCommand1Size.width(),
                                    kCommand1Size.height()));
}

void HelpScreen::Command1_Click() {
    ports_.sound.play(Cue::Click);
    navigator_.showTitle();
}

// Closed by the window manager: back to the title screen, as В начало does.
void HelpScreen::closedBackToTitle() {
    navigator_.showTitle();
}

void HelpScreen::paintEvent(QPaintEvent* event) {
    ScreenWindow::paintEvent(event);
    const QPixmap background = picture(u"help_background"_s);
    // Without the picture the base class's painting stays as it is.
    if (background.isNull())
        return;
    QPainter painter(this);
    // Stretched to the whole window without keeping proportions; the labels and the button are
    // child widgets, so they are drawn over it.
    painter.drawPixmap(rect(), background);
}

} // namespace fingrel
