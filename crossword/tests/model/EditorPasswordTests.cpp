/*
 * Checks which password opens the editor and which new ones may be set. A password is compared
 * with a stored Argon2id hash if there is one, otherwise with a default made from the date. The
 * effective hash is picked first, the user's before the computer's, and then handed to the
 * acceptance check together with the date. The date is always an argument, so results don't depend
 * on the day the tests run.
 */
#include "model/EditorPassword.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace crossword;
using namespace Qt::StringLiterals;

TEST(EditorPassword, DefaultIsDayAndMonthOfToday) {
    // Day first, each part with two digits: 9 March gives "0903", not "93".
    EXPECT_EQ(defaultEditorPassword(QDate(2026, 3, 9)), u"0903"_s);
    EXPECT_EQ(defaultEditorPassword(QDate(2026, 12, 21)), u"2112"_s);
}

TEST(EditorPassword, WithNothingStoredOnlyTodaysDefaultOpens) {
    const QDate today(2026, 3, 9);
    EXPECT_TRUE(editorPasswordAccepted(u"0903"_s, std::nullopt, today));
    EXPECT_FALSE(editorPasswordAccepted(u"0904"_s, std::nullopt, today));
    // A day later the default is "1003", so yesterday's no longer opens.
    EXPECT_FALSE(editorPasswordAccepted(u"0903"_s, std::nullopt, today.addDays(1)));
    EXPECT_FALSE(editorPasswordAccepted(QString(), std::nullopt, today));
}

TEST(EditorPassword, StoredHashHidesThePasswordAndReplacesTheDefault) {
    const QDate today(2026, 3, 9);
    const QString hash = hashEditorPassword(u"учитель7"_s);
    ASSERT_FALSE(hash.isEmpty());
    EXPECT_FALSE(hash.contains(u"учитель7"_s));
    EXPECT_FALSE(hash.toUtf8().contains(QByteArray("учитель7")));
    EXPECT_TRUE(hash.startsWith(u"$argon2id$"_s));
    // Salted: the same password never gives the same stored text twice.
    EXPECT_NE(hashEditorPassword(u"учитель7"_s), hash);

    EXPECT_TRUE(editorPasswordAccepted(u"учитель7"_s, hash, today));
    EXPECT_FALSE(editorPasswordAccepted(u"учитель"_s, hash, today));
    // The default for this very date, refused because a hash is stored.
    EXPECT_FALSE(editorPasswordAccepted(u"0903"_s, hash, today));
    EXPECT_FALSE(editorPasswordAccepted(QString(), hash, today));
}

// An empty result means that nothing was hashed. "0903" is the right default for the date given,
// so its refusal shows that a damaged hash doesn't bring the default back.
TEST(EditorPassword, EmptyPasswordIsNeverHashedAndBrokenHashOpensNothing) {
    EXPECT_TRUE(hashEditorPassword(QString()).isEmpty());
    EXPECT_FALSE(editorPasswordAccepted(u"0903"_s, u"garbage"_s, QDate(2026, 3, 9)));
}

TEST(EditorPassword, UsersOwnHashWinsOverTheComputersAndTheComputersOverTheDate) {
    const QDate today(2026, 3, 9);
    const QString users = hashEditorPassword(u"свой1"_s);
    const QString system = hashEditorPassword(u"школа2"_s);
    // An empty hash counts as none stored, so a failed hashing would quietly turn the rows below
    // into other cases.
    ASSERT_FALSE(users.isEmpty());
    ASSERT_FALSE(system.isEmpty());
    struct Row {
        std::optional<QString> users;
        std::optional<QString> system;
        const char16_t* opens;
        const char16_t* refused;
    };
    // The third row has an empty user's hash, which is passed over in favour of the computer's.
    // Each refused password is one that would open at a lower or missing level.
    const Row rows[] = {
        {std::nullopt, std::nullopt, u"0903", u"школа2"}, {std::nullopt, system, u"школа2", u"0903"},
        {QString(), system, u"школа2", u"0903"},          {users, system, u"свой1", u"школа2"},
        {users, std::nullopt, u"свой1", u"0903"},
    };
    for (const Row& row : rows) {
        const std::optional<QString> hash = effectiveEditorPasswordHash(row.users, row.system);
        EXPECT_TRUE(editorPasswordAccepted(QString::fromUtf16(row.opens), hash, today))
            << QString::fromUtf16(row.opens).toStdString();
        EXPECT_FALSE(editorPasswordAccepted(QString::fromUtf16(row.refused), hash, today))
            << QString::fromUtf16(row.refused).toStdString();
    }
}

TEST(EditorPassword, NewPasswordIsTypedTwiceAlikeAndHasFourCharacters) {
    // An empty text means there is no problem.
    EXPECT_EQ(newEditorPasswordProblem(u"ключ"_s, u"ключ"_s), QString());
    // Both entries are long enough, so the difference is the sole cause of the message.
    EXPECT_EQ(newEditorPasswordProblem(u"ключи"_s, u"ключ"_s), u"Пароли не совпадают."_s);
    EXPECT_EQ(newEditorPasswordProblem(u"клю"_s, u"клю"_s),
              u"Пароль должен быть не короче четырёх знаков."_s);
    EXPECT_FALSE(newEditorPasswordProblem(QString(), QString()).isEmpty());
}
