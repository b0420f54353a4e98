#pragma once

// The printed report on A4: the class page, then one page per student with
// the charts and the sessions. The same drawing goes to a PDF file and to a
// printer.

#include "report/core/ClassTable.h"

#include <QString>

class QPagedPaintDevice;

namespace fingrel::report {

// Draws every page on a device already set to A4.
void paintReport(QPagedPaintDevice& device, const ClassTable& table);

bool writePdfReport(const QString& path, const ClassTable& table, QString* error);

} // namespace fingrel::report
