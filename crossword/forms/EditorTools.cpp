// The editor's tools for the teacher: the check before students see the
// crossword, numbering the word starts, the answer key on paper and the
// export to ipuz.

#include "forms/EditorWindow.h"

#include "model/CrosswordCheck.h"
#include "model/IpuzFile.h"
#include "model/WindowTexts.h"
#include "model/Words.h"

#include <QAction>
#include <QMenu>
#include <QSaveFile>

namespace crossword {

using namespace Qt::StringLiterals;

void EditorWindow::addExportCommand(QMenu* crossword) {
    connect(addItem(crossword, u"menuipuz"_s, u"Экспорт в ipuz..."_s), &QAction::triggered, this,
            &EditorWindow::menuipuz_Click);
}

void EditorWindow::addTeacherCommands(QMenu* crossword) {
    addPrintCommands(crossword, ports_);
    connect(addItem(crossword, u"menuprintkey"_s, u"Печать ответов..."_s), &QAction::triggered, this,
            &EditorWindow::menuprintkey_Click);
    connect(addItem(crossword, u"menupdfkey"_s, u"Ответы в PDF..."_s), &QAction::triggered, this,
            &EditorWindow::menupdfkey_Click);
    addSeparator(crossword, u"menuprintline"_s);
    connect(addItem(crossword, u"menucheck"_s, u"Проверить кроссворд"_s), &QAction::triggered, this,
            &EditorWindow::menucheck_Click);
    connect(addItem(crossword, u"menunumber"_s, u"Пронумеровать"_s), &QAction::triggered, this,
            &EditorWindow::menunumber_Click);
    connect(addItem(crossword, u"menuwordlist"_s, u"Составить из списка..."_s), &QAction::triggered, this,
            &EditorWindow::menuwordlist_Click);
    addSeparator(crossword, u"menucheckline"_s);
}

void EditorWindow::menuprintkey_Click() {
    // Differs from the worksheet command only in the sheet kind; the pads, title and preview are
    // handled by printSheet.
    printSheet(SheetKind::AnswerKey);
}

void EditorWindow::menupdfkey_Click() {
    saveSheetPdf(SheetKind::AnswerKey);
}

void EditorWindow::menucheck_Click() {
    grid().hidePads();
    const std::vector<Problem> problems = checkCrossword(document());
    // A clean crossword is good news.
    if (problems.empty())
        ports_.messages.showInformation(this, u"Проверка кроссворда"_s, describeCheck(problems));
    else
        ports_.messages.showMessage(this, u"Проверка кроссворда"_s, describeCheck(problems));
}

void EditorWindow::menunumber_Click() {
    grid().hidePads();
    if (!ports_.messages.askYesNo(
            this, u"Пронумеровать"_s,
            u"Все номера в клетках будут заменены: начала слов получат номера 1, 2, 3... "
            u"по порядку чтения, остальные номера будут удалены. Вопросы не меняются.\n\n"
            u"Пронумеровать кроссворд?"_s))
        return;
    const CrosswordDocument numbered = numberWordStarts(document());
    for (int i = 0; i < kCellCount; ++i) {
        document_.cells[i].number = numbered.cells[i].number;
        grid().showNumber(i, numbered.cells[i].number);
    }
}

void EditorWindow::menuipuz_Click() {
    grid().hidePads();
    const IpuzExport exported = exportIpuz(document());
    if (!exported.ok()) {
        ports_.messages.showMessage(this, programCaption(), exported.error);
        return;
    }
    const std::optional<QString> path = chooseFileToMake(
        ports_, u"файлы ipuz (*.ipuz)"_s, suggestedFileName(documentPath_, QString(), u"ipuz"_s));
    if (!path)
        return;
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly) || file.write(exported.bytes) != exported.bytes.size() ||
        !file.commit())
        ports_.messages.showMessage(this, programCaption(), u"Файл ipuz не сохранён: запись не удалась."_s);
}

} // namespace crossword
