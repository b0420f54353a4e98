#pragma once

// Logs of a made-up class, written the way the trainer writes them: for the
// benchmark, the screenshots and the tests that need a class of some size.

#include <QDate>
#include <QString>

namespace fingrel::report {

struct SampleClass {
    int computers = 10;
    int students = 30;        // shared out over the computers
    int recordsPerFile = 100; // records in each computer's log
    QDate firstDay = QDate(2024, 9, 2);
    int days = 120; // school days are spread over this many days
    unsigned seed = 7;
    bool keyRecords = false; // also Трен-клавиши.jsonl beside each log, a line per session
};

// Writes <folder>/pc-NN/Трен.txt for each computer (and with keyRecords its
// Трен-клавиши.jsonl); returns the records written.
int writeSampleClass(const QString& folder, const SampleClass& sample);

} // namespace fingrel::report
