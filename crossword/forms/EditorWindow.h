#pragma once

// The editor Form4: letters from the letter pad, clue numbers from the number
// pad, questions typed freely; preview, save and open behind the password.

#include "forms/CrosswordWindow.h"
#include "forms/Navigator.h"
#include "forms/NumberPad.h"
#include "model/CrosswordDocument.h"
#include "platform/Ports.h"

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
    // Puts a crossword's letters, numbers and questions on the grid.
    void showDocument(const CrosswordDocument& document);
    // Whether the crossword differs from what was last opened or saved (a
    // letter put in and taken out again is no change).
    bool hasUnsavedChanges() const { return document() != savedDocument_; }

    void Label1_Click(int index);
    void Label2_Click(int index);
    void Command2_Click(); // "показать"
    void Command1_Click(); // "назад"
    void menuopen_Click();
    void menunew_Click();
    void menusave1_Click();
    void menusave2_Click();
    void menuipuz_Click();     // «Экспорт в ipuz...»
    void menuprintkey_Click(); // «Печать ответов...»
    void menupdfkey_Click();   // «Ответы в PDF...»
    void menucheck_Click();    // «Проверить кроссворд»
    void menunumber_Click();   // «Пронумеровать»
    void menupassword_Click(); // "Сменить пароль..."
    void menuwordlist_Click(); // «Составить из списка...» (EditorWordList.cpp)
    // Puts a crossword made from a list on the grid as a new, unsaved one,
    // after the question about unsaved work when askFirst; false when the
    // teacher cancelled it.
    bool takeGeneratedCrossword(const CrosswordDocument& made, bool askFirst);
    // "Содержание...": the teacher's help once the password is given.
    void menuhelp1_Click() override;
    // A key typed on the highlighted cell (EditorKeys.cpp).
    void Label1_KeyPress(int index, const CellKeyPress& press);

protected:
    CrosswordDocument sheetDocument() const override { return document(); }
    QString sheetFilePath() const override { return documentPath_; }
    bool mayClose() override;

private:
    void buildMenus();
    void addExportCommand(QMenu* crossword);
    void addTeacherCommands(QMenu* crossword);
    // Asks about unsaved work; true when it may go (saved or not wanted).
    bool mayDropWork();
    enum class PasswordEntry { Right, Wrong, Cancelled };
    // Asks for the editor password in the box with this title.
    PasswordEntry askPassword(const QString& title);
    bool passwordGiven(const QString& title);
    bool saveAs();
    bool save();
    void commitNumber(const QString& number);
    void acceptLetter(int index, const QString& letter);

    CrosswordPorts ports_;
    QString documentPath_;
    // Letters and numbers of the crossword; the questions live in the box,
    // where they are typed.
    CrosswordDocument document_;
    // The crossword as last opened or saved (empty for a new one).
    CrosswordDocument savedDocument_;
    NumberPad* Frame2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};

} // namespace crossword
