#pragma once

#include <QLabel>

namespace fingrel {

// A label with a click action. The mouse sees a label; the keyboard sees a
// button: Tab stops on it (a click does not take the focus), Space or Enter
// runs its action, a dotted frame shows the keyboard focus, and a screen reader
// is told it is a button it can press.
class CommandLabel : public QLabel {
    Q_OBJECT
public:
    explicit CommandLabel(const QString& caption, QWidget* parent = nullptr);

    // Runs the action, as Space, Enter or a screen reader's press do.
    void trigger();

signals:
    void triggered();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace fingrel
