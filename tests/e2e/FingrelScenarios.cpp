// The typing trainer seen from outside: registration, drills in both
// languages, the results screen, the log a teacher finds and the end of the
// program.

#include "E2eSupport.h"
#include "platform/RealPorts.h"
#include "tests/support/QtPrinters.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include <csignal>

using namespace e2e;
using namespace Qt::StringLiterals;

namespace {

// Positions on a 1024 x 768 screen (15 360 x 11 520 twips), from the screens'
// twips layout: left and top from the placement factors, plus half the
// control's own size, divided by 15 twips per pixel.
namespace at {
constexpr double W = 15360, H = 11520;
constexpr QPoint px(double xTwips, double yTwips) {
    return {int(xTwips / 15), int(yTwips / 15)};
}
// Title screen. Boxes are 495 twips high; the level buttons 612 x 612, 100 apart,
// their row below the minutes box and the column headings.
constexpr double boxH = 495;
constexpr QPoint minutesBox = px(W / 2, (H - boxH) * 0.4 + boxH / 2);
constexpr double levelRowTop = (H - boxH) * 0.4 + boxH + 800 + 360 + 200; // heading label 360 high
constexpr QPoint ruLevel(int n) {
    return px(W * 0.25 + (n - 1) * 712 + 306, levelRowTop + 306);
}
constexpr QPoint enLevel(int n) {
    return px(W * 0.62 + (n - 1) * 712 + 306, levelRowTop + 306);
}
constexpr QPoint resultsButton = px((W - 1800) * 0.77 + 900, H * 0.85 + 300);
// Drill screens: Пуск 1935 x 735, Результат 2175 x 735.
constexpr QPoint start = px(W / 2, (H - 735) * 0.15 + 367);
constexpr QPoint result = px((W - 2175) * 0.92 + 1087, (H - 735) * 0.8 + 367);
// Level 1 puts Результат lower, below its keyboard, and Анг1 its Пуск lower too.
constexpr QPoint resultLevel1 = px((W - 2175) * 0.92 + 1087, (H - 735) * 0.85 + 367);
constexpr QPoint startEn1 = px(W / 2, (H - 735) * 0.27 + 367);
// Results screen: Выход 1935 x 615 at W x 0.8, H x 0.9; Нет right-aligned under
// the print question, its top below the level labels, the verdict and the question.
constexpr QPoint exit = px(W * 0.8 + 967, H * 0.9 + 307);
constexpr QPoint no = {580, 574};
// В_начало 1935 x 615 at 600 twips from the left, H x 0.9.
constexpr QPoint backToTitle = px(600 + 967, H * 0.9 + 307);
// Title screen's О_программе, and the help screen's В начало (2400 x 600, centred, H x 0.87).
constexpr QPoint about = {220, 673};
constexpr QPoint helpBack = px(W / 2, H * 0.87 + 300);
} // namespace at

// Keys that type every admitted target of the character levels once: the
// letter keys, then the punctuation the Russian and the English symbol drills
// ask for (comma, full stop, colon, semicolon, double quote) on their own keys.
struct Press {
    const char* keysym;
    bool shift;
};
const std::vector<Press>& sweepKeys(bool russian) {
    static const std::vector<Press> ru = [] {
        std::vector<Press> keys;
        for (const char* k : {"a",         "b",          "c",     "d",     "e", "f",           "g",
                              "h",         "i",          "j",     "k",     "l", "m",           "n",
                              "o",         "p",          "q",     "r",     "s", "t",           "u",
                              "v",         "w",          "x",     "y",     "z", "bracketleft", "bracketright",
                              "semicolon", "apostrophe", "comma", "period"})
            keys.push_back({k, false});
        keys.insert(keys.end(), {{"slash", false}, {"slash", true}, {"2", true}, {"4", true}, {"6", true}});
        return keys;
    }();
    static const std::vector<Press> en = [] {
        std::vector<Press> keys;
        for (char c = 'a'; c <= 'z'; ++c) {
            static std::string names[26];
            names[c - 'a'] = std::string(1, c);
            keys.push_back({names[c - 'a'].c_str(), false});
        }
        keys.insert(keys.end(), {{"comma", false},
                                 {"period", false},
                                 {"semicolon", false},
                                 {"semicolon", true},
                                 {"apostrophe", true}});
        return keys;
    }();
    return russian ? ru : en;
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString fromCp1251(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

class Fingrel : public ::testing::Test {
protected:
    // The group the desktop has locked when the trainer starts (0: us, 1: ru).
    virtual int desktopGroup() const { return 0; }

    void SetUp() override {
        ASSERT_TRUE(sandbox.isValid());
        ASSERT_TRUE(lockGroup(desktopGroup()));
        ASSERT_TRUE(program.start());
        title = program.waitForWindow(u"Пальчатка"_s);
        ASSERT_TRUE(title) << program.output().toStdString();
        ASSERT_TRUE(showing(u"Пальчатка"_s)) << "the title screen never took the keyboard focus";
    }

    QString logPath() const { return sandbox.dataHome() + u"/fingrel/Трен.txt"_s; }

    // The window is on top and keys typed now reach it: a window takes the
    // keyboard focus a moment after it is mapped, and keys sent before that
    // go to the window that had it.
    bool showing(const QString& window) {
        if (!waitUntil([&] { return program.topWindowTitle() == window; }))
            return false;
        const std::optional<WindowInfo> shown = program.waitForWindow(window);
        return shown && waitUntil([&] { return focusedWindow() == shown->id; });
    }

    // Surname typed on the physical keys of "Ivanov" (the box has the focus at
    // start) and a plan of some minutes.
    void registerStudent(const QString& minutes = u"5"_s) {
        ASSERT_TRUE(typeUs(u"Ivanov"_s));
        ASSERT_TRUE(waitUntil([] { return lockedGroup() == 1; })) << "mapping did not switch to Russian";
        ASSERT_TRUE(click(at::minutesBox));
        ASSERT_TRUE(typeUs(minutes));
    }

    // Sweeps the keys and returns how many characters were typed.
    int sweep(bool russian, int rounds) {
        int typed = 0;
        for (int r = 0; r < rounds; ++r)
            for (const Press& p : sweepKeys(russian)) {
                EXPECT_TRUE(key(p.keysym, p.shift));
                ++typed;
            }
        return typed;
    }

    // Выход, then Нет: the log is written, and the program ends a few seconds later.
    void leave() {
        ASSERT_TRUE(showing(u"Результат"_s));
        ASSERT_TRUE(click(at::exit));
        ASSERT_TRUE(waitUntil([&] { return QFile::exists(logPath()); })) << "no log after Выход";
        ASSERT_TRUE(click(at::no));
        EXPECT_TRUE(program.isRunning()) << "the program must wait before it ends";
        ASSERT_TRUE(program.waitForExit(15000)) << "the program did not end after Нет";
        EXPECT_EQ(program.exitCode(), 0);
    }

    // The level lines of the one record in the log, after its two heading lines.
    QStringList logLines() {
        const QString text = fromCp1251(readFile(logPath()));
        EXPECT_TRUE(text.startsWith(u"\r\n"_s)) << text.toStdString();
        EXPECT_TRUE(text.endsWith(u"\r\n"_s));
        QStringList lines = text.split(u"\r\n"_s);
        lines.removeLast(); // after the last CR LF
        return lines;
    }

    Sandbox sandbox;
    fingrel::X11KeyboardLayout layout;
    Program program{QStringLiteral(FINGREL_BIN), sandbox};
    std::optional<WindowInfo> title;
};

// " Ру2: зн 12 ош 3 вр 9 сек, скор 80 зн / мин;" -> count and errors.
std::pair<int, int> countsOf(const QString& line) {
    static const QRegularExpression numbers(u"зн (\\d+) ош (\\d+) вр"_s);
    const auto m = numbers.match(line);
    return m.hasMatch() ? std::pair{m.captured(1).toInt(), m.captured(2).toInt()} : std::pair{-1, -1};
}

} // namespace

TEST_F(Fingrel, StartsOnTheTitleScreenFillingTheScreen) {
    EXPECT_EQ(title->geometry, QRect(0, 0, 1024, 768));
    EXPECT_EQ(program.topWindowTitle(), u"Пальчатка"_s);
    EXPECT_FALSE(screenshot(u"Титул"_s).isEmpty());
}

TEST_F(Fingrel, RegistrationUnderTheUsLayoutGivesARussianSurnameInTheLog) {
    registerStudent();
    EXPECT_EQ(lockedGroup(), 1); // the Russian group stays active
    ASSERT_TRUE(click(at::resultsButton));
    ASSERT_TRUE(showing(u"Результат"_s));
    leave();
    // A student who typed nothing: an empty line and the date-time-surname line.
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 2) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines[0], u""_s);
    EXPECT_TRUE(lines[1].endsWith(u"Шмфтщм"_s)) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(QRegularExpression(u"\\d\\d:\\d\\d:\\d\\d"_s))) << lines[1].toStdString();
}

struct SymbolRun {
    const char* name;
    QPoint levelButton;
    QString screen;
    bool russian;
    QString tag;
};

class FingrelSymbolRun : public Fingrel, public ::testing::WithParamInterface<SymbolRun> {};

TEST_P(FingrelSymbolRun, EveryKeyPressedIsCountedAsRightOrWrong) {
    const SymbolRun& run = GetParam();
    registerStudent();
    ASSERT_TRUE(click(run.levelButton));
    ASSERT_TRUE(showing(run.screen));
    ASSERT_TRUE(click(at::start));
    const int typed = sweep(run.russian, 2);
    // The documentation shows the Russian run and its results.
    if (run.russian)
        screenshot(run.screen);
    ASSERT_TRUE(click(at::result));
    ASSERT_TRUE(showing(u"Результат"_s));
    if (run.russian)
        screenshot(u"Рез-"_s + run.screen);
    leave();

    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 3) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines[2].startsWith(u" "_s + run.tag + u": зн "_s)) << lines[2].toStdString();
    const auto [count, errors] = countsOf(lines[2]);
    EXPECT_GE(count, 1) << "every target is on one of the swept keys";
    EXPECT_EQ(count + errors, typed) << lines[2].toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FingrelSymbolRun,
                         ::testing::Values(SymbolRun{"Russian", at::ruLevel(2), u"Рус2"_s, true, u"Ру2"_s},
                                           SymbolRun{"English", at::enLevel(2), u"Анг2"_s, false, u"Ан2"_s}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fingrel, KeyboardRunCountsEveryKeyAndListsTheLevel) {
    registerStudent();
    ASSERT_TRUE(click(at::ruLevel(1)));
    ASSERT_TRUE(showing(u"русский"_s)); // the caption of Рус1
    ASSERT_TRUE(click(at::start));
    const int typed = sweep(true, 1);
    screenshot(u"Рус1"_s);
    ASSERT_TRUE(click(at::resultLevel1));
    leave();
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 3) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines[2].startsWith(u" Ру1: зн "_s)) << lines[2].toStdString();
    const auto [count, errors] = countsOf(lines[2]);
    EXPECT_GE(count, 1);
    EXPECT_EQ(count + errors, typed);
}

TEST_F(Fingrel, WordRunMapsTheLayoutAndEndsOnTheResultButton) {
    registerStudent();
    ASSERT_TRUE(layout.activate(fingrel::kLayoutEnglishUS));
    ASSERT_TRUE(click(at::ruLevel(3)));
    ASSERT_TRUE(showing(u"Рус4"_s));
    ASSERT_TRUE(click(at::start));
    // Latin keys on the Russian word screen switch the layout to Russian.
    ASSERT_TRUE(typeUs(u"qwe"_s));
    EXPECT_TRUE(waitUntil([] { return lockedGroup() == 1; }));
    screenshot(u"Рус4"_s);
    ASSERT_TRUE(click(at::result));
    leave();
    // No word was typed right, so the level is not listed.
    EXPECT_EQ(logLines().size(), 2);
}

TEST_F(Fingrel, EachExitAppendsARecordAndKeepsTheOldOnes) {
    registerStudent();
    ASSERT_TRUE(click(at::resultsButton));
    leave();
    const QByteArray first = readFile(logPath());
    ASSERT_FALSE(first.isEmpty());

    Program again(QStringLiteral(FINGREL_BIN), sandbox);
    ASSERT_TRUE(again.start());
    ASSERT_TRUE(again.waitForWindow(u"Пальчатка"_s));
    ASSERT_TRUE(layout.activate(fingrel::kLayoutEnglishUS));
    ASSERT_TRUE(typeUs(u"Petrova"_s));
    ASSERT_TRUE(click(at::resultsButton));
    ASSERT_TRUE(waitUntil([&] { return again.topWindowTitle() == u"Результат"_s; }));
    ASSERT_TRUE(click(at::exit));
    ASSERT_TRUE(waitUntil([&] { return readFile(logPath()).size() > first.size(); }));
    ASSERT_TRUE(click(at::no));
    ASSERT_TRUE(again.waitForExit(15000));
    const QByteArray both = readFile(logPath());
    EXPECT_TRUE(both.startsWith(first));
    EXPECT_TRUE(fromCp1251(both.mid(first.size())).endsWith(u"Зуекщмф\r\n"_s));
}

TEST_F(Fingrel, EveryScreenCanBeVisitedAndLeftAgain) {
    // The help screen and back.
    ASSERT_TRUE(click(at::about));
    ASSERT_TRUE(showing(u"Справка"_s));
    screenshot(u"Справка"_s);
    ASSERT_TRUE(click(at::helpBack));
    ASSERT_TRUE(showing(u"Пальчатка"_s));

    // The drill screens not visited elsewhere, each left through Результат and
    // В начало. The window titles are the screens' names (Анг1 shows "english").
    registerStudent();
    struct Visit {
        QPoint levelButton;
        QString window;
        QPoint start;
        QPoint result;
    };
    const Visit visits[] = {
        {at::enLevel(1), u"english"_s, at::startEn1, at::resultLevel1},
        {at::enLevel(3), u"Анг4"_s, at::start, at::result},
        {at::ruLevel(4), u"Рус5"_s, at::start, at::result},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.window.toStdString());
        ASSERT_TRUE(click(v.levelButton));
        ASSERT_TRUE(showing(v.window));
        ASSERT_TRUE(click(v.start));
        ASSERT_TRUE(click(v.result));
        ASSERT_TRUE(showing(u"Результат"_s));
        ASSERT_TRUE(click(at::backToTitle));
        ASSERT_TRUE(showing(u"Пальчатка"_s));
    }
    EXPECT_TRUE(program.isRunning());
}

// The desktop session ends under the trainer (logout, shutdown): the work done
// so far goes into the log as one whole record, and the program ends.
class FingrelSessionEnd : public Fingrel, public ::testing::WithParamInterface<int> {};

TEST_P(FingrelSessionEnd, TheWorkDoneSoFarIsLoggedWhole) {
    registerStudent();
    ASSERT_TRUE(click(at::ruLevel(2)));
    ASSERT_TRUE(showing(u"Рус2"_s));
    ASSERT_TRUE(click(at::start));
    const int typed = sweep(true, 1);
    // Результат comes after the keys in the program's input, so once its screen
    // shows every key has been judged. Выход is not pressed.
    ASSERT_TRUE(click(at::result));
    ASSERT_TRUE(showing(u"Результат"_s));
    ASSERT_FALSE(QFile::exists(logPath()));

    ASSERT_TRUE(program.sendSignal(GetParam()));
    ASSERT_TRUE(program.waitForExit(15000)) << "the program did not end at the end of the session";
    EXPECT_EQ(program.exitCode(), 0);
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 3) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines[0], u""_s);
    EXPECT_TRUE(lines[1].endsWith(u"Шмфтщм"_s)) << lines[1].toStdString();
    static const QRegularExpression whole(u"^ Ру2: зн \\d+ ош \\d+ вр \\d+ сек, скор \\d+ зн / мин;$"_s);
    EXPECT_TRUE(whole.match(lines[2]).hasMatch()) << lines[2].toStdString();
    const auto [count, errors] = countsOf(lines[2]);
    EXPECT_EQ(count + errors, typed) << lines[2].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, FingrelSessionEnd, ::testing::Values(SIGTERM, SIGHUP),
                         [](const auto& info) {
                             return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGHUP");
                         });

// Ended in the middle of a drill, before Результат, while the Windows-key
// guard waits: the record holds the level with every key judged.
TEST_F(Fingrel, EndedDuringADrillTheLevelIsLogged) {
    registerStudent();
    ASSERT_TRUE(click(at::enLevel(2)));
    ASSERT_TRUE(showing(u"Анг2"_s));
    ASSERT_TRUE(click(at::start));
    const int typed = sweep(false, 1);
    // The Windows key comes after the swept keys in the program's input; its
    // guard moves the pointer to Анг2's guard point once they are all judged.
    ASSERT_TRUE(key("Super_L"));
    ASSERT_TRUE(waitUntil([] { return pointerPosition() == QPoint(600, 400); }));
    ASSERT_TRUE(program.sendSignal(SIGTERM));
    ASSERT_TRUE(program.waitForExit(15000));
    EXPECT_EQ(program.exitCode(), 0);
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 3) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines[2].startsWith(u" Ан2: зн "_s)) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].endsWith(u"зн / мин;"_s)) << lines[2].toStdString();
    const auto [count, errors] = countsOf(lines[2]);
    EXPECT_GE(count, 1) << "the first target is one of the swept keys";
    EXPECT_EQ(count + errors, typed) << lines[2].toStdString();
}

// Registered but nothing typed: the end of the session writes no record.
TEST_F(Fingrel, EndedBeforeAnyWorkNoRecordIsWritten) {
    registerStudent();
    ASSERT_TRUE(click(at::resultsButton));
    ASSERT_TRUE(showing(u"Результат"_s));
    ASSERT_TRUE(program.sendSignal(SIGTERM));
    ASSERT_TRUE(program.waitForExit(15000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(logPath()));
}

// After Выход the record is written; the end of the session adds no second one.
TEST_F(Fingrel, EndedAfterExitTheRecordIsNotWrittenTwice) {
    registerStudent();
    ASSERT_TRUE(click(at::ruLevel(2)));
    ASSERT_TRUE(showing(u"Рус2"_s));
    ASSERT_TRUE(click(at::start));
    sweep(true, 1);
    ASSERT_TRUE(click(at::result));
    ASSERT_TRUE(showing(u"Результат"_s));
    ASSERT_TRUE(click(at::exit));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(logPath()); }));
    const QByteArray afterExit = readFile(logPath());
    ASSERT_TRUE(program.sendSignal(SIGTERM));
    ASSERT_TRUE(program.waitForExit(15000));
    EXPECT_EQ(readFile(logPath()), afterExit);
}

// The trainer switches the keyboard to the layout each screen wants; whichever
// way it ends, the desktop (the next program, the lock screen) gets back the
// layout it had when the trainer started.
struct WayOut {
    const char* name;
    int desktopGroup; // locked when the trainer starts
    int signal;       // 0: Выход, then Нет
};

void PrintTo(const WayOut& way, std::ostream* os) {
    *os << way.name;
}

class FingrelLayoutBack : public Fingrel, public ::testing::WithParamInterface<WayOut> {
protected:
    int desktopGroup() const override { return GetParam().desktopGroup; }
};

TEST_P(FingrelLayoutBack, TheDesktopGetsItsLayoutBack) {
    const WayOut& way = GetParam();
    registerStudent(); // the surname box switches to Russian
    if (way.desktopGroup == 1) {
        // An English drill switches to the US layout at its first key.
        ASSERT_TRUE(click(at::enLevel(2)));
        ASSERT_TRUE(showing(u"Анг2"_s));
        ASSERT_TRUE(click(at::start));
        ASSERT_TRUE(key("q"));
        ASSERT_TRUE(waitUntil([] { return lockedGroup() == 0; })) << "the drill did not switch to US";
        ASSERT_TRUE(click(at::result));
    } else {
        ASSERT_EQ(lockedGroup(), 1);
        ASSERT_TRUE(click(at::resultsButton));
    }
    ASSERT_TRUE(showing(u"Результат"_s));
    if (way.signal == 0) {
        leave();
    } else {
        ASSERT_TRUE(program.sendSignal(way.signal));
        ASSERT_TRUE(program.waitForExit(15000)) << "the program did not end";
        EXPECT_EQ(program.exitCode(), 0);
    }
    EXPECT_EQ(lockedGroup(), way.desktopGroup);
}

INSTANTIATE_TEST_SUITE_P(WaysOut, FingrelLayoutBack,
                         ::testing::Values(WayOut{"ExitFromUs", 0, 0}, WayOut{"SigtermFromUs", 0, SIGTERM},
                                           WayOut{"SighupFromUs", 0, SIGHUP}, WayOut{"ExitFromRu", 1, 0},
                                           WayOut{"SigtermFromRu", 1, SIGTERM}),
                         [](const auto& info) { return std::string(info.param.name); });
