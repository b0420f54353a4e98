// «Журнал класса» on a real X server: a folder of logs opens, the class table
// shows the students, a student's chart is drawn. The screens are kept as
// screenshots for the README.

#include "report/bench/SampleClass.h"
#include "report/ui/KeyboardView.h"
#include "report/ui/ReportWindow.h"

#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace fingrel::report;
using namespace Qt::StringLiterals;

namespace {

int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

QImage fromScreen(QWidget& window) {
    QApplication::processEvents();
    QTest::qWait(200); // let the X server draw what was painted
    return window.screen()->grabWindow(window.winId()).toImage();
}

void keep(const QImage& image, const QString& name) {
    const QString dir = QString::fromUtf8(REPORT_SHOTS_DIR);
    QDir().mkpath(dir);
    image.save(QDir(dir).filePath(name));
}

TEST(ReportOnDisplay, OpensAFolderShowsTheClassAndDrawsAStudentsChart) {
    ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s);
    QTemporaryDir logs;
    SampleClass sample;
    sample.computers = 4;
    sample.students = 12;
    sample.recordsPerFile = 60;
    sample.firstDay = QDate(2024, 9, 2);
    sample.days = 110;
    sample.keyRecords = true;
    writeSampleClass(logs.path(), sample);

    QTemporaryDir config; // not the user's own settings, and not in the folder the report follows
    ReportWindow window(config.filePath(u"fingrel-report.conf"_s));
    window.resize(1000, 720);
    window.move(0, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.openPaths({logs.path()});
    window.setToday(QDate(2024, 12, 20));
    window.setRangeChoice(ReportWindow::ThisTerm);

    auto* table = window.findChild<QTableView*>(u"classTable"_s);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->model()->rowCount(), 12);
    QStringList shown;
    for (int row = 0; row < 12; ++row)
        shown.append(table->model()->index(row, 0).data().toString());
    EXPECT_TRUE(shown.contains(u"Алексеева"_s)) << shown.join(u", "_s).toStdString();
    EXPECT_TRUE(table->isVisible());
    const QImage classImage = fromScreen(window);
    EXPECT_GT(distinctColours(classImage), 8);
    keep(classImage, u"report-class.png"_s);

    // Double-clicking a row opens the student's page.
    const QRect cell = table->visualRect(table->model()->index(0, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
    auto* tabs = window.findChild<QTabWidget*>(u"tabs"_s);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->currentIndex(), 1);
    auto* chart = window.findChild<QChartView*>(u"progress_Ру2"_s);
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->isVisible());
    EXPECT_FALSE(chart->chart()->series().isEmpty());
    // Drawn: the chart's part of the screen holds lines, labels and points,
    // not one flat colour.
    const QImage studentImage = fromScreen(window);
    const QRect onScreen(chart->mapTo(&window, QPoint(0, 0)), chart->size());
    EXPECT_GT(distinctColours(studentImage.copy(onScreen)), 20);
    keep(studentImage, u"report-student.png"_s);

    // The student's keyboards: on the screen each key in the colour of its error rate.
    ASSERT_TRUE(window.showStudentKeys(shown.first()));
    auto* keyboard = window.findChild<KeyboardView*>(u"keyboard_ru"_s);
    ASSERT_NE(keyboard, nullptr);
    ASSERT_TRUE(keyboard->isVisible());
    const QImage keysImage = fromScreen(window);
    keep(keysImage, u"report-keys.png"_s);
    const auto& totals = window.keyTable().students.value(studentKey(shown.first())).ru;
    int checked = 0;
    for (auto it = totals.begin(); it != totals.end(); ++it) {
        QLabel* key = keyboard->keyFor(it.key());
        if (!key || !key->isVisible())
            continue;
        const QPoint corner = key->mapTo(&window, QPoint(4, 4));
        const QColor drawn = keysImage.pixelColor(corner);
        const QColor expected = rateColour(it->rate());
        EXPECT_LT(std::abs(drawn.red() - expected.red()) + std::abs(drawn.green() - expected.green()) +
                      std::abs(drawn.blue() - expected.blue()),
                  24)
            << it.key().toStdString() << ": " << drawn.name().toStdString() << " for "
            << expected.name().toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

} // namespace
