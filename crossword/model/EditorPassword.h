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

// The hash that holds: the user's own, else the one the administrator set for
// every account of the computer, else none (the date default).
std::optional<QString> effectiveEditorPasswordHash(const std::optional<QString>& usersHash,
                                                   const std::optional<QString>& systemHash);

// A new password is typed twice and has at least this many characters.
constexpr int kMinEditorPasswordLength = 4;
// Why a new password typed as first and second is refused (Russian, for the
// user), or empty when it is good.
QString newEditorPasswordProblem(const QString& first, const QString& second);

} // namespace crossword
