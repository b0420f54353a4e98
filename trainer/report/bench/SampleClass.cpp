/*
 * Writes a made-up class to disk: one folder per computer, each with a text log and, on request, a
 * file of key records. A session is drawn once and feeds both files, so their times, surnames and
 * levels agree. All draws come from one generator started from the sample's seed. Speeds rise and
 * errors fall from the first record of a file to the last, which gives the report a trend to show.
 */
#include "report/bench/SampleClass.h"

#include "keys/KeyRecord.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <random>

using namespace Qt::StringLiterals;

namespace fingrel::report {

namespace {

const std::array<const char16_t*, 30> kSurnames = {
    u"Алексеева", u"Белов",   u"Васильева", u"Гаврилов", u"Дмитриева", u"Егоров",    u"Ёлкина",   u"Жуков",
    u"Зайцева",   u"Иванов",  u"Ковалёва",  u"Лебедев",  u"Морозова",  u"Николаев",  u"Орлова",   u"Павлов",
    u"Романова",  u"Семёнов", u"Тихонова",  u"Усов",     u"Фёдорова",  u"Харитонов", u"Цветкова", u"Чернов",
    u"Шестакова", u"Щукин",   u"Юдина",     u"Яковлев",  u"Абрамов",   u"Борисова"};

// What a level's log line looks like and how fast it is typed. Speeds are in the level's unit per
// minute: startSpeed holds at the start of the period and gain is what is added by its end, both
// before the student's skill is applied. Without errors the line has no error field.
struct Level {
    const char16_t* tag;
    const char16_t* unit;
    bool errors;
    int startSpeed;
    int gain;
};
const std::array<Level, 7> kLevelTable = {{{u"Ру1", u"зн", true, 25, 40},
                                           {u"Ру2", u"зн", true, 30, 60},
                                           {u"Ру3", u"сл", false, 6, 12},
                                           {u"Ру4", u"фр", false, 2, 4},
                                           {u"Ан1", u"зн", true, 20, 35},
                                           {u"Ан2", u"зн", true, 25, 50},
                                           {u"Ан3", u"сл", false, 4, 10}}};

QString item(int v) {
    return u' ' + QString::number(v) + u' ';
}

// The keys of one level run: its keyboard's letters and space, the errors
// falling more often on the hard ones, times on levels 1 and 2.
keys::LevelKeys levelKeys(std::size_t level, int count, int errors, std::mt19937& random) {
    // Follows the order of kLevelTable: indexes 0 to 3 are Russian, 4 to 6 English. A reordered
    // table needs this test and the one for timed changed with it.
    const bool english = level >= 4;
    const QString letters =
        english ? u"abcdefghijklmnopqrstuvwxyz ,."_s : u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя ,."_s;
    keys::LevelKeys out;
    out.level = QString::fromUtf16(kLevelTable[level].tag);
    out.layout = english ? u"en"_s : u"ru"_s;
    const bool timed = level == 0 || level == 1 || level == 4 || level == 5;
    const int perKey = std::max(1, count / int(letters.size()));
    for (qsizetype i = 0; i < letters.size(); ++i) {
        keys::KeyStats k;
        k.key = letters.mid(i, 1);
        k.seen = perKey + int(random() % 5);
        // Later letters of the row are the hard ones.
        const int wrong =
            std::min(k.seen, int(random() % unsigned(1 + 2 * errors * (i + 1) / letters.size())));
        // Not negative, since wrong is capped at seen. The range of wrong grows along the row:
        // with 4 errors and 36 characters the first key draws only 0, the last 0 to 8.
        k.first = k.seen - wrong;
        // All the wrong presses of a key go to its neighbour in the row; the last character wraps
        // round to the first.
        if (wrong > 0)
            k.typed.insert(letters.mid((i + 1) % letters.size(), 1), wrong);
        // Only presses right at the first try get a time, 250 to 949 ms, and no more than the
        // limit per key.
        if (timed)
            for (int t = 0; t < std::min(k.first, keys::kMaxTimesPerKey); ++t)
                k.ms.push_back(250 + int(random() % 700));
        out.keys.push_back(std::move(k));
    }
    return out;
}

} // namespace

int writeSampleClass(const QString& folder, const SampleClass& sample) {
    // Turning key records on adds draws, so the same seed then gives different logs as well.
    std::mt19937 random(sample.seed);
    int written = 0;
    // At least 1, because the student is drawn by a remainder.
    const int students = std::clamp(sample.students, 1, int(kSurnames.size()) * 100);
    for (int pc = 0; pc < sample.computers; ++pc) {
        const QString dir = QDir(folder).filePath(u"pc-%1"_s.arg(pc + 1, 2, 10, QChar(u'0')));
        QDir().mkpath(dir);
        QString text;
        QByteArray keyLines;
        for (int r = 0; r < sample.recordsPerFile; ++r) {
            // Time moves on through the file, as on a real computer.
            const double progress = double(r) / std::max(1, sample.recordsPerFile - 1);
            // Only the day follows the position in the file; the hour is random, so records of one
            // day may be out of order. A single record has progress 0 and falls on the first day.
            const int day = int(progress * (sample.days - 1));
            const QDateTime when(sample.firstDay.addDays(day),
                                 QTime(8 + int(random() % 7), int(random() % 60), int(random() % 60)));
            // Students sit at any computer; a few write their surname differently.
            const int s = int(random() % unsigned(students));
            QString surname = QString::fromUtf16(kSurnames[std::size_t(s) % kSurnames.size()]);
            // Past the list the surnames repeat with a number: student 30 is the first surname
            // with 2 after it.
            if (s >= int(kSurnames.size()))
                surname += QString::number(s / int(kSurnames.size()) + 1);
            if (random() % 20 == 0)
                surname = surname.toUpper();
            text += u"\r\n"_s + when.toString(u"dd.MM.yyyy HH:mm:ss"_s) + surname + u"\r\n"_s;
            // Fixed for each student, from 0.6 to 1.4 in seven steps; student 3 gets 1.0.
            const double skill = 0.6 + 0.8 * double(s % 7) / 6.0;
            // One to three levels a session, as in a lesson.
            keys::KeyRecord keyRecord;
            // Keeps the log's clock reading and only labels it UTC; nothing is converted.
            keyRecord.date = QDateTime(when.date(), when.time(), Qt::UTC);
            keyRecord.surname = surname;
            keyRecord.computer = QDir(dir).dirName();
            keyRecord.account = u"class"_s;
            std::array<bool, 7> chosen{};
            // Draws may hit the same level twice, so three draws can leave one level. At least one
            // is always chosen.
            for (unsigned k = 0, n = 1 + unsigned(random() % 3); k < n; ++k)
                chosen[random() % chosen.size()] = true;
            for (std::size_t l = 0; l < kLevelTable.size(); ++l) {
                if (!chosen[l])
                    continue;
                const Level& level = kLevelTable[l];
                const int seconds = 60 + int(random() % 600);
                // Halfway through, Ру1 at skill 1.0 gives 25 + 20 = 45, then up to 3 either way.
                // The floor of 1 matters for the slow phrase level.
                const int speed = std::max(1, int((level.startSpeed + level.gain * progress) * skill) +
                                                  int(random() % 7) - 3);
                const int count = std::max(1, speed * seconds / 60);
                // The error share falls from 8% to 3%, divided by skill: 90 signs halfway at skill
                // 1.0 give 4.95, cut to 4.
                const int errors = int(double(count) * (0.08 - 0.05 * progress) / skill);
                QString line = u' ' + QString::fromUtf16(level.tag) + u": "_s +
                               QString::fromUtf16(level.unit) + item(count);
                if (level.errors)
                    line += u"ош"_s + item(errors);
                // Words and phrases count as five keys each. The extra error leaves the later keys
                // a chance of mistakes even when the log shows none.
                if (sample.keyRecords)
                    keyRecord.levels.push_back(
                        levelKeys(l, level.errors ? count : count * 5, errors + 1, random));
                line += u"вр"_s + item(seconds) + u"сек, скор"_s + item(speed) +
                        QString::fromUtf16(level.unit) + (level.errors ? u" / мин;"_s : u" / мин;   "_s);
                text += line + u"\r\n"_s;
            }
            if (sample.keyRecords)
                keyLines += keys::keyRecordLine(keyRecord);
            ++written;
        }
        if (sample.keyRecords) {
            QFile keyFile(QDir(dir).filePath(u"Трен-клавиши.jsonl"_s));
            if (keyFile.open(QIODevice::WriteOnly))
                keyFile.write(keyLines);
        }
        QFile file(QDir(dir).filePath(u"Трен.txt"_s));
        if (!file.open(QIODevice::WriteOnly))
            continue;
        // The log is stored in windows-1251. The file is opened without text mode, so the line
        // ends written above stay as they are.
        QStringEncoder encoder("windows-1251");
        file.write(encoder.encode(text));
    }
    return written;
}

} // namespace fingrel::report
