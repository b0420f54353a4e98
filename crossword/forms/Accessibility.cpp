#include "forms/Accessibility.h"

#include "grid/Controls.h"
#include "model/AccessibleTexts.h"
#include "model/CrosswordDocument.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTextEdit>
#include <QWidget>

#include <vector>

namespace crossword {

using namespace Qt::StringLiterals;

namespace {

// The order Tab walks after the grid's highlighted cell, by window.
struct TabOrder {
    const char16_t* window;
    std::vector<const char16_t*> controls;
};

const std::vector<TabOrder>& tabOrders() {
    static const std::vector<TabOrder> orders = {
        {u"Form1", {u"Text3", u"Command1", u"Combo1", u"Command2"}},
        {u"Form4", {u"Text3", u"Command1", u"Command2"}},
        {u"Form3", {u"Command1", u"Command2"}},
    };
    return orders;
}

// An edited question box keeps Tab for the text, as it always did; Ctrl+Tab
// and Ctrl+Shift+Tab take the focus on and back, so it is never caught there.
class LeaveWithControlTab : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (!tab || !(key->modifiers() & Qt::ControlModifier))
            return QObject::eventFilter(watched, event);
        auto* box = static_cast<QWidget*>(watched);
        const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
        QWidget* next = back ? box->previousInFocusChain() : box->nextInFocusChain();
        while (next && next != box &&
               (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible() || !next->isEnabled() ||
                next->window() != box->window()))
            next = back ? next->previousInFocusChain() : next->nextInFocusChain();
        if (next && next != box)
            next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return true;
    }
};

void tellNothing(QAccessibleEvent*) {}

} // namespace

QuietReaders::QuietReaders() : previous_(QAccessible::installUpdateHandler(&tellNothing)) {}

QuietReaders::~QuietReaders() {
    QAccessible::installUpdateHandler(previous_);
}

void prepareForKeyboardAndReaders(QWidget* window) {
    const QString windowName = window->objectName();
    for (const ControlText& text : controlTexts()) {
        if (windowName != QString::fromUtf16(text.window))
            continue;
        if (auto* control = window->findChild<QWidget*>(QString::fromUtf16(text.control))) {
            control->setAccessibleName(QString::fromUtf16(text.name));
            control->setAccessibleDescription(QString::fromUtf16(text.description));
        }
    }

    for (const TabOrder& order : tabOrders()) {
        if (windowName != QString::fromUtf16(order.window))
            continue;
        // The grid's cells come first, in reading order; only the highlighted
        // one takes the focus.
        QWidget* before = window->findChild<QWidget*>(controlArrayName(u"Label1"_s, kCellCount - 1));
        for (const char16_t* name : order.controls) {
            QWidget* control = window->findChild<QWidget*>(QString::fromUtf16(name));
            if (!control)
                continue;
            if (before)
                QWidget::setTabOrder(before, control);
            before = control;
        }
    }

    // The attempts heading labels the list under it (a combo box's name is
    // its current line).
    auto* heading = window->findChild<QLabel*>(u"Label3"_s);
    auto* attempts = window->findChild<QWidget*>(u"Combo1"_s);
    if (heading && attempts)
        heading->setBuddy(attempts);

    if (auto* questions = window->findChild<QTextEdit*>(u"Text3"_s)) {
        if (!questions->isReadOnly())
            questions->installEventFilter(new LeaveWithControlTab(questions));
        else
            // A box that is only read is still walked by caret: arrows, Page
            // Down and Ctrl+End move through the questions line by line.
            questions->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
}

} // namespace crossword
