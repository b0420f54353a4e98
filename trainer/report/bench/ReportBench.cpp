// Times the report on a school year of a class: 100 000 records in 30
// computers' logs; loading, merging and the class table in the window, then
// the PDF of the 30 students.
//   fingrel_report_bench [records] [computers] [load]   (load: the reading alone)

#include "report/bench/SampleClass.h"
#include "report/core/LogSources.h"
#include "report/ui/PdfReport.h"
#include "report/ui/ReportWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdlib>

using namespace fingrel::report;

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin while it is constructed. A
    // platform already set in the environment is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const int records = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int computers = argc > 2 ? std::atoi(argv[2]) : 30;
    QTextStream out(stdout);

    QTemporaryDir dir;
    SampleClass sample;
    sample.computers = computers;
    sample.students = 30;
    // Rounds up so that no requested record is lost: 100000 records on 30 computers give 3334 per
    // file, 100020 in all.
    sample.recordsPerFile = (records + computers - 1) / computers;
    sample.days = 270;
    QElapsedTimer clock;
    clock.start();
    const int written = writeSampleClass(dir.path(), sample);
    out << "generated " << written << " records in " << computers << " files: " << clock.elapsed() << " ms\n";
    out.flush();

    for (int run = 0; run < 3; ++run) {
        clock.restart();
        const LoadResult loaded = loadLogs({dir.path()});
        const qint64 load = clock.elapsed();
        const ClassTable table = buildClassTable(loaded.records, {});
        // The clock runs on from the load, so the load's share is subtracted: 950 ms elapsed after
        // a load of 800 leaves 150 for the table.
        const qint64 build = clock.elapsed() - load;
        out << "run " << run + 1 << ": load+merge " << load << " ms, class table " << build << " ms ("
            << loaded.records.size() << " records, " << table.students.size() << " students)\n";
        out.flush();
    }

    if (argc > 3 && QByteArray(argv[3]) == "load")
        return 0;
    ReportWindow window(dir.filePath(QStringLiteral("bench.conf")));
    window.show();
    // Lets the empty window handle its first events before the clock restarts, so they are not
    // counted as opening the folder.
    QApplication::processEvents();
    clock.restart();
    window.openPaths({dir.path()});
    // Inside the timed span, so that repaints queued by openPaths count too.
    QApplication::processEvents();
    out << "window: open the folder and show the class table " << clock.elapsed() << " ms\n";

    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    clock.restart();
    QString error;
    // Uses the table the window already holds, so the figure covers neither reading nor merging.
    const bool ok = writePdfReport(pdf, window.table(), &error);
    out << "PDF of " << window.table().students.size() << " students: " << clock.elapsed() << " ms, "
        << QFileInfo(pdf).size() / 1024 << " KiB" << (ok ? "" : " FAILED: ") << error << "\n";
    return ok ? 0 : 1;
}
