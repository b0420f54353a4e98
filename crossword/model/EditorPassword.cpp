/*
 * Makes and checks the editor password with libsodium. effectiveEditorPasswordHash picks the hash
 * that holds, and editorPasswordAccepted compares an entry with it or with today's date. Both
 * functions that call crypto_pwhash go through sodiumReady first.
 */
#include "model/EditorPassword.h"

#include <sodium.h>

namespace crossword {

using namespace Qt::StringLiterals;

namespace {

bool sodiumReady() {
    // sodium_init returns 1 when the library was already initialised, so only a negative value is
    // failure. The static keeps the first outcome for the whole run.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

QString defaultEditorPassword(QDate today) {
    // 7 March gives "0703".
    return today.toString(u"ddMM"_s);
}

QString hashEditorPassword(const QString& password) {
    if (password.isEmpty() || !sodiumReady())
        return {};
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // Fails when the memory the limits ask for cannot be had; the caller then gets an empty
    // string.
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    const QString hash = QString::fromLatin1(out);
    sodium_memzero(out, sizeof out);
    return hash;
}

bool editorPasswordAccepted(const QString& entry, const std::optional<QString>& storedHash, QDate today) {
    if (entry.isEmpty())
        return false;
    if (!storedHash || storedHash->isEmpty())
        return entry == defaultEditorPassword(today);
    if (!sodiumReady())
        return false;
    const QByteArray hash = storedHash->toLatin1();
    const QByteArray utf8 = entry.toUtf8();
    // Salt and cost parameters are read from the hash string itself, so hashes made with other
    // limits still verify.
    return crypto_pwhash_str_verify(hash.constData(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size())) == 0;
}

std::optional<QString> effectiveEditorPasswordHash(const std::optional<QString>& usersHash,
                                                   const std::optional<QString>& systemHash) {
    if (usersHash && !usersHash->isEmpty())
        return usersHash;
    if (systemHash && !systemHash->isEmpty())
        return systemHash;
    return std::nullopt;
}

QString newEditorPasswordProblem(const QString& first, const QString& second) {
    if (first != second)
        return u"Пароли не совпадают."_s;
    if (first.size() < kMinEditorPasswordLength)
        return u"Пароль должен быть не короче четырёх знаков."_s;
    return {};
}

} // namespace crossword
