#include "report/ui/PdfReport.h"

#include "report/ui/KeyboardView.h"
#include "report/ui/ReportCharts.h"

#include <QChart>
#include <QDateTime>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <memory>

using namespace Qt::StringLiterals;

namespace fingrel::report {

namespace {

// The sessions listed under a student's charts: the most recent ones.
constexpr int kSessionsListed = 30;
// The size of every text in a chart on paper, in points.
constexpr int kChartTextPoints = 7;

class PageWriter {
public:
    PageWriter(QPagedPaintDevice& device, QPainter& painter) : device_(device), painter_(painter) {
        const QRect page = painter.viewport();
        width_ = page.width();
        height_ = page.height();
        // Pixels per millimetre: at 300 dpi, 300 / 25.4 is about 11.8.
        mm_ = device.logicalDpiX() / 25.4;
    }

    double mm() const { return mm_; }
    int width() const { return width_; }
    int bottom() const { return height_; }
    // Moved by line() and newPage(); text() and chart() leave it alone, so several cells or charts
    // can share one top edge.
    int y = 0;

    void newPage() {
        device_.newPage();
        y = 0;
    }
    void ensureRoom(int height) {
        if (y + height > height_)
            newPage();
    }
    // One line of text at the current height; returns its height.
    int text(const QString& text, double points, bool bold = false, int x = 0, int w = -1) {
        QFont font(u"DejaVu Sans"_s);
        font.setPointSizeF(points);
        font.setBold(bold);
        painter_.setFont(font);
        const QRect box(x, y, w < 0 ? width_ - x : w, height_ - y);
        const QRect used = painter_.boundingRect(box, Qt::TextWordWrap, text);
        painter_.drawText(box, Qt::TextWordWrap, text);
        return used.height();
    }
    void line(const QString& t, double points, bool bold = false) {
        const int h = lineHeight(points) * std::max<qsizetype>(1, t.count(u'\n') + 1);
        ensureRoom(h);
        y += text(t, points, bold) + int(mm_);
    }
    int lineHeight(double points) {
        QFont font(u"DejaVu Sans"_s);
        font.setPointSizeF(points);
        painter_.setFont(font);
        return painter_.fontMetrics().height();
    }
    // Lays the chart out in points of the page and draws it into `target`, so
    // that its texts come out kChartTextPoints high on paper.
    void chart(QChart* chart, const QRect& target) {
        std::unique_ptr<QChart> owner(chart);
        setChartTextSize(owner.get(), kChartTextPoints);
        owner->setMargins(QMargins(2, 2, 2, 2));
        QGraphicsScene scene;
        scene.addItem(owner.get());
        const double pointsPerPixel = 72.0 / device_.logicalDpiX();
        const QSizeF size(target.width() * pointsPerPixel, target.height() * pointsPerPixel);
        owner->resize(size);
        scene.setSceneRect(QRectF(QPointF(0, 0), size));
        scene.render(&painter_, target, scene.sceneRect());
        scene.removeItem(owner.get());
    }
    QPainter& painter() { return painter_; }

private:
    QPagedPaintDevice& device_;
    QPainter& painter_;
    int width_ = 0;
    int height_ = 0;
    double mm_ = 1;
};

// Level indexes in ascending order, each at most once, that at least one student worked on and the
// table's level filter lets through.
std::vector<int> levelsWorked(const ClassTable& table) {
    std::vector<int> levels;
    for (int i = 0; i < kLevels; ++i) {
        if (table.level >= 0 && i != table.level)
            continue;
        for (const Student& s : table.students)
            if (s.levels[std::size_t(i)].worked()) {
                levels.push_back(i);
                break;
            }
    }
    return levels;
}

QString levelCell(const LevelSummary& l, int level) {
    if (!l.worked())
        return u"—"_s;
    QString text = QString::number(l.best) + u" / "_s + QString::number(l.latest);
    if (const auto e = l.errorPercent(level))
        text += u" · "_s + decimalText(*e) + u" %"_s;
    return text;
}

// One chart for each of `levels`, two to a row `height` high, a row `rowGap`
// below the one before; a row that has no room left goes onto a new page.
template <typename MakeChart>
void chartsInPairs(PageWriter& w, const std::vector<int>& levels, int height, int rowGap,
                   MakeChart makeChart) {
    const double mm = w.mm();
    const int width = (w.width() - int(6 * mm)) / 2;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i % 2 == 0) {
            if (i > 0)
                w.y += height + rowGap;
            w.ensureRoom(height);
        }
        const int x = i % 2 == 0 ? 0 : width + int(6 * mm);
        w.chart(makeChart(levels[i]), QRect(x, w.y, width, height));
    }
}

void classPage(PageWriter& w, const ClassTable& table) {
    w.line(u"Журнал класса"_s, 18, true);
    w.line(u"Период: "_s + table.range.text() +
               (table.level >= 0 ? u", уровень "_s + levelInfo()[std::size_t(table.level)].tag : QString()) +
               u". Составлен "_s + QDateTime::currentDateTime().toString(u"dd.MM.yyyy HH:mm"_s) + u'.',
           10);
    w.line(u"В клетке уровня: лучшая / последняя скорость · неверных нажатий, % (%1)."_s.arg(
               errorPercentMeaning()),
           8);
    const bool idle = table.anyIdleVisits();
    if (idle)
        w.line(u"«Без работы»: заходы без набора (%1)."_s.arg(idleVisitMeaning()), 8);

    const std::vector<int> levels = levelsWorked(table);
    const double mm = w.mm();
    QList<int> widths = {int(46 * mm), int(16 * mm), int(20 * mm), int(20 * mm)};
    QStringList header = {u"Фамилия"_s, u"Занятий"_s, u"Последнее"_s, u"Время"_s};
    if (idle) {
        widths.append(int(16 * mm));
        header.append(u"Без работы"_s);
    }
    int rest = w.width();
    for (int width : widths)
        rest -= width;
    for (int level : levels) {
        widths.append(rest / int(std::max<std::size_t>(1, levels.size())));
        header.append(levelTitle(level));
    }
    const double points = levels.size() > 4 ? 7 : 8.5;
    const int rowHeight = w.lineHeight(points) + int(1.5 * mm);
    auto row = [&](const QStringList& cells, bool bold) {
        w.ensureRoom(rowHeight);
        int x = 0;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            w.text(cells[i], points, bold, x + int(mm), widths[i] - int(mm));
            x += widths[i];
        }
        w.y += rowHeight;
        w.painter().setPen(QPen(Qt::lightGray, 0));
        w.painter().drawLine(0, w.y - int(mm / 2), w.width(), w.y - int(mm / 2));
        w.painter().setPen(Qt::black);
    };
    row(header, true);
    for (const Student& s : table.students) {
        QStringList cells = {
            s.surname.isEmpty() ? u"(без фамилии)"_s : s.surname, QString::number(s.sessions.size()),
            s.sessions.empty() ? u"—"_s : s.last().toString(u"dd.MM.yyyy"_s), durationText(s.seconds)};
        if (idle)
            cells.append(QString::number(s.idleVisits));
        for (int level : levels)
            cells.append(levelCell(s.levels[std::size_t(level)], level));
        row(cells, false);
    }
    w.y += int(3 * mm);
    if (table.students.empty())
        w.line(u"За этот период занятий нет."_s, 10);
    if (!table.notPractised.isEmpty())
        w.line(u"Не занимались в этот период: "_s + table.notPractised.join(u", "_s) + u'.', 9);

    // The class overview: the spread of speeds on each level.
    chartsInPairs(w, levels, int(60 * mm), int(3 * mm),
                  [&](int level) { return makeDistributionChart(table, level); });
}

void studentPage(PageWriter& w, const Student& s, const ClassTable& table) {
    w.newPage();
    w.line(s.surname.isEmpty() ? u"(без фамилии)"_s : s.surname, 16, true);
    w.line(studentSummaryText(s) + u'.', 10);
    QStringList best;
    for (int i = 0; i < kLevels; ++i) {
        const LevelSummary& l = s.levels[std::size_t(i)];
        if (l.worked())
            best.append(levelInfo()[std::size_t(i)].tag + u": "_s + levelCell(l, i));
    }
    if (!best.isEmpty())
        w.line(u"Лучшая / последняя скорость · неверных нажатий, % от всех нажатий: "_s + best.join(u"; "_s),
               8);

    const double mm = w.mm();
    std::vector<int> levels;
    for (int i = 0; i < kLevels; ++i)
        if ((table.level < 0 || i == table.level) && s.levels[std::size_t(i)].worked())
            levels.push_back(i);
    const int chartH = int(62 * mm);
    chartsInPairs(w, levels, chartH, int(2 * mm), [&](int level) { return makeProgressChart(s, level); });
    if (!levels.empty())
        w.y += chartH + int(3 * mm);

    const qsizetype total = qsizetype(s.sessions.size());
    const qsizetype shown = std::min<qsizetype>(total, kSessionsListed);
    w.line(shown == total ? u"Занятия:"_s : u"Последние %1 занятий из %2:"_s.arg(shown).arg(total), 10, true);
    for (qsizetype i = total - shown; i < total; ++i) {
        const SessionRecord& r = *s.sessions[std::size_t(i)];
        w.line(r.when.toString(u"dd.MM.yyyy HH:mm"_s) + u"   "_s + sessionLevelsText(r), 8);
    }
}

// Two keyboards side by side, `whose` under each title; then the scale.
void keyboards(PageWriter& w, const StudentKeys& keys, const QString& whose) {
    const double mm = w.mm();
    const int width = (w.width() - int(6 * mm)) / 2;
    KeyboardView probe(u"ru"_s, QString());
    const int height = probe.heightForWidth(width);
    w.ensureRoom(height + int(12 * mm));
    const QString layouts[2] = {u"ru"_s, u"en"_s};
    const QString titles[2] = {u"Русская раскладка, "_s, u"Английская раскладка, "_s};
    int y = 0;
    for (int i = 0; i < 2; ++i) {
        const int x = i == 0 ? 0 : width + int(6 * mm);
        const int top = w.y;
        w.text(titles[i] + whose, 8, true, x, width);
        y = top + w.lineHeight(8);
        // Laid out at a screen size and drawn scaled onto the page.
        KeyboardView view(layouts[i], titles[i] + whose);
        view.setTotals(keys.layout(layouts[i]));
        view.resize(700, view.heightForWidth(700));
        w.painter().save();
        w.painter().translate(x, y);
        w.painter().scale(double(width) / 700, double(width) / 700);
        view.render(&w.painter(), QPoint(), QRegion(), QWidget::DrawChildren);
        w.painter().restore();
    }
    w.y = y + height + int(2 * mm);
    w.line(u"Цвет клавиши: доля ошибок, от зелёного (нет ошибок) до красного (30 % и больше); серый: мало "
           u"данных "
           u"(меньше %1 раз)."_s.arg(kFewestSeen),
           7);
}

void classKeys(PageWriter& w, const KeyTable& keys) {
    w.newPage();
    w.line(u"Клавиши класса"_s, 16, true);
    keyboards(w, keys.wholeClass, u"весь класс"_s);
    w.line(u"10 самых трудных клавиш класса"_s, 11, true);
    int n = 0;
    for (const HardKey& h : keys.hardest) {
        const QString who = h.who.isEmpty() ? QString() : u" — у кого: "_s + h.who.join(u", "_s);
        w.line(u"%1. %2 (%3): ошибок %4 %, нажатий %5%6"_s.arg(++n)
                   .arg(keyDisplayName(h.key), h.layout == u"en"_s ? u"англ."_s : u"рус."_s)
                   .arg(qRound(h.totals.rate().value_or(0) * 100))
                   .arg(h.totals.seen)
                   .arg(who),
               9);
    }
    if (keys.hardest.empty())
        w.line(u"Ни одна клавиша не нажата достаточно раз, чтобы судить."_s, 9);
}

void studentKeys(PageWriter& w, const Student& s, const KeyTable& keys) {
    const auto it = keys.students.find(s.key);
    if (it == keys.students.end())
        return;
    w.y += int(3 * w.mm());
    const QString weak = keys.weakestText(s.key);
    w.line(u"Клавиши"_s + (weak.isEmpty() ? QString() : u": слабые — "_s + weak), 10, true);
    keyboards(w, *it, s.surname.isEmpty() ? u"(без фамилии)"_s : s.surname);
}

} // namespace

void paintReport(QPagedPaintDevice& device, const ClassTable& table, const KeyTable* keys) {
    QPainter painter(&device);
    PageWriter w(device, painter);
    const bool withKeys = keys && !keys->empty();
    classPage(w, table);
    if (withKeys)
        classKeys(w, *keys);
    for (const Student& s : table.students) {
        studentPage(w, s, table);
        if (withKeys)
            studentKeys(w, s, *keys);
    }
}

bool writePdfReport(const QString& path, const ClassTable& table, QString* error) {
    return writePdfReportWithKeys(path, table, nullptr, error);
}

bool writePdfReportWithKeys(const QString& path, const ClassTable& table, const KeyTable* keys,
                            QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(u"Журнал класса"_s);
        pdf.setCreator(u"fingrel-report"_s);
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        paintReport(pdf, table, keys);
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace fingrel::report
