// The sheet commands both crossword windows share: the worksheet (and from
// the editor the answer key) through the print preview or into a PDF file.

#include "forms/CrosswordWindow.h"

#include "model/WindowTexts.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace crossword {

using namespace Qt::StringLiterals;

void CrosswordWindow::addPrintCommands(QMenu* crossword, const CrosswordPorts& ports) {
    // Keeps its own CrosswordPorts for the sheet commands. Until this has run, printSheet and
    // saveSheetPdf hide the pads and do nothing more.
    printPorts_.emplace(ports);
    connect(addItem(crossword, u"menuprint"_s, u"Печать..."_s), &QAction::triggered, this,
            &CrosswordWindow::menuprint_Click);
    connect(addItem(crossword, u"menupdf"_s, u"Сохранить как PDF..."_s), &QAction::triggered, this,
            &CrosswordWindow::menupdf_Click);
}

void CrosswordWindow::menuprint_Click() {
    printSheet(SheetKind::Worksheet);
}

void CrosswordWindow::menupdf_Click() {
    saveSheetPdf(SheetKind::Worksheet);
}

std::optional<QString> CrosswordWindow::chooseFileToMake(const CrosswordPorts& ports, const QString& filter,
                                                         const QString& suggestedName) {
    const std::optional<QString> typed = ports.dialogs.chooseFileToSave(this, filter, suggestedName);
    if (!typed)
        return std::nullopt;
    const QString path = withExtension(*typed, QFileInfo(suggestedName).suffix());
    // The dialog asked about the name as typed, not about this one.
    if (path != *typed && QFileInfo::exists(path) &&
        !ports.messages.askYesNo(this, programCaption(),
                                 u"Файл «%1» уже есть. Заменить его?"_s.arg(QFileInfo(path).fileName())))
        return std::nullopt;
    return path;
}

void CrosswordWindow::printSheet(SheetKind kind) {
    grid().hidePads();
    if (!printPorts_)
        return;
    const CrosswordDocument document = sheetDocument();
    const QString title = sheetTitle(document, sheetFilePath());
    printPorts_->printer.previewAndPrint(
        this, title, [&](QPagedPaintDevice& device) { paintCrosswordSheet(device, document, title, kind); });
}

void CrosswordWindow::saveSheetPdf(SheetKind kind) {
    grid().hidePads();
    if (!printPorts_)
        return;
    const QString suggested =
        suggestedFileName(sheetFilePath(), kind == SheetKind::AnswerKey ? u"-ответы"_s : QString(), u"pdf"_s);
    const std::optional<QString> path = chooseFileToMake(*printPorts_, u"файлы PDF (*.pdf)"_s, suggested);
    if (!path)
        return;
    const CrosswordDocument document = sheetDocument();
    if (!writeCrosswordPdf(*path, document, sheetTitle(document, sheetFilePath()), kind))
        printPorts_->messages.showMessage(this, programCaption(),
                                          u"PDF не сохранён: файл нельзя записать."_s);
}

} // namespace crossword
