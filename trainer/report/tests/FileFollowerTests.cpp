// Following a growing file as the poll does (no watcher): only whole appended
// lines are handed out, a line being written waits, and a file that shrank or
// was replaced must be read again; a new file in a folder is noticed.

#include "report/core/FileFollower.h"
#include "report/tests/ReportFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace fingrel::report;
using namespace reporttest;
using namespace Qt::StringLiterals;

namespace {

bool append(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(bytes) == bytes.size();
}

TEST(FileFollower, HandsOutWhatWasAppendedAndNoticesAReplacedFile) {
    QTemporaryDir dir;
    const QString log = dir.filePath(u"Трен-клавиши.jsonl"_s);
    ASSERT_TRUE(writeBytes(log, "one\n"));
    FileFollower follower;
    follower.follow(log, 4);
    QByteArray appended;

    struct Step {
        const char* name;
        std::function<bool()> act;
        FileFollower::Change change;
        QByteArray appended;
    };
    const Step steps[] = {
        {"nothing new", [] { return true; }, FileFollower::Change::None, {}},
        {"a line being written waits", [&] { return append(log, "tw"); }, FileFollower::Change::None, {}},
        {"then comes whole", [&] { return append(log, "o\nthr"); }, FileFollower::Change::Appended, "two\n"},
        {"and the rest of the next", [&] { return append(log, "ee\n"); }, FileFollower::Change::Appended,
         "three\n"},
        {"a shorter file is another file",
         [&] { return writeBytes(log, "x\n"); },
         FileFollower::Change::Replaced,
         {}},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(step.act()) << step.name;
        EXPECT_EQ(follower.check(log, &appended), step.change) << step.name;
        EXPECT_EQ(appended, step.appended) << step.name;
    }

    // Replaced by a longer file under the same name (a copy put over it): another inode.
    follower.follow(log, 2);
    const QString other = dir.filePath(u"new"_s);
    ASSERT_TRUE(writeBytes(other, "x\ny\nz\n"));
    ASSERT_TRUE(QFile::remove(log));
    ASSERT_TRUE(QFile::rename(other, log));
    EXPECT_EQ(follower.check(log, &appended), FileFollower::Change::Replaced);
}

TEST(FileFollower, ANewFileInAWatchedFolderIsNoticed) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath(u"7б/pc-01"_s)));
    FileFollower follower;
    follower.watchFolders({dir.filePath(u"7б"_s)});
    EXPECT_FALSE(follower.foldersChanged());
    // Folder times have a resolution: wait until the new entry shows in it.
    const QString folder = dir.filePath(u"7б/pc-01"_s);
    const QDateTime before = QFileInfo(folder).fileTime(QFileDevice::FileModificationTime);
    int n = 0;
    while (QFileInfo(folder).fileTime(QFileDevice::FileModificationTime) == before && n < 1000)
        ASSERT_TRUE(writeBytes(folder + u"/Трен-клавиши-%1.jsonl"_s.arg(n++), "{}\n"));
    EXPECT_TRUE(follower.foldersChanged());
}

} // namespace
