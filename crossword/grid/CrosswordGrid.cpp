#include "grid/CrosswordGrid.h"

#include "model/QuestionText.h"

#include "grid/Controls.h"
#include "grid/TwipsPlacement.h"
#include "model/AccessibleTexts.h"
#include "model/GridRules.h"

#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

namespace crossword {

using namespace Qt::StringLiterals;

namespace {

constexpr int kNumberSide = 180;
constexpr QColor kCellBorder(128, 128, 128);

// Member i of a control array as a copy of member 0: same size, colours,
// font and alignment, placed and shown.
CellLabel* copyOfFirst(const CellLabel* first, const QString& array, int index, QPoint twips) {
    auto* copy = new CellLabel(first->parentWidget());
    copy->setObjectName(controlArrayName(array, index));
    copy->resize(first->size());
    copy->setAutoFillBackground(first->autoFillBackground());
    copy->setPalette(first->palette());
    copy->setFont(first->font());
    copy->setAlignment(first->alignment());
    copy->setBorderColour(first->borderColour());
    moveTwips(copy, twips);
    copy->show();
    return copy;
}

} // namespace

GridDesign playerGridDesign() {
    return {QSize(430, 460), true};
}
GridDesign editorGridDesign() {
    return {QSize(435, 465), false};
}

CrosswordGrid::CrosswordGrid(QWidget* clientArea, const GridDesign& design)
    : QObject(clientArea), editorCells_(!design.questionsReadOnly) {
    CellLabel* cell =
        makeLabel(clientArea, controlArrayName(u"Label1"_s, 0), QString(),
                  {QPoint(kFirstLeft, kFirstTop), design.letterCellTwips}, Qt::AlignRight | Qt::AlignVCenter);
    cell->setAutoFillBackground(true);
    setColour(cell, QPalette::Window, cell->palette().color(QPalette::Base));
    setColour(cell, QPalette::WindowText, QColor(0, 0, 255));
    // The gaps between the cells show the window's light grey, which hardly
    // shows on white: every cell has a line of its own, so that the empty
    // cells of a word stay apart.
    cell->setBorderColour(kCellBorder);
    // The line of this font is a little taller than the cell: centred, it
    // loses only empty space above and below, and descenders (р, у, д) stay whole.
    cell->setFont(designFont(u"Courier New"_s, 21.75, true));
    Label1[0] = cell;

    CellLabel* number =
        makeLabel(clientArea, controlArrayName(u"Label2"_s, 0), QString(),
                  {kFirstLeft, kFirstTop, kNumberSide, kNumberSide}, Qt::AlignLeft | Qt::AlignTop);
    // Small enough for two digits in the 180-twip corner.
    QFont numberFont = number->font();
    numberFont.setPixelSize(9);
    number->setFont(numberFont);
    Label2[0] = number;
    connectCell(0);
    nameCell(0);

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
    Text3->setFont(designFont(u"Times New Roman"_s, 12));
    closePadsOnPress(Text3->viewport());
    // Text put in by anyone else replaces a long text still to come.
    connect(Text3, &QTextEdit::textChanged, this, [this] {
        if (!settingQuestions_)
            pendingQuestions_.reset();
    });

    Frame1 = new QFrame(clientArea);
    Frame1->setObjectName(u"Frame1"_s);
    Frame1->setAutoFillBackground(true);
    setGeometryTwips(Frame1, 0, 0, kLetterPadSide, kLetterPadSide);
    for (int key = 1; key <= kLetterKeyCount; ++key) {
        QPushButton* button = makeKey(Frame1, u"Command3"_s, key, letterKeyTwips(key),
                                      sansSerif(key == kCloseKey ? 9.75 : 13.5));
        // Key 32 is captioned when the window loads.
        if (key != 32)
            button->setText(letterKeyCaption(key));
        button->setAccessibleName(letterKeyAccessibleName(key));
        button->setAccessibleDescription(letterKeyAccessibleDescription(key));
        connect(button, &QPushButton::clicked, this, [this, key] { Command3_Click(key); });
        Command3[key] = button;
    }
    addBorder(Frame1);
    Frame1->hide();
    addPad(Frame1);
    closePadsOnPress(clientArea);
}

void CrosswordGrid::connectCell(int index) {
    connect(Label1[index], &CellLabel::clicked, this, [this, index] { emit letterCellClicked(index); });
    connect(Label2[index], &CellLabel::clicked, this, [this, index] { emit numberLabelClicked(index); });
}

void CrosswordGrid::buildCrosswordGrid() {
    if (built_)
        return;
    built_ = true;
    for (int i = 1; i < kCellCount; ++i) {
        Label2[i] =
            copyOfFirst(Label2[0], u"Label2"_s, i, nextNumberLabelPosition(i, positionTwips(Label2[i - 1])));
        Label1[i] =
            copyOfFirst(Label1[0], u"Label1"_s, i, nextLetterCellPosition(i, positionTwips(Label1[i - 1])));
        connectCell(i);
        nameCell(i);
    }
    // Number labels lie over their cells, the pads over everything.
    for (CellLabel* number : Label2)
        number->raise();
    for (QWidget* pad : pads_)
        pad->raise();
    keyboard_ = new GridKeyboard(
        Label1, Label2, [this] { hidePads(); }, this);
    connect(keyboard_, &GridKeyboard::moved, this, &CrosswordGrid::setSelectedCell);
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
        emit letterChosen(selectedCell_, letterOfKey(key));
    Frame1->hide();
}

void CrosswordGrid::showLetter(int index, const QString& letter) {
    GridKeyboard::setCellText(Label1[index], letterForCell(letter));
    nameCell(index);
}

void CrosswordGrid::showNumber(int index, const QString& number) {
    // A number of three digits or more, from a file, widens its label to fit.
    CellLabel* label = Label2[index];
    const QString shown = numberForCell(number);
    label->setText(shown);
    const int width = std::max(twipsToPixels(kNumberSide), label->fontMetrics().horizontalAdvance(shown) + 1);
    if (label->width() != width)
        label->resize(width, label->height());
    nameCell(index);
}

void CrosswordGrid::nameCell(int index) {
    // Qt tells screen readers of every name that is set, even one that stays
    // the same: a name is set only when it changes, so that every letter shown
    // again (after a check, a file opened in the editor) tells a screen
    // reader only of the cells that changed.
    auto rename = [](QWidget* label, const QString& name) {
        if (label->accessibleName() != name)
            label->setAccessibleName(name);
    };
    const QString number = Label2[index]->text();
    rename(Label1[index], cellAccessibleName(index, number, Label1[index]->text()));
    rename(Label2[index], numberLabelAccessibleName(index, number));
    if (Label1[index]->accessibleDescription().isEmpty()) {
        Label1[index]->setAccessibleDescription(cellAccessibleDescription(editorCells_));
        Label2[index]->setAccessibleDescription(numberLabelAccessibleDescription(editorCells_));
    }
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

void CrosswordGrid::setQuestions(const QString& text) {
    pendingQuestions_.reset();
    if (text.size() <= kQuestionsAtOnce) {
        Text3->setPlainText(text);
        return;
    }
    // Laying out a long text takes long: the grid comes first, with the
    // start of the questions, and the whole text once the box has been
    // painted. Until then the box takes no typing, so nothing typed is lost.
    settingQuestions_ = true;
    Text3->setPlainText(text.left(kQuestionsAtOnce));
    settingQuestions_ = false;
    pendingQuestions_ = text;
    if (!Text3->isReadOnly()) {
        Text3->setReadOnly(true);
        restoreWritable_ = true;
    }
}

QString CrosswordGrid::questions() const {
    // As typed: toPlainText would turn a no-break space into a plain one.
    return pendingQuestions_ ? *pendingQuestions_ : plainTextFromRaw(Text3->document()->toRawText());
}

void CrosswordGrid::showPendingQuestions() {
    if (!pendingQuestions_)
        return;
    const QString text = std::move(*pendingQuestions_);
    pendingQuestions_.reset();
    settingQuestions_ = true;
    Text3->setPlainText(text);
    settingQuestions_ = false;
    if (restoreWritable_) {
        Text3->setReadOnly(false);
        restoreWritable_ = false;
    }
}

bool CrosswordGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && pendingQuestions_ && watched == Text3->viewport())
        QTimer::singleShot(0, this, &CrosswordGrid::showPendingQuestions);
    if (event->type() == QEvent::MouseButtonPress)
        hidePads();
    return QObject::eventFilter(watched, event);
}

void CrosswordGrid::cycleQuestionFont() {
    hidePads();
    setQuestionFontSize(nextQuestionFontSize(qRound(Text3->font().pointSizeF())));
}

void CrosswordGrid::setQuestionFontSize(int points) {
    QFont font = Text3->font();
    font.setPointSize(points);
    Text3->setFont(font);
}

void CrosswordGrid::setCellBackground(int index, const QColor& colour) {
    setColour(Label1[index], QPalette::Window, colour);
}

QColor CrosswordGrid::cellBackground(int index) const {
    return Label1[index]->palette().color(QPalette::Window);
}

} // namespace crossword
