/*
 * Tries the real desktop shell and password store against temporary folders. For the shell, the
 * fixture redirects the XDG data variables, so the desktop files a test installs decide what
 * canOpen answers. The password test needs no fixture: it stores a hash through one object, reads
 * it through another and then searches the file's bytes.
 */
#include "model/EditorPassword.h"
#include "platform/RealPorts.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace crossword;
using namespace Qt::StringLiterals;

namespace {

// Points the desktop's data and config folders at a temporary folder for one test.
class PrivateDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        // The environment belongs to the whole process, so the old values are read before they are
        // replaced, and TearDown puts them back for later tests.
        saved = {qgetenv("XDG_DATA_HOME"), qgetenv("XDG_DATA_DIRS")};
        qputenv("XDG_DATA_HOME", home.filePath(u"data"_s).toUtf8());
        // The system folders stay last: the MIME database lives there.
        qputenv("XDG_DATA_DIRS", home.filePath(u"shared"_s).toUtf8() + ":/usr/local/share:/usr/share");
    }
    void TearDown() override {
        qputenv("XDG_DATA_HOME", saved[0]);
        qputenv("XDG_DATA_DIRS", saved[1]);
    }

    void installApplication(const QString& name, const QByteArray& mimeLine) {
        QDir().mkpath(home.filePath(u"shared/applications"_s));
        QFile file(home.filePath(u"shared/applications/"_s + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %f\n" + mimeLine + "\n");
    }

    QTemporaryDir home;
    std::array<QByteArray, 2> saved;
};

} // namespace

TEST_F(PrivateDesktop, ShellKnowsAFileTypeOnlyWhenAnApplicationDeclaresIt) {
    DesktopShell shell;
    // Asked before anything is installed: the system folders are still searched, and a viewer
    // found there would spoil the first expectation below.
    if (shell.canOpen(u"crossword.chm"_s))
        GTEST_SKIP() << "this machine has a program for CHM files installed";
    installApplication(u"text.desktop"_s, "MimeType=text/plain;");
    EXPECT_FALSE(shell.canOpen(u"crossword.chm"_s));
    // Shows that the installed desktop file was found, so the refusal just above is about the type
    // and not about an unread folder.
    EXPECT_TRUE(shell.canOpen(u"notes.txt"_s));
    installApplication(u"chm.desktop"_s, "MimeType=application/x-chm;");
    EXPECT_TRUE(shell.canOpen(u"crossword.chm"_s));
}

TEST(PasswordStore, KeepsOnlyTheHashInTheSettingsFile) {
    QTemporaryDir home;
    const QString path = home.filePath(u"crossword.conf"_s);
    SettingsPasswordStore store(path);
    EXPECT_EQ(store.editorPasswordHash(), std::nullopt);
    const QString hash = hashEditorPassword(u"мел2026"_s);
    ASSERT_TRUE(store.storeEditorPasswordHash(hash));
    // A new object, so the hash cannot come from a member of the first store.
    EXPECT_EQ(SettingsPasswordStore(path).editorPasswordHash(), hash);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    EXPECT_TRUE(stored.contains("passwordHash"));
    EXPECT_FALSE(stored.contains(QString(u"мел2026"_s).toUtf8()));
}
