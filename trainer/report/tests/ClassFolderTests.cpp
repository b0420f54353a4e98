// The trainer's copy of each record in the class folder: it lands beside the
// local log, and a share that is missing, read-only or hung leaves the local
// record whole and the way out within the deadline.

#include "core/ClassFolder.h"
#include "core/ResultsRecord.h"
#include "platform/fakes/FakeNavigator.h"
#include "platform/fakes/FakePorts.h"
#include "screens/ResultsScreen.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace fingrel;
using namespace Qt::StringLiterals;

namespace {

// Far above the deadlines used here, far below anything a blocked exit costs.
constexpr qint64 kGenerousBoundMs = 20000;
constexpr std::chrono::milliseconds kShortDeadline{400};

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Drops the power to ignore file permissions from this thread (and the
// threads it starts) while it lives; nothing to do for an ordinary account.
class WithoutFileAccessOverride {
public:
    WithoutFileAccessOverride() {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        if (::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            reduced[cap / 32].effective &= ~(1u << (cap % 32));
        dropped_ = ::syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~WithoutFileAccessOverride() {
        if (dropped_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    WithoutFileAccessOverride(const WithoutFileAccessOverride&) = delete;
    WithoutFileAccessOverride& operator=(const WithoutFileAccessOverride&) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};

class ClassFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        settings = dir.filePath(u"etc/fingrel/fingrel.conf"_s);
        shareFolder = dir.filePath(u"share"_s);
        ASSERT_TRUE(QDir().mkpath(shareFolder));
        ASSERT_TRUE(QDir().mkpath(dir.filePath(u"etc/fingrel"_s)));
        state.surname = u"Петрова"_s;
        state.level(LevelId::Ru2).count = 45;
        state.level(LevelId::Ru2).errors = 3;
        state.level(LevelId::Ru2).seconds = 90;
        state.level(LevelId::Ru2).speed = 30;
        savedDirs = qgetenv("XDG_CONFIG_DIRS");
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(dir.filePath(u"etc"_s)));
    }
    void TearDown() override { qputenv("XDG_CONFIG_DIRS", savedDirs); }

    void setClassFolder(const QString& folder) {
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[log]\nclassFolder=" + QFile::encodeName(folder) + "\n");
    }
    QString shareFile() const { return QDir(shareFolder).filePath(thisClassFolderFileName()); }
    QString localLog() const { return dir.filePath(u"data/fingrel/Трен.txt"_s); }

    QTemporaryDir dir;
    QString settings;
    QString shareFolder;
    QByteArray savedDirs;
    TrainerState state;
};

TEST_F(ClassFolderTest, SettingsNameTheFolderAndThisComputersFile) {
    EXPECT_EQ(systemSettingsFile(), u"/etc/xdg/fingrel/fingrel.conf"_s); // where the administrator puts it
    setClassFolder(u"/mnt/класс"_s);
    EXPECT_EQ(systemSettingsFile(), settings);
    EXPECT_EQ(classFolderSetting(settings), u"/mnt/класс"_s);
    EXPECT_EQ(classFolderSetting(dir.filePath(u"nothing.conf"_s)), QString());
    EXPECT_EQ(classFolderFileName(u"pc-07"_s, u"ученик"_s), u"pc-07-ученик.txt"_s);
    EXPECT_EQ(classFolderFileName(u"../pc 7"_s, u"a/b"_s), u"_._pc_7-a_b.txt"_s);
    EXPECT_EQ(classFolderFileName(QString(), QString()), u"unknown-unknown.txt"_s);
    EXPECT_TRUE(thisClassFolderFileName().endsWith(u".txt"_s));
    EXPECT_FALSE(thisClassFolderFileName().contains(u'/'));
}

TEST_F(ClassFolderTest, NoClassFolderSetMeansNoCopy) {
    EXPECT_EQ(copyToClassFolder("x", settings, kShortDeadline), ClassFolderResult::NotSet);
    setClassFolder(QString());
    EXPECT_EQ(copyToClassFolder("x", settings, kShortDeadline), ClassFolderResult::NotSet);
}

// The real way out: the results screen's Выход with the settings in place.
TEST_F(ClassFolderTest, ARecordLandsInTheLocalLogAndInTheClassFolder) {
    setClassFolder(shareFolder);
    FakePorts fakes;
    fingrel::testing::RecordingNavigator nav;
    Leaving leaving(fakes.clock, {localLog()});
    ResultsScreen screen(state, fakes.ports(), nav, leaving);
    screen.Выход_Click();
    screen.Выход_Click();
    const QByteArray record = logRecord(state, fakes.clock.now(), QLocale::system());
    EXPECT_EQ(contents(localLog()), record + record);
    EXPECT_EQ(contents(shareFile()), record + record);
}

struct BrokenShare {
    const char* name;
    std::function<void(const QString& folder, const QString& file)> breakIt;
    ClassFolderResult expected;
};

class BrokenShareTest : public ClassFolderTest, public ::testing::WithParamInterface<BrokenShare> {};

TEST_P(BrokenShareTest, KeepsTheLocalRecordAndExitsInTime) {
    const BrokenShare& c = GetParam();
    setClassFolder(shareFolder);
    c.breakIt(shareFolder, shareFile());
    // Root would write into a read-only folder anyway; this test runs without
    // that power, as the student's account does.
    const WithoutFileAccessOverride asStudent;

    const QByteArray record = logRecord(state, QDateTime(QDate(2024, 3, 11), QTime(9, 0)), QLocale::system());
    QElapsedTimer clock;
    clock.start();
    const QString written = appendToFirstWritableLog({localLog()}, record);
    const ClassFolderResult result = copyToClassFolder(record, settings, kShortDeadline);
    const qint64 elapsed = clock.elapsed();

    EXPECT_EQ(result, c.expected);
    EXPECT_LT(elapsed, kGenerousBoundMs);
    EXPECT_EQ(written, localLog());
    EXPECT_EQ(contents(localLog()), record);
    if (QFileInfo(shareFile()).isFile()) {
        EXPECT_EQ(contents(shareFile()).size() % record.size(), 0) << "half a record in the class folder";
    }

    // Let a writer still waiting on the pipe go: open and close its other end.
    const int reader = ::open(QFile::encodeName(shareFile()).constData(), O_RDONLY | O_NONBLOCK);
    if (reader >= 0)
        ::close(reader);
}

INSTANTIATE_TEST_SUITE_P(
    Shares, BrokenShareTest,
    ::testing::Values(BrokenShare{"Missing",
                                  [](const QString& folder, const QString&) {
                                      QDir(folder).removeRecursively();
                                  },
                                  ClassFolderResult::Failed},
                      BrokenShare{"ReadOnly",
                                  [](const QString& folder, const QString&) {
                                      ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
                                  },
                                  ClassFolderResult::Failed},
                      BrokenShare{"HungFifo",
                                  [](const QString&, const QString& file) {
                                      // Opening a pipe with no reader blocks, as a hung share does.
                                      ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
                                  },
                                  ClassFolderResult::TimedOut}),
    [](const ::testing::TestParamInfo<BrokenShare>& info) { return std::string(info.param.name); });

} // namespace
