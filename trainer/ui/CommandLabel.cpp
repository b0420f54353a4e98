/*
 * Makes a text label usable from the keyboard and by a screen reader. The accepted keys and the
 * reader's press action both end in trigger(), which emits triggered() for whoever is connected.
 * The first label constructed registers a factory with QAccessible, which builds the accessible
 * object when Qt asks for one.
 */
#include "ui/CommandLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace fingrel {

namespace {

// What a screen reader sees of a CommandLabel: a button named by its caption,
// with a press action.
class CommandLabelAccessible final : public QAccessibleWidget {
public:
    explicit CommandLabelAccessible(CommandLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        // A name set with setAccessibleName() wins; the caption steps in only when the base class
        // finds no name.
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty())
            return label()->text();
        return own;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction())
            label()->trigger();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    CommandLabel* label() const { return static_cast<CommandLabel*>(widget()); }
};

QAccessibleInterface* commandLabelInterface(const QString& className, QObject* object) {
    // Qt asks with the object's own class name first, then with those of its base classes, so a
    // subclass gets here too. The match is what makes the cast valid; for other names nullptr lets
    // Qt try elsewhere.
    if (className == QLatin1String(CommandLabel::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new CommandLabelAccessible(static_cast<CommandLabel*>(object));
    return nullptr;
}

} // namespace

CommandLabel::CommandLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    // A static initialiser runs once per program, so later labels reuse the factory.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(commandLabelInterface);
        return true;
    }();
    (void)factoryInstalled;
    setFocusPolicy(Qt::TabFocus);
}

void CommandLabel::trigger() {
    emit triggered();
}

void CommandLabel::keyPressEvent(QKeyEvent* event) {
    const bool activates =
        event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the number pad carries KeypadModifier, so that bit is masked out. Ctrl+Enter still
    // has a modifier left and goes to the base class.
    if (activates && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // A held key runs the action once; its repeats are accepted without effect, so they do not
        // travel on to the parent widget.
        if (!event->isAutoRepeat())
            trigger();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void CommandLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Drawn after the label's own painting, two pixels in: a 100 by 20 label gets a 96 by 16
    // frame.
    option.rect = rect().adjusted(2, 2, -2, -2);
    option.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

} // namespace fingrel
