#include "report/ui/ClassTableModel.h"

#include "report/ui/ReportCharts.h"

using namespace Qt::StringLiterals;

namespace fingrel::report {

void ClassTableModel::setTable(const ClassTable* table, const KeyTable* keys) {
    beginResetModel();
    table_ = table;
    keys_ = keys && !keys->empty() ? keys : nullptr;
    columns_ = {{Kind::Surname, -1}, {Kind::Sessions, -1}};
    // Visits without work only when there are any: most classes have none.
    if (table && table->anyIdleVisits())
        columns_.push_back({Kind::Idle, -1});
    columns_.insert(columns_.end(), {{Kind::First, -1}, {Kind::Last, -1}, {Kind::Time, -1}});
    if (keys_)
        columns_.push_back({Kind::WeakKeys, -1});
    if (table) {
        for (int i = 0; i < kLevels; ++i) {
            if (table->level >= 0 && i != table->level)
                continue;
            bool worked = false;
            for (const Student& s : table->students)
                worked = worked || s.levels[std::size_t(i)].worked();
            if (!worked)
                continue;
            columns_.push_back({Kind::Best, i});
            columns_.push_back({Kind::Latest, i});
            if (levelInfo()[std::size_t(i)].withErrors)
                columns_.push_back({Kind::Errors, i});
        }
    }
    endResetModel();
}

// A valid parent means a cell, and cells have no children in a flat table.
int ClassTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !table_ ? 0 : int(table_->students.size());
}

int ClassTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant ClassTableModel::data(const QModelIndex& index, int role) const {
    if (!table_ || !index.isValid() ||
        (role != Qt::DisplayRole && role != kSortRole && role != Qt::TextAlignmentRole &&
         role != Qt::ToolTipRole))
        return {};
    const Student& s = table_->students[std::size_t(index.row())];
    const Column& c = columns_[std::size_t(index.column())];
    if (role == Qt::TextAlignmentRole)
        return c.kind == Kind::Surname ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole)
        return c.kind == Kind::Surname ? QVariant(studentSummaryText(s)) : QVariant();
    const bool sort = role == kSortRole;
    const bool none = s.sessions.empty();
    const LevelSummary* l = c.level >= 0 ? &s.levels[std::size_t(c.level)] : nullptr;
    switch (c.kind) {
    case Kind::Surname:
        return sort ? QVariant(studentKey(s.surname))
                    : QVariant(s.surname.isEmpty() ? u"(без фамилии)"_s : s.surname);
    case Kind::Sessions:
        return qlonglong(s.sessions.size());
    case Kind::Idle:
        return s.idleVisits;
    case Kind::First:
        return sort ? QVariant(s.first()) : QVariant(none ? u"—"_s : s.first().toString(u"dd.MM.yyyy"_s));
    case Kind::Last:
        return sort ? QVariant(s.last()) : QVariant(none ? u"—"_s : s.last().toString(u"dd.MM.yyyy"_s));
    case Kind::Time:
        return sort ? QVariant(s.seconds) : QVariant(durationText(s.seconds));
    case Kind::Best:
        return l->worked() ? QVariant(l->best) : (sort ? QVariant(-1) : QVariant(u"—"_s));
    case Kind::Latest:
        return l->worked() ? QVariant(l->latest) : (sort ? QVariant(-1) : QVariant(u"—"_s));
    case Kind::WeakKeys: {
        const QString weak = keys_->weakestText(s.key);
        return sort || !weak.isEmpty() ? QVariant(weak) : QVariant(u"—"_s);
    }
    case Kind::Errors: {
        const auto e = l->errorPercent(c.level);
        if (!e)
            return sort ? QVariant(-1.0) : QVariant(u"—"_s);
        return sort ? QVariant(*e) : QVariant(decimalText(*e) + u" %"_s);
    }
    }
    return {};
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= int(columns_.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    const Column& c = columns_[std::size_t(section)];
    const QString tag = c.level >= 0 ? levelInfo()[std::size_t(c.level)].tag : QString();
    const QString unit = c.level >= 0 ? levelInfo()[std::size_t(c.level)].unit + u"/мин"_s : QString();
    if (role == Qt::ToolTipRole) {
        switch (c.kind) {
        case Kind::Best:
            return u"%1: самая высокая скорость за период, %2"_s.arg(tag, unit);
        case Kind::Latest:
            return u"%1: скорость на последнем занятии, %2"_s.arg(tag, unit);
        case Kind::Errors:
            return u"%1: неверных нажатий за период, %: %2"_s.arg(tag, errorPercentMeaning());
        case Kind::Sessions:
            return u"Занятия, на которых что-то набрано"_s;
        case Kind::Idle:
            return u"Заходы без работы: %1"_s.arg(idleVisitMeaning());
        case Kind::WeakKeys:
            return u"Три клавиши с самой большой долей ошибок за период (клавиши, нажатые не меньше %1 раз)"_s
                .arg(kFewestSeen);
        default:
            return {};
        }
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (c.kind) {
    case Kind::Surname:
        return u"Фамилия"_s;
    case Kind::Sessions:
        return u"Занятий"_s;
    case Kind::Idle:
        return u"Заходы\nбез работы"_s;
    case Kind::First:
        return u"Первое"_s;
    case Kind::Last:
        return u"Последнее"_s;
    case Kind::Time:
        return u"Время"_s;
    case Kind::Best:
        return tag + u"\nлучшая"_s;
    case Kind::Latest:
        return tag + u"\nпоследняя"_s;
    case Kind::Errors:
        return tag + u"\nневерных, %"_s;
    case Kind::WeakKeys:
        return u"Слабые\nклавиши"_s;
    }
    return {};
}

} // namespace fingrel::report
