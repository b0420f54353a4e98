#pragma once

// The About window Form2: four credit lines, closed with its close box.

#include <QStringList>
#include <QWidget>

class QTextEdit;

namespace crossword {

// The four lines joined by line ends.
QString aboutText(const QStringList& lines);

class AboutWindow : public QWidget {
    Q_OBJECT
public:
    explicit AboutWindow(const QStringList& lines);
    QTextEdit* text() const { return Text1; }

private:
    QTextEdit* Text1;
};

} // namespace crossword
