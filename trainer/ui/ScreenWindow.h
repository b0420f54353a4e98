#pragma once

#include <QWidget>

namespace fingrel {

// Base of every trainer window: borderless, full-screen, no taskbar entry. The
// program object shows it with showScreen(), which brings it to the front and
// runs its activation handler (window-manager activation is not relied on).
class ScreenWindow : public QWidget {
    Q_OBJECT
public:
    explicit ScreenWindow(const QString& objectName, QWidget* parent = nullptr);

    // Lays the window out from the screen size and runs the screen's activation
    // steps. Called every time the window is shown.
    virtual void activate() = 0;

    // Raises the window over the others, full screen, then activates it.
    void showScreen();

protected:
    // A close request (Alt+F4, the window manager's close) gets the screen's
    // answer by its name: refused, or back to the title screen.
    void closeEvent(QCloseEvent* event) override;
    // The steps of a screen whose close leads back to the title screen.
    virtual void closedBackToTitle() {}
};

} // namespace fingrel
