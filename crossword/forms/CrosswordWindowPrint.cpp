// The sheet commands both crossword windows share: the worksheet (and from
// the editor the answer key) through the print preview or into a PDF file.

#include "forms/CrosswordWindow.h"

#include "model/WindowTexts.h"

#include <QAction>
#include <QMenu>

namespace crossword {

using namespace Qt::StringLiterals;

void CrosswordWindow::addPrintCommands(QMenu* crossword, const CrosswordPorts& ports) {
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
    const std::optional<QString> path = printPorts_->dialogs.chooseFileToSave(this, u"файлы PDF (*.pdf)"_s);
    if (!path)
        return;
    const CrosswordDocument document = sheetDocument();
    if (!writeCrosswordPdf(*path, document, sheetTitle(document, sheetFilePath()), kind))
        printPorts_->messages.showMessage(this, programCaption(),
                                          u"PDF не сохранён: файл нельзя записать."_s);
}

} // namespace crossword
