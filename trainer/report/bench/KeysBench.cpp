// Times the report's keys on a year of one class: 30 students x 200 sessions
// with their key records; reading everything and building every keyboard,
// then one new record arriving in an open report, from the change being seen
// to the repaint. Prints figures (median of the runs); not a test.
//   fingrel_report_keys_bench [sessions per student] [runs]

#include "report/bench/SampleClass.h"
#include "report/core/LogSources.h"
#include "report/ui/KeyboardView.h"
#include "report/ui/ReportWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace fingrel::report;
using namespace Qt::StringLiterals;

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Every student's two keyboards and the class's, as the «Клавиши» pages show them.
void buildAllKeyboards(ReportWindow& window) {
    auto* box = window.findChild<QComboBox*>(u"keysStudent"_s);
    for (int i = 0; i < box->count(); ++i)
        box->setCurrentIndex(i);
}

// The parts, once: reading the key files, summing them, reading the logs.
void printParts(const QString& folder, QTextStream& out) {
    QElapsedTimer clock;
    clock.start();
    KeyRecordSet set;
    for (const QString& file : findKeyFiles({folder})) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return;
        set.add(std::move(fingrel::keys::readKeyRecords(f.readAll()).records));
    }
    const double read = double(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    const KeyTable keys = buildKeyTable(set.records, {});
    const double sum = double(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    const LoadResult logs = loadLogs({folder});
    const double logTime = double(clock.nsecsElapsed()) / 1e6;
    out << "parts: read the key files " << read << " ms, sum them " << sum << " ms (" << keys.students.size()
        << " students), read the logs " << logTime << " ms\n";
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const int sessions = argc > 1 ? std::atoi(argv[1]) : 200;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    QTextStream out(stdout);

    QTemporaryDir dir;
    SampleClass sample;
    sample.computers = 10;
    sample.students = 30;
    sample.recordsPerFile = 30 * sessions / sample.computers;
    sample.days = 270;
    sample.keyRecords = true;
    const int written = writeSampleClass(dir.filePath(u"class"_s), sample);
    qint64 keyBytes = 0;
    for (int pc = 1; pc <= sample.computers; ++pc)
        keyBytes +=
            QFileInfo(dir.filePath(u"class/pc-%1/Трен-клавиши.jsonl"_s.arg(pc, 2, 10, QChar(u'0')))).size();
    out << "generated " << written << " sessions with key records (" << keyBytes / 1024
        << " KiB of key files)\n";

    printParts(dir.filePath(u"class"_s), out);
    std::vector<double> open;
    for (int run = 0; run < runs; ++run) {
        ReportWindow window(dir.filePath(u"bench.conf"_s));
        window.show();
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        window.openPaths({dir.filePath(u"class"_s)});
        buildAllKeyboards(window);
        open.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    out << "read the logs and key files, build the table and every keyboard: median " << median(open)
        << " ms of " << runs << " runs\n";

    ReportWindow window(dir.filePath(u"bench.conf"_s));
    window.show();
    window.openPaths({dir.filePath(u"class"_s)});
    QApplication::processEvents();
    SampleClass one = sample;
    one.computers = 1;
    one.recordsPerFile = 1;
    std::vector<double> follow;
    for (int run = 0; run < runs; ++run) {
        // A new session on pc-01: its log record and its key line.
        one.seed = unsigned(100 + run);
        one.firstDay = sample.firstDay.addDays(sample.days + run);
        QTemporaryDir next;
        writeSampleClass(next.path(), one);
        for (const QString& name : {u"Трен.txt"_s, u"Трен-клавиши.jsonl"_s}) {
            QFile from(QDir(next.path()).filePath(u"pc-01/"_s + name));
            QFile to(dir.filePath(u"class/pc-01/"_s + name));
            if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::Append))
                return 1;
            to.write(from.readAll());
        }
        QElapsedTimer clock;
        clock.start();
        const bool changed = window.checkForChanges();
        window.repaint();
        follow.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (!changed)
            out << "run " << run + 1 << ": the new record was not seen\n";
    }
    out << "one new record into the open report, change seen to repaint: median " << median(follow)
        << " ms of " << runs << " runs\n";
    return 0;
}
