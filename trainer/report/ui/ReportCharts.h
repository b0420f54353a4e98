#pragma once

// The charts of the report, for the window and for the PDF alike.

#include "report/core/ClassTable.h"

#include <QString>

class QChart;

namespace fingrel::report {

// Speed and errors per 100 characters over time for one level of a student.
QChart* makeProgressChart(const Student& student, int level);
// How many students reached which speed on one level (their latest speed).
QChart* makeDistributionChart(const ClassTable& table, int level);

// "Ру2: 30 зн/мин, ош. 3" for each level of a session.
QString sessionLevelsText(const SessionRecord& record);
// "Ру2 (зн/мин)"
QString levelTitle(int level);

} // namespace fingrel::report
