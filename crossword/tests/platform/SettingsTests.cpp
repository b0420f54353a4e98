// The program's settings: the user's file and the computer's, as an
// administrator writes it; where the file dialogs start.

#include "model/EditorPassword.h"
#include "model/WindowTexts.h"
#include "platform/PasswordCommand.h"
#include "platform/RealPorts.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <sstream>

using namespace crossword;
using namespace Qt::StringLiterals;

namespace {

// Both settings files in a temporary folder, the computer's in the layout of
// /etc/xdg.
class Settings : public ::testing::Test {
protected:
    // Only names the two paths. No folder or file exists there until write() or command() makes
    // one, and several tests start from that empty state.
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        files = {root.filePath(u"home/.config/crossword/crossword.conf"_s),
                 root.filePath(u"etc/xdg/crossword/crossword.conf"_s)};
    }

    // Makes the missing folders first; a file already there is replaced, since opening with
    // WriteOnly alone truncates it.
    void write(const QString& path, const QByteArray& text) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Runs the password command with these lines typed.
    int command(const QStringList& args, std::deque<std::string> typed, std::string* said = nullptr) {
        std::ostringstream err;
        const int code = runPasswordCommand(
            args, files,
            [&](const char*, std::string& line) {
                // No lines left is reported as the end of input. The deque is the command's own
                // copy, so a row's typed lines are not used up.
                if (typed.empty())
                    return false;
                line = typed.front();
                typed.pop_front();
                return true;
            },
            err);
        if (said)
            *said = err.str();
        return code;
    }

    QTemporaryDir root;
    SettingsFiles files;
};

// A fixed day, so the password checks do not depend on when the tests run.
const QDate kToday(2026, 3, 9);

} // namespace

TEST_F(Settings, SystemPasswordHoldsWhereTheUserHasNoneAndTheUsersWinsOtherwise) {
    // One store is asked throughout, so it has to notice what the command writes after the store
    // was made.
    SettingsPasswordStore store(files);
    EXPECT_EQ(store.editorPasswordHash(), std::nullopt);

    std::string said;
    EXPECT_EQ(command({u"--system"_s}, {"школа5", "школа5"}, &said), 0) << said;
    EXPECT_TRUE(QFile::exists(files.system));
    EXPECT_FALSE(QFile::exists(files.user));
    const QByteArray system = [&] {
        QFile f(files.system);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // The settings file may hold the value with or without quotes; either way it must be an
    // Argon2id hash.
    EXPECT_TRUE(system.contains("passwordHash=\"$argon2id$") || system.contains("passwordHash=$argon2id$"))
        << system.toStdString();
    EXPECT_FALSE(system.contains("школа5"));
    EXPECT_FALSE(said.find("школа5") != std::string::npos) << "the password is never shown";
    EXPECT_TRUE(editorPasswordAccepted(u"школа5"_s, store.editorPasswordHash(), kToday));
    // 0903 is the day and month of kToday; it must not open the editor once a password is stored.
    EXPECT_FALSE(editorPasswordAccepted(u"0903"_s, store.editorPasswordHash(), kToday));

    // Without --system the command writes the user's file. That hash then replaces the computer's
    // instead of adding to it: the password accepted a moment ago is now refused.
    EXPECT_EQ(command({}, {"свой11", "свой11"}), 0);
    EXPECT_TRUE(editorPasswordAccepted(u"свой11"_s, store.editorPasswordHash(), kToday));
    EXPECT_FALSE(editorPasswordAccepted(u"школа5"_s, store.editorPasswordHash(), kToday));
}

TEST_F(Settings, PasswordCommandRefusesWhatItCannotStore) {
    struct Row {
        const char* name;
        QStringList args;
        std::deque<std::string> typed;
        int code;
        const char* says;
    };
    // In the last row one line is typed where two are asked for: the second read reports the end
    // of input and nothing is stored. "мел" is typed the same twice, so its three characters are
    // the reason for that refusal.
    const Row rows[] = {
        {"unknown option", {u"--all"_s}, {}, 2, "Вызов: crossword-password [--system]"},
        {"typed differently", {}, {"мел2026", "мел2027"}, 1, "Пароли не совпадают."},
        {"too short", {u"--system"_s}, {"мел", "мел"}, 1, "не короче четырёх знаков"},
        {"input ends", {}, {"мел2026"}, 1, "Пароль не изменён."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::string said;
        EXPECT_EQ(command(r.args, r.typed, &said), r.code);
        EXPECT_NE(said.find(r.says), std::string::npos) << said;
    }
    // Checked after all rows: no refusal may leave a file behind, neither the user's nor the
    // computer's.
    EXPECT_FALSE(QFile::exists(files.user));
    EXPECT_FALSE(QFile::exists(files.system));
}

TEST_F(Settings, SystemFileThatCannotBeWrittenIsReported) {
    // A file where the settings' folder should be.
    write(root.filePath(u"blocked"_s), "x");
    // "blocked" is a plain file, so no folder can be made under it, not even by the superuser,
    // whom folder permissions would not stop.
    files.system = root.filePath(u"blocked/crossword/crossword.conf"_s);
    std::string said;
    EXPECT_EQ(command({u"--system"_s}, {"школа5", "школа5"}, &said), 1);
    EXPECT_NE(said.find("нужны права администратора"), std::string::npos) << said;
}

TEST_F(Settings, AboutLinesComeFromTheUsersSettingsThenTheComputersThenTheProgram) {
    SettingsAboutLines about(files);
    const QStringList defaults = about.aboutLines();
    EXPECT_EQ(defaults, defaultAboutLines());
    // The last expectation reads defaults[3], so the size has to be certain first.
    ASSERT_EQ(defaults.size(), 4);
    for (const QString& line : defaults)
        EXPECT_FALSE(line.contains(u"example"_s)) << line.toStdString();

    // The sources are merged line by line, not file by file. The computer's file gives three lines
    // and the user's one: the teacher comes from the user, the organisation and the site from the
    // computer, and the fourth line, set by neither, stays the program's own.
    write(files.system, "[about]\norganisation=Школа № 5, Липецк\nteacher=Учитель: А. Б. Петрова\n"
                        "site=Сайт школы\n");
    write(files.user, "[about]\nteacher=Учитель: В. Г. Сидоров\n");
    EXPECT_EQ(about.aboutLines(), (QStringList{u"Школа № 5, Липецк"_s, u"Учитель: В. Г. Сидоров"_s,
                                               u"Сайт школы"_s, defaults[3]}));
}

TEST_F(Settings, DialogsStartInLastFolderElseDocumentsNeverWorkingFolder) {
    // A private configuration home, as the program's standard settings take it.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    // qgetenv gives an empty array both for an unset variable and for an empty one, so wasSet is
    // kept beside it to tell whether to restore or to unset.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", root.filePath(u"config"_s).toUtf8());
    // Asked for only now, because the user's path follows XDG_CONFIG_HOME.
    const SettingsFiles standard = SettingsFiles::standard();
    EXPECT_EQ(standard.user, root.filePath(u"config/crossword/crossword.conf"_s));
    EXPECT_EQ(standard.system, u"/etc/xdg/crossword/crossword.conf"_s);

    QtFileDialogs dialogs(standard);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString first = dialogs.startFolder();
    EXPECT_EQ(first, QFileInfo(documents).isDir() ? documents : QDir::homePath());
    EXPECT_NE(first, QDir::currentPath());

    QDir(root.path()).mkpath(u"work/crosswords"_s);
    // Takes the path of a file and keeps its folder; kot.crs itself is never created. The new
    // QtFileDialogs below shows that the folder was stored in the settings and not just in this
    // object.
    dialogs.remember(root.filePath(u"work/crosswords/kot.crs"_s));
    EXPECT_EQ(QtFileDialogs(standard).startFolder(), root.filePath(u"work/crosswords"_s));

    // A remembered folder that is gone is passed over.
    QDir(root.filePath(u"work/crosswords"_s)).removeRecursively();
    // The settings still name the removed folder, yet the start is the same as before anything was
    // remembered.
    EXPECT_EQ(QtFileDialogs(standard).startFolder(), first);
    if (wasSet)
        qputenv("XDG_CONFIG_HOME", saved);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

// A school points every student's «Открыть» at the teacher's shared folder in
// the computer's settings; a student's own last folder wins once there is one.
// Both files in a temporary XDG_CONFIG_HOME and XDG_CONFIG_DIRS.
TEST_F(Settings, ComputersStartFolderHoldsUntilTheStudentHasALastFolder) {
    const char* names[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"};
    // An empty optional marks a variable that was not set, so that the end of the test can unset
    // it again instead of leaving it empty.
    std::vector<std::optional<QByteArray>> saved;
    for (const char* name : names)
        saved.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    qputenv("XDG_CONFIG_HOME", root.filePath(u"home/.config"_s).toUtf8());
    // The first folder has no crossword settings; the second has.
    qputenv("XDG_CONFIG_DIRS",
            (root.filePath(u"etc/xdg/xdg-desktop"_s) + u':' + root.filePath(u"etc/xdg"_s)).toUtf8());
    // This folder exists and comes first in XDG_CONFIG_DIRS but holds no crossword settings, so
    // standard() has to look on to the next one to arrive at files.system.
    QDir(root.path()).mkpath(u"etc/xdg/xdg-desktop"_s);
    QDir(root.path()).mkpath(u"srv/кроссворды"_s);
    QDir(root.path()).mkpath(u"home/мои"_s);
    const QString shared = root.filePath(u"srv/кроссворды"_s);
    write(files.system, "[dialogs]\nstartFolder=" + shared.toUtf8() + "\n");

    const SettingsFiles standard = SettingsFiles::standard();
    EXPECT_EQ(standard.user, files.user);
    EXPECT_EQ(standard.system, files.system);
    // Nothing has been remembered yet, so the computer's startFolder decides.
    EXPECT_EQ(QtFileDialogs(standard).startFolder(), shared);

    QtFileDialogs(standard).remember(root.filePath(u"home/мои/кот.crs"_s));
    EXPECT_EQ(QtFileDialogs(standard).startFolder(), root.filePath(u"home/мои"_s));
    // The student's folder is gone: the shared one again.
    QDir(root.filePath(u"home/мои"_s)).removeRecursively();
    // Falling back goes one step at a time: with the student's folder gone the shared one is used,
    // not yet the documents folder.
    EXPECT_EQ(QtFileDialogs(standard).startFolder(), shared);
    // A shared folder that is not there (the share is not mounted) is passed over.
    QDir(shared).removeRecursively();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // With both folders gone, the choice is the same as without any settings: documents if that
    // folder exists, else home.
    EXPECT_EQ(QtFileDialogs(standard).startFolder(),
              QFileInfo(documents).isDir() ? documents : QDir::homePath());

    // saved was filled in the order of names, so the same index finds each variable's old state.
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (saved[i])
            qputenv(names[i], *saved[i]);
        else
            qunsetenv(names[i]);
    }
}
