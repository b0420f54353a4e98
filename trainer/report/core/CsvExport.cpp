/*
 * Renders the class table and the key table as spreadsheet text and writes bytes to disk. Both
 * tables build rows of fields, pass names and other free text through csvField, join them with
 * semicolons and encode the whole as UTF-8 at the end. The key table takes its students and their
 * order from the class table and finds their keys by Student::key. Rendering does not touch the
 * disk; writeFileAtomically does that separately and reports failure through its result.
 */
#include "report/core/CsvExport.h"

#include <QSaveFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace fingrel::report {

QString csvField(const QString& text, bool isText) {
    QString field = text;
    // The apostrophe goes in before the quoting test, so it lands inside the quotes: =1;2 becomes
    // "'=1;2". With isText false, a leading minus such as that of -5 stays as it is.
    if (isText && !field.isEmpty() && QStringLiteral("=+-@").contains(field.front()))
        field.prepend(u'\'');
    const bool quote = field.contains(u';') || field.contains(u'"') || field.contains(u'\n') ||
                       field.contains(u'\r') ||
                       (!field.isEmpty() && (field.front().isSpace() || field.back().isSpace()));
    if (!quote)
        return field;
    // Inner quotes are doubled before the outer pair is added, so a"b becomes "a""b".
    field.replace(u"\""_s, u"\"\""_s);
    return u'"' + field + u'"';
}

QByteArray classTableCsv(const ClassTable& table) {
    QStringList header = {u"Фамилия"_s,        u"Занятий"_s,           u"Заходов без работы"_s,
                          u"Первое занятие"_s, u"Последнее занятие"_s, u"Время за клавиатурой, мин"_s};
    // The rows below repeat these conditions on the level filter and withErrors. A column added or
    // dropped here must change there too, or the values shift under the wrong headings.
    for (int i = 0; i < kLevels; ++i) {
        const LevelInfo& info = levelInfo()[std::size_t(i)];
        if (table.level >= 0 && i != table.level)
            continue;
        header.append(info.tag + u": лучшая скорость, "_s + info.unit + u"/мин"_s);
        header.append(info.tag + u": последняя скорость, "_s + info.unit + u"/мин"_s);
        if (info.withErrors)
            header.append(info.tag + u": неверных нажатий, % от всех нажатий"_s);
    }
    QStringList fields;
    for (const QString& h : header)
        fields.append(csvField(h));
    QString text = fields.join(u';') + u"\r\n"_s;
    for (const Student& s : table.students) {
        fields.clear();
        fields.append(csvField(s.surname));
        fields.append(QString::number(s.sessions.size()));
        fields.append(QString::number(s.idleVisits));
        // A student with idle visits alone has no first or last lesson; the invalid date turns
        // into an empty field.
        fields.append(s.first().toString(u"dd.MM.yyyy"_s));
        fields.append(s.last().toString(u"dd.MM.yyyy"_s));
        fields.append(decimalText(double(s.seconds) / 60.0));
        for (int i = 0; i < kLevels; ++i) {
            if (table.level >= 0 && i != table.level)
                continue;
            const LevelSummary& l = s.levels[std::size_t(i)];
            // An unworked level stays blank, since a 0 would read as a measured speed.
            fields.append(l.worked() ? QString::number(l.best) : QString());
            fields.append(l.worked() ? QString::number(l.latest) : QString());
            if (levelInfo()[std::size_t(i)].withErrors) {
                // Blank as well when the level was worked but no key was counted, because
                // errorPercent then has no value.
                const auto e = l.errorPercent(i);
                fields.append(e ? decimalText(*e) : QString());
            }
        }
        text += fields.join(u';') + u"\r\n"_s;
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray keyTableCsv(const ClassTable& table, const KeyTable& keys) {
    const QStringList header = {u"Фамилия"_s,
                                u"Раскладка"_s,
                                u"Клавиша"_s,
                                u"Нажатий"_s,
                                u"Ошибок"_s,
                                u"Ошибок, % (меньше %1 нажатий: пусто)"_s.arg(kFewestSeen),
                                u"Медиана времени, мс"_s,
                                u"Чаще всего вместо неё"_s};
    QStringList fields;
    for (const QString& h : header)
        fields.append(csvField(h));
    QString text = fields.join(u';') + u"\r\n"_s;
    for (const Student& s : table.students) {
        // Matches on the normalised key, not the displayed surname, so different spellings still
        // meet. Students without key statistics get no rows.
        const auto it = keys.students.find(s.key);
        if (it == keys.students.end())
            continue;
        for (const QString& layout : {u"ru"_s, u"en"_s}) {
            const KeyboardTotals& totals = it->layout(layout);
            QStringList characters = totals.keys();
            // Sorted by character code, so the row order does not depend on how the totals are
            // stored.
            std::sort(characters.begin(), characters.end());
            for (const QString& key : characters) {
                const KeyTotals& t = totals[key];
                const auto rate = t.rate();
                const auto median = t.medianMs();
                QStringList instead;
                // Lists the keys typed by mistake, each with its count, in the order
                // mostTypedInstead() gives them.
                for (const QString& k : t.mostTypedInstead())
                    instead.append(keyDisplayName(k) + u' ' + QString::number(t.typed.value(k)));
                // The space bar goes by its display name, since a lone blank would look like an
                // empty cell. Other keys pass through csvField as characters: the = key appears as
                // '= and the ; key in quotes. rate is a fraction, so 0.125 prints as 12,5; a
                // missing rate or median leaves its field empty.
                fields = {csvField(s.surname),
                          layout,
                          csvField(key == u" "_s ? keyDisplayName(key) : key),
                          QString::number(t.seen),
                          QString::number(t.wrong()),
                          rate ? decimalText(*rate * 100.0) : QString(),
                          median ? QString::number(*median) : QString(),
                          csvField(instead.join(u", "_s))};
                text += fields.join(u';') + u"\r\n"_s;
            }
        }
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QString keyCsvPath(const QString& classCsvPath) {
    QString base = classCsvPath;
    // The ending is cut in any letter case, so "отчёт.CSV" and plain "отчёт" both give
    // "отчёт-клавиши.csv".
    if (base.endsWith(u".csv"_s, Qt::CaseInsensitive))
        base.chop(4);
    return base + u"-клавиши.csv"_s;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    // QSaveFile writes to a temporary file and puts it in place at commit(). If a step fails
    // before that, the destructor discards the temporary file and an existing report keeps its old
    // content.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace fingrel::report
