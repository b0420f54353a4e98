/*
 * Lays a crossword out on A4 pages: heading, name line on a worksheet, grid, then questions. One
 * vertical position, y, is handed from step to step in device pixels, and drawText starts a new
 * page when a text no longer fits. The questions are measured before the grid is drawn, because
 * their height decides how far the cells shrink. writeCrosswordPdf runs the same painting on a PDF
 * file, and the returned layout gives the grid's place in points.
 */
#include "print/CrosswordSheet.h"

#include "model/QuestionLines.h"
#include "model/Words.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace crossword {

using namespace Qt::StringLiterals;

namespace {

constexpr double kMarginMm = 15;
constexpr double kMaxCellMm = 12;
// The limit for shrinking the grid in favour of the questions, not for its width: 30 columns
// across the 180 mm between the margins get 6 mm each.
constexpr double kMinCellMm = 7;
constexpr double kGapMm = 6;
constexpr double kPointsPerInch = 72;
constexpr double kMmPerInch = 25.4;
// Mid grey: plainly not a cell on paper, and lighter than the cells' borders.
const QColor kBlockShade(160, 160, 160);

QFont sheetFont(double points, bool bold = false) {
    QFont font(u"Liberation Serif"_s);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Draws on one device and counts its pages. It copies the page size and resolution when
// constructed, so the page layout must be set before.
class SheetPainter {
public:
    SheetPainter(QPagedPaintDevice& device, QPainter& painter) : device_(device), painter_(painter) {
        dpi_ = device.logicalDpiY();
        width_ = device.width();
        height_ = device.height();
    }

    // At 300 dots per inch, 25.4 mm is 300 pixels, and toPoints turns those 300 into 72.
    double mm(double millimetres) const { return millimetres * dpi_ / kMmPerInch; }
    double toPoints(double pixels) const { return pixels * kPointsPerInch / dpi_; }

    // Wrapped text across the page width at y; the height it took.
    double textHeight(const QString& text, const QFont& font) const {
        // Measured for the device, so the height matches what the painter draws at that
        // resolution.
        const QFontMetricsF metrics(font, &device_);
        // A blank line still takes one line's height, which keeps the spacing between groups of
        // questions.
        if (text.trimmed().isEmpty())
            return metrics.lineSpacing();
        return metrics.boundingRect(QRectF(0, 0, width_, 1e9), Qt::TextWordWrap, text).height();
    }

    // Moves y below the text. With a page 3000 high, y at 2950 and a text of 60, a new page starts
    // and y ends at 60. A text already at the top stays there, since another page would give it no
    // more room.
    void drawText(double& y, const QString& text, const QFont& font, Qt::Alignment alignment) {
        const double h = textHeight(text, font);
        if (y > 0 && y + h > height_) {
            device_.newPage();
            ++pages_;
            y = 0;
        }
        painter_.setFont(font);
        painter_.drawText(QRectF(0, y, width_, h), alignment | Qt::TextWordWrap, text);
        y += h;
    }

    // The questions below the grid need this much height.
    void drawGrid(double& y, const CrosswordDocument& document, const UsedArea& area, SheetKind kind,
                  double questionsHeight, SheetLayout& layout) {
        // The lower bound keeps the cell size positive even when the heading has used up the page.
        const double room = std::max(height_ - y, mm(kMinCellMm) * area.rows);
        double cell = std::min({width_ / area.columns, room / area.rows, mm(kMaxCellMm)});
        // A smaller grid keeps the questions on the same page, down to a size
        // still easy to write in.
        const double fitting = (height_ - y - mm(kGapMm) - questionsHeight) / area.rows;
        // With 10 rows and columns, 240 mm left and questions of 144 mm, fitting is (240 - 6 -
        // 144) / 10 = 9, so cells go from 12 to 9 mm. Questions of 184 mm would need 5 mm cells;
        // these stop at 7 and the questions run on to the next page. The inner min keeps cells
        // already below 7 mm from growing past the page width.
        if (fitting < cell)
            cell = std::max(fitting, std::min(cell, mm(kMinCellMm)));
        const double left = (width_ - cell * area.columns) / 2;
        // A hole the cells close in is shaded, or it would pass for a cell.
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(kBlockShade);
        for (const int block : enclosedBlocks(document))
            painter_.drawRect(QRectF(left + (cellColumn(block) - area.left) * cell,
                                     y + (cellRow(block) - area.top) * cell, cell, cell));
        // The cells are drawn after the shading, so their borders lie over its edges.
        painter_.setPen(QPen(Qt::black, mm(0.35)));
        painter_.setBrush(Qt::NoBrush);
        QFont numberFont = sheetFont(10);
        // Sizes follow the cell and replace the 10 points: a 12 mm cell at 300 dots per inch is
        // about 141 pixels, giving numbers of 42 and letters of 85. The minimum of 1 is there
        // because a pixel size must be positive.
        numberFont.setPixelSize(std::max(1, int(cell * 0.3)));
        QFont letterFont = sheetFont(10);
        letterFont.setPixelSize(std::max(1, int(cell * 0.6)));
        for (int r = 0; r < area.rows; ++r) {
            for (int c = 0; c < area.columns; ++c) {
                // r and c count within the used area, so its top and left are added to reach the
                // document's cell.
                const CellRecord& record = document.cells[cellIndex(area.top + r, area.left + c)];
                if (record.letter.isEmpty())
                    continue;
                const QRectF square(left + c * cell, y + r * cell, cell, cell);
                painter_.drawRect(square);
                if (!record.number.isEmpty()) {
                    painter_.setFont(numberFont);
                    painter_.drawText(square.adjusted(cell * 0.06, cell * 0.02, 0, 0),
                                      Qt::AlignLeft | Qt::AlignTop, record.number);
                }
                if (kind == SheetKind::AnswerKey) {
                    painter_.setFont(letterFont);
                    // Lowering the top edge by 0.12 of the cell moves the centred letter down by
                    // 0.06, away from the number in the corner.
                    painter_.drawText(square.adjusted(0, cell * 0.12, 0, 0), Qt::AlignCenter, record.letter);
                }
            }
        }
        // Device coordinates start inside the margins, whereas the layout counts from the paper's
        // corner, so 15 mm, about 42.5 points, is added to both positions.
        const double margin = kMarginMm / kMmPerInch * kPointsPerInch;
        layout.grid = QRectF(margin + toPoints(left), margin + toPoints(y), toPoints(cell * area.columns),
                             toPoints(cell * area.rows));
        layout.cellSize = toPoints(cell);
        layout.rows = area.rows;
        layout.columns = area.columns;
        y += cell * area.rows;
    }

    int pages() const { return pages_; }

private:
    QPagedPaintDevice& device_;
    QPainter& painter_;
    double dpi_ = 0;
    double width_ = 0;
    double height_ = 0;
    int pages_ = 1;
};

} // namespace

QString sheetTitle(const CrosswordDocument& document, const QString& filePath) {
    // The file's name without its last extension is passed as the fallback title, and "Кроссворд"
    // steps in when the result is still empty.
    const QString title = crosswordTitle(document.questionText, QFileInfo(filePath).completeBaseName());
    return title.isEmpty() ? u"Кроссворд"_s : title;
}

SheetLayout paintCrosswordSheet(QPagedPaintDevice& device, const CrosswordDocument& document,
                                const QString& title, SheetKind kind) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
    SheetLayout layout;
    QPainter painter;
    // The layout returned here is untouched, and writeCrosswordPdf reads its page count as
    // failure, so the default count must be 0.
    if (!painter.begin(&device))
        return layout;
    SheetPainter sheet(device, painter);
    double y = 0;
    QString heading = title;
    if (kind == SheetKind::AnswerKey)
        heading += u" — ответы"_s;
    if (!heading.trimmed().isEmpty()) {
        sheet.drawText(y, heading, sheetFont(16, true), Qt::AlignHCenter);
        y += sheet.mm(kGapMm);
    }
    if (kind == SheetKind::Worksheet) {
        sheet.drawText(y, u"Фамилия, класс: ________________________________"_s, sheetFont(12),
                       Qt::AlignLeft);
        y += sheet.mm(kGapMm);
    }
    // The comparison uses title, not heading, which may carry the answer key's ending. With an
    // empty fallback only a title found in the question text can match, so a title taken from the
    // file's name removes no line.
    QStringList lines = parseQuestions(document.questionText).lines;
    // The title is not repeated above the questions.
    if (!lines.isEmpty() && crosswordTitle(document.questionText, QString()) == title)
        lines.removeFirst();
    while (!lines.isEmpty() && lines.constFirst().trimmed().isEmpty())
        lines.removeFirst();
    const QFont questionFont = sheetFont(12);
    const UsedArea area = usedArea(document);
    if (!area.isEmpty()) {
        // Measured with the font and wrapping used for drawing below, so the space reserved is the
        // space taken.
        double questionsHeight = 0;
        for (const QString& line : lines)
            questionsHeight += sheet.textHeight(line, questionFont);
        sheet.drawGrid(y, document, area, kind, questionsHeight, layout);
        y += sheet.mm(kGapMm);
    }
    // Each line is drawn as a text of its own, so a page break falls between lines.
    for (const QString& line : lines)
        sheet.drawText(y, line, questionFont, Qt::AlignLeft);
    painter.end();
    layout.pages = sheet.pages();
    return layout;
}

bool writeCrosswordPdf(const QString& path, const CrosswordDocument& document, const QString& title,
                       SheetKind kind, SheetLayout* layout) {
    QPdfWriter writer(path);
    // Set before painting, because the painter derives its sizes from the resolution.
    writer.setResolution(300);
    writer.setTitle(title);
    writer.setCreator(u"Словокрут 2.0"_s);
    const SheetLayout painted = paintCrosswordSheet(writer, document, title, kind);
    // layout may be null when the caller does not need the measurements.
    if (layout)
        *layout = painted;
    return painted.pages > 0;
}

} // namespace crossword
