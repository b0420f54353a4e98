#pragma once

#include "report/core/ClassTable.h"
#include "report/core/KeyTable.h"

#include <QAbstractTableModel>

namespace fingrel::report {

// The class table for a view: one row per student; sorting by number sorts
// by the number, not its text.
class ClassTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kSortRole = Qt::UserRole + 1;

    explicit ClassTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    // With key records, a column of each student's three weakest keys.
    void setTable(const ClassTable* table, const KeyTable* keys = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    enum class Kind { Surname, Sessions, Idle, First, Last, Time, Best, Latest, Errors, WeakKeys };
    struct Column {
        Kind kind;
        int level;
    };
    const ClassTable* table_ = nullptr;
    const KeyTable* keys_ = nullptr;
    std::vector<Column> columns_;
};

} // namespace fingrel::report
