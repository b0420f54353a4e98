#include "report/ui/ReportCharts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace fingrel::report {

QString levelTitle(int level) {
    const LevelInfo& info = levelInfo()[std::size_t(level)];
    return info.tag + u" ("_s + info.unit + u"/мин)"_s;
}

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

namespace {

QChart* emptyChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setBackgroundRoundness(0);
    return chart;
}

} // namespace

QChart* makeProgressChart(const Student& student, int level) {
    const LevelInfo& info = levelInfo()[std::size_t(level)];
    QChart* chart = emptyChart(info.tag);
    auto* speed = new QLineSeries;
    speed->setName(u"скорость, "_s + info.unit + u"/мин (среднее за день)"_s);
    speed->setPointsVisible(true);
    QLineSeries* errors = nullptr;
    if (info.withErrors) {
        errors = new QLineSeries;
        errors->setName(u"ошибок на 100 знаков за день"_s);
        errors->setPointsVisible(true);
    }
    // One point a day: the day's mean speed and its errors per 100
    // characters, so that a year of sessions stays readable (and quick).
    qint64 first = 0, last = 0;
    int topSpeed = 1;
    double topErrors = 1;
    QDate day;
    long long speedSum = 0, errorSum = 0, countSum = 0;
    int sessionsOfDay = 0;
    auto flush = [&] {
        if (sessionsOfDay == 0)
            return;
        // Noon of that day on this computer's clock.
        const qint64 t = QDateTime(day, QTime(12, 0)).toMSecsSinceEpoch();
        if (speed->count() == 0)
            first = t;
        last = t;
        const double meanSpeed = double(speedSum) / sessionsOfDay;
        speed->append(double(t), meanSpeed);
        topSpeed = std::max(topSpeed, int(meanSpeed + 1));
        if (errors) {
            const double e = 100.0 * double(errorSum) / double(std::max(1LL, countSum));
            errors->append(double(t), e);
            topErrors = std::max(topErrors, e);
        }
        speedSum = errorSum = countSum = 0;
        sessionsOfDay = 0;
    };
    for (const SessionRecord* r : student.sessions) {
        const auto& l = r->levels[std::size_t(level)];
        if (!l)
            continue;
        if (r->when.date() != day) {
            flush();
            day = r->when.date();
        }
        speedSum += l->speed;
        errorSum += l->errors;
        countSum += l->count;
        ++sessionsOfDay;
    }
    flush();
    chart->addSeries(speed);
    if (errors)
        chart->addSeries(errors);

    auto* time = new QDateTimeAxis;
    time->setFormat(u"dd.MM.yy"_s);
    time->setTickCount(5);
    constexpr qint64 kDay = 24LL * 3600 * 1000;
    if (last - first < kDay) {
        first -= kDay / 2;
        last += kDay / 2;
    }
    time->setRange(QDateTime::fromMSecsSinceEpoch(first), QDateTime::fromMSecsSinceEpoch(last));
    chart->addAxis(time, Qt::AlignBottom);
    speed->attachAxis(time);

    auto* speedAxis = new QValueAxis;
    speedAxis->setRange(0, topSpeed * 1.1);
    speedAxis->setLabelFormat(u"%d"_s);
    speedAxis->setTitleText(info.unit + u"/мин"_s);
    chart->addAxis(speedAxis, Qt::AlignLeft);
    speed->attachAxis(speedAxis);
    if (errors) {
        errors->attachAxis(time);
        auto* errorAxis = new QValueAxis;
        errorAxis->setRange(0, topErrors * 1.1);
        errorAxis->setLabelFormat(u"%.0f"_s);
        errorAxis->setTitleText(u"ош. на 100"_s);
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
    int top = 1;
    for (std::size_t i = 0; i < h.counts.size(); ++i) {
        *set << h.counts[i];
        top = std::max(top, h.counts[i]);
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
    auto* y = new QValueAxis;
    y->setRange(0, top);
    y->setTickCount(std::min(top, 10) + 1);
    y->setLabelFormat(u"%d"_s);
    y->setTitleText(u"учеников"_s);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    chart->legend()->hide();
    return chart;
}

} // namespace fingrel::report
