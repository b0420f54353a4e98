#include "report/bench/SampleClass.h"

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

} // namespace

int writeSampleClass(const QString& folder, const SampleClass& sample) {
    std::mt19937 random(sample.seed);
    int written = 0;
    const int students = std::clamp(sample.students, 1, int(kSurnames.size()) * 100);
    for (int pc = 0; pc < sample.computers; ++pc) {
        const QString dir = QDir(folder).filePath(u"pc-%1"_s.arg(pc + 1, 2, 10, QChar(u'0')));
        QDir().mkpath(dir);
        QString text;
        for (int r = 0; r < sample.recordsPerFile; ++r) {
            // Time moves on through the file, as on a real computer.
            const double progress = double(r) / std::max(1, sample.recordsPerFile - 1);
            const int day = int(progress * (sample.days - 1));
            const QDateTime when(sample.firstDay.addDays(day),
                                 QTime(8 + int(random() % 7), int(random() % 60), int(random() % 60)));
            // Students sit at any computer; a few write their surname differently.
            const int s = int(random() % unsigned(students));
            QString surname = QString::fromUtf16(kSurnames[std::size_t(s) % kSurnames.size()]);
            if (s >= int(kSurnames.size()))
                surname += QString::number(s / int(kSurnames.size()) + 1);
            if (random() % 20 == 0)
                surname = surname.toUpper();
            text += u"\r\n"_s + when.toString(u"dd.MM.yyyy HH:mm:ss"_s) + surname + u"\r\n"_s;
            const double skill = 0.6 + 0.8 * double(s % 7) / 6.0;
            // One to three levels a session, as in a lesson.
            std::array<bool, 7> chosen{};
            for (unsigned k = 0, n = 1 + unsigned(random() % 3); k < n; ++k)
                chosen[random() % chosen.size()] = true;
            for (std::size_t l = 0; l < kLevelTable.size(); ++l) {
                if (!chosen[l])
                    continue;
                const Level& level = kLevelTable[l];
                const int seconds = 60 + int(random() % 600);
                const int speed = std::max(1, int((level.startSpeed + level.gain * progress) * skill) +
                                                  int(random() % 7) - 3);
                const int count = std::max(1, speed * seconds / 60);
                QString line = u' ' + QString::fromUtf16(level.tag) + u": "_s +
                               QString::fromUtf16(level.unit) + item(count);
                if (level.errors)
                    line += u"ош"_s + item(int(double(count) * (0.08 - 0.05 * progress) / skill));
                line += u"вр"_s + item(seconds) + u"сек, скор"_s + item(speed) +
                        QString::fromUtf16(level.unit) + (level.errors ? u" / мин;"_s : u" / мин;   "_s);
                text += line + u"\r\n"_s;
            }
            ++written;
        }
        QFile file(QDir(dir).filePath(u"Трен.txt"_s));
        if (!file.open(QIODevice::WriteOnly))
            continue;
        QStringEncoder encoder("windows-1251");
        file.write(encoder.encode(text));
    }
    return written;
}

} // namespace fingrel::report
