#pragma once

// The About window Form2: four credit lines, closed with its close box.

#include <QWidget>

class QTextEdit;

namespace crossword {

QString aboutText();

class AboutWindow : public QWidget {
    Q_OBJECT
public:
    AboutWindow();
    QTextEdit* text() const { return Text1; }

private:
    QTextEdit* Text1;
};

} // namespace crossword
