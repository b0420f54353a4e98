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

    NumberPad* numberPad() const { return numberPad_; }
    QPushButton* backButton() const { return command1_; }
    QPushButton* previewButton() const { return command2_; }
    const QString& documentPath() const { return documentPath_; }

    // The cells and questions on screen as a document.
    CrosswordDocument documentOnScreen() const;

    void letterCell_Click(int index);
    void numberLabel_Click(int index);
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

protected:
    CrosswordDocument sheetDocument() const override { return documentOnScreen(); }
    QString sheetFilePath() const override { return documentPath_; }

private:
    void buildMenus();
    void addExportCommand(QMenu* crossword);
    void addTeacherCommands(QMenu* crossword);
    void showDocument(const CrosswordDocument& document);
    void saveAs();
    void save();
    void commitNumber(const QString& number);

    CrosswordPorts ports_;
    QString documentPath_;
    NumberPad* numberPad_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
};

} // namespace crossword
