// «Журнал класса» read back offscreen as the teacher meets it: the toolkit's
// own dialogs in Russian, the charts' axes, the table's columns and their
// explanations, the status bar after saving, what the window remembers.

#include "keys/KeyRecord.h"
#include "report/tests/ReportFixture.h"
#include "report/ui/KeyboardView.h"
#include "report/ui/QtTranslations.h"
#include "report/ui/ReportWindow.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>

using namespace fingrel::report;
using namespace reporttest;
using namespace Qt::StringLiterals;

namespace {

// Ё and ё lie outside the ranges А-Я and а-я in Unicode and have to be named on their own.
bool hasCyrillic(const QString& text) {
    return text.contains(QRegularExpression(u"[а-яА-ЯёЁ]"_s));
}

class Window : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    // The settings lie beside the folder class, which most tests open, and not in it. With a new
    // temporary folder for each test, a window starts with nothing remembered unless the same test
    // saved it.
    QString settings() const { return path(u"fingrel-report.conf"_s); }

    // One computer's log in its own folder of the class folder.
    void log(const QString& computer, const QString& text) {
        // A fatal assertion leaves only this helper, not the test that called it; the test is
        // marked failed but runs on.
        ASSERT_TRUE(writeBytes(path(u"class/"_s + computer + u"/Трен.txt"_s), cp1251(text)));
    }

    // The column of the class table with this header, or -1.
    static int column(QTableView* view, const QString& header) {
        // Compares the whole header, line breaks included, so a caller must write "Ру2\nневерных,
        // %" just as the model does. Looking columns up by header keeps the tests independent of
        // their order.
        for (int c = 0; c < view->model()->columnCount(); ++c)
            if (view->model()->headerData(c, Qt::Horizontal).toString() == header)
                return c;
        return -1;
    }
};

TEST(QtTexts, TheToolkitsOwnDialogsSpeakRussian) {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // Has to come before the dialogs are made, since they fetch their texts when they are built.
    ASSERT_TRUE(installRussianQtTranslations(*QCoreApplication::instance()))
        << "qtbase_ru.qm (qt6-translations-l10n) is missing";

    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), u"Отмена"_s);

    // The file dialog the report opens (Qt's own, as on a desktop without a portal).
    QFileDialog files(nullptr, u"Папка с журналами"_s);
    // The labels looked up below are children of Qt's own dialog; a native one would not have
    // them.
    files.setOption(QFileDialog::DontUseNativeDialog);
    for (const QString& name : {u"lookInLabel"_s, u"fileNameLabel"_s, u"fileTypeLabel"_s}) {
        auto* label = files.findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name.toStdString();
        EXPECT_TRUE(hasCyrillic(label->text())) << label->text().toStdString();
    }

    // The print dialog's choice of printers offers the PDF file in Russian.
    QPrinter printer;
    QPrintDialog print(&printer);
    print.show(); // the list of printers is filled when the dialog opens
    QApplication::processEvents();
    auto* printers = print.findChild<QComboBox*>(u"printers"_s);
    ASSERT_NE(printers, nullptr);
    QStringList items;
    for (int i = 0; i < printers->count(); ++i)
        items.append(printers->itemText(i));
    // Without this check an empty list would pass the loop below with nothing tested.
    EXPECT_FALSE(items.isEmpty());
    for (const QString& item : items) {
        EXPECT_FALSE(item.contains(u"Print to File"_s)) << item.toStdString();
        EXPECT_TRUE(hasCyrillic(item)) << item.toStdString();
    }
    // Closes the dialog without printing.
    print.reject();
}

// Recomputes the grid lines from the range and tick count of each axis, as the chart spaces them
// evenly, and checks that they fall on round values and whole days. The log holds a single day,
// the case where the time span is shortest and date labels are most likely to repeat.
TEST_F(Window, TheChartsAxesStandOnRoundNumbersAndOneLabelADay) {
    // One day of work at a speed of 6: the line at 6 must say 6.
    log(u"pc-01"_s, record(u"21.12.2026 14:02:31"_s, u"Иванов"_s, {ru2(30, 38, 300, 6)}));
    ReportWindow window(settings());
    window.openPaths({path(u"class"_s)});
    ASSERT_TRUE(window.showStudent(u"Иванов"_s));
    auto* view = window.findChild<QChartView*>(u"progress_Ру2"_s);
    ASSERT_NE(view, nullptr);

    const auto values = view->chart()->axes(Qt::Vertical);
    ASSERT_EQ(values.size(), 2); // speed on the left, wrong keys on the right
    for (QAbstractAxis* axis : values) {
        auto* value = qobject_cast<QValueAxis*>(axis);
        ASSERT_NE(value, nullptr);
        // The tick count includes both ends of the axis, so there is one step fewer than there are
        // ticks: 0 to 8 with 5 ticks gives steps of 2.
        const double step = (value->max() - value->min()) / (value->tickCount() - 1);
        const double power = std::pow(10.0, std::floor(std::log10(step)));
        // Scales the step to a number from 1 up to 10, so one test covers all sizes. A step of 20
        // has the power 10 and the mantissa 2, which passes; 25 gives 2.5 and fails.
        const double mantissa = step / power;
        EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                    std::abs(mantissa - 5) < 1e-9)
            << value->titleText().toStdString() << ": step " << step;
        EXPECT_DOUBLE_EQ(value->min(), 0.0);
    }
    auto* speed = qobject_cast<QValueAxis*>(values[0]);
    ASSERT_NE(speed, nullptr);
    // 6 falls on a grid line: a whole number of steps from 0.
    const double step = speed->max() / (speed->tickCount() - 1);
    // The remainder is 0 for steps such as 1 or 2. A step of 5 would be round too, but leaves 1,
    // and the point would hang between two lines.
    EXPECT_NEAR(std::fmod(6.0, step), 0.0, 1e-9) << step;
    EXPECT_GE(speed->max(), 6.0);

    const auto dates = view->chart()->axes(Qt::Horizontal);
    ASSERT_EQ(dates.size(), 1);
    auto* time = qobject_cast<QDateTimeAxis*>(dates[0]);
    ASSERT_NE(time, nullptr);
    const qint64 span = time->min().msecsTo(time->max());
    // Integer division drops a remainder, so the next check must find none; otherwise the computed
    // lines would drift from the drawn ones.
    const qint64 between = span / (time->tickCount() - 1);
    EXPECT_EQ(span % (time->tickCount() - 1), 0);
    EXPECT_EQ(between % (24LL * 3600 * 1000), 0) << "the grid lines are whole days apart";
    QStringList labels;
    for (int i = 0; i < time->tickCount(); ++i)
        labels.append(time->min().addMSecs(between * i).toString(time->format()));
    // The return value is the number of entries removed, so 0 means that no date is printed twice.
    EXPECT_EQ(labels.removeDuplicates(), 0) << labels.join(u' ').toStdString();
    EXPECT_TRUE(labels.contains(u"21.12.26"_s));
}

TEST_F(Window, WrongKeysAreAShareOfAllKeysAndTheHeaderSaysSo) {
    log(u"pc-01"_s, record(u"21.12.2026 14:02:31"_s, u"Иванов"_s, {ru2(6, 38, 120, 3)}));
    ReportWindow window(settings());
    window.openPaths({path(u"class"_s)});
    auto* table = window.findChild<QTableView*>(u"classTable"_s);
    ASSERT_NE(table, nullptr);
    // The count in the log line holds the right keys only. The share is therefore 38 / (6 + 38) =
    // 86.36 %, shown as 86,4; dividing by the 6 right keys would give over 600 %.
    const int errors = column(table, u"Ру2\nневерных, %"_s);
    ASSERT_GE(errors, 0);
    EXPECT_EQ(table->model()->index(0, errors).data().toString(), u"86,4 %"_s); // 38 of 44 keys
    const QString tip = table->model()->headerData(errors, Qt::Horizontal, Qt::ToolTipRole).toString();
    EXPECT_TRUE(tip.contains(u"доля неверных нажатий среди всех нажатий"_s)) << tip.toStdString();
}

TEST_F(Window, AVisitWithoutTypingIsCountedApartFromLessons) {
    // A record without level lines is a visit without work. Иванов has one of each kind, Петров
    // only such a visit, so his row must still appear, with 0 lessons and 0 minutes.
    log(u"pc-01"_s, record(u"21.12.2026 09:00:00"_s, u"Иванов"_s, {ru2(100, 5, 120, 50)}) +
                        record(u"21.12.2026 10:00:00"_s, u"Иванов"_s) +
                        record(u"21.12.2026 11:00:00"_s, u"Петров"_s));
    ReportWindow window(settings());
    window.openPaths({path(u"class"_s)});
    auto* table = window.findChild<QTableView*>(u"classTable"_s);
    ASSERT_NE(table, nullptr);
    const int lessons = column(table, u"Занятий"_s);
    const int visits = column(table, u"Заходы\nбез работы"_s);
    const int time = column(table, u"Время"_s);
    ASSERT_GE(visits, 0);
    ASSERT_EQ(table->model()->rowCount(), 2);
    struct Row {
        QString surname;
        QString lessons;
        QString visits;
        QString time;
    };
    // The rows are expected in the order of the surnames. The 120 s of the one lesson make 2
    // minutes, and the empty visit adds no time.
    const Row rows[] = {{u"Иванов"_s, u"1"_s, u"1"_s, u"2 мин"_s}, {u"Петров"_s, u"0"_s, u"1"_s, u"0 мин"_s}};
    for (int r = 0; r < 2; ++r) {
        const auto cell = [&](int c) { return table->model()->index(r, c).data().toString(); };
        EXPECT_EQ(cell(0), rows[r].surname);
        EXPECT_EQ(cell(lessons), rows[r].lessons) << rows[r].surname.toStdString();
        EXPECT_EQ(cell(visits), rows[r].visits) << rows[r].surname.toStdString();
        EXPECT_EQ(cell(time), rows[r].time) << rows[r].surname.toStdString();
    }
}

TEST_F(Window, SavingSaysWhereTheFileWent) {
    log(u"pc-01"_s, record(u"21.12.2026 09:00:00"_s, u"Иванов"_s, {ru2(100, 5, 120, 50)}));
    ReportWindow window(settings());
    window.openPaths({path(u"class"_s)});
    const QString csv = path(u"отчёты/Журнал класса.csv"_s);
    QDir().mkpath(path(u"отчёты"_s));
    ASSERT_TRUE(window.saveCsv(csv));
    // There are no key records in this test, so the message ends with the path of the one file;
    // with keys a second path follows it.
    EXPECT_EQ(window.statusBar()->currentMessage(), u"Таблица CSV сохранена: "_s + csv);
    const QString pdf = path(u"отчёты/Журнал класса.pdf"_s);
    ASSERT_TRUE(window.savePdf(pdf));
    EXPECT_EQ(window.statusBar()->currentMessage(), u"Отчёт PDF сохранён: "_s + pdf);
    // The window keeps the folder of the last saved file, without the file name.
    EXPECT_EQ(window.saveFolder(), path(u"отчёты"_s));
}

// The inner block lets the first window close and be destroyed before the second one reads the
// same settings file, as on a restart of the program.
TEST_F(Window, TheSizeAndTheFoldersAreThereNextTime) {
    QSize chosen;
    {
        log(u"pc-01"_s, record(u"21.12.2026 09:00:00"_s, u"Иванов"_s, {ru2(100, 5, 120, 50)}));
        ReportWindow window(settings());
        // Shown before the size is chosen, so that the screen and the window's own starting size
        // are settled.
        window.show();
        // A size of the teacher's own, between the smallest the window can be
        // and the screen it is on (a window restored larger than its screen
        // is made to fit it).
        const QSize screen = window.screen()->availableGeometry().size();
        chosen = (window.minimumSizeHint() + screen) / 2;
        // If the chosen size were the default one, the test would pass even with nothing
        // remembered.
        ASSERT_NE(chosen, window.size());
        window.resize(chosen);
        window.openPaths({path(u"class"_s)});
        QDir().mkpath(path(u"отчёты"_s));
        ASSERT_TRUE(window.saveCsv(path(u"отчёты/a.csv"_s)));
        // Opening the logs and saving must not have resized the window, or the check after the
        // restart would be about another size.
        ASSERT_EQ(window.size(), chosen);
        window.close();
    }
    ReportWindow again(settings());
    // The second window is not shown: size and folders must be there as soon as it is constructed.
    EXPECT_EQ(again.size(), chosen);
    EXPECT_EQ(again.logsFolder(), path(u"class"_s));
    EXPECT_EQ(again.saveFolder(), path(u"отчёты"_s));
}

TEST_F(Window, TheFileColumnKeepsTheWholePath) {
    const QString folder = u"class-logs/very-long-name-of-the-computer-in-room-12"_s;
    ASSERT_TRUE(writeBytes(path(folder + u"/Трен.txt"_s),
                           cp1251(record(u"21.12.2026 09:00:00"_s, u"Иванов"_s, {ru2(100, 5, 120, 50)}))));
    ReportWindow window(settings());
    // Narrow on purpose, so that the long path has to compete for room in the column.
    window.resize(700, 500);
    window.openPaths({path(u"class-logs"_s)});
    ASSERT_TRUE(window.showStudent(u"Иванов"_s));
    auto* sessions = window.findChild<QTableWidget*>(u"sessions"_s);
    ASSERT_NE(sessions, nullptr);
    ASSERT_EQ(sessions->rowCount(), 1);
    const QTableWidgetItem* file = sessions->item(0, 2);
    ASSERT_NE(file, nullptr);
    // The table shows the resolved path, so the expected one is resolved the same way.
    const QString full = QFileInfo(path(folder + u"/Трен.txt"_s)).canonicalFilePath();
    EXPECT_EQ(file->toolTip(), full);
    // The cell holds the full text; shortening is left to the drawing, so copying or reading the
    // cell still gives the whole path.
    EXPECT_EQ(file->text(), full);
    // Cut in the middle where it does not fit: the start and the file name stay.
    EXPECT_EQ(sessions->textElideMode(), Qt::ElideMiddle);
}

// One key record line: Иванов on Ру2 with the keys {key, seen, first}.
QByteArray keyLine(const QString& surname, const QString& when,
                   const std::vector<fingrel::keys::KeyStats>& keys) {
    fingrel::keys::KeyRecord r;
    r.date = QDateTime::fromString(when, Qt::ISODate);
    // Text without an offset is read as local time. Date and time are taken over unchanged and
    // marked UTC, so the record carries the same clock time in whatever time zone the tests run.
    r.date = QDateTime(r.date.date(), r.date.time(), Qt::UTC);
    r.surname = surname;
    r.computer = u"pc-01"_s;
    r.account = u"ivan"_s;
    // Level and layout are fixed, so the keys from this helper land in the Russian half of the key
    // table.
    r.levels.push_back({u"Ру2"_s, u"ru"_s, keys, {}});
    return fingrel::keys::keyRecordLine(r);
}

// The colour the key is drawn in, read from the rendered keyboard near the
// key's corner (away from its caption).
QColor drawnColour(KeyboardView* keyboard, QLabel* key) {
    // Renders the widget itself and does not read the screen, so this works offscreen and when
    // other windows cover it.
    const QImage image = keyboard->grab().toImage();
    const QPoint corner = key->geometry().topLeft() + QPoint(4, 4) * keyboard->devicePixelRatio();
    return image.pixelColor(corner);
}

// Allows each channel to differ by up to 7, so small differences from drawing do not fail a test.
bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8 &&
           std::abs(a.blue() - b.blue()) < 8;
}

// Appends a file's bytes to another from a second process, as a trainer on
// another computer writes into the class folder.
bool appendFromAnotherProcess(const QString& bytesFile, const QString& target) {
    QProcess sh;
    // The two paths are passed as $0 and $1 and not pasted into the command, so spaces and
    // Cyrillic letters in them need no quoting. The >> keeps what the target already holds.
    sh.start(u"sh"_s, {u"-c"_s, u"cat \"$0\" >> \"$1\""_s, bytesFile, target});
    // A timeout counts as failure, and so does a cat that could not read or write.
    return sh.waitForFinished(30000) && sh.exitCode() == 0;
}

TEST_F(Window, AStudentsKeyboardShowsTheKeysInTheirErrorColours) {
    log(u"pc-01"_s, record(u"21.12.2026 14:02:31"_s, u"Иванов"_s, {ru2(100, 25, 300, 20)}));
    ASSERT_TRUE(
        writeBytes(path(u"class/pc-01/Трен-клавиши.jsonl"_s),
                   keyLine(u"Иванов"_s, u"2026-12-21T14:02:31"_s,
                           {{u"ы"_s, 40, 20, {{u"ь"_s, 12}, {u"и"_s, 5}, {u"а"_s, 2}}, {500, 700, 600}},
                            {u"а"_s, 40, 40, {}, {300}},
                            {u"ж"_s, 5, 1, {}, {}}})));
    ReportWindow window(settings());
    window.resize(1000, 760);
    window.show();
    window.openPaths({path(u"class"_s)});
    ASSERT_TRUE(window.showStudentKeys(u"Иванов"_s));
    // Lets pending layout and paint events run, so that the keys have their final places before
    // their colours are read.
    QApplication::processEvents();
    auto* keyboard = window.findChild<KeyboardView*>(u"keyboard_ru"_s);
    ASSERT_NE(keyboard, nullptr);
    ASSERT_TRUE(keyboard->isVisible());
    struct Case {
        QString key;
        QColor colour;
        QString tip;
    };
    // The four cases are a rate of 20 / 40, a rate of zero, a key with 5 presses and a key absent
    // from the records. The last two share the colour for too little data. The median of 500, 700
    // and 600 is 600, and the wrong keys are listed from the most typed down.
    const Case cases[] = {
        {u"ы"_s, rateColour(0.5),
         u"«ы»: увидено 40, ошибок 20 (50 %), медиана 600 мс, вместо неё: ь 12, и 5, а 2"_s},
        {u"а"_s, rateColour(0.0), u"«а»: увидено 40, ошибок 0 (0 %), медиана 300 мс"_s},
        {u"ж"_s, fewDataColour(), u"«ж»: увидено 5, ошибок 4, мало данных"_s},
        {u"о"_s, fewDataColour(), u"«о»: увидено 0, ошибок 0, мало данных"_s},
    };
    for (const Case& c : cases) {
        QLabel* key = keyboard->keyFor(c.key);
        ASSERT_NE(key, nullptr) << c.key.toStdString();
        EXPECT_TRUE(near(drawnColour(keyboard, key), c.colour))
            << c.key.toStdString() << ": " << drawnColour(keyboard, key).name().toStdString()
            << " instead of " << c.colour.name().toStdString();
        EXPECT_EQ(key->toolTip(), c.tip);
        // Colour alone says nothing to someone who cannot see it, so the same text must reach
        // assistive tools.
        EXPECT_EQ(key->accessibleDescription(), c.tip); // what a screen reader says
    }
    // If both rates had the same colour, the comparisons above could not tell a good key from a
    // bad one.
    EXPECT_NE(rateColour(0.5), rateColour(0.0));

    // The class table has the weakest keys as a column.
    auto* table = window.findChild<QTableView*>(u"classTable"_s);
    const int weak = column(table, u"Слабые\nклавиши"_s);
    ASSERT_GE(weak, 0);
    // Only ы is named: а has no errors, and ж has 4 in 5 presses, too few for a rate.
    EXPECT_EQ(table->model()->index(0, weak).data().toString(), u"ы 50 %"_s);
    // The class's hardest keys name who has them.
    auto* hardest = window.findChild<QTableWidget*>(u"hardestKeys"_s);
    ASSERT_NE(hardest, nullptr);
    ASSERT_GE(hardest->rowCount(), 1);
    // The layout stands beside the character, since the list covers the keys of both layouts.
    EXPECT_EQ(hardest->item(0, 0)->text(), u"ы (рус.)"_s);
    EXPECT_EQ(hardest->item(0, 3)->text(), u"Иванов 50 %"_s);
}

TEST_F(Window, TheKeysGoIntoTheCsvAndThePdf) {
    log(u"pc-01"_s, record(u"21.12.2026 14:02:31"_s, u"Иванов"_s, {ru2(100, 25, 300, 20)}));
    ASSERT_TRUE(
        writeBytes(path(u"class/pc-01/Трен-клавиши.jsonl"_s),
                   keyLine(u"Иванов"_s, u"2026-12-21T14:02:31"_s,
                           {{u"ы"_s, 40, 20, {{u"ь"_s, 12}, {u"и"_s, 5}, {u"а"_s, 2}}, {500, 700, 600}},
                            {u" "_s, 30, 30, {}, {}},
                            {u"ж"_s, 5, 1, {}, {}}})));
    ReportWindow window(settings());
    window.openPaths({path(u"class"_s)});
    ASSERT_TRUE(window.saveCsv(path(u"отчёт.csv"_s)));
    // The keys go into a file of their own, named by putting -клавиши before the ending of the
    // name given. The status bar has to name both files.
    EXPECT_TRUE(
        window.statusBar()->currentMessage().endsWith(u", клавиши: "_s + path(u"отчёт-клавиши.csv"_s)))
        << window.statusBar()->currentMessage().toStdString();
    QFile csv(path(u"отчёт-клавиши.csv"_s));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // Skips the three bytes of the UTF-8 mark. The file ends with a line break, hence the empty
    // last part.
    const QList<QByteArray> lines = csv.readAll().mid(3).split('\n');
    ASSERT_EQ(lines.size(), 5); // the header, three keys, the empty rest
    EXPECT_TRUE(lines[0].startsWith("Фамилия;Раскладка;Клавиша;Нажатий;Ошибок;"));
    // A space would look like an empty field, so it is written as a word. The rows do not follow
    // the key file, where ы came first, but the order space, ж, ы.
    EXPECT_EQ(lines[1], "Иванов;ru;пробел;30;0;0,0;;\r");
    EXPECT_EQ(lines[2], "Иванов;ru;ж;5;4;;;\r"); // too few for a rate
    // 20 of 40 is 50,0 %, followed by the median 600 and the keys typed instead. The surplus
    // fields of the rows above stay empty but keep their separators.
    EXPECT_EQ(lines[3], "Иванов;ru;ы;40;20;50,0;600;ь 12, и 5, а 2\r");

    // Stands after the CSV checks, so these run even where the tool for reading the PDF is absent.
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    ASSERT_TRUE(window.savePdf(path(u"отчёт.pdf"_s)));
    QProcess p;
    // The last argument "-" sends the text to standard output, so no further file is needed.
    p.start(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, path(u"отчёт.pdf"_s), u"-"_s});
    ASSERT_TRUE(p.waitForFinished(60000));
    // Turns line breaks and runs of spaces into single spaces, so a phrase is found even when the
    // page wraps it.
    const QString text = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    for (const QString& expected :
         {u"Клавиши класса"_s, u"Русская раскладка, весь класс"_s, u"Английская раскладка, весь класс"_s,
          u"10 самых трудных клавиш класса"_s,
          u"1. ы (рус.): ошибок 50 %, нажатий 40 — у кого: Иванов 50 %"_s, u"Клавиши: слабые — ы 50 %"_s,
          u"Русская раскладка, Иванов"_s, u"Английская раскладка, Иванов"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
}

TEST_F(Window, ARecordAppendedByAnotherProcessShowsUp) {
    log(u"pc-01"_s, record(u"21.12.2026 09:00:00"_s, u"Иванов"_s, {ru2(100, 5, 120, 50)}));
    const QString keys = path(u"class/pc-01/Трен-клавиши.jsonl"_s);
    // All 40 presses were right the first time, so the 50 % expected at the end can only come from
    // the added record.
    ASSERT_TRUE(writeBytes(keys, keyLine(u"Иванов"_s, u"2026-12-21T09:00:00"_s, {{u"ы"_s, 40, 40, {}, {}}})));
    ReportWindow window(settings());
    window.show();
    window.openPaths({path(u"class"_s)});
    auto* table = window.findChild<QTableView*>(u"classTable"_s);
    ASSERT_EQ(table->model()->rowCount(), 1);
    auto* updated = window.findChild<QLabel*>(u"updated"_s);
    ASSERT_NE(updated, nullptr);
    EXPECT_TRUE(updated->text().startsWith(u"обновлено "_s));

    // Петрова finishes a lesson on the same computer: its log and key file grow.
    ASSERT_TRUE(writeBytes(path(u"new-log"_s),
                           cp1251(record(u"21.12.2026 14:02:31"_s, u"Петрова"_s, {ru2(80, 20, 120, 40)}))));
    // Both new files are prepared outside the folder class; inside it the window might find them
    // before they are appended.
    ASSERT_TRUE(writeBytes(path(u"new-keys"_s),
                           keyLine(u"Петрова"_s, u"2026-12-21T14:02:31"_s, {{u"ы"_s, 40, 20, {}, {}}})));
    // Connected before the first append, so an update that comes at once is counted.
    QSignalSpy spy(&window, &ReportWindow::dataUpdated);
    ASSERT_TRUE(appendFromAnotherProcess(path(u"new-log"_s), path(u"class/pc-01/Трен.txt"_s)));
    // Log and key file grow in two steps, and the window may notice them in one update or in two.
    // Hence the separate waits below, and a signal count of at least 1.
    ASSERT_TRUE(appendFromAnotherProcess(path(u"new-keys"_s), keys));
    // Within the promised 5 s (the watcher, or the poll where it is deaf); a generous limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return table->model()->rowCount() == 2; }, 20000));
    // The wait runs the event loop, which the window needs to notice the change, and ends as soon
    // as the condition holds.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !window.keyTable().weakestText(studentKey(u"Петрова"_s)).isEmpty(); }, 20000));
    EXPECT_GE(spy.count(), 1);
    EXPECT_EQ(window.keyTable().weakestText(studentKey(u"Петрова"_s)), u"ы 50 %"_s);
}

TEST_F(Window, OnlyWholeAppendedLinesAreRead) {
    log(u"pc-01"_s, record(u"21.12.2026 09:00:00"_s, u"Иванов"_s, {ru2(100, 5, 120, 50)}));
    const QString keys = path(u"class/pc-01/Трен-клавиши.jsonl"_s);
    ASSERT_TRUE(writeBytes(keys, keyLine(u"Иванов"_s, u"2026-12-21T09:00:00"_s, {{u"ы"_s, 40, 40, {}, {}}})));
    ReportWindow window(settings());
    window.openPaths({path(u"class"_s)});
    // A second session with 40 presses and no right first try. Once it counts, the key has 80
    // presses and 40 errors, the 50 % checked at the end.
    const QByteArray line = keyLine(u"Иванов"_s, u"2026-12-21T10:00:00"_s, {{u"ы"_s, 40, 0, {}, {}}});
    QFile file(keys);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(line.left(30)); // the trainer is still writing
    // QFile buffers what is written; without the flush the window would find the file unchanged
    // and not half a line.
    file.flush();
    window.checkForChanges();
    // The torn line adds nothing, and the record read before is still there.
    EXPECT_EQ(window.keyTable().students.value(studentKey(u"Иванов"_s)).ru.value(u"ы"_s).seen, 40);
    // The rest follows straight after the first 30 bytes. The window must therefore read the line
    // again from its start; going on from where the file ended before would give it only this
    // tail.
    file.write(line.mid(30));
    file.close();
    // Closing has written out the rest of the line, and the check reports by its result that new
    // data came in.
    EXPECT_TRUE(window.checkForChanges());
    // 80 means that the first record was not counted again and the completed one was not lost.
    EXPECT_EQ(window.keyTable().students.value(studentKey(u"Иванов"_s)).ru.value(u"ы"_s).seen, 80);
    EXPECT_EQ(window.keyTable().weakestText(studentKey(u"Иванов"_s)), u"ы 50 %"_s);
}

} // namespace
