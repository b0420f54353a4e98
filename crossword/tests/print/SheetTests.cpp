/*
 * Writes worksheets and answer keys as PDF and checks them by reading the files back, as text for
 * titles, questions and letters, and as an image for borders and shading. The PDF tests share a
 * fixture that writes a sheet into a temporary folder and can hand back the layout the writer
 * used. Tests that look at the grid take its place and cell size from that layout. The title rules
 * are checked on question texts alone, with no PDF written.
 */
#include "model/CrosswordFile.h"
#include "model/Words.h"
#include "print/CrosswordSheet.h"
#include "tests/support/PdfReadBack.h"
#include "tests/support/QtPrinters.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace crossword;
using namespace crossword::testing;
using namespace Qt::StringLiterals;

namespace {

CrosswordDocument sample() {
    const ReadResult read = readCrosswordFile(QString::fromUtf8(CROSSWORD_SAMPLES "/school.crs"));
    // EXPECT rather than ASSERT: a fatal assertion returns without a value, which does not compile
    // in a function that returns a document.
    EXPECT_TRUE(read.complete());
    return read.document;
}

class SheetTest : public ::testing::Test {
protected:
    // GTEST_SKIP in SetUp keeps the test body from running, so without the tools these tests count
    // as skipped, not failed.
    void SetUp() override {
        if (!popplerPresent())
            GTEST_SKIP() << "pdftotext and pdftoppm (poppler-utils) are needed to read the sheets back";
    }

    // Writes one sheet and returns its path. The file name depends on the kind alone, so a second
    // sheet of the same kind in one test takes the path of the first. A layout, if given, receives
    // the grid's place in points.
    QString write(const CrosswordDocument& document, SheetKind kind, SheetLayout* layout = nullptr) {
        const QString path = dir.filePath(kind == SheetKind::Worksheet ? u"sheet.pdf"_s : u"key.pdf"_s);
        EXPECT_TRUE(
            writeCrosswordPdf(path, document, sheetTitle(document, u"/класс/школа.crs"_s), kind, layout));
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(SheetTest, WorksheetIsOneA4PageWithTitleAndCyrillicQuestions) {
    const QString pdf = write(sample(), SheetKind::Worksheet);
    EXPECT_TRUE(pdfIsA4(pdf)) << pdfInfo(pdf).toStdString();
    EXPECT_EQ(pdfPageCount(pdf), 1);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(u"Кроссворд «Школа»"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"По горизонтали:"_s));
    EXPECT_TRUE(text.contains(u"1. Ею пишут синими чернилами."_s));
    EXPECT_TRUE(text.contains(u"10. Ею чертят прямые линии."_s));
    EXPECT_EQ(text.count(u"Кроссворд «Школа»"_s), 1); // the title is not repeated above the questions
}

TEST_F(SheetTest, WorksheetGridHasNumbersButNoLetters) {
    SheetLayout layout;
    const QString pdf = write(sample(), SheetKind::Worksheet, &layout);
    const QString grid = pdfTextIn(pdf, layout.grid.adjusted(-2, -2, 2, 2));
    EXPECT_TRUE(letterCounts(grid).empty()) << grid.toStdString();
    for (const char16_t* number : {u"1", u"7", u"12"})
        EXPECT_TRUE(grid.contains(QString::fromUtf16(number))) << grid.toStdString();
}

TEST_F(SheetTest, AnswerKeyGridHasEveryLetter) {
    const CrosswordDocument document = sample();
    SheetLayout layout;
    const QString pdf = write(document, SheetKind::AnswerKey, &layout);
    EXPECT_TRUE(pdfIsA4(pdf));
    QString solution;
    for (const CellRecord& cell : document.cells)
        solution += cell.letter;
    const QString grid = pdfTextIn(pdf, layout.grid.adjusted(-2, -2, 2, 2));
    // Compared by count, since text need not come out of a PDF in the order of the cells. Upper
    // and lower case count as different letters.
    EXPECT_EQ(letterCounts(grid), letterCounts(solution)) << grid.toStdString();
    EXPECT_TRUE(pdfText(pdf).contains(u"ответы"_s));
}

// Reads the page as an image: the border between two neighbouring positions
// is drawn exactly when one of them is a cell of the crossword.
TEST_F(SheetTest, GridDrawsExactlyTheCrosswordsCellsScaledToTheWidth) {
    const CrosswordDocument document = sample();
    SheetLayout layout;
    const QString pdf = write(document, SheetKind::Worksheet, &layout);
    const UsedArea area = usedArea(document);
    ASSERT_EQ(layout.rows, area.rows);
    ASSERT_EQ(layout.columns, area.columns);
    EXPECT_LE(layout.grid.width(), 595.28 - 2 * 42.5);
    EXPECT_GT(layout.cellSize, 20); // large enough to write in

    constexpr int dpi = 100;
    const QImage page = pdfPageImage(pdf, dpi);
    ASSERT_FALSE(page.isNull());
    const double scale = dpi / 72.0;
    // Looks for a line at a place given in PDF points. It takes the darkest of five pixels across
    // the line's direction, because a thin line can land a pixel or so off after scaling: at 100
    // dpi, 100 points become 138.9 and are cut to pixel 138.
    auto darkNear = [&](double xPt, double yPt, bool vertical) {
        int darkest = 255;
        for (int d = -2; d <= 2; ++d) {
            const int x = int(xPt * scale) + (vertical ? d : 0);
            const int y = int(yPt * scale) + (vertical ? 0 : d);
            darkest = std::min(darkest, qGray(page.pixel(x, y)));
        }
        return darkest < 128;
    };
    // Counts from the used area's corner. The loops also ask for row or column -1 and for the one
    // past the end, where there must be no cell.
    auto isCell = [&](int r, int c) { return hasLetter(document, area.top + r, area.left + c); };
    const double cell = layout.cellSize;
    int cells = 0;
    int mismatches = 0;
    // Both loops run one step past the last row and column: the top border of the row after the
    // last is the bottom border of the grid, and likewise on the right.
    for (int r = 0; r <= area.rows; ++r) {
        for (int c = 0; c <= area.columns; ++c) {
            if (r < area.rows && c < area.columns && isCell(r, c))
                ++cells;
            if (c < area.columns) { // the top border of position (r, c)
                const bool expected = isCell(r - 1, c) || isCell(r, c);
                // Sampled half a cell along the border, away from the corners, where a crossing
                // line would darken the pixels.
                const bool seen =
                    darkNear(layout.grid.left() + (c + 0.5) * cell, layout.grid.top() + r * cell, false);
                mismatches += expected != seen;
            }
            if (r < area.rows) { // the left border
                const bool expected = isCell(r, c - 1) || isCell(r, c);
                const bool seen =
                    darkNear(layout.grid.left() + c * cell, layout.grid.top() + (r + 0.5) * cell, true);
                mismatches += expected != seen;
            }
        }
    }
    EXPECT_EQ(cells, 55);
    EXPECT_EQ(mismatches, 0);
}

// ДОМ and БОР across, ДУБ and МИР down, around one empty position: drawn with
// only the cells' borders it would pass for a ninth cell.
CrosswordDocument ringOfFourWords() {
    CrosswordDocument document;
    // Away from the board's corner, so the sheet has to crop to the used area: the hole at row 1,
    // column 1 of the ring is position (5, 7) of the document.
    const int top = 4, left = 6;
    const QString rows[] = {u"дом"_s, u"у.и"_s, u"бор"_s};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (rows[r][c] != u'.')
                document.cells[cellIndex(top + r, left + c)].letter = rows[r][c];
    document.cells[cellIndex(top, left)].number = u"1"_s;
    document.cells[cellIndex(top, left + 2)].number = u"2"_s;
    document.cells[cellIndex(top + 2, left)].number = u"3"_s;
    document.questionText = u"По горизонтали:\r\n1. Где живут.\r\n3. Сосновый лес.\r\n\r\n"
                            u"По вертикали:\r\n1. Дерево.\r\n2. Тишина.\r\n"_s;
    return document;
}

// Read back as a picture: the closed-in position is shaded, the eight cells
// stay white to write in.
TEST_F(SheetTest, AHoleInsideTheGridIsShadedAndTheCellsStayWhite) {
    const CrosswordDocument document = ringOfFourWords();
    for (const SheetKind kind : {SheetKind::Worksheet, SheetKind::AnswerKey}) {
        SCOPED_TRACE(kind == SheetKind::Worksheet ? "worksheet" : "answer key");
        SheetLayout layout;
        const QString pdf = write(document, kind, &layout);
        ASSERT_EQ(layout.rows, 3);
        ASSERT_EQ(layout.columns, 3);
        constexpr int dpi = 100;
        const QImage page = pdfPageImage(pdf, dpi);
        ASSERT_FALSE(page.isNull());
        // The grey at a quarter of the way into position (r, c): clear of the
        // borders, the corner number and the answer key's letter.
        auto grey = [&](int r, int c) {
            // Eight tenths of the cell across and down: with 30-point cells, position (1, 1) is
            // read 54 points from the grid's left and top edges.
            const double x = layout.grid.left() + (c + 0.8) * layout.cellSize;
            const double y = layout.grid.top() + (r + 0.8) * layout.cellSize;
            return qGray(page.pixel(int(x * dpi / 72.0), int(y * dpi / 72.0)));
        };
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                SCOPED_TRACE(::testing::Message() << "row " << r << ", column " << c);
                if (r == 1 && c == 1) {
                    // Between these limits the position is neither black ink nor white paper.
                    EXPECT_GT(grey(r, c), 60);
                    EXPECT_LT(grey(r, c), 220);
                } else {
                    EXPECT_GT(grey(r, c), 245);
                }
            }
        }
    }
}

TEST_F(SheetTest, TheWorksheetHasALineForTheNameAndClassTheAnswerKeyNot) {
    const QString sheet = pdfText(write(ringOfFourWords(), SheetKind::Worksheet));
    EXPECT_TRUE(sheet.contains(u"Фамилия, класс: ____"_s)) << sheet.toStdString();
    // Under the title, above the questions.
    EXPECT_LT(sheet.indexOf(u"Кроссворд"_s), sheet.indexOf(u"Фамилия"_s));
    EXPECT_LT(sheet.indexOf(u"Фамилия"_s), sheet.indexOf(u"По горизонтали:"_s));
    EXPECT_FALSE(pdfText(write(ringOfFourWords(), SheetKind::AnswerKey)).contains(u"Фамилия"_s));
}

TEST_F(SheetTest, LongQuestionsFlowOntoASecondPage) {
    CrosswordDocument document = sample();
    // Adds 48 questions, 13 to 60. One arg call fills both %1 in a line.
    for (int i = 13; i <= 60; ++i)
        document.questionText += u"%1. Вопрос номер %1 о школьной жизни.\r\n"_s.arg(i);
    const QString pdf = write(document, SheetKind::Worksheet);
    EXPECT_EQ(pdfPageCount(pdf), 2);
    EXPECT_TRUE(pdfIsA4(pdf));
    const QString second = pdfText(pdf, 2);
    EXPECT_TRUE(second.contains(u"60. Вопрос номер 60 о школьной жизни."_s)) << second.toStdString();
    EXPECT_FALSE(pdfText(pdf, 1).contains(u"60. Вопрос"_s));
}

TEST_F(SheetTest, AnUnwritableFileIsReported) {
    // The folders do not exist and the writer is not expected to create them; it returns false.
    EXPECT_FALSE(writeCrosswordPdf(dir.filePath(u"no/such/folder/sheet.pdf"_s), sample(), u"x"_s,
                                   SheetKind::Worksheet));
}

struct TitleCase {
    const char16_t* questions;
    const char16_t* title;
};

// Separate from SheetTest, so these cases run without the poppler tools.
class SheetTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(SheetTitle, FirstLineWhenItIsAHeadingElseTheFileName) {
    CrosswordDocument document;
    document.questionText = QString::fromUtf16(GetParam().questions);
    EXPECT_EQ(sheetTitle(document, u"/папка/Животные.crs"_s), QString::fromUtf16(GetParam().title));
}

// The trimmed first line is the title unless it starts with a question number, is the heading of
// the across questions, is empty or is too long; then the file name without folder and extension
// serves. Later lines do not count: an empty line before Лес still gives Животные.
INSTANTIATE_TEST_SUITE_P(
    Rules, SheetTitle,
    ::testing::Values(TitleCase{u"Кроссворд «Лес»\r\n1. Кто?\r\n", u"Кроссворд «Лес»"},
                      TitleCase{u"  Осень  \r\n", u"Осень"}, TitleCase{u"1. Кто?\r\n", u"Животные"},
                      TitleCase{u"12) Кто?\r\n", u"Животные"},
                      TitleCase{u"По горизонтали:\r\n1. Кто?\r\n", u"Животные"},
                      TitleCase{u"\r\nЛес\r\n", u"Животные"}, TitleCase{u"", u"Животные"},
                      TitleCase{
                          u"Очень длинная первая строка, которая больше похожа на вопрос или на пояснение, "
                          u"чем на заголовок листа\r\n",
                          u"Животные"}));

} // namespace
