// The crossword program seen from outside: a teacher builds a crossword in the
// editor and saves it, a student opens it in the player and solves it.
//
// Where to click is computed from the windows' design positions in twips, as
// the program lays them out: 15 twips make one pixel (pixel = twips / 15,
// rounded). The start window (3780 x 2925 twips) and the About window have no
// menu bar, so their design origin is the window's top-left corner. The player
// and the editor have a client area of 15240 x 10830 twips (1016 x 722 pixels)
// under their menu bar; the menu bar takes the rest of the window's height.
//
// Grid of both windows, cell i in row r = i / 20 and column c = i % 20:
//   letter cell   Left 120 + 450 c, Top 360 + 480 r,
//                 430 x 460 in the player, 435 x 465 in the editor;
//   number label  Left 120 + 450 c in row 0, 150 + 450 c below, Top as the
//                 cell, 180 x 180 (a click there reaches the number, not the cell);
//   letter pad    opens at the cell's top-left corner (rows 0 to 15); key k
//                 (1..34) at Left 375 ((k - 1) mod 6), Top 375 ((k - 1) div 6)
//                 inside it, 375 x 375; keys 1 to 32 are "а" to "я";
//   number pad    opens at the number label's top-left corner (rows 0 to 18);
//                 key k (1..12) at Left 375 ((k - 1) mod 4), Top 375 ((k - 1) div 4),
//                 keys 1 to 10 are the digits 0 to 9, key 12 puts the number in.

#include "E2eSupport.h"
#include "tests/support/QtPrinters.h"

#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

using namespace e2e;
using namespace Qt::StringLiterals;

void PrintTo(const QColor& colour, std::ostream* os) {
    *os << colour.name().toStdString();
}

namespace {

constexpr int kWindowTimeoutMs = 20000;
constexpr int kStateTimeoutMs = 10000;

const QString kCaption = u"Словокрут 2.0"_s;
const QSize kStartWindowSize(3780 / 15, 2925 / 15);
const QSize kAboutWindowSize(3765 / 15, 1710 / 15);
constexpr int kClientHeightPixels = 10830 / 15;
constexpr int kClientWidthPixels = 15240 / 15;

const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);

QString captionWithPath(const QString& path) {
    return kCaption + u"  -  "_s + path;
}

int pixels(int twips) {
    return (twips + 7) / 15;
}

// ---- where things are -------------------------------------------------------

// The screen position of a design point (twips) of a window whose design
// origin is at `origin` on the screen.
QPoint at(QPoint origin, int leftTwips, int topTwips) {
    return origin + QPoint(pixels(leftTwips), pixels(topTwips));
}

// Design origin of the player's or the editor's client area: under the menu bar.
QPoint clientOrigin(const WindowInfo& window) {
    return {window.geometry.x(), window.geometry.bottom() + 1 - kClientHeightPixels};
}

struct GridWindow {
    WindowInfo window;
    QSize cellTwips; // 430 x 460 in the player, 435 x 465 in the editor

    QPoint origin() const { return clientOrigin(window); }

    static int cellLeft(int i) { return 120 + 450 * (i % 20); }
    static int cellTop(int i) { return 360 + 480 * (i / 20); }
    static int numberLeft(int i) { return (i / 20 == 0 ? 120 : 150) + 450 * (i % 20); }

    // The cell's middle, clear of the number label in its corner.
    QPoint cellMiddle(int i) const {
        return at(origin(), cellLeft(i) + cellTwips.width() / 2, cellTop(i) + cellTwips.height() / 2);
    }
    // The cell on the screen, in pixels.
    QRect cellRect(int i) const {
        const QPoint topLeft = at(origin(), cellLeft(i), cellTop(i));
        return {topLeft, QSize(pixels(cellTwips.width()), pixels(cellTwips.height()))};
    }
    // A point of the cell's background that its right-aligned letter never covers.
    QPoint cellBackgroundPoint(int i) const {
        const QRect cell = cellRect(i);
        return {cell.left() + 3, cell.bottom() - 3};
    }
    QPoint numberLabelMiddle(int i) const { return at(origin(), numberLeft(i) + 90, cellTop(i) + 90); }
    QRect numberLabelRect(int i) const {
        return {at(origin(), numberLeft(i), cellTop(i)), QSize(pixels(180), pixels(180))};
    }
    // Letter key k of the pad opened for cell i (rows 0 to 15).
    QPoint letterKey(int cell, int k) const {
        return at(origin(), cellLeft(cell) + 375 * ((k - 1) % 6) + 187,
                  cellTop(cell) + 375 * ((k - 1) / 6) + 187);
    }
    // Number key k of the pad opened for the number label of cell i (rows 0 to 18).
    QPoint numberKey(int cell, int k) const {
        return at(origin(), numberLeft(cell) + 375 * ((k - 1) % 4) + 187,
                  cellTop(cell) + 375 * ((k - 1) / 4) + 187);
    }
    QPoint questionBox() const { return at(origin(), 9360 + 5895 / 2, 3000); }
    QPoint command1() const { return at(origin(), 9480 + 1215 / 2, 9600 + 435 / 2); }
    QPoint command2() const { return at(origin(), 13860 + 1215 / 2, 9600 + 435 / 2); }
    QPoint label3() const { return at(origin(), 11580 + 1575 / 2, 9480 + 255 / 2); }
    // The first menu of the menu bar, "Кроссворд".
    QPoint firstMenu() const {
        const int menuBarHeight = window.geometry.height() - kClientHeightPixels;
        return window.geometry.topLeft() + QPoint(30, menuBarHeight / 2);
    }
};

// Letter key of a Cyrillic letter а..я: the letters' Windows-1251 codes run
// from 0xE0, key k carries 0xE0 + k - 1.
int letterKeyOf(QChar letter) {
    return letter.unicode() - u'а' + 1;
}
// Number key of a digit: key k carries the digit k - 1.
int numberKeyOf(QChar digit) {
    return digit.digitValue() + 1;
}

// ---- typing -----------------------------------------------------------------

// The US key that types a character: its key symbol and whether Shift is held.
struct KeyStroke {
    QByteArray keysym;
    bool shift = false;
};

// Under the US layout (group 0).
std::optional<KeyStroke> usStroke(QChar c) {
    if (c >= u'a' && c <= u'z')
        return KeyStroke{QByteArray(1, static_cast<char>(c.unicode())), false};
    if (c >= u'A' && c <= u'Z')
        return KeyStroke{QByteArray(1, static_cast<char>(c.toLower().unicode())), true};
    if (c >= u'0' && c <= u'9')
        return KeyStroke{QByteArray(1, static_cast<char>(c.unicode())), false};
    static const std::pair<char16_t, KeyStroke> others[] = {
        {u'/', {"slash", false}}, {u'.', {"period", false}}, {u'-', {"minus", false}},
        {u'_', {"minus", true}},  {u' ', {"space", false}},  {u'~', {"grave", true}},
        {u'+', {"equal", true}},  {u',', {"comma", false}},
    };
    for (const auto& [ch, stroke] : others)
        if (c == QChar(ch))
            return stroke;
    return std::nullopt;
}

// Under the Russian layout (group 1): the physical keys of the ЙЦУКЕН rows.
std::optional<KeyStroke> ruStroke(QChar c) {
    static const QString letters = u"йцукенгшщзхъфывапролджэячсмитьбюё"_s;
    static const char* const keys[] = {
        "q", "w", "e", "r", "t", "y", "u",     "i",      "o",    "p",         "bracketleft", "bracketright",
        "a", "s", "d", "f", "g", "h", "j",     "k",      "l",    "semicolon", "apostrophe",  "z",
        "x", "c", "v", "b", "n", "m", "comma", "period", "grave"};
    const qsizetype index = letters.indexOf(c.toLower());
    if (index >= 0)
        return KeyStroke{keys[index], c.isUpper()};
    if (c >= u'0' && c <= u'9')
        return KeyStroke{QByteArray(1, static_cast<char>(c.unicode())), false};
    if (c == u' ')
        return KeyStroke{"space", false};
    if (c == u'.')
        return KeyStroke{"slash", false};
    if (c == u',')
        return KeyStroke{"slash", true};
    if (c == u'\n')
        return KeyStroke{"Return", false};
    return std::nullopt;
}

// Locks the layout group and types the text on its physical keys; a character
// the table has no key for fails the test.
void typeUnder(int group, const QString& text) {
    ASSERT_TRUE(lockGroup(group));
    ASSERT_TRUE(waitUntil([&] { return lockedGroup() == group; }, kStateTimeoutMs));
    for (QChar c : text) {
        const std::optional<KeyStroke> stroke = group == 0 ? usStroke(c) : ruStroke(c);
        ASSERT_TRUE(stroke) << "no key for " << QString(c).toStdString();
        ASSERT_TRUE(key(stroke->keysym.constData(), stroke->shift));
    }
}

// ---- seeing -----------------------------------------------------------------

std::optional<WindowInfo> waitForWindowWhere(const Program& program,
                                             const std::function<bool(const WindowInfo&)>& wanted,
                                             int timeoutMs = kWindowTimeoutMs) {
    std::optional<WindowInfo> found;
    waitUntil(
        [&] {
            for (const WindowInfo& w : windowsOnScreen())
                if (wanted(w))
                    found = w;
            return found.has_value() || !program.isRunning();
        },
        timeoutMs);
    return found;
}

bool titled(const WindowInfo& w, const QString& title) {
    return w.title == title;
}

std::optional<WindowInfo> waitForStartWindow(const Program& program) {
    return waitForWindowWhere(program, [](const WindowInfo& w) {
        return titled(w, kCaption) && w.geometry.size() == kStartWindowSize;
    });
}

// The player or the editor: the wide window with this caption.
std::optional<WindowInfo> waitForGridWindow(const Program& program, const QString& caption) {
    return waitForWindowWhere(program, [&](const WindowInfo& w) {
        return titled(w, caption) && w.geometry.width() == kClientWidthPixels;
    });
}

bool windowIsShown(const std::function<bool(const WindowInfo&)>& wanted) {
    for (const WindowInfo& w : windowsOnScreen())
        if (wanted(w))
            return true;
    return false;
}

QColor colourAt(const QImage& screen, QPoint p) {
    return screen.valid(p) ? QColor(screen.pixel(p)) : QColor();
}

QColor colourAt(QPoint p) {
    return colourAt(grabScreen(), p);
}

// A letter is drawn in the cell: enough of its pixels are the letters' blue.
bool letterShownIn(const QImage& screen, const QRect& cell) {
    int count = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor c = colourAt(screen, {x, y});
            if (c.blue() > 200 && c.red() < 80 && c.green() < 80)
                ++count;
        }
    return count >= 10;
}

bool letterShownIn(const QRect& cell) {
    return letterShownIn(grabScreen(), cell);
}

// A clue number is drawn there: dark pixels of the window's text colour.
bool numberShownIn(const QRect& label) {
    const QImage screen = grabScreen();
    int count = 0;
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right(); ++x)
            if (colourAt(screen, {x, y}).lightness() < 100)
                ++count;
    return count >= 3;
}

// A window is mapped before it is drawn; the screen behind it is black.
bool waitUntilPainted(const WindowInfo& window) {
    const QPoint inside = window.geometry.topLeft() + QPoint(2, 2);
    return waitUntil([&] { return colourAt(inside) != QColor(Qt::black); }, kStateTimeoutMs);
}

// What the focused text box holds, as a user reads it out: select all, copy,
// and look at the clipboard.
QString copyFocusedText() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QString());
    if (!keyWithControl("a") || !keyWithControl("c"))
        return {};
    QString text;
    waitUntil(
        [&] {
            text = clipboard->text();
            return !text.isEmpty();
        },
        kStateTimeoutMs);
    return text;
}

// The same for the text box at this place, clicked first; a second click
// lower in the box drops the selection again.
QString copiedText(QPoint box) {
    if (!click(box))
        return {};
    const QString text = copyFocusedText();
    click(box + QPoint(0, 40));
    return text;
}

// ---- the crossword built in these scenarios ----------------------------------

struct CellEntry {
    int cell;
    QChar letter;
};

// "кот" across row 2 from column 3, with the clue number 12 on its first cell.
const CellEntry kWord[] = {{43, u'к'}, {44, u'о'}, {45, u'т'}};
constexpr int kNumberedCell = 43;
const QString kNumber = u"12"_s;
// Typed into the question box with the Russian layout; ё and a line break
// check the code page and the line ends in the file.
const QString kQuestions = u"12. Кто мурлычет\nОтвет из трёх букв, ещё"_s;
// Read back from the file, the questions are what was typed: the line end
// the file has after them is not shown.
const QString kQuestionsReadBack = kQuestions;

// Waits until the cells of the word look as expected, judged from one picture
// of the screen at a time (a window may be half redrawn in any single look);
// on a timeout, says how they looked last. With no backgrounds given, only the
// letters count.
::testing::AssertionResult wordLooks(const GridWindow& grid, const std::vector<bool>& letters,
                                     const std::vector<QColor>& backgrounds = {}) {
    std::vector<bool> seenLetters;
    std::vector<QColor> seenBackgrounds;
    const bool done = waitUntil(
        [&] {
            const QImage screen = grabScreen();
            seenLetters.clear();
            seenBackgrounds.clear();
            for (const CellEntry& e : kWord) {
                seenLetters.push_back(letterShownIn(screen, grid.cellRect(e.cell)));
                seenBackgrounds.push_back(colourAt(screen, grid.cellBackgroundPoint(e.cell)));
            }
            return seenLetters == letters && (backgrounds.empty() || seenBackgrounds == backgrounds);
        },
        kStateTimeoutMs);
    if (done)
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "cells";
    for (std::size_t i = 0; i < seenLetters.size(); ++i)
        failure << ' ' << kWord[i].cell << (seenLetters[i] ? ": letter on " : ": empty on ")
                << seenBackgrounds[i].name().toStdString();
    return failure;
}

// The saved file as the format lays it out: 400 record lines "letter","number"
// with CR LF, then the question text with CR LF line ends and one more CR LF.
QByteArray expectedFileBytes() {
    QStringEncoder to1251("windows-1251");
    QByteArray bytes;
    for (int i = 0; i < 400; ++i) {
        QString letter, number;
        for (const CellEntry& e : kWord)
            if (e.cell == i)
                letter = e.letter;
        if (i == kNumberedCell)
            number = kNumber;
        bytes += '"' + QByteArray(to1251(letter)) + "\",\"" + QByteArray(to1251(number)) + "\"\r\n";
    }
    QString questions = kQuestions;
    questions.replace(u"\n"_s, u"\r\n"_s);
    bytes += QByteArray(to1251(questions)) + "\r\n";
    return bytes;
}

// Opens the first menu and chooses its n-th item (1 = the first) with the
// arrow keys; separators are skipped by the menu itself.
void chooseFromFirstMenu(const GridWindow& window, int item) {
    ASSERT_TRUE(click(window.firstMenu()));
    for (int i = 0; i < item; ++i)
        ASSERT_TRUE(key("Down"));
    ASSERT_TRUE(key("Return"));
}

// Items of the editor's "Кроссворд" menu.
constexpr int kEditorOpen = 1;
constexpr int kEditorNew = 2;
constexpr int kEditorSaveAs = 4;
constexpr int kEditorExit =
    14; // after "Сменить пароль...", the export, print, check, numbering and word-list items

// A window takes the keyboard focus a moment after it is mapped; keys sent
// before that go to the window that had it.
bool waitForFocus(const WindowInfo& window) {
    return waitUntil([&] { return focusedWindow() == window.id; }, kStateTimeoutMs);
}

bool windowIsShown(unsigned long id) {
    return windowIsShown([id](const WindowInfo& w) { return w.id == id; });
}

// Qt's own file dialog, in Russian (titled "Открыть" or "Сохранить как": the
// program loads Qt's Russian translations): the file name box has the focus; a typed
// absolute path and Enter choose that file. While the dialog is still reading
// its folder, its name completion can take over what is being typed, so the
// path is typed again over the whole box until the box holds exactly it.
void chooseFileInDialog(const Program& program, const QString& dialogTitle, const QString& path) {
    const std::optional<WindowInfo> dialog =
        waitForWindowWhere(program, [&](const WindowInfo& w) { return titled(w, dialogTitle); });
    ASSERT_TRUE(dialog) << "no file dialog " << dialogTitle.toStdString();
    ASSERT_TRUE(waitForFocus(*dialog));
    QString typed;
    for (int attempt = 0; attempt < 3 && typed != path; ++attempt) {
        ASSERT_TRUE(keyWithControl("a"));
        typeUnder(0, path);
        typed = copyFocusedText();
    }
    ASSERT_EQ(typed, path);
    // The list of matching names, when it is open, takes the Enter key for
    // itself; a click on the dialog's margin closes it and does nothing else.
    for (int presses = 0; presses < 3; ++presses) {
        ASSERT_TRUE(click(dialog->geometry.topLeft() + QPoint(3, 3)));
        ASSERT_TRUE(key("Return"));
        if (waitUntil([&] { return !windowIsShown(dialog->id); }, kStateTimeoutMs))
            return;
    }
    FAIL() << "the file dialog did not take " << path.toStdString();
}

class Crossword : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != u"xcb"_s)
            GTEST_SKIP() << "needs the X server the test wrapper starts";
        ASSERT_TRUE(sandbox.isValid());
        // A bare X display: Qt's own file dialogs, whatever desktop ran the build.
        qunsetenv("QT_QPA_PLATFORMTHEME");
        qunsetenv("XDG_CURRENT_DESKTOP");
        qunsetenv("DESKTOP_SESSION");
        ASSERT_TRUE(lockGroup(0));
    }

    void TearDown() override {
        // What was on the screen when a scenario went wrong.
        if (HasFailure()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            QString name = u"failed_"_s + QString::fromUtf8(info->name());
            name.replace(u'/', u'_');
            screenshot(name);
        }
        lockGroup(0);
    }

    // Starts the program (ending the one started before) and waits for its
    // start window.
    Program* startProgram(WindowInfo& startWindow) {
        running_ = std::make_unique<Program>(QStringLiteral(CROSSWORD_BIN), sandbox);
        if (!running_->start())
            return nullptr;
        const std::optional<WindowInfo> start = waitForStartWindow(*running_);
        if (!start || !waitUntilPainted(*start))
            return nullptr;
        startWindow = *start;
        return running_.get();
    }

    QString pathInSandbox(const QString& name) const { return sandbox.documents() + u'/' + name; }

    // The editor from the start window's "создать".
    std::optional<GridWindow> openEditor(Program& program, const WindowInfo& startWindow) {
        if (!click(at(startWindow.geometry.topLeft(), 1080 + 1545 / 2, 1680 + 495 / 2)))
            return std::nullopt;
        const std::optional<WindowInfo> editor = waitForGridWindow(program, kCaption);
        if (!editor)
            return std::nullopt;
        return GridWindow{*editor, QSize(435, 465)};
    }

    // Builds the crossword above in the editor: letters from the letter pad,
    // the number from the number pad, the questions typed.
    void buildCrossword(const GridWindow& editor) {
        for (const CellEntry& e : kWord) {
            ASSERT_TRUE(click(editor.cellMiddle(e.cell)));
            ASSERT_TRUE(click(editor.letterKey(e.cell, letterKeyOf(e.letter))));
        }
        ASSERT_TRUE(click(editor.numberLabelMiddle(kNumberedCell)));
        for (QChar digit : kNumber)
            ASSERT_TRUE(click(editor.numberKey(kNumberedCell, numberKeyOf(digit))));
        ASSERT_TRUE(click(editor.numberKey(kNumberedCell, 12)));
        ASSERT_TRUE(click(editor.questionBox()));
        ASSERT_TRUE(waitForFocus(editor.window));
        typeUnder(1, kQuestions);
        ASSERT_TRUE(lockGroup(0));
    }

    // Saves through "Сохранить как..." under the typed path and waits for the
    // caption that names it.
    std::optional<GridWindow> saveAs(Program& program, const GridWindow& editor, const QString& path) {
        chooseFromFirstMenu(editor, kEditorSaveAs);
        chooseFileInDialog(program, u"Сохранить как"_s, path);
        if (::testing::Test::HasFatalFailure())
            return std::nullopt;
        const std::optional<WindowInfo> saved = waitForGridWindow(program, captionWithPath(path));
        if (!saved) {
            screenshot(u"failed_save"_s);
            return std::nullopt;
        }
        return GridWindow{*saved, editor.cellTwips};
    }

    // The whole teacher's part, ending with "Выход".
    void teacherSavesCrossword(const QString& path) {
        WindowInfo start;
        Program* program = startProgram(start);
        ASSERT_TRUE(program);
        const std::optional<GridWindow> editor = openEditor(*program, start);
        ASSERT_TRUE(editor);
        buildCrossword(*editor);
        const std::optional<GridWindow> saved = saveAs(*program, *editor, path);
        ASSERT_TRUE(saved) << program->output().toStdString();
        chooseFromFirstMenu(*saved, kEditorExit);
        ASSERT_TRUE(program->waitForExit(kWindowTimeoutMs));
    }

    Sandbox sandbox;

private:
    std::unique_ptr<Program> running_;
};

} // namespace

TEST_F(Crossword, EditorSavesWhatTheTeacherBuilt) {
    WindowInfo start;
    Program* program = startProgram(start);
    ASSERT_TRUE(program);
    EXPECT_FALSE(screenshot(u"Form3"_s).isEmpty());

    const std::optional<GridWindow> editor = openEditor(*program, start);
    ASSERT_TRUE(editor);
    EXPECT_FALSE(windowIsShown([](const WindowInfo& w) { return w.geometry.size() == kStartWindowSize; }))
        << "the start window is gone once the editor opens";
    buildCrossword(*editor);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(wordLooks(*editor, {true, true, true}));
    EXPECT_EQ(copiedText(editor->questionBox()), kQuestions);
    EXPECT_FALSE(screenshot(u"Form4"_s).isEmpty());

    // "показать" leaves only the crossword's own cells; it is saved that way,
    // and the hidden positions are written all the same.
    ASSERT_TRUE(click(editor->command2()));
    ASSERT_TRUE(
        waitUntil([&] { return colourAt(editor->cellBackgroundPoint(42)) != kWhite; }, kStateTimeoutMs));
    EXPECT_NE(colourAt(editor->cellBackgroundPoint(0)), kWhite);
    EXPECT_TRUE(wordLooks(*editor, {true, true, true}, {kWhite, kWhite, kWhite}));

    // Typed without ".crs": the name is used exactly as typed.
    const QString path = pathInSandbox(u"kot"_s);
    const std::optional<GridWindow> saved = saveAs(*program, *editor, path);
    ASSERT_TRUE(saved) << program->output().toStdString();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QByteArray expected = expectedFileBytes();
    const QByteArray questions =
        QStringEncoder("windows-1251")(u"12. Кто мурлычет\r\nОтвет из трёх букв, ещё"_s);
    // 400 empty records and the final line end are 2802 bytes; three letters,
    // two digits and the questions come on top.
    EXPECT_EQ(bytes.size(), 2802 + 3 + 2 + questions.size());
    // Record lines are 7 bytes plus their fields; cells 43 to 45 follow 43 empty ones.
    EXPECT_EQ(bytes.mid(0, 7), QByteArray("\"\",\"\"\r\n"));
    EXPECT_EQ(bytes.mid(43 * 7, 10), QByteArray("\"\xEA\",\"12\"\r\n"));
    EXPECT_EQ(bytes.mid(43 * 7 + 10, 8), QByteArray("\"\xEE\",\"\"\r\n"));
    EXPECT_EQ(bytes.mid(43 * 7 + 18, 8), QByteArray("\"\xF2\",\"\"\r\n"));
    EXPECT_EQ(bytes.right(questions.size() + 2), questions + "\r\n");
    EXPECT_EQ(bytes, expected);

    // Opening it again in the editor takes the password; a wrong one is told
    // as such and changes nothing.
    chooseFromFirstMenu(*saved, kEditorNew);
    const std::optional<WindowInfo> fresh = waitForGridWindow(*program, kCaption);
    ASSERT_TRUE(fresh);
    const GridWindow empty{*fresh, editor->cellTwips};
    EXPECT_TRUE(wordLooks(empty, {false, false, false}, {kWhite, kWhite, kWhite}));

    const QString passwordBox = u"открытие кроссворда"_s;
    chooseFromFirstMenu(empty, kEditorOpen);
    const std::optional<WindowInfo> asked =
        waitForWindowWhere(*program, [&](const WindowInfo& w) { return titled(w, passwordBox); });
    ASSERT_TRUE(asked);
    // The box's corner is placed 3800 twips from the left, 5000 from the top.
    EXPECT_EQ(asked->geometry.topLeft(), QPoint(pixels(3800), pixels(5000)));
    ASSERT_TRUE(waitUntilPainted(*asked));
    ASSERT_TRUE(waitForFocus(*asked));
    typeUnder(0, u"0000"_s); // no day is 00
    ASSERT_TRUE(key("Return"));
    const std::optional<WindowInfo> wrong = waitForWindowWhere(*program, [](const WindowInfo& w) {
        return titled(w, kCaption) && w.geometry.width() != kClientWidthPixels;
    });
    ASSERT_TRUE(wrong) << "the wrong password is told in a message";
    ASSERT_TRUE(waitUntilPainted(*wrong));
    ASSERT_TRUE(waitForFocus(*wrong));
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(waitForGridWindow(*program, kCaption)) << "the caption stays as it was";
    EXPECT_FALSE(windowIsShown([](const WindowInfo& w) { return titled(w, captionWithPath(QString())); }));

    chooseFromFirstMenu(empty, kEditorOpen);
    const std::optional<WindowInfo> askedAgain =
        waitForWindowWhere(*program, [&](const WindowInfo& w) { return titled(w, passwordBox); });
    ASSERT_TRUE(askedAgain);
    ASSERT_TRUE(waitForFocus(*askedAgain));
    // With no password set, today's day and month open the editor.
    typeUnder(0, QDate::currentDate().toString(u"ddMM"_s));
    ASSERT_TRUE(key("Return"));
    chooseFileInDialog(*program, u"Открыть"_s, path);
    const std::optional<WindowInfo> reopened = waitForGridWindow(*program, captionWithPath(path));
    ASSERT_TRUE(reopened);
    const GridWindow shown{*reopened, editor->cellTwips};
    EXPECT_TRUE(wordLooks(shown, {true, true, true}));
    EXPECT_FALSE(letterShownIn(shown.cellRect(42)));
    EXPECT_EQ(copiedText(shown.questionBox()), kQuestionsReadBack);
}

TEST_F(Crossword, PlayerMarksAWrongLetterAndPraisesTheSolvedGrid) {
    const QString path = pathInSandbox(u"kot.crs"_s);
    teacherSavesCrossword(path);
    ASSERT_FALSE(HasFatalFailure());

    WindowInfo start;
    Program* program = startProgram(start);
    ASSERT_TRUE(program);
    ASSERT_TRUE(click(at(start.geometry.topLeft(), 1080 + 1545 / 2, 720 + 495 / 2)));
    chooseFileInDialog(*program, u"Открыть"_s, path);
    ASSERT_FALSE(HasFatalFailure());
    const std::optional<WindowInfo> playerWindow = waitForGridWindow(*program, captionWithPath(path));
    ASSERT_TRUE(playerWindow) << program->output().toStdString();
    const GridWindow player{*playerWindow, QSize(430, 460)};

    // Only the crossword's own cells are there, white and empty.
    ASSERT_TRUE(wordLooks(player, {false, false, false}, {kWhite, kWhite, kWhite}));
    EXPECT_NE(colourAt(player.cellBackgroundPoint(42)), kWhite);
    EXPECT_NE(colourAt(player.cellBackgroundPoint(46)), kWhite);
    EXPECT_TRUE(numberShownIn(player.numberLabelRect(43)));
    EXPECT_FALSE(numberShownIn(player.numberLabelRect(44)));
    EXPECT_EQ(copiedText(player.questionBox()), kQuestionsReadBack);

    const auto typeLetter = [&](int cell, QChar letter) {
        ASSERT_TRUE(click(player.cellMiddle(cell)));
        ASSERT_TRUE(click(player.letterKey(cell, letterKeyOf(letter))));
    };
    typeLetter(43, u'к');
    typeLetter(44, u'у'); // wrong
    typeLetter(45, u'т');
    ASSERT_TRUE(click(player.command2()));
    ASSERT_TRUE(wordLooks(player, {true, true, true}, {kWhite, kYellow, kWhite}));
    const QString verdict = copiedText(player.questionBox());
    EXPECT_TRUE(verdict.startsWith(u"К сожалению, ты не смог разгадать весь кроссворд."_s))
        << verdict.toStdString();
    EXPECT_TRUE(verdict.contains(u"Допущено ошибок -  1"_s)) << verdict.toStdString();
    EXPECT_FALSE(screenshot(u"Form1_errors"_s).isEmpty());

    // "назад" takes the wrong letter away; its cell stays yellow until the next check.
    ASSERT_TRUE(click(player.command1()));
    ASSERT_TRUE(wordLooks(player, {true, false, true}, {kWhite, kYellow, kWhite}));
    typeLetter(44, u'о');
    ASSERT_TRUE(click(player.command2()));
    ASSERT_TRUE(wordLooks(player, {true, true, true}, {kWhite, kWhite, kWhite}));
    EXPECT_EQ(copiedText(player.questionBox()), u"Молодец!\nТы разгадал весь кроссворд."_s);
    EXPECT_FALSE(screenshot(u"Form1_solved"_s).isEmpty());

    // A double click on the attempts heading opens the About window.
    ASSERT_TRUE(doubleClick(player.label3()));
    const std::optional<WindowInfo> about = waitForWindowWhere(*program, [](const WindowInfo& w) {
        return titled(w, kCaption) && w.geometry.size() == kAboutWindowSize;
    });
    ASSERT_TRUE(about);
    ASSERT_TRUE(waitUntilPainted(*about));
    EXPECT_FALSE(screenshot(u"Form2"_s).isEmpty());
}

// The start window's Open dialog that ends without a player: the start window
// comes back where it was, with a message first when the file was no crossword.
struct NoPlayerCase {
    const char* name;
    QByteArray fileContent; // empty: the dialog is cancelled
};

class StartWindowReturns : public Crossword, public ::testing::WithParamInterface<NoPlayerCase> {};

TEST_P(StartWindowReturns, WhereItWas) {
    const NoPlayerCase& c = GetParam();
    const QString path = pathInSandbox(u"broken.crs"_s);
    if (!c.fileContent.isEmpty()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(c.fileContent), c.fileContent.size());
    }

    WindowInfo start;
    Program* program = startProgram(start);
    ASSERT_TRUE(program);
    ASSERT_TRUE(click(at(start.geometry.topLeft(), 1080 + 1545 / 2, 720 + 495 / 2)));
    const std::optional<WindowInfo> dialog =
        waitForWindowWhere(*program, [](const WindowInfo& w) { return titled(w, u"Открыть"_s); });
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(windowIsShown([](const WindowInfo& w) { return w.geometry.size() == kStartWindowSize; }))
        << "the start window hides while the dialog is open";

    if (c.fileContent.isEmpty()) {
        ASSERT_TRUE(waitForFocus(*dialog));
        ASSERT_TRUE(key("Escape"));
    } else {
        chooseFileInDialog(*program, u"Открыть"_s, path);
        ASSERT_FALSE(HasFatalFailure());
        // The message: a window of the program that is neither the start window nor a player.
        const std::optional<WindowInfo> message = waitForWindowWhere(*program, [](const WindowInfo& w) {
            return titled(w, kCaption) && w.geometry.size() != kStartWindowSize &&
                   w.geometry.width() != kClientWidthPixels;
        });
        ASSERT_TRUE(message);
        EXPECT_FALSE(
            windowIsShown([](const WindowInfo& w) { return w.geometry.size() == kStartWindowSize; }));
        ASSERT_TRUE(waitUntilPainted(*message));
        ASSERT_TRUE(waitForFocus(*message));
        ASSERT_TRUE(key("Return"));
    }

    const std::optional<WindowInfo> back = waitForStartWindow(*program);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->geometry, start.geometry);
    EXPECT_FALSE(windowIsShown([](const WindowInfo& w) {
        return w.title.startsWith(captionWithPath(QString()));
    })) << "no player opened";
    EXPECT_TRUE(program->isRunning());
}

INSTANTIATE_TEST_SUITE_P(Crossword, StartWindowReturns,
                         ::testing::Values(NoPlayerCase{"Cancelled", {}},
                                           NoPlayerCase{"Garbage", QByteArray("\x01garbage\xFF\r", 10)},
                                           NoPlayerCase{"TooFewRecords", QByteArray("\"\xEA\",\"1\"\r\n")},
                                           NoPlayerCase{"TooLarge", QByteArray(1024 * 1024 + 1, '"')}),
                         [](const auto& info) { return std::string(info.param.name); });
