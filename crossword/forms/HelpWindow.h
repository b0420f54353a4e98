#pragma once

// The program's own help window: shows the HTML help page where the desktop
// could not open it (no browser on the computer). Links between the pages
// are followed in the window; «Назад» goes back.

#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace crossword {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow();

    // Shows the page (a local HTML file) and brings the window to the front.
    void showPage(const QString& path);

    QTextBrowser* browser() const { return browser_; }

private:
    void showTitle();

    QTextBrowser* browser_;
    QPushButton* back_;
};

} // namespace crossword
