#pragma once

// «Журнал класса»: the teacher's window. Opens logs from files and folders
// (the class folder by default), and shows the class table, a student's page
// with progress charts and the class overview; saves PDF and CSV and prints.

#include "report/core/ClassTable.h"
#include "report/core/LogSources.h"

#include <QMainWindow>

#include <memory>

class QAbstractTableModel;
class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;
class QTableWidget;
class QVBoxLayout;
class QWidget;

namespace fingrel::report {

class ClassTableModel;

class ReportWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ReportWindow(QWidget* parent = nullptr);
    ~ReportWindow() override;

    // Reads the logs under the paths, replacing what was shown.
    void openPaths(const QStringList& paths);

    enum RangeChoice { AllDates, ThisWeek, ThisTerm, CustomRange };
    void setRangeChoice(RangeChoice choice);
    // Shows the student's page; false when there is no such student.
    bool showStudent(const QString& surname);

    const ClassTable& table() const { return table_; }
    const LoadResult& loaded() const { return loaded_; }
    // "Today" for the week and term choices; the clock's date unless set.
    void setToday(const QDate& today);

    bool savePdf(const QString& path, QString* error = nullptr);
    bool saveCsv(const QString& path, QString* error = nullptr);

private:
    void buildActions();
    QWidget* buildFilters();
    QWidget* buildStudentPage();
    QWidget* buildOverviewPage();
    void chooseFolder();
    void chooseFiles();
    void openClassFolder();
    void askSavePdf();
    void askSaveCsv();
    void print();
    void rangeChanged();
    void rebuild();
    void fillStudent();
    void fillOverview();
    DateRange currentRange() const;

    LoadResult loaded_;
    ClassTable table_;
    QStringList paths_;
    QDate today_;

    QComboBox* rangeBox_ = nullptr;
    QDateEdit* fromEdit_ = nullptr;
    QDateEdit* toEdit_ = nullptr;
    QLabel* dash_ = nullptr;
    QLabel* rangeLabel_ = nullptr;
    QComboBox* levelBox_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    ClassTableModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    QTableView* classView_ = nullptr;
    QComboBox* studentBox_ = nullptr;
    QLabel* studentSummary_ = nullptr;
    QVBoxLayout* studentCharts_ = nullptr;
    QTableWidget* sessions_ = nullptr;
    QVBoxLayout* overviewCharts_ = nullptr;
    QListWidget* absent_ = nullptr;
    QLabel* status_ = nullptr;
};

} // namespace fingrel::report
