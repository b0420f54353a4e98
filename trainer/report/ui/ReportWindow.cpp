/*
 * Builds the journal's main window and keeps its pages in step with the opened logs and the chosen
 * filters. openPaths() reads logs and key files into loaded_ and keyRecords_; rebuild() derives
 * table_ and keys_ from them for the current period and level, then refills the pages. A change of
 * filter runs only rebuild(), without reading files again. Saving and printing use the same table_
 * and keys_, so the output matches what the pages show. The widgets must all exist before the
 * first rebuild(), which is why the constructor runs it last.
 */
#include "report/ui/ReportWindow.h"

#include "report/core/CsvExport.h"
#include "report/ui/ClassTableModel.h"
#include "report/ui/PdfReport.h"
#include "report/ui/ReportCharts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace fingrel::report {

namespace {

// A scrolling column for charts, in `parent`: the area and the column each
// have a name of their own for a screen reader.
QScrollArea* chartColumn(QWidget* parent, const QString& areaName, const QString& columnName,
                         QVBoxLayout*& column) {
    // Hands back two things: the scroll area as the result and, through `column`, the layout that
    // the fill methods later empty and refill. The layout's parent widget becomes the parent of
    // the charts.
    auto* scroll = new QScrollArea(parent);
    scroll->setAccessibleName(areaName);
    scroll->setWidgetResizable(true);
    auto* charts = new QWidget(scroll);
    charts->setAccessibleName(columnName);
    column = new QVBoxLayout(charts);
    scroll->setWidget(charts);
    return scroll;
}

} // namespace

// The order of construction matters: the model and its sorting proxy come before the view, the
// filters and pages before the actions, and the first rebuild() at the very end. today_ is set
// before the body runs because buildFilters() takes its starting dates from it.
ReportWindow::ReportWindow(const QString& settingsFile, QWidget* parent)
    : QMainWindow(parent), today_(QDate::currentDate()) {
    setWindowTitle(u"Журнал класса"_s);
    setAccessibleName(u"Журнал класса"_s);
    // An explicit settings file takes the place of the user's own, so a window can run without
    // touching the stored folders and geometry.
    settings_ = settingsFile.isEmpty()
                    ? std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, u"fingrel"_s,
                                                  u"fingrel-report"_s)
                    : std::make_unique<QSettings>(settingsFile, QSettings::IniFormat);
    logsFolder_ = settings_->value(u"folders/logs"_s).toString();
    saveFolder_ = settings_->value(u"folders/save"_s).toString();
    // On a first start there is no stored geometry; restoreGeometry() then returns false and the
    // default size applies.
    if (!restoreGeometry(settings_->value(u"window/geometry"_s).toByteArray()))
        resize(1000, 700);

    model_ = new ClassTableModel(this);
    sorted_ = new QSortFilterProxyModel(this);
    // The view shows the proxy, not the model, so row numbers from the view are rows in sorted
    // order. They must not be used as indexes into table_.students.
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(ClassTableModel::kSortRole);
    sorted_->setSortLocaleAware(true);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(buildFilters());

    tabs_ = new QTabWidget(central);
    tabs_->setObjectName(u"tabs"_s);
    tabs_->setAccessibleName(u"Разделы журнала"_s);
    classView_ = new QTableView(tabs_);
    classView_->setObjectName(u"classTable"_s);
    classView_->setAccessibleName(u"Таблица класса"_s);
    classView_->setAccessibleDescription(
        u"Одна строка на ученика; двойной щелчок или Enter открывает страницу ученика"_s);
    classView_->setModel(sorted_);
    classView_->setSortingEnabled(true);
    classView_->sortByColumn(0, Qt::AscendingOrder);
    classView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    classView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    classView_->setAlternatingRowColors(true);
    classView_->verticalHeader()->hide();
    // A double click or Enter on a row (the view's activation) opens the student's page.
    connect(classView_, &QTableView::activated, this, [this](const QModelIndex& index) {
        // The activated cell may be in any column, so the surname is taken from column 0 of the
        // same sorted row.
        const QString surname = sorted_->index(index.row(), 0).data().toString();
        showStudent(surname);
    });
    // The order of the tabs is fixed by their users: showStudent() switches to index 1 and
    // showStudentKeys() to index 3. A tab put in between means changing those numbers.
    tabs_->addTab(classView_, u"Класс"_s);
    tabs_->addTab(buildStudentPage(), u"Ученик"_s);
    tabs_->addTab(buildOverviewPage(), u"Обзор класса"_s);
    tabs_->addTab(buildKeysPage(), u"Клавиши"_s);
    tabs_->addTab(buildClassKeysPage(), u"Клавиши класса"_s);
    layout->addWidget(tabs_, 1);
    setCentralWidget(central);

    status_ = new QLabel(u"Откройте папку с журналами компьютеров класса."_s, this);
    status_->setObjectName(u"summary"_s);
    status_->setAccessibleDescription(u"Что прочитано"_s);
    status_->setWordWrap(true);
    statusBar()->addWidget(status_, 1);
    updated_ = new QLabel(this);
    updated_->setObjectName(u"updated"_s);
    updated_->setAccessibleDescription(u"Когда журнал изменился в последний раз"_s);
    statusBar()->addPermanentWidget(updated_);
    buildActions();
    // The tables' corner buttons select the whole table; the menu bar's overflow
    // button shows the menus that do not fit.
    if (auto* corner = classView_->findChild<QAbstractButton*>())
        corner->setAccessibleName(u"Выделить всю таблицу класса"_s);
    // These buttons are created by Qt itself and found by type or by Qt's internal name, so a
    // missing one is simply passed over.
    if (auto* corner = sessions_->findChild<QAbstractButton*>())
        corner->setAccessibleName(u"Выделить все занятия ученика"_s);
    if (auto* more = menuBar()->findChild<QToolButton*>(u"qt_menubar_ext_button"_s))
        more->setAccessibleName(u"Другие меню"_s);
    // The list a drop-down opens is a list of its own to a screen reader: it
    // says whose choices it holds.
    for (QComboBox* box : findChildren<QComboBox*>())
        box->view()->setAccessibleName(box->accessibleName() + u": варианты"_s);
    // Runs last because it hides the date fields and calls rebuild(), which touches the model,
    // both filter boxes and the widgets of all the pages. With nothing loaded yet it puts the
    // pages in their empty state.
    rangeChanged();
}

// Defaulted here, where QSettings is a complete type: the std::unique_ptr that holds it needs that
// to delete it.
ReportWindow::~ReportWindow() = default;

// The geometry is stored only on closing, while the folders are stored as soon as they change.
// sync() writes the file at once and does not wait for the settings object to be destroyed.
void ReportWindow::closeEvent(QCloseEvent* event) {
    settings_->setValue(u"window/geometry"_s, saveGeometry());
    settings_->sync();
    QMainWindow::closeEvent(event);
}

// Menu and toolbar share the same QAction objects, so disabling or renaming an action affects both
// places.
void ReportWindow::buildActions() {
    QMenu* file = menuBar()->addMenu(u"&Файл"_s);
    file->setAccessibleName(u"Меню Файл"_s);
    QToolBar* bar = addToolBar(u"Журналы"_s);
    bar->setObjectName(u"toolbar"_s);
    bar->setAccessibleName(u"Панель команд"_s);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->setMovable(false);
    // `slot` is a template parameter, so that members of this window and of QWidget, such as
    // close(), can both be passed. An empty key sequence means no shortcut.
    auto add = [&](const QString& name, const QString& text, const QKeySequence& keys, auto slot,
                   bool onBar) {
        auto* action = new QAction(text, this);
        action->setObjectName(name);
        action->setShortcut(keys);
        // The tooltip drops a final "…", which only says that a dialog follows: "Печать…" becomes
        // "Печать".
        action->setToolTip(text.chopped(text.endsWith(u'…') ? 1 : 0));
        connect(action, &QAction::triggered, this, slot);
        file->addAction(action);
        if (onBar)
            bar->addAction(action);
        return action;
    };
    add(u"openFolder"_s, u"Открыть папку…"_s, QKeySequence::Open, &ReportWindow::chooseFolder, true);
    add(u"openFiles"_s, u"Открыть файлы…"_s, QKeySequence(), &ReportWindow::chooseFiles, true);
    QAction* classFolder =
        add(u"openClassFolder"_s, u"Папка класса"_s, QKeySequence(), &ReportWindow::openClassFolder, true);
    const QString folder = configuredClassFolder();
    // Without a configured folder the action stays visible but disabled, and its tooltip says why.
    // openClassFolder() looks the folder up again when it is triggered.
    classFolder->setEnabled(!folder.isEmpty());
    classFolder->setToolTip(folder.isEmpty() ? u"Папка класса не задана в настройках тренажёра"_s
                                             : u"Открыть папку класса: "_s + folder);
    file->addSeparator();
    bar->addSeparator();
    add(u"savePdf"_s, u"Сохранить PDF…"_s, QKeySequence::Save, &ReportWindow::askSavePdf, true);
    add(u"saveCsv"_s, u"Сохранить CSV…"_s, QKeySequence(), &ReportWindow::askSaveCsv, true);
    add(u"print"_s, u"Печать…"_s, QKeySequence::Print, &ReportWindow::print, true);
    file->addSeparator();
    add(u"quit"_s, u"Выход"_s, QKeySequence::Quit, &QWidget::close, false);
    // The toolbar's buttons take their accessible names from the actions.
    for (QAction* action : bar->actions())
        if (QWidget* button = bar->widgetForAction(action))
            button->setAccessibleName(action->text().remove(u'…'));
}

// Each choice carries its meaning as item data, a RangeChoice or a level number, and the rest of
// the class reads that data and not the position or the text. Items can therefore be reworded or
// reordered freely.
QWidget* ReportWindow::buildFilters() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* rangeCaption = new QLabel(u"&Период:"_s, box);
    rangeBox_ = new QComboBox(box);
    rangeBox_->setObjectName(u"range"_s);
    rangeBox_->setAccessibleName(u"Период"_s);
    rangeBox_->addItem(u"Все даты"_s, AllDates);
    rangeBox_->addItem(u"Эта неделя"_s, ThisWeek);
    rangeBox_->addItem(u"Это полугодие (сентябрь–декабрь или январь–май)"_s, ThisTerm);
    rangeBox_->addItem(u"Свой период"_s, CustomRange);
    rangeCaption->setBuddy(rangeBox_);
    fromEdit_ = new QDateEdit(today_.addMonths(-1), box);
    fromEdit_->setObjectName(u"from"_s);
    fromEdit_->setAccessibleName(u"Начало периода"_s);
    fromEdit_->setCalendarPopup(true);
    fromEdit_->setDisplayFormat(u"dd.MM.yyyy"_s);
    toEdit_ = new QDateEdit(today_, box);
    toEdit_->setObjectName(u"to"_s);
    toEdit_->setAccessibleName(u"Конец периода"_s);
    toEdit_->setCalendarPopup(true);
    toEdit_->setDisplayFormat(u"dd.MM.yyyy"_s);
    dash_ = new QLabel(u"–"_s, box);
    dash_->setAccessibleName(u"по"_s);
    rangeLabel_ = new QLabel(box);
    rangeLabel_->setObjectName(u"rangeText"_s);
    rangeLabel_->setAccessibleDescription(u"Выбранный период"_s);
    auto* levelCaption = new QLabel(u"&Уровень:"_s, box);
    levelBox_ = new QComboBox(box);
    levelBox_->setObjectName(u"level"_s);
    levelBox_->setAccessibleName(u"Уровень"_s);
    // -1 stands for all levels and goes to buildClassTable() as it is; the other items carry
    // 0..kLevels-1.
    levelBox_->addItem(u"Все уровни"_s, -1);
    for (int i = 0; i < kLevels; ++i)
        levelBox_->addItem(levelTitle(i), i);
    levelCaption->setBuddy(levelBox_);
    rangeCaption->setAccessibleName(u"Период"_s);
    levelCaption->setAccessibleName(u"Уровень"_s);
    row->addWidget(rangeCaption);
    row->addWidget(rangeBox_);
    row->addWidget(fromEdit_);
    row->addWidget(dash_);
    row->addWidget(toEdit_);
    row->addWidget(rangeLabel_);
    row->addStretch(1);
    row->addWidget(levelCaption);
    row->addWidget(levelBox_);
    // Connected only after the items are in: adding the first item to an empty box changes its
    // index, and the signal would run rebuild() before the pages exist.
    connect(rangeBox_, &QComboBox::currentIndexChanged, this, &ReportWindow::rangeChanged);
    connect(fromEdit_, &QDateEdit::dateChanged, this, &ReportWindow::rebuild);
    connect(toEdit_, &QDateEdit::dateChanged, this, &ReportWindow::rebuild);
    connect(levelBox_, &QComboBox::currentIndexChanged, this, &ReportWindow::rebuild);
    return box;
}

// Creates the page without data. fillStudent() fills the charts and the sessions whenever the
// chosen student changes, and rebuild() calls it after each new table.
QWidget* ReportWindow::buildStudentPage() {
    auto* page = new QWidget(this);
    page->setAccessibleName(u"Страница ученика"_s);
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    auto* caption = new QLabel(u"У&ченик:"_s, page);
    caption->setAccessibleName(u"Ученик"_s);
    studentBox_ = new QComboBox(page);
    studentBox_->setObjectName(u"student"_s);
    studentBox_->setAccessibleName(u"Ученик"_s);
    studentBox_->setMinimumContentsLength(24);
    caption->setBuddy(studentBox_);
    studentSummary_ = new QLabel(page);
    studentSummary_->setObjectName(u"studentSummary"_s);
    studentSummary_->setAccessibleDescription(u"Итоги ученика"_s);
    studentSummary_->setWordWrap(true);
    top->addWidget(caption);
    top->addWidget(studentBox_);
    top->addWidget(studentSummary_, 1);
    layout->addLayout(top);

    auto* split = new QSplitter(Qt::Vertical, page);
    QScrollArea* scroll =
        chartColumn(split, u"Графики ученика"_s, u"Графики скорости и ошибок"_s, studentCharts_);
    sessions_ = new QTableWidget(split);
    sessions_->setObjectName(u"sessions"_s);
    sessions_->setAccessibleName(u"Занятия ученика"_s);
    sessions_->setColumnCount(3);
    sessions_->setHorizontalHeaderLabels({u"Дата и время"_s, u"Уровни"_s, u"Файл"_s});
    sessions_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    sessions_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sessions_->verticalHeader()->hide();
    // The order of these calls sets the charts above the sessions; the sizes below are given in
    // the same order, so they follow once both parts are in.
    split->addWidget(scroll);
    split->addWidget(sessions_);
    split->setSizes({460, 140});
    sessions_->setWordWrap(false);
    sessions_->setTextElideMode(Qt::ElideMiddle);
    sessions_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(split, 1);
    connect(studentBox_, &QComboBox::currentIndexChanged, this, &ReportWindow::fillStudent);
    return page;
}

QWidget* ReportWindow::buildOverviewPage() {
    auto* page = new QWidget(this);
    page->setAccessibleName(u"Обзор класса"_s);
    auto* layout = new QHBoxLayout(page);
    QScrollArea* scroll = chartColumn(page, u"Распределение скорости по уровням"_s,
                                      u"Графики распределения скорости"_s, overviewCharts_);
    auto* side = new QVBoxLayout;
    auto* caption = new QLabel(u"&Не занимались в этот период:"_s, page);
    caption->setAccessibleName(u"Не занимались в этот период"_s);
    absent_ = new QListWidget(page);
    absent_->setObjectName(u"notPractised"_s);
    absent_->setAccessibleName(u"Не занимались в этот период"_s);
    caption->setBuddy(absent_);
    side->addWidget(caption);
    side->addWidget(absent_, 1);
    layout->addWidget(scroll, 3);
    layout->addLayout(side, 1);
    return page;
}

// The single way in for new data, used by the dialogs, the class folder and the following of files
// when one has come, gone or been replaced. It replaces everything loaded before; nothing is
// merged with the earlier paths.
void ReportWindow::openPaths(const QStringList& paths) {
    paths_ = paths;
    if (!paths.isEmpty()) {
        const QFileInfo first(paths.first());
        // The next dialog starts in the opened folder itself, or in the folder of the first file
        // when files were opened.
        logsFolder_ = first.isDir() ? first.absoluteFilePath() : first.absolutePath();
        settings_->setValue(u"folders/logs"_s, logsFolder_);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    loaded_ = loadLogs(paths);
    // These three steps depend on their order. loadKeys() clears the follower and registers the
    // key files, and startFollowing() then adds the logs listed in loaded_. The other way round,
    // the logs would be dropped again.
    loadKeys(paths);
    startFollowing();
    QApplication::restoreOverrideCursor();
    status_->setText(loaded_.summary());
    status_->setToolTip(paths.join(u'\n'));
    // table_ is built from loaded_.records and its students hold pointers to session records, so
    // it has to be rebuilt after each load before the pages use it.
    rebuild();
    showUpdated();
}

// Goes through the box, so the visible choice and the filter agree. A changed index runs
// rangeChanged() by its signal; choosing the current one again does nothing.
void ReportWindow::setRangeChoice(RangeChoice choice) {
    rangeBox_->setCurrentIndex(rangeBox_->findData(choice));
}

// The week and the term are counted from today_, so the range is worked out again although the
// choice in the box has not changed. The two date fields keep their values.
void ReportWindow::setToday(const QDate& today) {
    today_ = today;
    rangeChanged();
}

// The date fields count only for a custom period. All dates gives a default-made DateRange.
DateRange ReportWindow::currentRange() const {
    switch (rangeBox_->currentData().toInt()) {
    case ThisWeek:
        return weekOf(today_);
    case ThisTerm:
        return termOf(today_);
    case CustomRange:
        return {fromEdit_->date(), toEdit_->date()};
    default:
        return {};
    }
}

// Shows the date fields and the dash between them only for a custom period, then refilters. This
// is the slot of the period box; the date fields call rebuild() directly, as their visibility does
// not change.
void ReportWindow::rangeChanged() {
    const bool custom = rangeBox_->currentData().toInt() == CustomRange;
    fromEdit_->setVisible(custom);
    toEdit_->setVisible(custom);
    dash_->setVisible(custom);
    rebuild();
}

// Derives everything on screen from the loaded records: first the table and the key totals, then
// the student boxes, then the four pages. It keeps the chosen students where they are still
// listed, so a refresh during a lesson does not throw the teacher back to the first one.
void ReportWindow::rebuild() {
    const DateRange range = currentRange();
    rangeLabel_->setText(rangeBox_->currentData().toInt() == CustomRange ? QString() : range.text());
    // Remembered by the visible text, before the boxes are cleared, because a student's index can
    // shift when the period changes or a new name appears.
    const QString chosen = studentBox_ ? studentBox_->currentText() : QString();
    // The model works on a pointer to table_, so it is detached while table_ is replaced.
    // Otherwise the view could ask for rows of a table that is just being overwritten.
    model_->setTable(nullptr);
    table_ = buildClassTable(loaded_.records, range, levelBox_->currentData().toInt());
    if (!keysCurrent_)
        keys_ = buildKeyTable(keyRecords_.records, range, levelBox_->currentData().toInt());
    keysCurrent_ = false;
    model_->setTable(&table_, &keys_);
    classView_->resizeColumnsToContents();

    const QString chosenKeys = keysStudent_->currentText();
    for (QComboBox* box : {studentBox_, keysStudent_}) {
        // Clearing and adding items would emit index changes and run the fill slots on a
        // half-filled box. With the signals blocked, each page is filled once, by the calls below.
        const QSignalBlocker block(box);
        box->clear();
        // Items are added in the order of table_.students, so item i is student i, which
        // fillStudent() relies on. The key stored with each item serves showStudent() and
        // fillKeys().
        for (const Student& s : table_.students)
            box->addItem(s.surname.isEmpty() ? u"(без фамилии)"_s : s.surname, s.key);
        // A student no longer in the period gives way to the first one listed; with an empty list
        // the index is -1 and the pages show their empty texts.
        const int again = box->findText(box == studentBox_ ? chosen : chosenKeys);
        box->setCurrentIndex(again >= 0 ? again : (box->count() > 0 ? 0 : -1));
    }
    fillStudent();
    fillOverview();
    fillKeys();
    fillClassKeys();
}

namespace {

// A layout item does not own its widget, so both are deleted. For a stretch widget() is null, and
// deleting null does nothing. Widgets inside nested layouts would not be reached; the chart
// columns hold only chart views and a stretch.
void clearLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

// The view takes ownership of the chart, so deleting the view in clearLayout() frees the chart and
// its series too. The minimum height makes a long column scroll instead of squeezing the charts.
QChartView* chartView(QChart* chart, const QString& name, const QString& accessible, QWidget* parent) {
    auto* view = new QChartView(chart, parent);
    view->setObjectName(name);
    view->setAccessibleName(accessible);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(260);
    return view;
}

} // namespace

// Empties the page first, so that the early return leaves no charts or sessions of the previous
// student behind.
void ReportWindow::fillStudent() {
    clearLayout(studentCharts_);
    sessions_->setRowCount(0);
    const int index = studentBox_->currentIndex();
    // The box index is used directly as the index into table_.students. It is -1 when nobody
    // practised in the period.
    if (index < 0 || index >= int(table_.students.size())) {
        studentSummary_->setText(u"Нет занятий за выбранный период."_s);
        return;
    }
    const Student& s = table_.students[std::size_t(index)];
    studentSummary_->setText(studentSummaryText(s));
    QWidget* parent = studentCharts_->parentWidget();
    for (int i = 0; i < kLevels; ++i) {
        // A chart is made only for a level with work in the table, so the number of charts differs
        // between students.
        if (!s.levels[std::size_t(i)].worked())
            continue;
        const QString tag = levelInfo()[std::size_t(i)].tag;
        studentCharts_->addWidget(chartView(makeProgressChart(s, i), u"progress_"_s + tag,
                                            u"График уровня %1: скорость и ошибки по датам"_s.arg(tag),
                                            parent));
    }
    // clearLayout() removed the earlier stretch together with the charts, so a new one is added at
    // each filling.
    studentCharts_->addStretch(1);
    // The records are stored oldest first and shown in reverse: with 3 sessions, row 0 shows
    // record 2 and row 2 shows record 0. The rows must exist before setItem() is called.
    sessions_->setRowCount(int(s.sessions.size()));
    for (std::size_t row = 0; row < s.sessions.size(); ++row) {
        // The most recent session first.
        const SessionRecord& r = *s.sessions[s.sessions.size() - 1 - row];
        sessions_->setItem(int(row), 0, new QTableWidgetItem(r.when.toString(u"dd.MM.yyyy HH:mm:ss"_s)));
        sessions_->setItem(int(row), 1, new QTableWidgetItem(sessionLevelsText(r)));
        // The whole path, shortened in the middle where it does not fit (the
        // computer's folder and the file name stay); all of it on hovering.
        auto* file = new QTableWidgetItem(QDir::toNativeSeparators(r.source));
        file->setToolTip(QDir::toNativeSeparators(r.source));
        sessions_->setItem(int(row), 2, file);
    }
    sessions_->resizeColumnToContents(0);
}

// Like fillStudent(), clears the column and fills it anew from table_. The list beside the charts
// takes the names in notPractised as they are.
void ReportWindow::fillOverview() {
    clearLayout(overviewCharts_);
    absent_->clear();
    absent_->addItems(table_.notPractised);
    QWidget* parent = overviewCharts_->parentWidget();
    for (int i = 0; i < kLevels; ++i) {
        // One student with work on the level is enough for its chart; a level that nobody touched
        // gets none, so no empty histogram appears.
        bool worked = false;
        for (const Student& s : table_.students)
            worked = worked || s.levels[std::size_t(i)].worked();
        if (!worked)
            continue;
        const QString tag = levelInfo()[std::size_t(i)].tag;
        overviewCharts_->addWidget(chartView(makeDistributionChart(table_, i), u"distribution_"_s + tag,
                                             u"Распределение скорости на уровне %1"_s.arg(tag), parent));
    }
    overviewCharts_->addStretch(1);
}

// Returns false, with the tab unchanged, when the student is not in the current table, for example
// outside the chosen period. Changing the index fills the page through the signal; if the student
// was already chosen, the page is up to date and only the tab changes.
bool ReportWindow::showStudent(const QString& surname) {
    // Students without a surname are listed under a placeholder text. It is turned back into the
    // empty surname, since the key is made from the real one.
    const QString key = studentKey(surname == u"(без фамилии)"_s ? QString() : surname);
    const int index = studentBox_->findData(key);
    if (index < 0)
        return false;
    studentBox_->setCurrentIndex(index);
    tabs_->setCurrentIndex(1);
    return true;
}

// A cancelled dialog returns an empty string, and the data already open stays as it is. The same
// holds for the list in chooseFiles().
void ReportWindow::chooseFolder() {
    const QString folder = QFileDialog::getExistingDirectory(this, u"Папка с журналами"_s, logsFolder_);
    if (!folder.isEmpty())
        openPaths({folder});
}

void ReportWindow::chooseFiles() {
    const QStringList files = QFileDialog::getOpenFileNames(this, u"Журналы тренажёра"_s, logsFolder_,
                                                            u"Журналы (*.txt);;Все файлы (*)"_s);
    if (!files.isEmpty())
        openPaths(files);
}

void ReportWindow::openClassFolder() {
    const QString folder = configuredClassFolder();
    if (!folder.isEmpty())
        openPaths({folder});
}

namespace {

// Stops a report from being written over one of the logs it was read from. Returns true when the
// path is refused; `error` may be null.
bool refuseLog(const LoadResult& loaded, const QString& path, QString* error) {
    if (!loaded.isLog(path))
        return false;
    if (error)
        *error = u"это журнал тренажёра, отчёт в него не пишется"_s;
    return true;
}

} // namespace

// The refusal is tested first, and || stops there, so the writer does not run for a path that is a
// log. The folder is remembered and the message shown only after success.
bool ReportWindow::savePdf(const QString& path, QString* error) {
    if (refuseLog(loaded_, path, error) || !writePdfReportWithKeys(path, table_, &keys_, error))
        return false;
    saved(u"Отчёт PDF сохранён: "_s, path);
    return true;
}

// Writes one file or two: the class table and, when there are key totals, a second table with the
// keys. The first must succeed before the second is tried, and true means that all of them were
// written.
bool ReportWindow::saveCsv(const QString& path, QString* error) {
    if (refuseLog(loaded_, path, error) || !writeFileAtomically(path, classTableCsv(table_), error))
        return false;
    if (keys_.empty()) {
        saved(u"Таблица CSV сохранена: "_s, path);
        return true;
    }
    // The keys go beside it, one row per student, keyboard and key.
    const QString keysPath = keyCsvPath(path);
    // This path is derived and not chosen by the user, so it is tested against the logs as well.
    if (refuseLog(loaded_, keysPath, error) ||
        !writeFileAtomically(keysPath, keyTableCsv(table_, keys_), error))
        return false;
    saved(u"Таблица CSV сохранена: "_s, path);
    // Extends the message that saved() has just put in the status bar, so it has to come after
    // that call.
    statusBar()->showMessage(statusBar()->currentMessage() + u", клавиши: "_s +
                             QDir::toNativeSeparators(QFileInfo(keysPath).absoluteFilePath()));
    return true;
}

// Remembers the folder both for this run and in the settings, so the next save dialog opens there.
// The message gives the absolute path even when a relative one was passed in.
void ReportWindow::saved(const QString& message, const QString& path) {
    const QFileInfo file(path);
    saveFolder_ = file.absolutePath();
    settings_->setValue(u"folders/save"_s, saveFolder_);
    statusBar()->showMessage(message + QDir::toNativeSeparators(file.absoluteFilePath()));
}

// Before the first save there is no folder, and the bare name leaves the choice of the starting
// folder to the dialog. Later the name is joined to the folder: "отчёты" gives "отчёты/Журнал
// класса.pdf".
QString ReportWindow::savePath(const QString& name) const {
    return saveFolder_.isEmpty() ? name : QDir(saveFolder_).filePath(name);
}

// Only asks for the path and reports failure; the work is in savePdf(), which can also be called
// without a dialog. Cancelling leaves everything as it was.
void ReportWindow::askSavePdf() {
    const QString path = QFileDialog::getSaveFileName(this, u"Сохранить отчёт в PDF"_s,
                                                      savePath(u"Журнал класса.pdf"_s), u"PDF (*.pdf)"_s);
    if (path.isEmpty())
        return;
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = savePdf(path, &error);
    // Restored before the message box opens, so that the warning is not shown under a waiting
    // cursor.
    QApplication::restoreOverrideCursor();
    if (!ok)
        QMessageBox::warning(this, u"Журнал класса"_s, u"Отчёт не сохранён: "_s + error);
}

void ReportWindow::askSaveCsv() {
    const QString path = QFileDialog::getSaveFileName(this, u"Сохранить таблицу для LibreOffice Calc"_s,
                                                      savePath(u"Журнал класса.csv"_s), u"CSV (*.csv)"_s);
    if (path.isEmpty())
        return;
    QString error;
    if (!saveCsv(path, &error))
        QMessageBox::warning(this, u"Журнал класса"_s, u"Таблица не сохранена: "_s + error);
}

// Draws the same pages as the PDF, from the table and key totals of the last rebuild().
void ReportWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    // paintReport() expects a device already set to A4, so the page size and the 15 mm margins are
    // set before the dialog opens.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    printer.setDocName(u"Журнал класса"_s);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(u"Печать журнала класса"_s);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    paintReport(printer, table_, &keys_);
    QApplication::restoreOverrideCursor();
}

} // namespace fingrel::report
