/*
 * Turns session records and the class table into charts and short texts. A progress chart first
 * folds a student's sessions into one point per day and then fits rounded axes to the highest
 * values; a distribution chart sorts the latest speeds of the class into bins. The chart functions
 * return a new QChart that the caller owns, while the chart owns its series and axes. Level
 * numbers index the level lists directly, so they must lie in 0..kLevels-1.
 */
#include "report/ui/ReportCharts.h"

#include "report/core/AxisTicks.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QDateTimeAxis>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace fingrel::report {

// The level filter uses -1 for "all levels"; that value has no entry in levelInfo(), so its
// caption is written out in buildFilters() and not made here.
QString levelTitle(int level) {
    const LevelInfo& info = levelInfo()[std::size_t(level)];
    return info.tag + u" ("_s + info.unit + u"/мин)"_s;
}

// A level the session did not touch is an empty optional and leaves no text. Errors are added only
// for levels that count them.
QString sessionLevelsText(const SessionRecord& record) {
    QStringList parts;
    for (int i = 0; i < kLevels; ++i) {
        const auto& l = record.levels[std::size_t(i)];
        if (!l)
            continue;
        const LevelInfo& info = levelInfo()[std::size_t(i)];
        QString part = info.tag + u": "_s + QString::number(l->speed) + u' ' + info.unit + u"/мин"_s;
        if (info.withErrors)
            part += u", ош. "_s + QString::number(l->errors);
        parts.append(part);
    }
    return parts.isEmpty() ? u"ничего не набрано"_s : parts.join(u"; "_s);
}

// A student may have only visits without work, so the dates are asked for only when there is a
// session.
QString studentSummaryText(const Student& s) {
    QString text = u"Занятий: %1, за клавиатурой %2"_s.arg(s.sessions.size()).arg(durationText(s.seconds));
    if (!s.sessions.empty())
        text +=
            u", с %1 по %2"_s.arg(s.first().toString(u"dd.MM.yyyy"_s), s.last().toString(u"dd.MM.yyyy"_s));
    if (s.idleVisits > 0)
        text += u", заходов без работы: %1"_s.arg(s.idleVisits);
    return text;
}

namespace {

// With animation off the chart has its final shape on the first drawing, which a single painting
// on paper depends on.
QChart* emptyChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setBackgroundRoundness(0);
    return chart;
}

} // namespace

namespace {

// One point a day: the day's mean speed and its share of wrong keys, so that
// a year of sessions stays readable (and quick).
struct DailyPoints {
    // The three lists run in parallel: entry i of each belongs to the same day.
    std::vector<QDate> days;
    std::vector<double> speeds;
    std::vector<double> errorPercents;
};

// Relies on sessions in time order, because a date is compared only with the last one added. Two
// sessions on one day with speeds 30 and 41, errors 1 and 2 and counts 27 and 30 give one point:
// speed 71 / 2 = 35.5 and 100 * 3 / (3 + 57) = 5 % wrong.
DailyPoints dailyPoints(const Student& student, int level) {
    DailyPoints points;
    long long speedSum = 0, errorSum = 0, countSum = 0;
    int sessionsOfDay = 0;
    auto flush = [&] {
        if (sessionsOfDay == 0)
            return;
        points.speeds.push_back(double(speedSum) / sessionsOfDay);
        // The divisor is at least 1, so a day with no errors and no count gives 0 % and not 0 / 0.
        points.errorPercents.push_back(100.0 * double(errorSum) / double(std::max(1LL, errorSum + countSum)));
        speedSum = errorSum = countSum = 0;
        sessionsOfDay = 0;
    };
    for (const SessionRecord* r : student.sessions) {
        const auto& l = r->levels[std::size_t(level)];
        if (!l)
            continue;
        // The sums still belong to the previous day here, so they are flushed before the new date
        // is added. On the first session flush() finds no sessions and does nothing.
        if (points.days.empty() || r->when.date() != points.days.back()) {
            flush();
            points.days.push_back(r->when.date());
        }
        speedSum += l->speed;
        // Negative errors or counts are taken as 0, so they cannot lower the sums of the day.
        errorSum += std::max(0, l->errors);
        countSum += std::max(0, l->count);
        ++sessionsOfDay;
    }
    // No later date closes the last day, so it is flushed here; without this, days would be one
    // entry longer than the other lists.
    flush();
    return points;
}

// Noon of a day on this computer's clock, where the day's point stands.
qint64 noonOf(const QDate& day) {
    return QDateTime(day, QTime(12, 0)).toMSecsSinceEpoch();
}

// The top, the number of ticks and the decimals come together from valueTicks(), so labels and
// grid lines agree. With one decimal the label format becomes "%.1f".
QValueAxis* roundAxis(double highest, double smallest, const QString& title) {
    const ValueTicks ticks = valueTicks(highest, 8, smallest);
    auto* axis = new QValueAxis;
    axis->setRange(0, ticks.top);
    axis->setTickCount(ticks.tickCount);
    axis->setLabelFormat(ticks.decimals == 0 ? u"%.0f"_s : u"%.%1f"_s.arg(ticks.decimals));
    axis->setTitleText(title);
    return axis;
}

} // namespace

// Speed is read on the left axis and errors on the right one, over a shared time axis. `errors`
// stays null for a level without error counting, so each use of it is guarded.
QChart* makeProgressChart(const Student& student, int level) {
    const LevelInfo& info = levelInfo()[std::size_t(level)];
    QChart* chart = emptyChart(info.tag);
    const DailyPoints points = dailyPoints(student, level);
    auto* speed = new QLineSeries;
    speed->setName(u"скорость за день"_s); // the day's mean
    speed->setPointsVisible(true);
    QLineSeries* errors = nullptr;
    if (info.withErrors) {
        errors = new QLineSeries;
        errors->setName(u"неверных нажатий, %"_s);
        errors->setPointsVisible(true);
    }
    double topSpeed = 0, topErrors = 0;
    for (std::size_t i = 0; i < points.days.size(); ++i) {
        const double t = double(noonOf(points.days[i]));
        speed->append(t, points.speeds[i]);
        topSpeed = std::max(topSpeed, points.speeds[i]);
        if (errors) {
            errors->append(t, points.errorPercents[i]);
            topErrors = std::max(topErrors, points.errorPercents[i]);
        }
    }
    chart->addSeries(speed);
    if (errors)
        chart->addSeries(errors);

    // Grid lines at noon of whole days, where the points stand: a label per day at most.
    const QDate today = QDate::currentDate();
    // Without points the axis is laid out for today alone, as front() and back() need a non-empty
    // list.
    const DayTicks days =
        points.days.empty() ? dayTicks(today, today) : dayTicks(points.days.front(), points.days.back());
    auto* time = new QDateTimeAxis;
    time->setFormat(u"dd.MM.yy"_s);
    time->setTickCount(days.tickCount);
    time->setRange(QDateTime::fromMSecsSinceEpoch(noonOf(days.from)),
                   QDateTime::fromMSecsSinceEpoch(noonOf(days.to)));
    // Qt attaches a series only to an axis of the same chart, so both are added to the chart
    // before attachAxis().
    chart->addAxis(time, Qt::AlignBottom);
    speed->attachAxis(time);

    QValueAxis* speedAxis = roundAxis(topSpeed, 1.0, info.unit + u"/мин"_s);
    chart->addAxis(speedAxis, Qt::AlignLeft);
    speed->attachAxis(speedAxis);
    if (errors) {
        errors->attachAxis(time);
        QValueAxis* errorAxis = roundAxis(topErrors, 0.5, u"неверных, %"_s);
        chart->addAxis(errorAxis, Qt::AlignRight);
        errors->attachAxis(errorAxis);
    }
    return chart;
}

QChart* makeDistributionChart(const ClassTable& table, int level) {
    const LevelInfo& info = levelInfo()[std::size_t(level)];
    QChart* chart = emptyChart(info.tag + u": последняя скорость, "_s + info.unit + u"/мин"_s);
    std::vector<int> speeds;
    for (const Student& s : table.students)
        if (s.levels[std::size_t(level)].worked())
            speeds.push_back(s.levels[std::size_t(level)].latest);
    const Histogram h = speedHistogram(speeds);
    auto* set = new QBarSet(u"учеников"_s);
    QStringList categories;
    // Starting at 1 keeps the axis from having zero height when no student has worked on the
    // level.
    int top = 1;
    for (std::size_t i = 0; i < h.counts.size(); ++i) {
        *set << h.counts[i];
        top = std::max(top, h.counts[i]);
        // With a bin width of 10, bin 2 is labelled 20–29; with a width of 1 the label is the
        // single speed.
        const int from = int(i) * h.binWidth;
        categories << (h.binWidth == 1
                           ? QString::number(from)
                           : QString::number(from) + u'–' + QString::number(from + h.binWidth - 1));
    }
    auto* series = new QBarSeries;
    series->append(set);
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    QValueAxis* y = roundAxis(top, 1.0, u"учеников"_s);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    chart->legend()->hide();
    return chart;
}

// Reaches only the axes the chart already has, so it is to be called on a finished chart.
void setChartTextSize(QChart* chart, int pixels) {
    auto sized = [pixels](QFont font, bool bold = false) {
        font.setPixelSize(pixels);
        font.setBold(bold);
        return font;
    };
    chart->setTitleFont(sized(chart->titleFont(), true));
    chart->legend()->setFont(sized(chart->legend()->font()));
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsFont(sized(axis->labelsFont()));
        axis->setTitleFont(sized(axis->titleFont()));
    }
}

} // namespace fingrel::report
