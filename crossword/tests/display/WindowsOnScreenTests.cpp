// The crossword's windows on a real X display: where they stand with and
// without a window manager, and how their controls are drawn.

#include "forms/NumberPad.h"
#include "model/GridRules.h"
#include "platform/RealPorts.h"
#include "tests/support/forms/FormsTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QInputDialog>
#include <QProcess>
#include <QScreen>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <map>
#include <optional>

using namespace crossword;
using namespace crossword::testing;
using namespace Qt::StringLiterals;

namespace {

// Upper limit in milliseconds for each wait below. A wait ends as soon as its condition holds, so
// the full ten seconds pass only when something never happens.
constexpr int kWaitMs = 10000;

// Makes the folder first, because QPixmap::save does not create missing folders. The result of the
// save is dropped, so a picture that cannot be written fails no test.
void saveShot(QWidget* widget, const QString& name) {
    QDir().mkpath(QStringLiteral(CROSSWORD_SHOTS_DIR));
    widget->grab().save(QStringLiteral(CROSSWORD_SHOTS_DIR "/") + name + u".png"_s);
}

// A private openbox on the test's display; ready once its startup command ran.
class Openbox {
public:
    bool start(QString& why) {
        if (!dir_.isValid()) {
            why = u"no temporary folder"_s;
            return false;
        }
        const QString ready = dir_.filePath(u"ready"_s);
        process_.setProgram(u"openbox"_s);
        process_.setArguments({u"--sm-disable"_s, u"--startup"_s, u"touch "_s + ready});
        process_.start();
        if (!process_.waitForStarted(kWaitMs)) {
            why = u"openbox did not start: "_s + process_.errorString();
            return false;
        }
        if (!QTest::qWaitFor([&] { return QFile::exists(ready) && announced(); }, kWaitMs)) {
            why = u"openbox did not get ready: "_s + QString::fromLocal8Bit(process_.readAllStandardError());
            return false;
        }
        return true;
    }
    ~Openbox() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(kWaitMs))
                process_.kill();
            process_.waitForFinished(kWaitMs);
        }
    }

private:
    // A window manager announces itself with _NET_SUPPORTING_WM_CHECK on the
    // root window once it manages the windows.
    static bool announced() {
        QProcess xprop;
        xprop.start(u"xprop"_s, {u"-root"_s, u"_NET_SUPPORTING_WM_CHECK"_s});
        return xprop.waitForFinished(kWaitMs) && xprop.readAllStandardOutput().contains("window id");
    }

    QTemporaryDir dir_;
    QProcess process_;
};

// Answers every Open dialog with a cancel once the window that asked is
// really off the screen, as a dialog the user looks at for a while would.
class CancellingDialogs final : public FileDialogPort {
public:
    std::optional<QString> chooseFileToOpen(QWidget* parent, const QString&) override {
        QWidget* window = parent ? parent->window() : nullptr;
        if (window && window->windowHandle())
            (void)QTest::qWaitFor([&] { return !window->windowHandle()->isExposed(); }, kWaitMs);
        return std::nullopt;
    }
    std::optional<QString> chooseFileToSave(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
};

class WindowsOnScreen : public ::testing::TestWithParam<bool> {
protected:
    // A skip in SetUp also keeps the test body from running. The platform is checked first, so
    // openbox is not started where there is no X display for it.
    void SetUp() override {
        if (QGuiApplication::platformName() != u"xcb"_s)
            GTEST_SKIP() << "################ SKIPPED: needs the X server the display-test wrapper starts";
        if (withWindowManager()) {
            QString why;
            if (!openbox_.start(why))
                GTEST_SKIP() << "################ SKIPPED: " << why.toStdString();
        }
    }

    bool withWindowManager() const { return GetParam(); }

    // Shown, and framed by the window manager when there is one.
    void waitUntilPlaced(QWidget* window) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, kWaitMs));
        if (withWindowManager()) {
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return window->frameGeometry() != window->geometry(); }, kWaitMs))
                << "no frame from the window manager";
        }
        // Settled where the program put it (checked by the caller): centred, and
        // the frame no longer changing, since a busy window manager sends the
        // frame's extents some time after the window is up.
        QRect last;
        int unchanged = 0;
        (void)QTest::qWaitFor(
            [&] {
                const QRect now = window->frameGeometry();
                unchanged = now == last ? unchanged + 1 : 0;
                last = now;
                return unchanged >= 20 && centred(window);
            },
            kWaitMs);
    }

    // The area the window manager leaves free for windows, without panels; centring and fitting
    // are both measured against it.
    static QRect screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // One pixel of slack is allowed because QRect::center rounds to whole pixels. On a screen 1280
    // wide the centre is 639; a frame 300 wide at x = 490 also gives 639, and at x = 491 it gives
    // 640, which still counts as centred.
    static bool centred(const QWidget* window) {
        const QPoint off = window->frameGeometry().center() - screen().center();
        return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
    }

    QTemporaryDir dir;
    FakeCrosswordPorts fakes;
    CancellingDialogs cancelling;

private:
    Openbox openbox_;
};

// Names the test variants and the saved pictures, so the two runs do not overwrite each other's
// shots. GoogleTest accepts only letters, digits and underscores here. The index is not used, so
// callers pass 0.
std::string nameOf(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "Openbox" : "NoWindowManager";
}

} // namespace

TEST_P(WindowsOnScreen, StartWindowComesBackWhereItWasAfterACancelledOpen) {
    CrosswordPorts ports = fakes.ports();
    CrosswordPorts withCancel{cancelling, ports.inputBox,  ports.shell,   ports.messages,
                              ports.date, ports.passwords, ports.printer, ports.about};
    CrosswordProgram program(withCancel, {dir.path(), dir.path()}, [] {});
    program.start();
    StartWindow* start = program.startWindow();
    waitUntilPlaced(start);
    EXPECT_TRUE(centred(start)) << "frame at " << start->frameGeometry().x() << ","
                                << start->frameGeometry().y();
    const QRect before = start->frameGeometry();

    start->Command1_Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(start, kWaitMs));
    (void)QTest::qWaitFor([&] { return start->frameGeometry() == before; }, kWaitMs);
    EXPECT_EQ(start->frameGeometry(), before);
    saveShot(start, u"Form3_"_s + QString::fromStdString(nameOf({GetParam(), 0})));
}

TEST_P(WindowsOnScreen, PlayerAndEditorFitTheScreenWithTheirTitleBarCentredOnTheirFrame) {
    CrosswordProgram program(fakes.ports(), {dir.path(), dir.path()}, [] {});
    CrosswordDocument cat;
    cat.cells[22] = {u"к"_s, u"1"_s};
    const QString path = dir.filePath(u"cat.crs"_s);
    ASSERT_TRUE(writeCrosswordFile(path, cat).written());

    program.openEditor();
    QWidget* editor = program.editor();
    waitUntilPlaced(editor);
    ASSERT_TRUE(program.openPlayer(path, editor));
    QWidget* player = program.player();
    waitUntilPlaced(player);
    for (QWidget* window : {editor, player}) {
        SCOPED_TRACE(window->objectName().toStdString());
        const QRect frame = window->frameGeometry();
        EXPECT_TRUE(screen().contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_TRUE(centred(window));
        saveShot(window, window->objectName() + u"_"_s + QString::fromStdString(nameOf({GetParam(), 0})));
    }
}

INSTANTIATE_TEST_SUITE_P(Crossword, WindowsOnScreen, ::testing::Values(false, true), nameOf);

// ---- the password box's title bar ---------------------------------------

namespace {

// The frame the window manager put around a window, from the extents it
// sets on the window (_NET_FRAME_EXTENTS: left, right, top, bottom); null when
// it has set none. Qt's frameGeometry() is its own copy of them, which on a
// busy machine may be left without the frame.
std::optional<QRect> managerFrame(const QWidget* window) {
    QProcess xprop;
    xprop.start(u"xprop"_s, {u"-id"_s, QString::number(window->winId()), u"_NET_FRAME_EXTENTS"_s});
    if (!xprop.waitForFinished(kWaitMs))
        return std::nullopt;
    const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
    const qsizetype equals = out.indexOf(u'=');
    const QStringList parts = equals < 0 ? QStringList() : out.mid(equals + 1).split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    int e[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        e[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return window->geometry().adjusted(-e[0], -e[2], e[1], e[3]);
}

// How many columns of a window's title bar, as the window manager drew it,
// hold anything but the bar's own background: the icon, the title's letters,
// the buttons. A title cut short with "..." leaves fewer.
int titleBarInkColumns(const QWidget* window) {
    const std::optional<QRect> managed = managerFrame(window);
    if (!managed)
        return -1;
    const QRect frame = *managed;
    const int barHeight = window->geometry().top() - frame.top();
    if (barHeight <= 0)
        return -1;
    const QImage bar = QGuiApplication::primaryScreen()
                           ->grabWindow(0, frame.x(), frame.y(), frame.width(), barHeight)
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> background(bar.height());
    for (int y = 0; y < bar.height(); ++y) {
        std::map<QRgb, int> counts;
        for (int x = 0; x < bar.width(); ++x)
            ++counts[bar.pixel(x, y)];
        background[y] = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                            return a.second < b.second;
                        })->first;
    }
    auto far = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) >
               90;
    };
    int columns = 0;
    for (int x = 0; x < bar.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < bar.height() && !ink; ++y)
            ink = far(bar.pixel(x, y), background[y]);
        columns += ink;
    }
    return columns;
}

// The title bar's ink once the window manager has finished drawing it: the
// same count several times in a row (it repaints the bar some time after the
// window became active, later still on a busy machine).
int settledInkColumns(const QWidget* window) {
    int last = -2;
    int same = 0;
    (void)QTest::qWaitFor(
        [&] {
            const int now = titleBarInkColumns(window);
            same = now == last ? same + 1 : 0;
            last = now;
            return same >= 5;
        },
        kWaitMs);
    return last;
}

class PasswordBoxUnderOpenbox : public ProgramTest {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != u"xcb"_s)
            GTEST_SKIP() << "################ SKIPPED: needs the X server the display-test wrapper starts";
        QString why;
        if (!openbox_.start(why))
            GTEST_SKIP() << "################ SKIPPED: " << why.toStdString();
        program.openEditor();
        editor = program.editor();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor, kWaitMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor->frameGeometry() != editor->geometry(); }, kWaitMs))
            << "openbox put no frame around the editor";
    }

    // Under its title bar, active, and no longer moving: a busy window
    // manager sends the frame's extents some time after the window is up.
    static bool settled(QWidget* window) {
        auto frameOf = [window] { return managerFrame(window).value_or(QRect()); };
        auto hasTitleBar = [&] {
            const QRect frame = frameOf();
            return !frame.isNull() && window->geometry().top() - frame.top() >= 10;
        };
        if (!QTest::qWaitForWindowExposed(window, kWaitMs))
            return false;
        // Drawn as the window the user types in, whatever the window manager
        // thought of a window that came up on its own.
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window, kWaitMs);
        QRect last;
        int unchanged = 0;
        const bool still = QTest::qWaitFor(
            [&] {
                const QRect now = frameOf();
                // The window manager draws an inactive title in other colours.
                unchanged = now == last && hasTitleBar() && window->isActiveWindow() ? unchanged + 1 : 0;
                last = now;
                return unchanged >= 30;
            },
            kWaitMs);
        if (!still)
            ADD_FAILURE() << "window at " << window->geometry().y() << " in a frame at " << frameOf().y()
                          << " (Qt: " << window->frameGeometry().y() << "), active "
                          << window->isActiveWindow();
        return still;
    }

    EditorWindow* editor = nullptr;

private:
    Openbox openbox_;
};

} // namespace

TEST_F(PasswordBoxUnderOpenbox, ShowsItsWholeTitle) {
    for (const QString& title : {u"открытие кроссворда"_s, u"справка для учителя"_s}) {
        SCOPED_TRACE(title.toStdString());
        // The same title on a box far wider than it needs: drawn whole.
        int whole = -1;
        {
            QInputDialog wide(editor);
            wide.setWindowTitle(title);
            wide.setLabelText(u"введите пароль"_s);
            wide.resize(900, wide.sizeHint().height());
            wide.show();
            ASSERT_TRUE(settled(&wide));
            whole = settledInkColumns(&wide);
        }
        ASSERT_GT(whole, 0);

        int shown = -1;
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!box)
                return;
            poll->stop();
            poll->deleteLater();
            if (settled(box)) {
                shown = settledInkColumns(box);
                QDir().mkpath(QStringLiteral(CROSSWORD_SHOTS_DIR));
                const QRect frame = managerFrame(box).value_or(box->frameGeometry());
                QGuiApplication::primaryScreen()
                    ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                    .save(QStringLiteral(CROSSWORD_SHOTS_DIR "/password-box.png"));
            }
            box->reject();
        });
        poll->start();
        QtInputBox box;
        EXPECT_FALSE(box.askSecret(editor, title, u"введите пароль"_s, QPoint(3800, 5000)).has_value());
        ASSERT_GT(shown, 0) << "the box got no title bar from the window manager";
        EXPECT_GE(shown, whole - 2) << "the title is cut short: " << shown << " columns drawn of " << whole;
    }
}

// ---- drawn whole --------------------------------------------------------

namespace {

// Rows or columns of an image that hold any pixel unlike the background.
int lastInkRow(const QImage& image, QRgb background) {
    // Scans from the bottom up, so the first differing pixel gives the lowest inked row. With ink
    // in rows 4 to 17 the result is 17; an image of plain background gives -1, which callers have
    // to rule out.
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                return y;
    return -1;
}
int lastInkColumn(const QImage& image, QRgb background) {
    // Columns are the outer loop, so the first hit is the rightmost inked column whatever its row.
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != background)
                return x;
    return -1;
}

// Builds on ProgramTest, which supplies `program`; each test starts with an exposed editor window.
class DrawnWhole : public ProgramTest {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != u"xcb"_s)
            GTEST_SKIP() << "################ SKIPPED: needs the X server the display-test wrapper starts";
        // The faces the program maps the design's fonts to.
        QFont::insertSubstitution(u"MS Sans Serif"_s, u"Liberation Sans"_s);
        // Substitutions hold for the whole process, and they are registered before openEditor so
        // that the editor's fonts can already resolve to them.
        QFont::insertSubstitution(u"Courier New"_s, u"Liberation Mono"_s);
        QFont::insertSubstitution(u"Times New Roman"_s, u"Liberation Serif"_s);
        program.openEditor();
        editor = program.editor();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor, kWaitMs));
    }
    // Set in SetUp, and still null when the test is skipped.
    EditorWindow* editor = nullptr;
};

} // namespace

TEST_F(DrawnWhole, DisplayKeyIsFlatInItsYellow) {
    // Clicking a cell's number label is what brings up the number pad; the assertion on visibility
    // guards the grabs that follow.
    QTest::mouseClick(editor->grid().numberLabel(21), Qt::LeftButton, {}, QPoint(2, 2));
    NumberPad* pad = editor->numberPad();
    ASSERT_TRUE(pad->isVisible());
    saveShot(pad, u"Frame2"_s);
    const QImage key = pad->key(kDisplayKey)->grab().toImage();
    const QRgb yellow = qRgb(255, 255, 128);
    // Counts every differing pixel instead of stopping at the first, so the failure message shows
    // whether a stray line or the whole key is off.
    int other = 0;
    for (int y = 0; y < key.height(); ++y)
        for (int x = 0; x < key.width(); ++x)
            other += key.pixel(x, y) != yellow;
    EXPECT_EQ(other, 0) << "the empty display key is one flat colour";
}

TEST_F(DrawnWhole, LettersWithDescendersAndLongNumbersFitTheirCells) {
    CrosswordGrid& grid = editor->grid();
    const QString letters = u"руд"_s;
    for (int c = 0; c < letters.size(); ++c)
        typeWithPad(grid, 41 + c, keyOf(letters.at(c)));
    grid.showNumber(45, u"123"_s);
    saveShot(editor, u"Form4_letters"_s);
    for (int c = 0; c < letters.size(); ++c) {
        SCOPED_TRACE(QString(letters.at(c)).toStdString());
        // Inside the cell's one-pixel border.
        const QImage framed = grid.letterCell(41 + c)->grab().toImage();
        const QImage cell = framed.copy(framed.rect().adjusted(1, 1, -1, -1));
        const QRgb paper = cell.pixel(0, cell.height() - 1);
        const int ink = lastInkRow(cell, paper);
        EXPECT_GT(ink, 0);
        EXPECT_LT(ink, cell.height() - 1) << "the letter reaches the cell's bottom edge: it is cut";
        EXPECT_LT(lastInkRow(cell.mirrored(false, true), paper), cell.height() - 1)
            << "the letter reaches the cell's top edge: it is cut";
    }
    CellLabel* number = grid.numberLabel(45);
    const QImage label = number->grab().toImage();
    EXPECT_LT(lastInkColumn(label, label.pixel(label.width() - 1, label.height() - 1)), label.width() - 1)
        << "the number reaches the label's right edge: it is cut";
    EXPECT_LE(number->fontMetrics().horizontalAdvance(u"123"_s), number->width());
}

TEST_F(DrawnWhole, LetterPadHasAVisibleBorder) {
    QTest::mouseClick(editor->grid().letterCell(21), Qt::LeftButton, {}, QPoint(20, 20));
    QFrame* pad = editor->grid().letterPad();
    ASSERT_TRUE(pad->isVisible());
    saveShot(pad, u"Frame1"_s);
    const QImage image = pad->grab().toImage();
    // The outermost ring of pixels is a dark border, not the keys' own light edges.
    for (const QPoint p : {QPoint(0, image.height() / 2), QPoint(image.width() - 1, image.height() / 3),
                           QPoint(image.width() / 2, 0), QPoint(image.width() / 3, image.height() - 1)}) {
        // One point from each side of the picture. Lightness runs from 0 to 255, so a limit of 100
        // lets dark borders through and rejects light greys such as 192.
        const QColor edge = image.pixelColor(p);
        EXPECT_LT(edge.lightness(), 100) << p.x() << "," << p.y();
    }
}
