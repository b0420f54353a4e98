/*
 * Pins the crossword file format from both sides by comparing exact bytes. A file is 400 cell
 * records of two fields, letter and number, in Windows-1251, followed by free question text.
 * Writer tests turn a CrosswordDocument into bytes, in a temporary folder or straight into a
 * buffer; reader tests hand bytes to the parser and inspect the status and the cells. Both sides
 * meet in the golden, cycle and byte-survival tests, where the line end that a save and load adds
 * to the question text must be accounted for.
 */
#include "model/CrosswordFile.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace crossword;
using namespace Qt::StringLiterals;

namespace {

// Turns readable Cyrillic literals into the one-byte-per-letter form of the file. The codec is
// looked up by name, so the Qt build has to know windows-1251.
QByteArray cp1251(const QString& text) {
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

// One empty record is 7 bytes: two pairs of quotes, a comma, CR and LF. Tests put
// emptyRecords(399) or emptyRecords(400) around the bytes they care about to reach the field count
// a full grid needs.
QByteArray emptyRecords(int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += "\"\",\"\"\r\n";
    return bytes;
}

// Uses EXPECT rather than ASSERT because an ASSERT can't leave a function that returns a value. If
// the file doesn't open, the failure is recorded and an empty array comes back, so the caller's
// comparison runs on no bytes.
QByteArray readAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// A failed ASSERT leaves this helper only, and the calling test goes on. The QFile closes on
// return, which flushes the bytes before the code under test opens the same path.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// CROSSWORD_TEST_DATA has to be a string literal, since it is joined to "/golden/" at compile
// time.
QString golden(const char* name) {
    return QString::fromUtf8(CROSSWORD_TEST_DATA "/golden/") + QString::fromUtf8(name);
}

} // namespace

// --- writer ---------------------------------------------------------------

struct GoldenCase {
    // Names the folder under golden/ and, with its hyphens removed, the test.
    const char* name;
    // A function instead of a finished document, so the document is built inside the running test
    // and not while the cases are registered.
    std::function<CrosswordDocument()> document;
};

class GoldenFiles : public ::testing::TestWithParam<GoldenCase> {};

// The reader is given the golden file, not the one just written, so a mistake shared by writer and
// reader can't cancel itself out: both are held to the same stored bytes.
TEST_P(GoldenFiles, WriterProducesTheFileAndReaderGivesTheDocumentBack) {
    const GoldenCase& c = GetParam();
    const QByteArray expected = readAll(golden(c.name) + u"/expected.crs"_s);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.crs"_s);
    const CrosswordDocument document = c.document();

    ASSERT_TRUE(writeCrosswordFile(path, document).written());
    EXPECT_EQ(readAll(path), expected);

    const ReadResult back = readCrosswordFile(golden(c.name) + u"/expected.crs"_s);
    ASSERT_TRUE(back.complete());
    EXPECT_EQ(back.document.cells, document.cells);
    // Every line read back ends with CR LF, so the text gains one.
    EXPECT_EQ(back.document.questionText, document.questionText + u"\r\n"_s);
}

INSTANTIATE_TEST_SUITE_P(Writer, GoldenFiles,
                         ::testing::Values(GoldenCase{"empty", [] { return CrosswordDocument{}; }},
                                           GoldenCase{"two-cells",
                                                      [] {
                                                          CrosswordDocument d;
                                                          d.cells[0] = {u"к"_s, u"12"_s};
                                                          // Together with cell 0 this fills both ends of the
                                                          // grid, so a record lost or added in between would
                                                          // show up in the bytes.
                                                          d.cells[399] = {u"Я"_s, QString()};
                                                          d.questionText = u"1. Вопрос\r\n2. Ещё"_s;
                                                          return d;
                                                      }}),
                         [](const auto& info) {
                             // GoogleTest allows letters, digits and underscores in a test name,
                             // so "two-cells" is registered as "twocells".
                             QString n = QString::fromUtf8(info.param.name);
                             return n.remove(u'-').toStdString();
                         });

// 400 records of 7 bytes make 2800, and the empty question text still gets its closing CR LF,
// which makes 2802.
TEST(Writer, EmptyDocumentIs2802BytesAndCellRecordIsTenBytes) {
    QByteArray bytes;
    ASSERT_TRUE(encodeCrosswordFile(CrosswordDocument{}, bytes).written());
    EXPECT_EQ(bytes.size(), 2802);

    CrosswordDocument d;
    d.cells[5] = {u"к"_s, u"12"_s};
    // The buffer still holds the first result. If encoding appended to it, offset 35 would show an
    // empty record, so this also checks that old content is replaced.
    ASSERT_TRUE(encodeCrosswordFile(d, bytes).written());
    // Five empty records of 7 bytes come first, so cell 5 starts at offset 35. Its record is
    // quote, EA for "к", quote, comma, quote, 31 32 for "12", quote, CR, LF: ten bytes.
    EXPECT_EQ(bytes.mid(5 * 7, 10), QByteArray::fromHex("22EA222C223132220D0A"));
}

// A number is stored on its own merit; the writer doesn't drop it because the letter is empty.
// Cell 1 starts at offset 7 and takes 8 bytes, one more than an empty record.
TEST(Writer, NumberOnPositionWithoutLetterIsWritten) {
    CrosswordDocument d;
    d.cells[1].number = u"7"_s;
    QByteArray bytes;
    ASSERT_TRUE(encodeCrosswordFile(d, bytes).written());
    EXPECT_EQ(bytes.mid(7, 8), QByteArray("\"\",\"7\"\r\n"));
}

// One way to make a storable document unstorable, with the status and cell the writer must report.
// A cell of -1 means the trouble is in the question text and not in a cell.
struct RefusalCase {
    const char* name;
    std::function<void(CrosswordDocument&)> spoil;
    WriteStatus status;
    int cell;
};

class WriterRefuses : public ::testing::TestWithParam<RefusalCase> {};

// The document is valid until spoil changes it, so the refusal has that one cause. The target
// already exists with known content, which must survive: the writer has to find the problem before
// it touches the file.
TEST_P(WriterRefuses, DocumentItCannotStoreAndLeavesEarlierFileAlone) {
    const RefusalCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kept.crs"_s);
    writeBytes(path, "earlier work");

    CrosswordDocument d;
    d.cells[0] = {u"а"_s, u"1"_s};
    c.spoil(d);
    const WriteResult result = writeCrosswordFile(path, d);

    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.cell, c.cell);
    EXPECT_FALSE(describeWriteFailure(result).isEmpty());
    EXPECT_EQ(readAll(path), QByteArray("earlier work"));
}

// A quote marks the ends of a cell field, so one inside a letter or number is refused. "ą" and
// "日本" have no place in Windows-1251. The cell cases also check that the reported index is the
// spoiled cell: 41, 2 and 399.
INSTANTIATE_TEST_SUITE_P(
    Writer, WriterRefuses,
    ::testing::Values(RefusalCase{"QuoteInLetter", [](CrosswordDocument& d) { d.cells[41].letter = u"\""_s; },
                                  WriteStatus::QuoteInField, 41},
                      RefusalCase{"QuoteInNumber", [](CrosswordDocument& d) { d.cells[2].number = u"1\""_s; },
                                  WriteStatus::QuoteInField, 2},
                      RefusalCase{"LetterOutsideCodePage",
                                  [](CrosswordDocument& d) { d.cells[399].letter = u"ą"_s; },
                                  WriteStatus::NotInCodePage, 399},
                      RefusalCase{"QuestionOutsideCodePage",
                                  [](CrosswordDocument& d) { d.questionText = u"1. 日本"_s; },
                                  WriteStatus::NotInCodePage, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike cell fields, question text is read line by line without looking at quotes, so quotes need
// neither refusal nor escaping here.
TEST(Writer, QuotesInTheQuestionTextAreStoredAsTheyAre) {
    CrosswordDocument d;
    d.questionText = u"1. Повесть \"Муму\""_s;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"q.crs"_s);
    ASSERT_TRUE(writeCrosswordFile(path, d).written());
    EXPECT_EQ(readCrosswordFile(path).document.questionText, d.questionText + u"\r\n"_s);
}

// The writer doesn't create folders on its own; a missing parent has a status of its own.
TEST(Writer, FolderThatDoesNotExistIsReportedAndNothingIsCreated) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"missing/x.crs"_s);
    const WriteResult result = writeCrosswordFile(path, CrosswordDocument{});
    EXPECT_EQ(result.status, WriteStatus::FolderMissing);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(Writer, ReplacesAnEarlierFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"x.crs"_s);
    // Longer than the 2802 bytes that follow, so a tail left over from the old file would show in
    // the size.
    writeBytes(path, QByteArray(5000, 'z'));
    ASSERT_TRUE(writeCrosswordFile(path, CrosswordDocument{}).written());
    EXPECT_EQ(readAll(path).size(), 2802);
}

// The writer closes the text with CR LF and the reader keeps that line end in the text, so the
// next save adds another. After cycle 3 the text ends with three of them.
TEST(Writer, EachSaveAndLoadCycleAddsOneLineEnd) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"cycle.crs"_s);
    CrosswordDocument d;
    d.questionText = u"1. Столица России"_s;
    for (int cycle = 1; cycle <= 3; ++cycle) {
        ASSERT_TRUE(writeCrosswordFile(path, d).written());
        const ReadResult back = readCrosswordFile(path);
        ASSERT_TRUE(back.complete());
        // The next cycle saves what was just read, which is what makes the line ends add up.
        d = back.document;
        EXPECT_EQ(d.questionText, u"1. Столица России"_s + u"\r\n"_s.repeated(cycle)) << "cycle " << cycle;
    }
}

// --- reader ---------------------------------------------------------------

struct ReaderCase {
    const char* name;
    QByteArray bytes;
    // Complete once the 800th field is read, with or without question text after it; Truncated if
    // the bytes run out before that.
    ReadStatus status;
    // May be null when only the status matters. It also runs for truncated input, because fields
    // read before the end stay in the document.
    std::function<void(const CrosswordDocument&)> check;
};

// Keeps GoogleTest from dumping the raw bytes of the struct as the parameter's text. It has to
// stay in the namespace of ReaderCase to be found.
void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.name;
}

class Reader : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(Reader, ReadsBytes) {
    const ReaderCase& c = GetParam();
    const ReadResult result = parseCrosswordBytes(c.bytes);
    EXPECT_EQ(result.status, c.status);
    if (c.check)
        c.check(result.document);
}

// The parser counts 800 fields, not lines, and pairs them up into cells; what follows the 800th
// field's line is question text. There a CR ends a line, an LF right after it belongs to it, and
// each line is given CR LF: "a\rb\r\nc\nd" becomes "a", "b" and "c\nd", each with CR LF. A quoted
// field needs its closing quote: a final "3" in quotes completes the file, while an opening quote
// and 12 leave it truncated.
INSTANTIATE_TEST_SUITE_P(
    Fields, Reader,
    ::testing::Values(
        ReaderCase{"EmptyEditorFile", emptyRecords(400) + "\r\n", ReadStatus::Complete,
                   [](const CrosswordDocument& d) {
                       // The 400 records use up the 800 fields, and the CR LF left over counts as
                       // one empty question line.
                       EXPECT_EQ(d, (CrosswordDocument{{}, u"\r\n"_s}));
                   }},
        ReaderCase{"ThreeFieldsShiftLaterFields",
                   cp1251(u"\"а\",\"1\",\"б\"\r\n\"в\",\"2\"\r\n"_s) + emptyRecords(398) + "\"x\"\r\n",
                   ReadStatus::Complete,
                   [](const CrosswordDocument& d) {
                       // The first two lines give five fields, so the 398 empty records need to
                       // supply 795 of their 796. The 800th is therefore the first field of the
                       // last record.
                       EXPECT_EQ(d.cells[0], (CellRecord{u"а"_s, u"1"_s}));
                       EXPECT_EQ(d.cells[1], (CellRecord{u"б"_s, u"в"_s}));
                       EXPECT_EQ(d.cells[2], (CellRecord{u"2"_s, QString()}));
                       // The shifted last field swallows the first of the last record line;
                       // the rest of that line is dropped and the extra line is left over.
                       EXPECT_EQ(d.cells[399], (CellRecord{QString(), QString()}));
                       EXPECT_EQ(d.questionText, u"\"x\"\r\n"_s);
                   }},
        ReaderCase{"UnquotedFieldsAreTrimmed", cp1251(u"  а  ,\t12 \r\n"_s) + emptyRecords(399),
                   ReadStatus::Complete,
                   [](const CrosswordDocument& d) {
                       EXPECT_EQ(d.cells[0], (CellRecord{u"а"_s, u"12"_s}));
                       // Nothing follows the last record, so there is no line to end and the text
                       // stays empty.
                       EXPECT_EQ(d.questionText, QString());
                   }},
        ReaderCase{"QuotedFieldsKeepTheirSpaces", cp1251(u"\" к \",\"1 \"\r\n"_s) + emptyRecords(399),
                   ReadStatus::Complete,
                   [](const CrosswordDocument& d) {
                       EXPECT_EQ(d.cells[0], (CellRecord{u" к "_s, u"1 "_s}));
                   }},
        ReaderCase{"LongLetterReadUnchanged", cp1251(u"\"кот\",\"\"\r\n"_s) + emptyRecords(399),
                   ReadStatus::Complete,
                   [](const CrosswordDocument& d) { EXPECT_EQ(d.cells[0].letter, u"кот"_s); }},
        ReaderCase{"CaseIsKept", cp1251(u"\"К\",\"\"\r\n\"к\",\"\"\r\n"_s) + emptyRecords(398),
                   ReadStatus::Complete,
                   [](const CrosswordDocument& d) {
                       EXPECT_EQ(d.cells[0].letter, u"К"_s);
                       EXPECT_EQ(d.cells[1].letter, u"к"_s);
                       EXPECT_NE(d.cells[0].letter, d.cells[1].letter);
                   }},
        ReaderCase{"LineFeedOnlyFile", QByteArray(emptyRecords(400)).replace("\r\n", "\n") + "1. a\n2. b\n",
                   ReadStatus::Complete,
                   [](const CrosswordDocument& d) {
                       // Inside the records a lone LF is enough to end a line, which the question
                       // part treats differently.
                       EXPECT_EQ(d.cells[399], CellRecord{});
                       // Question lines end at CR only: the lone LFs stay in one line.
                       EXPECT_EQ(d.questionText, u"1. a\n2. b\n\r\n"_s);
                   }},
        ReaderCase{
            "Record401IsFirstQuestionLine", emptyRecords(401) + cp1251(u"1. Река\r\n"_s),
            ReadStatus::Complete,
            [](const CrosswordDocument& d) { EXPECT_EQ(d.questionText, u"\"\",\"\"\r\n1. Река\r\n"_s); }},
        ReaderCase{"RestOfThe800thFieldsLineIsDropped",
                   emptyRecords(399) + cp1251(u"\"я\",\"5\",\"lost\"\r\nq"_s), ReadStatus::Complete,
                   [](const CrosswordDocument& d) {
                       // These are fields 799 and 800. The third field on the line is neither
                       // shifted into a cell nor passed on to the questions.
                       EXPECT_EQ(d.cells[399], (CellRecord{u"я"_s, u"5"_s}));
                       EXPECT_EQ(d.questionText, u"q\r\n"_s);
                   }},
        ReaderCase{"QuestionLinesSplitAtCarriageReturn", emptyRecords(400) + "a\rb\r\nc\nd",
                   ReadStatus::Complete,
                   [](const CrosswordDocument& d) { EXPECT_EQ(d.questionText, u"a\r\nb\r\nc\nd\r\n"_s); }},
        ReaderCase{"NoQuestionTextAtAll", emptyRecords(400), ReadStatus::Complete,
                   [](const CrosswordDocument& d) { EXPECT_EQ(d.questionText, QString()); }},
        ReaderCase{"EndsBefore800thField", emptyRecords(399) + cp1251(u"\"а\","_s), ReadStatus::Truncated,
                   [](const CrosswordDocument& d) { EXPECT_EQ(d.cells[399].letter, u"а"_s); }},
        ReaderCase{"EndsInsideQuotedField", emptyRecords(399) + "\"\",\"12", ReadStatus::Truncated, nullptr},
        ReaderCase{"EmptyFile", QByteArray(), ReadStatus::Truncated, nullptr},
        ReaderCase{"LastFieldWithoutLineEnd", emptyRecords(399) + "\"\",\"3\"", ReadStatus::Complete,
                   [](const CrosswordDocument& d) {
                       EXPECT_EQ(d.cells[399].number, u"3"_s);
                       EXPECT_EQ(d.questionText, QString());
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReaderFile, ReportsWhyAReadWasNotComplete) {
    QTemporaryDir dir;
    EXPECT_EQ(readCrosswordFile(dir.filePath(u"none.crs"_s)).status, ReadStatus::Missing);
    // A folder exists but can't be read as a file, which tells Unreadable apart from Missing.
    EXPECT_EQ(readCrosswordFile(dir.path()).status, ReadStatus::Unreadable);

    const QString big = dir.filePath(u"big.crs"_s);
    // The 400 good records make the file 2800 bytes larger than kMaxCrosswordFileBytes, and they
    // don't save it from being turned away.
    writeBytes(big, emptyRecords(400) + QByteArray(kMaxCrosswordFileBytes, 'x'));
    EXPECT_EQ(readCrosswordFile(big).status, ReadStatus::NotCrossword);

    const QString cut = dir.filePath(u"cut.crs"_s);
    // Ten records give 20 of the 800 fields.
    writeBytes(cut, emptyRecords(10));
    EXPECT_EQ(readCrosswordFile(cut).status, ReadStatus::Truncated);

    for (ReadStatus s :
         {ReadStatus::Missing, ReadStatus::Unreadable, ReadStatus::Truncated, ReadStatus::NotCrossword})
        EXPECT_FALSE(describeReadFailure(s).isEmpty());
}

TEST(ReaderFile, AllWindows1251BytesSurviveAReadAndWrite) {
    // Every byte but the field and line separators, as a question line.
    QByteArray line;
    // The counter is an int because 0x100 doesn't fit in a byte. The line gets 223 bytes, among
    // them the comma and 0x98, which has no character in Windows-1251 and must come back all the
    // same.
    for (int b = 0x20; b < 0x100; ++b)
        if (b != '"')
            line += char(b);
    const QByteArray bytes = emptyRecords(400) + line + "\r\n";
    const ReadResult read = parseCrosswordBytes(bytes);
    ASSERT_TRUE(read.complete());
    CrosswordDocument d = read.document;
    // Takes off the CR LF the reader gave the line. The encoder adds its own, so without this the
    // result would be two bytes longer than the input.
    d.questionText.chop(2);
    QByteArray written;
    ASSERT_TRUE(encodeCrosswordFile(d, written).written());
    EXPECT_EQ(written, bytes);
}

TEST(Sample, ShippedCrosswordReadsCompletelyWithANumberedQuestionPerClue) {
    const ReadResult read = readCrosswordFile(QString::fromUtf8(CROSSWORD_SAMPLES "/school.crs"));
    ASSERT_TRUE(read.complete());
    QStringList numbers;
    int letters = 0;
    for (const CellRecord& cell : read.document.cells) {
        letters += !cell.letter.isEmpty();
        if (!cell.number.isEmpty()) {
            // Stricter than the format, which allows a number on a cell without a letter.
            EXPECT_FALSE(cell.letter.isEmpty())
                << "number " << cell.number.toStdString() << " without a cell";
            numbers << cell.number;
        }
        // Every letter can be typed on the pad: one lower-case letter а..я.
        if (!cell.letter.isEmpty()) {
            // Stops the test before at(0) could be called on a text of another length.
            ASSERT_EQ(cell.letter.size(), 1);
            EXPECT_TRUE(cell.letter.at(0) >= u'а' && cell.letter.at(0) <= u'я') << cell.letter.toStdString();
        }
    }
    EXPECT_GE(numbers.size(), 10);
    EXPECT_LE(numbers.size(), 15);
    EXPECT_GT(letters, 40);
    // The CR LF in front ties the number to the start of a line, so "1. " isn't found inside "11.
    // ". It also means that a question on the very first line of the text wouldn't count.
    for (const QString& n : numbers)
        EXPECT_TRUE(read.document.questionText.contains(u"\r\n"_s + n + u". "_s)) << n.toStdString();
}
