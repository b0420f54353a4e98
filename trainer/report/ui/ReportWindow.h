#pragma once

// «Журнал класса»: the teacher's window. Opens logs from files and folders
// (the class folder by default), and shows the class table, a student's page
// with progress charts and the class overview; saves PDF and CSV and prints.

#include "report/core/ClassTable.h"
#include "report/core/FileFollower.h"
#include "report/core/KeyTable.h"
#include "report/core/LogSources.h"

#include <QMainWindow>

#include <memory>

class QAbstractTableModel;
class QComboBox;
class QFileSystemWatcher;
class QTimer;
class QDateEdit;
class QLabel;
class QListWidget;
class QSettings;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;
class QTableWidget;
class QVBoxLayout;
class QWidget;

namespace fingrel::report {

class ClassTableModel;
class KeyboardView;

class ReportWindow : public QMainWindow {
    Q_OBJECT
public:
    // The window's size and the last folders are kept in `settingsFile`, by
    // default the user's ~/.config/fingrel/fingrel-report.conf.
    explicit ReportWindow(const QString& settingsFile = QString(), QWidget* parent = nullptr);
    ~ReportWindow() override;

    // Reads the logs under the paths, replacing what was shown.
    void openPaths(const QStringList& paths);

    enum RangeChoice { AllDates, ThisWeek, ThisTerm, CustomRange };
    void setRangeChoice(RangeChoice choice);
    void setCustomRange(const QDate& from, const QDate& to);
    void setLevelFilter(int level); // -1 for all levels
    // Shows the student's page; false when there is no such student.
    bool showStudent(const QString& surname);

    const ClassTable& table() const { return table_; }
    const KeyTable& keyTable() const { return keys_; }
    // Shows the student's keyboards; false when there is no such student.
    bool showStudentKeys(const QString& surname);
    const LoadResult& loaded() const { return loaded_; }
    // "Today" for the week and term choices; the clock's date unless set.
    void setToday(const QDate& today);

    // Both say in the status bar where the file went (its full path).
    bool savePdf(const QString& path, QString* error = nullptr);
    bool saveCsv(const QString& path, QString* error = nullptr);

    // Where the open dialogs start (the folder of the logs opened last) and
    // where the save dialogs start (the folder of the last report saved).
    QString logsFolder() const { return logsFolder_; }
    QString saveFolder() const { return saveFolder_; }

    // Looks at the followed files and folders now (the poll does so every
    // kPollMs, the watcher soon after a change): reads what was appended and
    // shows it. True when something changed.
    bool checkForChanges();
    static constexpr int kPollMs = 2000;

signals:
    // The table, the charts and the keyboards show new records.
    void dataUpdated();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildActions();
    QWidget* buildFilters();
    QWidget* buildStudentPage();
    QWidget* buildOverviewPage();
    QWidget* buildKeysPage();
    QWidget* buildClassKeysPage();
    void loadKeys(const QStringList& paths);
    void startFollowing();
    void fillKeys();
    void fillClassKeys();
    void showUpdated();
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
    void saved(const QString& message, const QString& path);
    QString savePath(const QString& name) const;

    LoadResult loaded_;
    ClassTable table_;
    KeyRecordSet keyRecords_;
    KeyTable keys_;
    FileFollower follower_;
    QStringList keyFiles_;
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* poll_ = nullptr;
    QTimer* settle_ = nullptr;
    QLabel* updated_ = nullptr;
    QComboBox* keysStudent_ = nullptr;
    QLabel* keysSummary_ = nullptr;
    KeyboardView* studentKeyboards_[2] = {};
    KeyboardView* classKeyboards_[2] = {};
    QTableWidget* hardest_ = nullptr;
    QStringList paths_;
    QDate today_;
    std::unique_ptr<QSettings> settings_;
    QString logsFolder_;
    QString saveFolder_;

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
