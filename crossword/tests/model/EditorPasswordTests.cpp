#include "EditorPassword.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace crossword;
using namespace Qt::StringLiterals;

TEST(EditorPassword, DefaultIsDayAndMonthOfToday) {
    EXPECT_EQ(defaultEditorPassword(QDate(2026, 3, 9)), u"0903"_s);
    EXPECT_EQ(defaultEditorPassword(QDate(2026, 12, 21)), u"2112"_s);
}

TEST(EditorPassword, WithNothingStoredOnlyTodaysDefaultOpens) {
    const QDate today(2026, 3, 9);
    EXPECT_TRUE(editorPasswordAccepted(u"0903"_s, std::nullopt, today));
    EXPECT_FALSE(editorPasswordAccepted(u"0904"_s, std::nullopt, today));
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
    EXPECT_FALSE(editorPasswordAccepted(u"0903"_s, hash, today));
    EXPECT_FALSE(editorPasswordAccepted(QString(), hash, today));
}

TEST(EditorPassword, EmptyPasswordIsNeverHashedAndBrokenHashOpensNothing) {
    EXPECT_TRUE(hashEditorPassword(QString()).isEmpty());
    EXPECT_FALSE(editorPasswordAccepted(u"0903"_s, u"garbage"_s, QDate(2026, 3, 9)));
}
