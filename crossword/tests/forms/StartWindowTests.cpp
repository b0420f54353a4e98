/*
 * Checks the first window of the program and the two ways out of it: opening a crossword in the
 * player, or creating one in the editor. The fixture starts the program and remembers where the
 * window stands. A test then queues an answer for the fake file dialog, or none for a cancel, and
 * presses a button. On success the start window is gone and another has taken its place; after a
 * cancel or an unreadable file the same window must be back at its old position.
 */
#include "grid/TwipsPlacement.h"
#include "tests/support/forms/FormsTestSupport.h"

#include <QFile>
#include <QPushButton>

using namespace crossword;
using namespace crossword::testing;
using namespace Qt::StringLiterals;

namespace {

class StartTest : public ProgramTest {
protected:
    void SetUp() override {
        program.start();
        start = program.startWindow();
        // A failed ASSERT in SetUp keeps the test body from running, so the tests may use the
        // pointer without checking it.
        ASSERT_NE(start, nullptr);
        before = start->pos();
    }

    StartWindow* start = nullptr;
    QPoint before;
};

} // namespace

TEST_F(StartTest, DesignOfTheStartWindow) {
    EXPECT_EQ(start->objectName(), u"Form3"_s);
    EXPECT_EQ(start->windowTitle(), u"Словокрут 2.0"_s);
    EXPECT_EQ(sizeTwips(start), QSize(3780, 2925));
    EXPECT_EQ(start->openButton()->text(), u"открыть"_s);
    EXPECT_EQ(start->createButton()->text(), u"создать"_s);
    EXPECT_EQ(positionTwips(start->createButton()), QPoint(1080, 1680));
    EXPECT_TRUE(start->isVisible());
}

TEST_F(StartTest, CancelledOpenShowsTheStartWindowWhereItWas) {
    // With no answer queued the dialog counts as cancelled.
    QTest::mouseClick(start->openButton(), Qt::LeftButton);
    EXPECT_EQ(fakes.dialogs.openFilters,
              QStringList{u"Кроссворды (*.crs);;Кроссворды ipuz (*.ipuz);;Все файлы (*)"_s});
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(start->pos(), before);
    EXPECT_EQ(program.player(), nullptr);
}

TEST_F(StartTest, ChosenFileOpensThePlayer) {
    CrosswordDocument d;
    d.cells[21] = {u"м"_s, u"4"_s};
    const QString path = writeCrossword(u"one.crs"_s, d);
    fakes.dialogs.openAnswers.push_back(path);
    QTest::mouseClick(start->openButton(), Qt::LeftButton);
    settle();

    // The start window no longer exists at this point, so the start member must not be used from
    // here on.
    EXPECT_EQ(program.startWindow(), nullptr);
    ASSERT_NE(program.player(), nullptr);
    EXPECT_EQ(program.crosswordPath(), path);
    EXPECT_TRUE(program.player()->isVisible());
    EXPECT_EQ(program.player()->objectName(), u"Form1"_s);
    EXPECT_TRUE(fakes.messages.texts.isEmpty());
}

TEST_F(StartTest, FileThatCannotBeReadIsExplainedAndTheStartWindowComesBack) {
    struct Row {
        const char* name;
        QByteArray bytes; // empty: no file at all
        // The expected words are UTF-16 text, hence the fromUtf16 when they are compared. A part
        // of the message is enough.
        const char16_t* says;
    };
    const Row rows[] = {
        {"missing", {}, u"не найден"},
        {"cut short", "\"\",\"\"\r\n\"\",", u"неполный"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Without clearing, the first row's message would still be listed and the count of 1 would
        // fail in the second row.
        fakes.messages.texts.clear();
        const QString path = dir.filePath(QString::fromUtf8(r.name) + u".crs"_s);
        if (!r.bytes.isEmpty()) {
            // The file object ends with this block, which closes it and puts the bytes on disk
            // before the program reads them.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(r.bytes);
        }
        fakes.dialogs.openAnswers.push_back(path);
        start->Command1_Click();
        // The next row presses the button on the same window again, so the test stops here if a
        // failure has replaced it.
        ASSERT_EQ(program.startWindow(), start);
        EXPECT_TRUE(start->isVisible());
        EXPECT_EQ(start->pos(), before);
        EXPECT_EQ(program.player(), nullptr);
        ASSERT_EQ(fakes.messages.texts.size(), 1);
        EXPECT_TRUE(fakes.messages.texts[0].contains(QString::fromUtf16(r.says)))
            << fakes.messages.texts[0].toStdString();
    }
}

TEST_F(StartTest, CreateOpensTheEditorWithoutAskingForThePassword) {
    QTest::mouseClick(start->createButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(program.startWindow(), nullptr);
    ASSERT_NE(program.editor(), nullptr);
    EXPECT_TRUE(program.editor()->isVisible());
    EXPECT_EQ(program.editor()->windowTitle(), u"Словокрут 2.0"_s);
    // A password question would have been recorded by the fake input box.
    EXPECT_TRUE(fakes.inputBox.questions.empty());
}
