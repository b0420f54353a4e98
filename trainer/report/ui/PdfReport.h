#pragma once

// The printed report on A4: the class page, then one page per student with
// the charts and the sessions. The same drawing goes to a PDF file and to a
// printer.

#include "report/core/ClassTable.h"
#include "report/core/KeyTable.h"

#include <QString>

class QPagedPaintDevice;

namespace fingrel::report {

// Draws every page on a device already set to A4. With key records, the class
// page gets the class's keyboards and hardest keys, each student's page the
// student's two keyboards.
void paintReport(QPagedPaintDevice& device, const ClassTable& table, const KeyTable* keys = nullptr);

bool writePdfReport(const QString& path, const ClassTable& table, QString* error);
bool writePdfReportWithKeys(const QString& path, const ClassTable& table, const KeyTable* keys,
                            QString* error);

} // namespace fingrel::report
