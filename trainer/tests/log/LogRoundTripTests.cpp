// The log's writer and reader side by side: whatever the trainer writes, under
// each of the date formats the reader knows, comes back as the same record.

#include "log/LogDates.h"
#include "log/LogReader.h"
#include "log/LogWriter.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace fingrel::resultslog;
using namespace Qt::StringLiterals;

namespace {

struct DateFormat {
    const char* name;
    QLocale locale;
    QString written; // how 5 March 2009, 14:07:31 is written under it
};

// The reader names these; a locale whose formats drift away from them shows
// here first. A computer with no locale set up (LANG=C, C.UTF-8) writes the
// month's English short name.
const DateFormat kFormats[] = {
    {"Russian", QLocale(QLocale::Russian, QLocale::Russia), u"05.03.2009 14:07:31"_s},
    {"YearFirst", QLocale(QLocale::Swedish, QLocale::Sweden), u"2009-03-05 14:07:31"_s},
    {"UnitedStates", QLocale(QLocale::English, QLocale::UnitedStates), u"3/5/09 2:07:31 PM"_s},
    {"NoLocale", QLocale::c(), u"5 Mar 2009 14:07:31"_s},
};

// Every level with numbers of its own, the largest the trainer keeps among them.
SessionRecord everyLevel(const QDateTime& when) {
    SessionRecord record;
    record.when = when;
    record.surname = u"Щукина-Лёвина"_s;
    for (int i = 0; i < kLevels; ++i) {
        LevelResult& r = record.levels[std::size_t(i)].emplace();
        r.count = i == 0 ? 32767 : 10 + i;
        r.errors = levelInfo()[std::size_t(i)].withErrors ? (i == 1 ? 32767 : i) : 0;
        r.seconds = i == 6 ? 32767 : 60 * i;
        r.speed = 5 * i;
    }
    return record;
}

void expectSame(const SessionRecord& read, const SessionRecord& written) {
    EXPECT_EQ(read.when, QDateTime(written.when.date(), written.when.time(), Qt::UTC));
    EXPECT_EQ(read.surname, written.surname);
    for (int i = 0; i < kLevels; ++i)
        EXPECT_EQ(read.levels[std::size_t(i)], written.levels[std::size_t(i)])
            << levelInfo()[std::size_t(i)].tag.toStdString();
}

} // namespace

TEST(LogRoundTrip, TheDateFormatsAreTheOnesTheReaderKnows) {
    for (const DateFormat& f : kFormats) {
        SCOPED_TRACE(f.name);
        const QString item = dateTimeItem(QDateTime(QDate(2009, 3, 5), QTime(14, 7, 31)), f.locale);
        // A plain space before PM, whichever space the locale's data has there.
        EXPECT_EQ(item, f.written);
        QDateTime when;
        EXPECT_EQ(readDateTimeItem(item + u"Кот"_s, &when), item.size());
        EXPECT_EQ(when, QDateTime(QDate(2009, 3, 5), QTime(14, 7, 31), Qt::UTC));
    }
}

TEST(LogRoundTrip, EveryLevelComesBackWithItsNumbersUnderEachDateFormat) {
    // Past noon and just past midnight, which the twelve-hour clock writes as 12.
    const QDateTime times[] = {QDateTime(QDate(2024, 11, 7), QTime(14, 3, 9)),
                               QDateTime(QDate(2024, 12, 31), QTime(0, 5, 0))};
    for (const DateFormat& f : kFormats) {
        for (const QDateTime& when : times) {
            SCOPED_TRACE(std::string(f.name) + " " + when.toString(Qt::ISODate).toStdString());
            const SessionRecord first = everyLevel(when);
            SessionRecord second = everyLevel(when.addSecs(1));
            second.surname = u"Smith"_s;
            const ReadResult read =
                readLogBytes(recordBytes(first, f.locale) + recordBytes(second, f.locale), u"Трен.txt"_s);
            EXPECT_EQ(read.skippedLines(), 0);
            ASSERT_EQ(read.records.size(), 2u);
            expectSame(read.records[0], first);
            expectSame(read.records[1], second);
            EXPECT_EQ(read.records[0].source, u"Трен.txt"_s);
        }
    }
}

TEST(LogRoundTrip, EachLevelAloneAndNoLevelAtAll) {
    const SessionRecord all = everyLevel(QDateTime(QDate(2009, 3, 5), QTime(9, 0, 0)));
    for (const DateFormat& f : kFormats) {
        SCOPED_TRACE(f.name);
        for (int i = -1; i < kLevels; ++i) {
            SessionRecord one = all;
            one.surname = u"Ёжиков"_s;
            for (int j = 0; j < kLevels; ++j)
                if (j != i)
                    one.levels[std::size_t(j)].reset();
            const ReadResult read = readLogBytes(recordBytes(one, f.locale));
            EXPECT_EQ(read.skippedLines(), 0) << i;
            ASSERT_EQ(read.records.size(), 1u) << i;
            expectSame(read.records[0], one);
        }
    }
}
