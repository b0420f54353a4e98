#pragma once

// The crossword on paper: an A4 worksheet (the title, a line for the
// student's name and class, the grid as a paper crossword with only its
// numbers, the questions below, flowing onto further pages) or the answer key
// (the same grid with the letters). Holes the cells close in are shaded.

#include "model/CrosswordDocument.h"

#include <QRectF>
#include <QString>

class QPagedPaintDevice;

namespace crossword {

enum class SheetKind { Worksheet, AnswerKey };

// Where the grid landed, in points (1/72 inch) from the page's top left.
struct SheetLayout {
    QRectF grid;
    double cellSize = 0; // points
    int rows = 0;        // of the used rectangle
    int columns = 0;
    int pages = 0;
};

// The page's title: the questions' first line when it is a heading, else the
// file's name without folder and extension; "Кроссворд" without either.
QString sheetTitle(const CrosswordDocument& document, const QString& filePath);

// Paints onto a device already set up (the printer of a preview, a PDF
// writer); A4 and the margins are set here. Pages are added as needed.
SheetLayout paintCrosswordSheet(QPagedPaintDevice& device, const CrosswordDocument& document,
                                const QString& title, SheetKind kind);

// Writes the sheet as a PDF file; false when the file cannot be written.
bool writeCrosswordPdf(const QString& path, const CrosswordDocument& document, const QString& title,
                       SheetKind kind, SheetLayout* layout = nullptr);

} // namespace crossword
