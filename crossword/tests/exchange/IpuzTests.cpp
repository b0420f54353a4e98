/*
 * Tests the exchange of crosswords with the ipuz format in both directions. Export is checked
 * against a golden file and by reading its JSON; import is checked against documents built with
 * crosswordOf and against files that must be refused with a reason. Two parameterised tests then
 * chain the steps: one goes from a document through ipuz and crs files on disk and back, the other
 * imports, exports and imports again. The last test checks that openCrosswordFile goes by content
 * and not by file name.
 */
#include "model/CrosswordFile.h"
#include "model/CrosswordOpen.h"
#include "model/IpuzFile.h"
#include "model/Words.h"
#include "tests/exchange/ExchangeTestSupport.h"
#include "tests/support/QtPrinters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace crossword;
using namespace crossword::testing;
using namespace Qt::StringLiterals;

namespace {

// Cat across and whale down from one cell, placed away from the corner, with
// a title and both headings.
CrosswordDocument smallCrossword() {
    CrosswordDocument d;
    // An offset from the corner makes the export cut out the used rectangle, here rows 2 to 4 and
    // columns 3 to 5, and makes the round trip move the grid.
    const int top = 2, left = 3;
    const QString across = u"кот"_s;
    const QString down = u"кит"_s;
    for (int k = 0; k < 3; ++k) {
        // At k = 0 both lines write the same "к" to the shared cell, so the two words must begin
        // with the same letter.
        d.cells[cellIndex(top, left + k)].letter = across[k];
        d.cells[cellIndex(top + k, left)].letter = down[k];
    }
    d.cells[cellIndex(top, left)].number = u"1"_s;
    d.cells[cellIndex(top + 1, left + 2)].letter = u"м"_s; // a lone letter under "т"
    // The leading zero is deliberate: the cell says "07" while its question below says "7)", and
    // the tests follow both spellings through the export.
    d.cells[cellIndex(top + 1, left + 2)].number = u"07"_s;
    // The line before the first heading serves as the title. Its "&" and angle brackets are there
    // to show the escaping on export and the unescaping on import.
    d.questionText = u"Животные & <звери>\r\n\r\nПо горизонтали:\r\n1. Мурлычет.\r\n7) Му.\r\n\r\n"
                     u"По вертикали:\r\n1. Живёт в море.\r\n"_s;
    return d;
}

TEST(IpuzExport, GoldenFileOfASmallCrossword) {
    const IpuzExport exported = exportIpuz(smallCrossword());
    ASSERT_TRUE(exported.ok()) << exported.error.toStdString();
    const QString path = testData(u"golden/ipuz-small/expected.ipuz"_s);
    // With this variable set the golden file is rewritten first, so the comparison below then
    // reads back what was just written. The file object closes at the end of the block, before
    // fileBytes opens the same path.
    if (std::getenv("CROSSWORD_UPDATE_GOLDEN")) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(exported.bytes);
    }
    EXPECT_EQ(QString::fromUtf8(exported.bytes), QString::fromUtf8(fileBytes(path)));
}

TEST(IpuzExport, WritesTheUsedRectangleWithBlocksNumbersAndClues) {
    const IpuzExport exported = exportIpuz(smallCrossword());
    const QJsonObject root = QJsonDocument::fromJson(exported.bytes).object();
    EXPECT_EQ(root[u"version"_s].toString(), u"http://ipuz.org/v2"_s);
    EXPECT_EQ(root[u"kind"_s].toArray().at(0).toString(), u"http://ipuz.org/crossword#1"_s);
    EXPECT_EQ(root[u"dimensions"_s].toObject()[u"width"_s].toInt(), 3);
    EXPECT_EQ(root[u"dimensions"_s].toObject()[u"height"_s].toInt(), 3);
    const QJsonArray puzzle = root[u"puzzle"_s].toArray();
    // Has to be a JSON number: toInt gives 0 for a string, so "1" as text would fail here.
    EXPECT_EQ(puzzle.at(0).toArray().at(0).toInt(), 1);
    // Positions count within the rectangle: row 1, column 1 is cell (3, 4) of the document, which
    // has no letter and is written as a block.
    EXPECT_EQ(puzzle.at(1).toArray().at(1).toString(), u"#"_s);
    EXPECT_EQ(puzzle.at(1).toArray().at(2).toString(), u"07"_s); // a leading zero stays
    EXPECT_EQ(root[u"solution"_s].toArray().at(2).toArray().at(0).toString(), u"т"_s);
    // Only the plain direction names, which a reader that knows nothing else
    // finds; the Russian headings stand in a field of their own.
    const QJsonObject clues = root[u"clues"_s].toObject();
    EXPECT_EQ(clues.keys(), (QStringList{u"Across"_s, u"Down"_s}));
    // Questions 1 and 7 both stand under the across heading.
    EXPECT_EQ(clues[u"Across"_s].toArray().size(), 2);
    // A clue is a pair of number and text, so at(1) is the text.
    EXPECT_EQ(clues[u"Down"_s].toArray().at(0).toArray().at(1).toString(), u"Живёт в море."_s);
    EXPECT_EQ(root[u"crossword:clueHeadings"_s].toObject(),
              (QJsonObject{{u"Across"_s, u"По горизонтали"_s}, {u"Down"_s, u"По вертикали"_s}}));
    EXPECT_EQ(root[u"title"_s].toString(), u"Животные &amp; &lt;звери&gt;"_s);
    // The intro carries the question lines as they were written, with LF in place of CR LF.
    EXPECT_TRUE(root[u"intro"_s].toString().contains(u"По вертикали:\n1. Живёт в море.\n"_s));
}

TEST(IpuzExport, CluesWithoutHeadingsGoToTheDirectionOfTheirWord) {
    const CrosswordDocument d =
        crosswordOf({u"кот.", u"...д", u"...о", u"...м"}, {{0, 0, u"1"}, {1, 3, u"2"}},
                    {u"1. Мурлычет.", u"2. Где живут.", u"3. Ничей."});
    const QJsonObject clues = QJsonDocument::fromJson(exportIpuz(d).bytes).object()[u"clues"_s].toObject();
    EXPECT_EQ(clues[u"Across"_s].toArray(), (QJsonArray{QJsonArray{1, u"Мурлычет."_s}}));
    EXPECT_EQ(clues[u"Down"_s].toArray(), (QJsonArray{QJsonArray{2, u"Где живут."_s}}));
}

// Another program that kept only the grid and the clues (no intro) gives the
// clues back under the Russian headings.
TEST(IpuzExport, CluesComeBackFromTheDirectionKeysAlone) {
    QJsonObject root = QJsonDocument::fromJson(exportIpuz(smallCrossword()).bytes).object();
    // Without the intro the importer has to put the question text together from the title and the
    // clue lists.
    root.remove(u"intro"_s);
    root.remove(u"crossword:clueHeadings"_s);
    const IpuzImport imported = importIpuz(QJsonDocument(root).toJson());
    ASSERT_TRUE(imported.ok()) << imported.error.toStdString();
    // The "7)" comes back as "7.", because the clue pair keeps the number but not the mark after
    // it. The title is plain text again.
    EXPECT_EQ(imported.document.questionText,
              u"Животные & <звери>\r\n\r\nПо горизонтали:\r\n1. Мурлычет.\r\n7. Му.\r\n\r\n"
              u"По вертикали:\r\n1. Живёт в море.\r\n"_s);
}

TEST(IpuzExport, AnEmptyGridIsRefused) {
    EXPECT_FALSE(exportIpuz(CrosswordDocument{}).ok());
}

TEST(IpuzImport, BlocksNullCellsNumbersAsTextAndClueArrays) {
    const IpuzImport imported = importIpuz(fileBytes(testData(u"ipuz/blocks-and-nulls.ipuz"_s)));
    ASSERT_TRUE(imported.ok()) << imported.error.toStdString();
    const CrosswordDocument expected =
        crosswordOf({u"дом", u"..е", u".кле"}, {{0, 0, u"1"}, {0, 2, u"2"}, {2, 1, u"3"}},
                    {u"Дом и сад", u"", u"По горизонтали:", u"1. Где живут люди", u"3. Дерево & его листья",
                     u"", u"По вертикали:", u"2. Часть года"});
    // Compares the whole document, so a stray letter, number or question line anywhere would fail
    // too.
    EXPECT_EQ(imported.document, expected);
}

TEST(IpuzImport, ClueObjectsOwnMarkersAndTheScriptWrapper) {
    const IpuzImport imported = importIpuz(fileBytes(testData(u"ipuz/clue-objects.ipuz"_s)));
    ASSERT_TRUE(imported.ok()) << imported.error.toStdString();
    // The 2 stands on the middle letter of the down word "сом" and starts no word. The importer
    // still keeps both the number and its clue.
    const CrosswordDocument expected = crosswordOf(
        {u"сок", u"о", u"м"}, {{0, 0, u"1"}, {1, 0, u"2"}},
        {u"По горизонтали:", u"1. Из апельсина", u"", u"По вертикали:", u"1. Рыба", u"2. Лишний вопрос"});
    EXPECT_EQ(imported.document, expected);
}

// The file name is relative to the ipuz directory of the test data.
struct RefusedCase {
    const char* file;
    const char16_t* reason; // part of the message
};

class IpuzRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(IpuzRefused, WithAReasonAndNothingHalfRead) {
    const IpuzImport imported =
        importIpuz(fileBytes(testData(u"ipuz/"_s + QString::fromUtf8(GetParam().file))));
    EXPECT_FALSE(imported.ok());
    EXPECT_TRUE(imported.error.contains(QString::fromUtf16(GetParam().reason)))
        << imported.error.toStdString();
    // A refused import must leave an empty document, even when the fault comes late in the file.
    EXPECT_EQ(imported.document, CrosswordDocument{});
}

// The expected reasons are fragments, so the rest of a message can change freely. Cells in them
// count from one, as in "строка 1, столбец 2" for index (0, 1).
INSTANTIATE_TEST_SUITE_P(Files, IpuzRefused,
                         ::testing::Values(RefusedCase{"wide-21.ipuz",
                                                       u"21 × 2 клеток не помещается в сетку 20 × 20"},
                                           RefusedCase{"broken-json.ipuz", u"ошибка в записи JSON"},
                                           RefusedCase{"sudoku.ipuz", u"не кроссворд"},
                                           RefusedCase{"greek-letter.ipuz", u"строка 1, столбец 2"},
                                           RefusedCase{"no-solution.ipuz", u"нет ответов"},
                                           RefusedCase{"missing-letter.ipuz", u"нет буквы ответа"},
                                           RefusedCase{"rows-short.ipuz", u"не совпадает"},
                                           RefusedCase{"odd-number.ipuz", u"номер «1a» не подходит"},
                                           RefusedCase{"symbol-answer.ipuz", u"нужна буква"}));

TEST(IpuzImport, NumberZeroIsNoNumberHoweverWritten) {
    // "empty" is set to "-" so that neither zero is the declared empty mark. The text "0" and the
    // number 0 must both give a cell without a number, while "01" keeps its spelling.
    const IpuzImport imported = importIpuz(
        R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"], "empty": "-",
            "dimensions": {"width": 3, "height": 1}, "puzzle": [["01", "0", 0]], "solution": [["к", "о", "т"]]})");
    ASSERT_TRUE(imported.ok()) << imported.error.toStdString();
    EXPECT_EQ(imported.document, crosswordOf({u"кот"}, {{0, 0, u"01"}}));
}

// Covers plain text, no bytes at all, and valid JSON whose top level is an array instead of an
// object.
TEST(IpuzImport, NotJsonAtAllIsRefused) {
    EXPECT_FALSE(importIpuz("\"к\",\"1\"\r\n").ok());
    EXPECT_FALSE(importIpuz({}).ok());
    EXPECT_FALSE(importIpuz("[1, 2]").ok());
}

// crs -> ipuz -> crs keeps every letter, number and question line; only the
// grid's place moves to the top-left corner.
class RoundTrip : public ::testing::TestWithParam<std::function<CrosswordDocument()>> {};

TEST_P(RoundTrip, KeepsLettersNumbersAndQuestions) {
    // The parameter is itself a function: the first call fetches it, the second builds the
    // crossword.
    const CrosswordDocument original = GetParam()();
    const IpuzExport exported = exportIpuz(original);
    ASSERT_TRUE(exported.ok());
    QTemporaryDir dir;
    const QString ipuzPath = dir.filePath(u"exported.ipuz"_s);
    {
        // The inner block closes the file, so its bytes are written out before openCrosswordFile
        // reads the path.
        QFile file(ipuzPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(exported.bytes);
    }
    const OpenedCrossword opened = openCrosswordFile(ipuzPath);
    ASSERT_TRUE(opened.ok()) << opened.error.toStdString();
    EXPECT_TRUE(opened.imported);
    const QString crsPath = dir.filePath(u"again.crs"_s);
    ASSERT_TRUE(writeCrosswordFile(crsPath, opened.document).written());
    const ReadResult back = readCrosswordFile(crsPath);
    ASSERT_TRUE(back.complete());

    // Builds the expected grid by shifting the original by its used area. For smallCrossword, with
    // top 2 and left 3, cell (2, 3) lands on (0, 0) and the "м" at (3, 5) on (1, 2).
    const UsedArea area = usedArea(original);
    CrosswordDocument moved;
    for (int i = 0; i < kCellCount; ++i)
        if (!original.cells[i].letter.isEmpty())
            moved.cells[cellIndex(cellRow(i) - area.top, cellColumn(i) - area.left)] = original.cells[i];
    // Going cell by cell lets a failure name its row and column.
    for (int i = 0; i < kCellCount; ++i)
        EXPECT_EQ(back.document.cells[i], moved.cells[i])
            << "row " << cellRow(i) << " column " << cellColumn(i);
    // Writing and reading a crs file adds one CR LF to the question text; the import alone,
    // checked on the next line, adds nothing.
    EXPECT_EQ(back.document.questionText, original.questionText + u"\r\n"_s); // the file's own final line end
    EXPECT_EQ(opened.document.questionText, original.questionText);
}

INSTANTIATE_TEST_SUITE_P(
    Crosswords, RoundTrip,
    ::testing::Values(
        [] { return readCrosswordFile(QString::fromUtf8(CROSSWORD_SAMPLES "/school.crs")).document; },
        smallCrossword));

// What the importer takes, the exporter writes so that the importer takes it
// again, unchanged.
struct ReimportCase {
    const char* name;
    const char* ipuz;
    const char16_t* lastQuestion; // the imported question text's last line
};

class ImportExportImport : public ::testing::TestWithParam<ReimportCase> {};

TEST_P(ImportExportImport, GivesTheSameCrossword) {
    const IpuzImport imported = importIpuz(GetParam().ipuz);
    ASSERT_TRUE(imported.ok()) << imported.error.toStdString();
    // Question text ends with CR LF, so a plain split would give an empty last part and
    // lines.last() would not be the last question.
    const QStringList lines = imported.document.questionText.split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), QString::fromUtf16(GetParam().lastQuestion));
    const IpuzExport exported = exportIpuz(imported.document);
    ASSERT_TRUE(exported.ok()) << exported.error.toStdString();
    const IpuzImport again = importIpuz(exported.bytes);
    ASSERT_TRUE(again.ok()) << again.error.toStdString() << "\n" << exported.bytes.toStdString();
    // Equality of whole documents also covers what the last line does not show, such as the cell
    // numbers and the earlier questions.
    EXPECT_EQ(again.document, imported.document);
}

// In the first case "180302" is given as text and must survive as that same number. In the second,
// the break inside "1\r\n3" becomes a space, giving "1 3. Лишний"; left in, it would split one
// question over two lines.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ImportExportImport,
    ::testing::Values(
        ReimportCase{"CellNumberLongerThanAJsonNumberMayBe",
                     R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
                         "dimensions": {"width": 3, "height": 1}, "puzzle": [["180302", 0, 0]],
                         "solution": [["к", "о", "т"]], "clues": {"Across": [["180302", "Мурлычет"]]}})",
                     u"180302. Мурлычет"},
        ReimportCase{"ClueNumberWithALineBreak",
                     R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
                         "dimensions": {"width": 3, "height": 1}, "puzzle": [[1, 0, 0]],
                         "solution": [["к", "о", "т"]],
                         "clues": {"Across": [["1\r\n", "Мурлычет"], ["1\r\n3", "Лишний"]]}})",
                     u"1 3. Лишний"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OpenCrossword, TellsIpuzByContentUnderAnyName) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"really-ipuz.crs"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(fileBytes(testData(u"ipuz/blocks-and-nulls.ipuz"_s)));
    // Needed before opening by path, since buffered bytes might otherwise not be in the file yet.
    file.close();
    const OpenedCrossword opened = openCrosswordFile(path);
    EXPECT_TRUE(opened.ok());
    EXPECT_TRUE(opened.imported);
    EXPECT_EQ(opened.document.cells[0].letter, u"д"_s);

    // A real crs file has the same extension as the disguised one above but must not be marked as
    // imported.
    const OpenedCrossword crs = openCrosswordFile(QString::fromUtf8(CROSSWORD_SAMPLES "/school.crs"));
    EXPECT_TRUE(crs.ok());
    EXPECT_FALSE(crs.imported);
    EXPECT_FALSE(openCrosswordFile(dir.filePath(u"missing.ipuz"_s)).ok());
}

} // namespace
