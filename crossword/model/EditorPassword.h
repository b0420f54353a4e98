#pragma once

// The editor password. Only a salted Argon2id hash of it is ever stored; with
// nothing stored, the password is the day and month of today, "ddmm".

#include <QDate>
#include <QString>

#include <optional>

namespace crossword {

QString defaultEditorPassword(QDate today);

// A self-describing hash string (algorithm, parameters, salt, hash); empty
// when the password is empty or hashing failed.
QString hashEditorPassword(const QString& password);

// An empty entry is never right. With no stored hash the date default applies.
bool editorPasswordAccepted(const QString& entry, const std::optional<QString>& storedHash, QDate today);

} // namespace crossword
