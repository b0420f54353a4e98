#pragma once

// The charts of the report, for the window and for the PDF alike.

#include "report/core/ClassTable.h"

#include <QString>

class QChart;

namespace fingrel::report {

// Speed and the share of wrong keys over time for one level of a student.
QChart* makeProgressChart(const Student& student, int level);
// How many students reached which speed on one level (their latest speed).
QChart* makeDistributionChart(const ClassTable& table, int level);

// Every text of the chart (title, legend, axes) `pixels` high in the chart's
// own units; the PDF lays a chart out in points, so that this is its size on paper.
void setChartTextSize(QChart* chart, int pixels);

// "Ру2: 30 зн/мин, ош. 3" for each level of a session.
QString sessionLevelsText(const SessionRecord& record);
// "Занятий: 3, за клавиатурой 12 мин, с 01.03.2024 по 05.03.2024, заходов
// без работы: 1"
QString studentSummaryText(const Student& student);
// "Ру2 (зн/мин)"
QString levelTitle(int level);

} // namespace fingrel::report
