// Broken crossword files: what the reader makes of each, and what a user of
// the player and of the editor sees after choosing it. Every case ends in a
// defined outcome: a shown crossword, or a message with the previous window
// (or grid) left as it was.

#include "model/GridRules.h"
#include "tests/support/forms/FormsTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextEdit>

#include <map>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace crossword;
using namespace crossword::testing;
using namespace Qt::StringLiterals;

namespace {

// What the question box shows once its window has been painted: a long text
// comes in only then.
QString shownQuestions(QWidget* window, CrosswordGrid& grid) {
    if (!grid.questionsComplete()) {
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        window->repaint();
        EXPECT_TRUE(QTest::qWaitFor([&] { return grid.questionsComplete(); }));
    }
    return grid.questionBox()->toPlainText();
}

// How a case's file comes about: committed in the corpus folder, or made by
// the test (too big to commit, or a property git does not keep).
enum class Source {
    Corpus,
    Absent,
    TenMegabytes,
    OneMebibyte,
    OneMebibytePlusOne,
    Directory,
    NamedPipe,
    NoReadPermission
};

struct BrokenCase {
    const char* name;
    const char* file; // under the corpus folder for Source::Corpus, else the name made in a temporary folder
    Source source = Source::Corpus;
    ReadStatus status = ReadStatus::Complete;

    // For a complete read: the document, what the player shows of it (the
    // letter cells and the numbers), and the text of the question box.
    CrosswordDocument document{};
    std::vector<int> shownCells{};
    std::map<int, QString> shownNumbers{};
    QString questionBox{};
};

// Failure messages name the case, not its bytes.
[[maybe_unused]] void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

// The word the corpus files carry: "кот" on positions 22, 23, 24, clue 1.
CrosswordDocument withCat(QString questionText) {
    CrosswordDocument d;
    d.cells[22] = {u"к"_s, u"1"_s};
    d.cells[23] = {u"о"_s, QString()};
    d.cells[24] = {u"т"_s, QString()};
    d.questionText = std::move(questionText);
    return d;
}
const std::vector<int> kCatCells{22, 23, 24};
const std::map<int, QString> kCatNumbers{{22, u"1"_s}};

constexpr qint64 kMiB = 1024 * 1024;
// The record lines of withCat(): 397 empty ones of 7 bytes and three of 8, one of them with "1".
constexpr qint64 kCatRecordBytes = 397 * 7 + 3 * 8 + 1;

CrosswordDocument quotesInside() {
    CrosswordDocument d;
    d.cells[0] = {u"а"_s, u"1"_s};
    d.cells[1] = {u"в\"г"_s, u"2"_s};
    d.cells[3] = {u"д"_s, u"3"_s};
    d.questionText = u"1. Домашнее животное. \"к\", о\r\n"_s;
    return d;
}

CrosswordDocument fields799ThenQuestions() {
    CrosswordDocument d = withCat(u"2. Вторая строка.\r\n"_s);
    d.cells[399] = {u"я"_s, u"1. Домашнее животное."_s};
    return d;
}

CrosswordDocument nulAnd98() {
    const QChar nul(u'\0');
    // Windows-1251 has no character for 0x98; the byte comes in as the
    // control character U+0098 and goes out as 0x98 again.
    const QChar none(0x98);
    CrosswordDocument d;
    d.cells[0] = {QString(nul), u"1"_s};
    d.cells[1] = {QString(none), QString()};
    d.cells[2] = {u"к"_s + nul + u"о"_s, u"2"_s};
    d.questionText = u"1. Домашнее животное."_s + nul + none + u"\r\n"_s;
    return d;
}

// A file of exactly 1 MiB: the cat's records and questions of 'я' to fill it.
CrosswordDocument oneMebibyte() {
    return withCat(QString(kMiB - kCatRecordBytes - 2, u'я') + u"\r\n"_s);
}

std::vector<BrokenCase> brokenCases() {
    std::vector<BrokenCase> cases;
    auto refused = [&](const char* name, const char* file, Source source, ReadStatus status) {
        cases.push_back({name, file, source, status});
    };
    auto complete = [&](const char* name, const char* file, Source source, CrosswordDocument document,
                        std::vector<int> cells, std::map<int, QString> numbers, QString box) {
        cases.push_back({name, file, source, ReadStatus::Complete, std::move(document), std::move(cells),
                         std::move(numbers), std::move(box)});
    };

    refused("Empty", "empty.crs", Source::Corpus, ReadStatus::Truncated);
    refused("BinaryNoise", "noise.crs", Source::Corpus, ReadStatus::Truncated);
    refused("TenMegabytes", "ten-megabytes.crs", Source::TenMegabytes, ReadStatus::NotCrossword);
    refused("OneByteOverTheLimit", "over-the-limit.crs", Source::OneMebibytePlusOne,
            ReadStatus::NotCrossword);
    complete("ExactlyTheLimit", "at-the-limit.crs", Source::OneMebibyte, oneMebibyte(), kCatCells,
             kCatNumbers, QString(kMiB - kCatRecordBytes - 2, u'я'));
    // Lone LFs end the records but stay inside the question text, which
    // then is one line. The box shows the questions without the line end
    // every file has after them.
    complete("LineFeedsOnly", "lf-only.crs", Source::Corpus,
             withCat(u"1. Домашнее животное.\n2. Вторая строка.\n\r\n"_s), kCatCells, kCatNumbers,
             u"1. Домашнее животное.\n2. Вторая строка.\n"_s);
    refused("UnterminatedQuote", "unterminated-quote.crs", Source::Corpus, ReadStatus::Truncated);
    refused("Fields799", "799-fields.crs", Source::Corpus, ReadStatus::Truncated);
    // Fields are counted, not lines: the first question line is the 800th field.
    complete("Fields799ThenQuestions", "799-fields-and-questions.crs", Source::Corpus,
             fields799ThenQuestions(), {22, 23, 24, 399}, {{22, u"1"_s}, {399, u"1. Домашнее животное."_s}},
             u"2. Вторая строка."_s);
    complete("QuotesInsideFields", "quotes-inside.crs", Source::Corpus, quotesInside(), {0, 1, 3},
             {{0, u"1"_s}, {1, u"2"_s}, {3, u"3"_s}}, u"1. Домашнее животное. \"к\", о"_s);
    complete("NulAnd0x98", "nul-and-98.crs", Source::Corpus, nulAnd98(), {0, 1, 2},
             {{0, u"1"_s}, {2, u"2"_s}}, u"1. Домашнее животное."_s + QChar(u'\0') + QChar(0x98));
    complete("NoQuestionText", "no-questions.crs", Source::Corpus, withCat(QString()), kCatCells, kCatNumbers,
             QString());
    refused("DirectoryGivenAsFile", "folder.crs", Source::Directory, ReadStatus::Unreadable);
    // Opening a pipe with no writer would wait for ever.
    refused("NamedPipe", "pipe.crs", Source::NamedPipe, ReadStatus::Unreadable);
    refused("NoSuchFile", "absent.crs", Source::Absent, ReadStatus::Missing);
    refused("NoReadPermission", "locked.crs", Source::NoReadPermission, ReadStatus::Unreadable);
    return cases;
}

// What the player and the editor say when a read fails.
QString messageFor(ReadStatus status) {
    switch (status) {
    case ReadStatus::Missing:
        return u"Кроссворд не открыт. Файл не найден."_s;
    case ReadStatus::Unreadable:
        return u"Кроссворд не открыт. Файл не удалось прочитать."_s;
    case ReadStatus::Truncated:
        return u"Кроссворд не открыт. Файл неполный: в нём нет всех 400 клеток кроссворда."_s;
    case ReadStatus::NotCrossword:
        return u"Кроссворд не открыт. Это не файл кроссворда: он слишком большой."_s;
    case ReadStatus::Complete:
        break;
    }
    return {};
}

QByteArray catRecordBytes() {
    QByteArray bytes;
    for (int i = 0; i < kCellCount; ++i) {
        if (i == 22)
            bytes += "\"\xea\",\"1\"\r\n";
        else if (i == 23)
            bytes += "\"\xee\",\"\"\r\n";
        else if (i == 24)
            bytes += "\"\xf2\",\"\"\r\n";
        else
            bytes += "\"\",\"\"\r\n";
    }
    return bytes;
}

// Good records followed by questions of 'я' (0xFF) up to the given size.
bool writeSized(const QString& path, qint64 size) {
    QByteArray bytes = catRecordBytes();
    if (bytes.size() != kCatRecordBytes)
        return false;
    bytes += QByteArray(size - bytes.size() - 2, '\xff');
    bytes += "\r\n";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == size;
}

// The visible top-level windows, by name.
QStringList visibleWindows() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            names << w->objectName();
    names.sort();
    return names;
}

// The good crossword a window holds before the broken file is chosen.
CrosswordDocument houseCrossword() {
    CrosswordDocument d;
    d.cells[100] = {u"д"_s, u"5"_s};
    d.cells[101] = {u"о"_s, QString()};
    d.cells[102] = {u"м"_s, QString()};
    d.questionText = u"5. Где живут."_s;
    return d;
}
const std::vector<int> kHouseCells{100, 101, 102};
const std::map<int, QString> kHouseNumbers{{100, u"5"_s}};

class BrokenFileTest : public ProgramTest, public ::testing::WithParamInterface<BrokenCase> {
protected:
    void SetUp() override {
        const BrokenCase& c = GetParam();
        if (c.source == Source::NoReadPermission && geteuid() == 0)
            GTEST_SKIP() << "running as root, every file is readable: the case of a file without read "
                            "permission is skipped";
        path = makeFile(c);
        ASSERT_FALSE(path.isEmpty());
    }

    void TearDown() override {
        if (GetParam().source == Source::NoReadPermission && !path.isEmpty())
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }

    QString makeFile(const BrokenCase& c) {
        const QString name = QString::fromUtf8(c.file);
        const QString made = dir.filePath(name);
        switch (c.source) {
        case Source::Corpus:
            return QStringLiteral(CROSSWORD_TEST_DATA "/broken/") + name;
        case Source::Absent:
            return made;
        case Source::TenMegabytes:
            return writeSized(made, 10 * 1000 * 1000) ? made : QString();
        case Source::OneMebibyte:
            return writeSized(made, kMiB) ? made : QString();
        case Source::OneMebibytePlusOne:
            return writeSized(made, kMiB + 1) ? made : QString();
        case Source::Directory:
            return QDir(dir.path()).mkdir(name) ? made : QString();
        case Source::NamedPipe:
            return ::mkfifo(QFile::encodeName(made).constData(), 0600) == 0 ? made : QString();
        case Source::NoReadPermission:
            if (!writeSized(made, kCatRecordBytes + 2) || !QFile::setPermissions(made, QFile::WriteOwner))
                return {};
            return made;
        }
        return {};
    }

    // Checks what the player shows: only the crossword's cells, all empty,
    // with their numbers, and the questions.
    static void expectPlayerShows(PlayerWindow& player, const std::vector<int>& cells,
                                  const std::map<int, QString>& numbers, const QString& questions) {
        std::vector<int> shown;
        std::map<int, QString> shownNumbers;
        for (int i = 0; i < kCellCount; ++i) {
            if (!player.grid().letterCell(i)->isHidden())
                shown.push_back(i);
            if (!player.grid().numberLabel(i)->isHidden())
                shownNumbers[i] = player.grid().numberLabel(i)->text();
        }
        // A label is given the part of a field it can show.
        std::map<int, QString> expectedNumbers;
        for (const auto& [index, number] : numbers)
            expectedNumbers[index] = numberForCell(number);
        EXPECT_EQ(shown, cells);
        EXPECT_EQ(shownNumbers, expectedNumbers);
        EXPECT_EQ(shownQuestions(&player, player.grid()), questions);
    }

    StartWindow& startProgram() {
        program.start();
        return *program.startWindow();
    }

    QString path;
};

TEST_P(BrokenFileTest, ReaderOutcome) {
    const BrokenCase& c = GetParam();
    const ReadResult read = readCrosswordFile(path);
    EXPECT_EQ(read.status, c.status);
    if (c.status == ReadStatus::Complete) {
        EXPECT_TRUE(read.document == c.document);
    }
}

TEST_P(BrokenFileTest, PlayerFromTheStartWindow) {
    const BrokenCase& c = GetParam();
    StartWindow& start = startProgram();
    const QPoint before = start.pos();
    fakes.dialogs.openAnswers.push_back(path);
    QTest::mouseClick(start.openButton(), Qt::LeftButton);
    settle();

    if (c.status == ReadStatus::Complete) {
        EXPECT_EQ(visibleWindows(), QStringList{u"Form1"_s});
        EXPECT_TRUE(fakes.messages.texts.isEmpty());
        ASSERT_NE(program.player(), nullptr);
        EXPECT_EQ(program.player()->windowTitle(), u"Словокрут 2.0  -  "_s + path);
        expectPlayerShows(*program.player(), c.shownCells, c.shownNumbers, c.questionBox);
        for (int i = 0; i < kCellCount; ++i)
            ASSERT_TRUE(program.player()->grid().letterCell(i)->text().isEmpty()) << "cell " << i;
    } else {
        // Back to the start window, where it was; no player, not even hidden.
        EXPECT_EQ(visibleWindows(), QStringList{u"Form3"_s});
        EXPECT_EQ(program.startWindow(), &start);
        EXPECT_EQ(start.pos(), before);
        EXPECT_EQ(program.player(), nullptr);
        EXPECT_EQ(fakes.messages.texts, QStringList{messageFor(c.status)});
        EXPECT_TRUE(program.crosswordPath().isEmpty());
    }
}

TEST_P(BrokenFileTest, PlayerOpenMenuCommand) {
    const BrokenCase& c = GetParam();
    const QString housePath = writeCrossword(u"house.crs"_s, houseCrossword());
    StartWindow& start = startProgram();
    fakes.dialogs.openAnswers.push_back(housePath);
    QTest::mouseClick(start.openButton(), Qt::LeftButton);
    settle();
    ASSERT_NE(program.player(), nullptr);
    QPointer<PlayerWindow> house = program.player();
    typeWithPad(house->grid(), 100, keyOf(u'д'));
    ASSERT_EQ(house->grid().letterCell(100)->text(), u"д"_s);

    fakes.dialogs.openAnswers.push_back(path);
    QAction* open = house->findChild<QAction*>(u"menuopen"_s);
    ASSERT_NE(open, nullptr);
    open->trigger();
    settle();

    EXPECT_EQ(visibleWindows(), QStringList{u"Form1"_s});
    ASSERT_NE(program.player(), nullptr);
    if (c.status == ReadStatus::Complete) {
        EXPECT_TRUE(house.isNull()) << "the earlier player is replaced";
        EXPECT_TRUE(fakes.messages.texts.isEmpty());
        EXPECT_EQ(program.crosswordPath(), path);
        EXPECT_EQ(program.player()->windowTitle(), u"Словокрут 2.0  -  "_s + path);
        expectPlayerShows(*program.player(), c.shownCells, c.shownNumbers, c.questionBox);
    } else {
        // The crossword being solved stays, with what the student typed.
        EXPECT_EQ(program.player(), house.data());
        EXPECT_EQ(fakes.messages.texts, QStringList{messageFor(c.status)});
        EXPECT_EQ(program.crosswordPath(), housePath);
        EXPECT_EQ(house->windowTitle(), u"Словокрут 2.0  -  "_s + housePath);
        expectPlayerShows(*house, kHouseCells, kHouseNumbers, u"5. Где живут."_s);
        EXPECT_EQ(house->grid().letterCell(100)->text(), u"д"_s);
        EXPECT_TRUE(house->checkButton()->isEnabled());
    }
}

TEST_P(BrokenFileTest, EditorOpenWithThePassword) {
    const BrokenCase& c = GetParam();
    StartWindow& start = startProgram();
    QTest::mouseClick(start.createButton(), Qt::LeftButton);
    settle();
    EditorWindow* editor = program.editor();
    ASSERT_NE(editor, nullptr);
    // Work in progress: a letter and a draft question.
    typeWithPad(editor->grid(), 5, keyOf(u'ж'));
    editor->grid().questionBox()->setPlainText(u"черновик"_s);

    // The work is not wanted; no password stored: today's "ddmm" opens (the
    // fake date is 9 March).
    fakes.messages.saveChangesAnswers.push_back(SaveChangesAnswer::Discard);
    fakes.inputBox.answers.push_back(u"0903"_s);
    fakes.dialogs.openAnswers.push_back(path);
    QAction* open = editor->findChild<QAction*>(u"menuopen"_s);
    ASSERT_NE(open, nullptr);
    open->trigger();
    settle();

    EXPECT_EQ(visibleWindows(), QStringList{u"Form4"_s});
    EXPECT_EQ(program.editor(), editor);
    EXPECT_EQ(fakes.messages.questions, QStringList{u"Сохранить изменения в кроссворде?"_s});
    if (c.status == ReadStatus::Complete) {
        EXPECT_EQ(editor->windowTitle(), u"Словокрут 2.0  -  "_s + path);
        EXPECT_EQ(editor->documentPath(), path);
    } else {
        // What is on screen belongs to no file: "Сохранить" will ask for a name.
        EXPECT_EQ(editor->windowTitle(), u"Словокрут 2.0  -  новый кроссворд (не сохранён)"_s);
        EXPECT_TRUE(editor->documentPath().isEmpty());
    }
    for (int i = 0; i < kCellCount; ++i)
        ASSERT_FALSE(editor->grid().letterCell(i)->isHidden()) << "cell " << i;
    const CrosswordDocument edited = editor->document();
    // The labels show the part of each field they can; the crossword keeps it whole.
    for (int i = 0; i < kCellCount; ++i) {
        EXPECT_EQ(editor->grid().letterCell(i)->text(), letterForCell(edited.cells[i].letter))
            << "cell " << i;
        EXPECT_EQ(editor->grid().numberLabel(i)->text(), numberForCell(edited.cells[i].number))
            << "cell " << i;
    }
    if (c.status == ReadStatus::Complete) {
        EXPECT_TRUE(fakes.messages.texts.isEmpty());
        EXPECT_TRUE(edited.cells == c.document.cells);
        EXPECT_EQ(shownQuestions(editor, editor->grid()), c.questionBox);
    } else {
        // The grid and the questions keep the earlier work.
        EXPECT_EQ(fakes.messages.texts, QStringList{messageFor(c.status)});
        CrosswordDocument kept;
        kept.cells[5].letter = u"ж"_s;
        EXPECT_TRUE(edited.cells == kept.cells);
        EXPECT_EQ(editor->grid().questionBox()->toPlainText(), u"черновик"_s);
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, BrokenFileTest, ::testing::ValuesIn(brokenCases()),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) {
                             return std::string(info.param.name);
                         });

// Saving back what the editor opened from a broken file: a quote read from
// an unquoted field cannot be stored and is refused with a message, leaving
// the file as it was; 0x00 and 0x98 go back as the same bytes.
TEST_F(ProgramTest, EditorSavesBackOnlyWhatReadsBackTheSame) {
    struct Row {
        const char* name;
        const char* file;
        const char16_t* says; // nullptr: saved without a message
    };
    const Row rows[] = {
        {"quote read from an unquoted field", "quotes-inside.crs",
         u"Кроссворд не сохранён: в клетке стоит кавычка, её нельзя записать в файл (клетка: строка 1, "
         u"столбец 2)."},
        {"0x00 and 0x98", "nul-and-98.crs", nullptr},
    };
    program.start();
    QTest::mouseClick(program.startWindow()->createButton(), Qt::LeftButton);
    settle();
    EditorWindow* editor = program.editor();
    ASSERT_NE(editor, nullptr);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        fakes.messages.texts.clear();
        const QString copy = dir.filePath(QString::fromUtf8(r.file));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(CROSSWORD_TEST_DATA "/broken/") + QString::fromUtf8(r.file), copy));
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        // A save that rewrites the file shows as a new modification time.
        const QDateTime old = QDateTime::currentDateTime().addDays(-1);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                    file.setFileTime(old, QFileDevice::FileModificationTime));
        file.close();

        fakes.inputBox.answers.push_back(u"0903"_s);
        fakes.dialogs.openAnswers.push_back(copy);
        editor->menuopen_Click();
        ASSERT_TRUE(fakes.messages.texts.isEmpty());
        editor->menusave1_Click();

        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray after = file.readAll();
        if (r.says) {
            EXPECT_EQ(fakes.messages.texts, QStringList{QString::fromUtf16(r.says)});
            EXPECT_EQ(after, before);
            EXPECT_EQ(file.fileTime(QFileDevice::FileModificationTime), old);
        } else {
            EXPECT_TRUE(fakes.messages.texts.isEmpty());
            // The same bytes: a save after a read adds nothing.
            EXPECT_EQ(after, before);
            EXPECT_NE(file.fileTime(QFileDevice::FileModificationTime), old);
        }
        EXPECT_EQ(editor->windowTitle(), u"Словокрут 2.0  -  "_s + copy);
    }
}

} // namespace
