// «Журнал класса» read back offscreen as the teacher meets it: the toolkit's
// own dialogs in Russian, the charts' axes, the table's columns and their
// explanations, the status bar after saving, what the window remembers.

#include "report/tests/ReportFixture.h"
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
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>

using namespace fingrel::report;
using namespace reporttest;
using namespace Qt::StringLiterals;

namespace {

bool hasCyrillic(const QString& text) {
    return text.contains(QRegularExpression(u"[а-яА-ЯёЁ]"_s));
}

class Window : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    QString settings() const { return path(u"fingrel-report.conf"_s); }

    // One computer's log in its own folder of the class folder.
    void log(const QString& computer, const QString& text) {
        ASSERT_TRUE(writeBytes(path(u"class/"_s + computer + u"/Трен.txt"_s), cp1251(text)));
    }

    // The column of the class table with this header, or -1.
    static int column(QTableView* view, const QString& header) {
        for (int c = 0; c < view->model()->columnCount(); ++c)
            if (view->model()->headerData(c, Qt::Horizontal).toString() == header)
                return c;
        return -1;
    }
};

TEST(QtTexts, TheToolkitsOwnDialogsSpeakRussian) {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    ASSERT_TRUE(installRussianQtTranslations(*QCoreApplication::instance()))
        << "qtbase_ru.qm (qt6-translations-l10n) is missing";

    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), u"Отмена"_s);

    // The file dialog the report opens (Qt's own, as on a desktop without a portal).
    QFileDialog files(nullptr, u"Папка с журналами"_s);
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
    EXPECT_FALSE(items.isEmpty());
    for (const QString& item : items) {
        EXPECT_FALSE(item.contains(u"Print to File"_s)) << item.toStdString();
        EXPECT_TRUE(hasCyrillic(item)) << item.toStdString();
    }
    print.reject();
}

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
        const double step = (value->max() - value->min()) / (value->tickCount() - 1);
        const double power = std::pow(10.0, std::floor(std::log10(step)));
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
    EXPECT_NEAR(std::fmod(6.0, step), 0.0, 1e-9) << step;
    EXPECT_GE(speed->max(), 6.0);

    const auto dates = view->chart()->axes(Qt::Horizontal);
    ASSERT_EQ(dates.size(), 1);
    auto* time = qobject_cast<QDateTimeAxis*>(dates[0]);
    ASSERT_NE(time, nullptr);
    const qint64 span = time->min().msecsTo(time->max());
    const qint64 between = span / (time->tickCount() - 1);
    EXPECT_EQ(span % (time->tickCount() - 1), 0);
    EXPECT_EQ(between % (24LL * 3600 * 1000), 0) << "the grid lines are whole days apart";
    QStringList labels;
    for (int i = 0; i < time->tickCount(); ++i)
        labels.append(time->min().addMSecs(between * i).toString(time->format()));
    EXPECT_EQ(labels.removeDuplicates(), 0) << labels.join(u' ').toStdString();
    EXPECT_TRUE(labels.contains(u"21.12.26"_s));
}

TEST_F(Window, WrongKeysAreAShareOfAllKeysAndTheHeaderSaysSo) {
    log(u"pc-01"_s, record(u"21.12.2026 14:02:31"_s, u"Иванов"_s, {ru2(6, 38, 120, 3)}));
    ReportWindow window(settings());
    window.openPaths({path(u"class"_s)});
    auto* table = window.findChild<QTableView*>(u"classTable"_s);
    ASSERT_NE(table, nullptr);
    const int errors = column(table, u"Ру2\nневерных, %"_s);
    ASSERT_GE(errors, 0);
    EXPECT_EQ(table->model()->index(0, errors).data().toString(), u"86,4 %"_s); // 38 of 44 keys
    const QString tip = table->model()->headerData(errors, Qt::Horizontal, Qt::ToolTipRole).toString();
    EXPECT_TRUE(tip.contains(u"доля неверных нажатий среди всех нажатий"_s)) << tip.toStdString();
}

TEST_F(Window, AVisitWithoutTypingIsCountedApartFromLessons) {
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
    EXPECT_EQ(window.statusBar()->currentMessage(), u"Таблица CSV сохранена: "_s + csv);
    const QString pdf = path(u"отчёты/Журнал класса.pdf"_s);
    ASSERT_TRUE(window.savePdf(pdf));
    EXPECT_EQ(window.statusBar()->currentMessage(), u"Отчёт PDF сохранён: "_s + pdf);
    EXPECT_EQ(window.saveFolder(), path(u"отчёты"_s));
}

TEST_F(Window, TheSizeAndTheFoldersAreThereNextTime) {
    {
        log(u"pc-01"_s, record(u"21.12.2026 09:00:00"_s, u"Иванов"_s, {ru2(100, 5, 120, 50)}));
        ReportWindow window(settings());
        window.show();
        window.resize(900, 640);
        window.openPaths({path(u"class"_s)});
        QDir().mkpath(path(u"отчёты"_s));
        ASSERT_TRUE(window.saveCsv(path(u"отчёты/a.csv"_s)));
        window.close();
    }
    ReportWindow again(settings());
    EXPECT_EQ(again.size(), QSize(900, 640));
    EXPECT_EQ(again.logsFolder(), path(u"class"_s));
    EXPECT_EQ(again.saveFolder(), path(u"отчёты"_s));
}

TEST_F(Window, TheFileColumnKeepsTheWholePath) {
    const QString folder = u"class-logs/very-long-name-of-the-computer-in-room-12"_s;
    ASSERT_TRUE(writeBytes(path(folder + u"/Трен.txt"_s),
                           cp1251(record(u"21.12.2026 09:00:00"_s, u"Иванов"_s, {ru2(100, 5, 120, 50)}))));
    ReportWindow window(settings());
    window.resize(700, 500);
    window.openPaths({path(u"class-logs"_s)});
    ASSERT_TRUE(window.showStudent(u"Иванов"_s));
    auto* sessions = window.findChild<QTableWidget*>(u"sessions"_s);
    ASSERT_NE(sessions, nullptr);
    ASSERT_EQ(sessions->rowCount(), 1);
    const QTableWidgetItem* file = sessions->item(0, 2);
    ASSERT_NE(file, nullptr);
    const QString full = QFileInfo(path(folder + u"/Трен.txt"_s)).canonicalFilePath();
    EXPECT_EQ(file->toolTip(), full);
    EXPECT_EQ(file->text(), full);
    // Cut in the middle where it does not fit: the start and the file name stay.
    EXPECT_EQ(sessions->textElideMode(), Qt::ElideMiddle);
}

} // namespace
