#pragma once

#include "report/core/ClassTable.h"
#include "report/core/KeyTable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace fingrel::report {

// One field for a spreadsheet: quoted when it holds ';', '"', a line end or
// outer spaces; text that a spreadsheet would take for a formula gets a
// leading apostrophe, so a surname can never run as one.
QString csvField(const QString& text, bool isText = true);

// The class table as a file LibreOffice Calc opens with Cyrillic intact:
// UTF-8 with a BOM, ';' between fields, a header row, CR LF line ends,
// decimal commas.
QByteArray classTableCsv(const ClassTable& table);

// The keys in the same form: one row per student, keyboard and key, the
// students in the order of the table, the keys by character.
QByteArray keyTableCsv(const ClassTable& table, const KeyTable& keys);
// Where keyTableCsv goes beside the class table's file: "отчёт.csv" -> "отчёт-клавиши.csv".
QString keyCsvPath(const QString& classCsvPath);

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

} // namespace fingrel::report
