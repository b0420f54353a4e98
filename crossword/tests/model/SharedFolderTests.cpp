// Saving into a shared folder: the teacher may change a file there but not
// create one. The save runs in a child process as an ordinary user, because
// the permissions of a folder do not bind the superuser.

#include "model/CrosswordFile.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace crossword;
using namespace Qt::StringLiterals;

namespace {

class SharedFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        // An ordinary user must reach the folder and run the helper from it.
        ASSERT_EQ(::chmod(QFile::encodeName(root.path()).constData(), 0755), 0);
        ASSERT_TRUE(QDir(root.path()).mkdir(u"share"_s));
        share = root.filePath(u"share"_s);
        // The copy lies inside the opened root, so the other user can reach it whatever the
        // permissions of the build folder are.
        helper = root.filePath(u"save-helper"_s);
        ASSERT_TRUE(QFile::copy(QStringLiteral(CROSSWORD_SAVE_HELPER), helper));
        ASSERT_EQ(::chmod(QFile::encodeName(helper).constData(), 0755), 0);
    }

    void TearDown() override {
        // Let the temporary folder be removed.
        ::chmod(QFile::encodeName(share).constData(), 0755);
    }

    // A file in the share with these bytes and permissions; the share then
    // forbids new files.
    QString existingFile(const QByteArray& bytes, mode_t mode) {
        const QString path = share + u"/kot.crs"_s;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        // This has to come last: once the share is closed, an ordinary user could not create the
        // file above. 0555 still lets others enter the folder and open what is already there.
        EXPECT_EQ(::chmod(QFile::encodeName(share).constData(), 0555), 0);
        return path;
    }

    struct Run {
        // Stays apart from the helper's own exit codes: -1 stands for a run that did not end
        // normally.
        int exitCode = -1;
        QString output;
    };
    // Saves with the helper as an ordinary user; skipped loudly where the
    // test cannot become one.
    Run saveAsOrdinaryUser(const QString& path, const QString& questions) {
        QProcess process;
        if (::geteuid() == 0)
            process.start(u"setpriv"_s, {u"--reuid=nobody"_s, u"--regid=nogroup"_s, u"--clear-groups"_s,
                                         helper, path, questions});
        else
            process.start(helper, {path, questions});
        process.waitForFinished(30000);
        Run run{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromLocal8Bit(process.readAllStandardOutput())};
        if (!run.output.startsWith(u"saving as uid "_s) || run.output.startsWith(u"saving as uid 0\n"_s))
            dropFailed_ = QString::fromLocal8Bit(process.readAllStandardError()) + run.output;
        return run;
    }
    bool couldNotDrop() const { return !dropFailed_.isNull(); }
    std::string whyNot() const {
        return "################ SKIPPED: the save could not run as an ordinary user: " +
               dropFailed_.toStdString();
    }

    static QByteArray bytesOf(const QString& path) {
        // A file that cannot be opened reads as empty, which fails the comparison in the test
        // instead of stopping it.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir root;
    QString share;
    QString helper;

private:
    QString dropFailed_;
};

// Has to build the same document as the helper, with the same letter in cell 0, because the saved
// file is compared with these bytes one by one.
QByteArray expectedBytes(const QString& questions) {
    CrosswordDocument document;
    document.cells[0].letter = u"к"_s;
    document.questionText = questions;
    QByteArray bytes;
    EXPECT_TRUE(encodeCrosswordFile(document, bytes).written());
    return bytes;
}

} // namespace

TEST_F(SharedFolder, WritableFileInAFolderWithoutNewFilesTakesTheNewCrossword) {
    // The old content is longer than the new: 400 records of 7 bytes, one letter and a short
    // question come to about 2800 bytes. If the save did not shorten the file, leftover x bytes
    // would show in the comparison.
    const QString path = existingFile(QByteArray(3000, 'x'), 0666);
    const Run run = saveAsOrdinaryUser(path, u"1. Кот"_s);
    if (couldNotDrop())
        GTEST_SKIP() << whyNot();
    EXPECT_EQ(run.exitCode, static_cast<int>(WriteStatus::Written)) << run.output.toStdString();
    EXPECT_EQ(bytesOf(path), expectedBytes(u"1. Кот"_s));
    // Hidden files are listed too, so a temporary file with a leading dot would be noticed.
    EXPECT_EQ(QDir(share).entryList(QDir::Files | QDir::Hidden), QStringList{u"kot.crs"_s})
        << "no copy is left beside the file";
}

TEST_F(SharedFolder, FileClosedForWritingIsLeftAloneAndTheMessageSaysWhy) {
    const QByteArray before(3000, 'x');
    // Both ways are closed here: the file cannot be written in place, and the share takes no new
    // file to put in its stead.
    const QString path = existingFile(before, 0444);
    const Run run = saveAsOrdinaryUser(path, u"1. Кот"_s);
    if (couldNotDrop())
        GTEST_SKIP() << whyNot();
    EXPECT_EQ(run.exitCode, static_cast<int>(WriteStatus::NoPermission)) << run.output.toStdString();
    EXPECT_EQ(bytesOf(path), before);
    // The text is made here from the status alone; the helper's output serves only to explain a
    // failure.
    const QString message = describeWriteFailure({WriteStatus::NoPermission, -1});
    EXPECT_TRUE(message.contains(u"нельзя создавать файлы"_s)) << message.toStdString();
    EXPECT_TRUE(message.contains(u"закрыт для записи"_s)) << message.toStdString();
}

TEST_F(SharedFolder, NoNewFileInAFolderThatForbidsThemAndTheMessageSpeaksOfTheFolder) {
    existingFile(QByteArray(10, 'x'), 0666);
    const QString path = share + u"/new.crs"_s;
    const Run run = saveAsOrdinaryUser(path, u"1. Кот"_s);
    if (couldNotDrop())
        GTEST_SKIP() << whyNot();
    EXPECT_EQ(run.exitCode, static_cast<int>(WriteStatus::FolderReadOnly)) << run.output.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    // The file is not there: the message speaks of the folder only.
    const QString message = describeWriteFailure({WriteStatus::FolderReadOnly, -1});
    EXPECT_TRUE(message.contains(u"в этой папке нельзя создавать файлы"_s)) << message.toStdString();
    EXPECT_FALSE(message.contains(u"файл закрыт"_s)) << message.toStdString();
}
