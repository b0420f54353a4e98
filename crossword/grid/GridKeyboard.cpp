/*
 * Watches the letter cells through an event filter and turns clicks, focus changes and keys into
 * one current cell with a frame over it. Clicks go to selectCell, arrows are worked out by
 * cellAfterMove, and other recognised keys go out as keyPressed; whoever takes a letter calls
 * moveOnAfterLetter to step on. These moves pass through makeCurrent, which hands the focus policy
 * from the old cell to the new one, and updateHighlight then decides from engaged_ and the focus
 * whether the frame shows.
 */
#include "grid/GridKeyboard.h"

#include "grid/CellLabel.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>

namespace crossword {

using namespace Qt::StringLiterals;

GridKeyboard::GridKeyboard(const std::array<CellLabel*, kCellCount>& cells,
                           const std::array<CellLabel*, kCellCount>& numbers, std::function<void()> closePads,
                           QObject* parent)
    : QObject(parent), cells_(cells), firstNumber_(numbers[0]), closePads_(std::move(closePads)) {
    QWidget* area = cells_[0]->parentWidget();
    // A frame drawn over the current cell; clicks go through it to the cell.
    highlight_ = new QFrame(area);
    highlight_->setObjectName(u"cellHighlight"_s);
    highlight_->setFrameStyle(QFrame::Box | QFrame::Plain);
    highlight_->setLineWidth(3);
    QPalette palette = highlight_->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Highlight));
    highlight_->setPalette(palette);
    highlight_->setAttribute(Qt::WA_TransparentForMouseEvents);
    highlight_->setFocusPolicy(Qt::NoFocus);
    highlight_->hide();

    for (int i = 0; i < kCellCount; ++i) {
        cells_[i]->setFocusPolicy(Qt::NoFocus);
        cells_[i]->installEventFilter(this);
        connect(cells_[i], &CellLabel::clicked, this, [this, i] { selectCell(i); });
        connect(numbers[i], &CellLabel::clicked, this, [this, i] { selectCell(i); });
        if (i > 0)
            QWidget::setTabOrder(cells_[i - 1], cells_[i]);
    }
    current_ = 0;
    // Set by hand, since makeCurrent(0) returns at once while current_ is already 0.
    cells_[0]->setFocusPolicy(Qt::StrongFocus);
    keepCurrentShown();
}

int GridKeyboard::indexOf(QObject* cell) const {
    for (int i = 0; i < kCellCount; ++i)
        if (cells_[i] == cell)
            return i;
    return -1;
}

// Does nothing for the cell that is already current, so callers that change engaged_ or the focus
// call updateHighlight themselves.
void GridKeyboard::makeCurrent(int index) {
    if (index == current_)
        return;
    // Read while current_ is still the old cell. The focus moves along only if the grid had it:
    // hiding the current cell while someone types elsewhere must not pull the focus here.
    const bool hadFocus = cells_[current_]->hasFocus();
    cells_[current_]->setFocusPolicy(Qt::NoFocus);
    current_ = index;
    cells_[current_]->setFocusPolicy(Qt::StrongFocus);
    if (hadFocus)
        cells_[current_]->setFocus(Qt::OtherFocusReason);
    updateHighlight();
}

void GridKeyboard::selectCell(int index) {
    if (index < 0 || index >= kCellCount)
        return;
    engaged_ = true;
    // A cell chosen anew: its word tells the way until an arrow does.
    typedAcross_.reset();
    makeCurrent(index);
    // A disabled cell becomes current but can't take the focus, so the frame stays hidden.
    if (cells_[index]->isEnabled())
        cells_[index]->setFocus(Qt::MouseFocusReason);
    updateHighlight();
}

void GridKeyboard::setCellText(CellLabel* cell, const QString& text) {
    // A label that may take the focus makes itself a text control when its
    // text is set; this one is drawn as a plain label like all the others.
    const Qt::FocusPolicy policy = cell->focusPolicy();
    cell->setFocusPolicy(Qt::NoFocus);
    cell->setText(text);
    // Put back because the cell may be the current one; left at NoFocus, the grid would drop out
    // of the Tab order.
    cell->setFocusPolicy(policy);
}

std::array<bool, kCellCount> GridKeyboard::openCells() const {
    std::array<bool, kCellCount> open{};
    // isHidden rather than isVisible: cells not hidden themselves count even before the window is
    // up.
    for (int i = 0; i < kCellCount; ++i)
        open[i] = !cells_[i]->isHidden() && cells_[i]->isEnabled();
    return open;
}

void GridKeyboard::moveOnAfterLetter() {
    moveOnAfterLetter(openCells());
}

void GridKeyboard::moveOnAfterLetter(const std::array<bool, kCellCount>& wordCells) {
    // wordCells only helps to choose the direction; the step itself goes by the cells that are
    // open now.
    const int next = cellAfterLetter(current_, typesAcross(current_, typedAcross_, wordCells), openCells());
    if (next == current_)
        return;
    // Compared before makeCurrent changes current_: from cell 45, a step to 46 records across and
    // one to 65 records down.
    typedAcross_ = next == current_ + 1;
    makeCurrent(next);
    emit moved(next);
}

bool GridKeyboard::highlightShown() const {
    return !highlight_->isHidden();
}

void GridKeyboard::keepCurrentShown() {
    if (!cells_[current_]->isHidden())
        return;
    // The lowest index wins. With every cell hidden, current_ stays as it is and updateHighlight
    // shows no frame.
    for (int i = 0; i < kCellCount; ++i) {
        if (!cells_[i]->isHidden()) {
            makeCurrent(i);
            return;
        }
    }
}

void GridKeyboard::updateHighlight() {
    CellLabel* cell = cells_[current_];
    const bool show = engaged_ && cell->hasFocus() && !cell->isHidden();
    if (show) {
        // Cell and frame have the same parent, so the geometry carries over unchanged.
        highlight_->setGeometry(cell->geometry());
        // Over the cells, under the numbers in their corners and the pads.
        highlight_->stackUnder(firstNumber_);
    }
    highlight_->setVisible(show);
}

bool GridKeyboard::eventFilter(QObject* watched, QEvent* event) {
    const int index = indexOf(watched);
    if (index < 0)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    // Sent when a cell itself is hidden or shown, not when its whole window is.
    case QEvent::HideToParent:
    case QEvent::ShowToParent:
        keepCurrentShown();
        updateHighlight();
        break;
    case QEvent::FocusIn: {
        // Focus that arrives for another reason, such as the window being activated, doesn't
        // engage the grid, so no frame appears before the user turns to it.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            engaged_ = true;
        updateHighlight();
        // Not passed on: a focused label would make itself a text control,
        // which draws the letter differently (grey once disabled).
        return true;
    }
    case QEvent::FocusOut:
        updateHighlight();
        return true;
    case QEvent::KeyPress: {
        // The old cell can still hold the focus after a disabled one became current; its keys are
        // not applied to the new cell.
        if (index != current_)
            break;
        const auto* key = static_cast<QKeyEvent*>(event);
        const CellKeyPress press = cellKeyPress(key->key(), key->modifiers(), key->text());
        switch (press.kind) {
        case CellKey::None:
            // Passed on, so that Tab and other keys without a meaning here keep their usual
            // effect.
            return QObject::eventFilter(watched, event);
        case CellKey::Left:
        case CellKey::Right:
        case CellKey::Up:
        case CellKey::Down: {
            // Recorded even when the arrow finds no other cell: the next letter still follows the
            // direction pressed.
            typedAcross_ = press.kind == CellKey::Left || press.kind == CellKey::Right;
            const int next = cellAfterMove(current_, press.kind, openCells());
            closePads_();
            engaged_ = true;
            makeCurrent(next);
            // Needed when next equals current_: makeCurrent then returns early, yet engaged_ may
            // just have been set.
            updateHighlight();
            emit moved(next);
            return true;
        }
        case CellKey::ClosePads:
            closePads_();
            // Taken whether or not a pad was open, so the key goes no further.
            return true;
        default:
            engaged_ = true;
            updateHighlight();
            // The cell's text is not touched here; the receiver applies the key.
            emit keyPressed(current_, press);
            return true;
        }
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace crossword
