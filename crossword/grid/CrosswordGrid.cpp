#include "CrosswordGrid.h"

#include "GridRules.h"
#include "TwipsPlacement.h"

#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QTextEdit>

namespace crossword {

using namespace Qt::StringLiterals;

namespace {

constexpr int kNumberSide = 180;
constexpr int kKeySide = 375;

QFont cellFont() {
    QFont font(u"Courier New"_s);
    font.setBold(true);
    font.setPointSizeF(21.75);
    return font;
}

QFont keyFont(qreal points) {
    QFont font(u"MS Sans Serif"_s);
    font.setPointSizeF(points);
    return font;
}

QString arrayName(const char16_t* array, int index) {
    return QString::fromUtf16(array) + u'(' + QString::number(index) + u')';
}

} // namespace

GridDesign playerGridDesign() {
    return {QSize(430, 460), true};
}
GridDesign editorGridDesign() {
    return {QSize(435, 465), false};
}

CrosswordGrid::CrosswordGrid(QWidget* clientArea, const GridDesign& design)
    : QObject(clientArea), clientArea_(clientArea) {
    auto* cell = new CellLabel(clientArea);
    cell->setObjectName(arrayName(u"Label1", 0));
    setGeometryTwips(cell, kFirstLeft, kFirstTop, design.letterCellTwips.width(),
                     design.letterCellTwips.height());
    cell->setAutoFillBackground(true);
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    cell->setPalette(palette);
    cell->setFont(cellFont());
    cell->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label1[0] = cell;

    auto* number = new CellLabel(clientArea);
    number->setObjectName(arrayName(u"Label2", 0));
    setGeometryTwips(number, kFirstLeft, kFirstTop, kNumberSide, kNumberSide);
    number->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Small enough for two digits in the 180-twip corner.
    QFont numberFont = number->font();
    numberFont.setPixelSize(9);
    number->setFont(numberFont);
    Label2[0] = number;
    connectCell(0);

    Text3 = new QTextEdit(clientArea);
    Text3->setObjectName(u"Text3"_s);
    setGeometryTwips(Text3, 9360, 0, 5895, 9375);
    Text3->setAcceptRichText(false);
    // Lines break between words only: breaking a long run without spaces
    // "anywhere" takes time that grows with the square of its length, and a
    // file may hold a question line of a megabyte.
    Text3->setWordWrapMode(QTextOption::WordWrap);
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text3->setReadOnly(design.questionsReadOnly);
    QFont questions(u"Times New Roman"_s);
    questions.setPointSize(12);
    Text3->setFont(questions);
    closePadsOnPress(Text3->viewport());

    Frame1 = new QFrame(clientArea);
    Frame1->setObjectName(u"Frame1"_s);
    Frame1->setAutoFillBackground(true);
    setGeometryTwips(Frame1, 0, 0, kLetterPadSide, kLetterPadSide);
    for (int key = 1; key <= kLetterKeyCount; ++key) {
        auto* button = new QPushButton(Frame1);
        button->setObjectName(arrayName(u"Command3", key));
        button->setFocusPolicy(Qt::NoFocus);
        const int slot = key - 1;
        if (key == kCloseKey) {
            setGeometryTwips(button, 1125, 1875, 1125, kKeySide);
            button->setFont(keyFont(9.75));
        } else {
            setGeometryTwips(button, (slot % 6) * kKeySide, (slot / 6) * kKeySide, kKeySide, kKeySide);
            button->setFont(keyFont(13.5));
        }
        // Key 32 is captioned when the window loads.
        if (key != 32)
            button->setText(letterKeyCaption(key));
        connect(button, &QPushButton::clicked, this, [this, key] { Command3_Click(key); });
        Command3[key] = button;
    }
    Frame1->hide();
    addPad(Frame1);
    closePadsOnPress(clientArea);
}

void CrosswordGrid::connectCell(int index) {
    connect(Label1[index], &CellLabel::clicked, this, [this, index] { emit letterCellClicked(index); });
    connect(Label2[index], &CellLabel::clicked, this,
            [this, index] { emit numberLabelClicked(index); });
}

void CrosswordGrid::buildCrosswordGrid() {
    if (built_)
        return;
    built_ = true;
    const CellLabel* cell0 = Label1[0];
    const CellLabel* number0 = Label2[0];
    for (int i = 1; i < kCellCount; ++i) {
        auto* number = new CellLabel(clientArea_);
        number->setObjectName(arrayName(u"Label2", i));
        number->resize(number0->size());
        number->setAlignment(number0->alignment());
        number->setPalette(number0->palette());
        number->setFont(number0->font());
        moveTwips(number, nextNumberLabelPosition(i, positionTwips(Label2[i - 1])));
        number->show();
        Label2[i] = number;

        auto* cell = new CellLabel(clientArea_);
        cell->setObjectName(arrayName(u"Label1", i));
        cell->resize(cell0->size());
        cell->setAutoFillBackground(true);
        cell->setPalette(cell0->palette());
        cell->setFont(cell0->font());
        cell->setAlignment(cell0->alignment());
        moveTwips(cell, nextLetterCellPosition(i, positionTwips(Label1[i - 1])));
        cell->show();
        Label1[i] = cell;
        connectCell(i);
    }
    // Number labels lie over their cells, the pads over everything.
    for (CellLabel* number : Label2)
        number->raise();
    for (QWidget* pad : pads_)
        pad->raise();
}

void CrosswordGrid::captionLastLetterKey() {
    Command3[32]->setText(letterKeyCaption(32));
}

void CrosswordGrid::placeLetterPad(int index) {
    const QPoint at = letterPadPosition(index, positionTwips(Label1[index]));
    moveTwips(Frame1, at.x(), at.y());
    Frame1->raise();
    Frame1->show();
}

void CrosswordGrid::Command3_Click(int key) {
    if (key != kCloseKey && key >= 1 && key <= kLetterKeyCount)
        emit letterChosen(selectedCell_, Command3[key]->text());
    Frame1->hide();
}

void CrosswordGrid::showLetter(int index, const QString& letter) {
    Label1[index]->setText(letter);
}

void CrosswordGrid::showNumber(int index, const QString& number) {
    Label2[index]->setText(number);
}

void CrosswordGrid::addPad(QWidget* pad) {
    pads_.push_back(pad);
}

void CrosswordGrid::hidePads() {
    for (QWidget* pad : pads_)
        if (!pad->isHidden())
            pad->hide();
}

void CrosswordGrid::closePadsOnPress(QWidget* widget) {
    widget->installEventFilter(this);
}

bool CrosswordGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        hidePads();
    return QObject::eventFilter(watched, event);
}

void CrosswordGrid::cycleQuestionFont() {
    hidePads();
    QFont font = Text3->font();
    font.setPointSize(nextQuestionFontSize(qRound(font.pointSizeF())));
    Text3->setFont(font);
}

void CrosswordGrid::setCellBackground(int index, const QColor& colour) {
    CellLabel* cell = Label1[index];
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Window, colour);
    cell->setPalette(palette);
}

QColor CrosswordGrid::cellBackground(int index) const {
    return Label1[index]->palette().color(QPalette::Window);
}

} // namespace crossword
