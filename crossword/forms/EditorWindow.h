#pragma once

// The editor Form4: letters from the letter pad, clue numbers from the number
// pad, questions typed freely; preview, save and open behind the password.

#include "CrosswordDocument.h"
#include "CrosswordWindow.h"
#include "Navigator.h"
#include "NumberPad.h"
#include "Ports.h"

class QPushButton;

namespace crossword {

class EditorWindow : public CrosswordWindow {
    Q_OBJECT
public:
    // The window load: an empty grid, no file.
    EditorWindow(Navigator& navigator, const CrosswordPorts& ports);

    NumberPad* numberPad() const { return Frame2; }
    QPushButton* backButton() const { return Command1; }
    QPushButton* previewButton() const { return Command2; }
    const QString& documentPath() const { return documentPath_; }

    // The crossword being edited: the letters and numbers the teacher put in
    // and the questions in the question box.
    CrosswordDocument document() const;

    void Label1_Click(int index);
    void Label2_Click(int index);
    void Command2_Click(); // "показать"
    void Command1_Click(); // "назад"
    void menuopen_Click();
    void menunew_Click();
    void menusave1_Click();
    void menusave2_Click();
    // A key typed on the highlighted cell (EditorKeys.cpp).
    void Label1_KeyPress(int index, const CellKeyPress& press);

private:
    void buildMenus();
    void saveAs();
    void save();
    void commitNumber(const QString& number);
    void acceptLetter(int index, const QString& letter);

    CrosswordPorts ports_;
    QString documentPath_;
    // Letters and numbers of the crossword; the questions live in the box,
    // where they are typed.
    CrosswordDocument document_;
    NumberPad* Frame2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};

} // namespace crossword
