// «Справка → Содержание...» on a computer without a browser: the desktop
// cannot open the help page (Qt finds no launcher: no xdg-open and no browser
// on the PATH), so the program shows the page in a window of its own, on a
// real X display.

#include "platform/RealPorts.h"
#include "tests/support/forms/FormsTestSupport.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QTextBrowser>
#include <QWindow>

using namespace crossword;
using namespace crossword::testing;
using namespace Qt::StringLiterals;

namespace {

constexpr int kWaitMs = 10000;

// Sets environment variables for the test's time and puts them back after.
class ScopedEnvironment {
public:
    void set(const char* name, const QByteArray& value) {
        keep(name);
        qputenv(name, value);
    }
    void unset(const char* name) {
        keep(name);
        qunsetenv(name);
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }

private:
    void keep(const char* name) {
        saved_.emplace_back(name,
                            qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    }
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

} // namespace

TEST(HelpOnScreen, WithoutABrowserThePageOpensInTheProgramsOwnWindow) {
    if (QGuiApplication::platformName() != u"xcb"_s)
        GTEST_SKIP() << "################ SKIPPED: needs the X server the display-test wrapper starts";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A desktop with nothing to open a page with: an empty PATH folder, no
    // applications, no browser named in the environment, no desktop session.
    ScopedEnvironment environment;
    QDir(dir.path()).mkpath(u"bin"_s);
    QDir(dir.path()).mkpath(u"share"_s);
    environment.set("PATH", dir.filePath(u"bin"_s).toUtf8());
    environment.set("XDG_DATA_HOME", dir.filePath(u"share"_s).toUtf8());
    environment.set("XDG_DATA_DIRS", dir.filePath(u"share"_s).toUtf8());
    for (const char* name : {"BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                             "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
        environment.unset(name);

    const QString sources = QStringLiteral(CROSSWORD_SAMPLES "/../resources/help/");
    QDir(dir.path()).mkpath(u"help"_s);
    for (const QString& page : {u"crossword.html"_s, u"crossword-teacher.html"_s})
        ASSERT_TRUE(QFile::copy(sources + page, dir.filePath(u"help/"_s + page)));
    const QString crossword = dir.filePath(u"school.crs"_s);
    ASSERT_TRUE(QFile::copy(QStringLiteral(CROSSWORD_SAMPLES "/school.crs"), crossword));

    FakeCrosswordPorts fakes;
    DesktopShell desktop;
    const CrosswordPorts faked = fakes.ports();
    const CrosswordPorts ports{faked.dialogs, faked.inputBox,  desktop,       faked.messages,
                               faked.date,    faked.passwords, faked.printer, faked.about};
    CrosswordProgram program(ports, {dir.path(), dir.path()}, [] {});
    ASSERT_TRUE(program.openPlayer(crossword, nullptr));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program.player(), kWaitMs));

    QAction* contents = program.player()->findChild<QAction*>(u"menuhelp1"_s);
    ASSERT_NE(contents, nullptr);
    contents->trigger();

    HelpWindow* window = program.helpWindow();
    ASSERT_NE(window, nullptr) << "the desktop took the page although it has nothing to show it with";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, kWaitMs));
    EXPECT_EQ(window->windowHandle()->title(), u"Словокрут 2.0 — справка"_s);
    EXPECT_EQ(window->browser()->source(), QUrl::fromLocalFile(dir.filePath(u"help/crossword.html"_s)));
    EXPECT_TRUE(window->browser()->toPlainText().contains(u"Как разгадывать"_s));
}
