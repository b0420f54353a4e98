/*
 * Writes small logs into a temporary folder, loads them and compares the counts, the reasons for
 * refusal and the summary with values worked out by hand. The fixture gives each of its tests a
 * fresh folder, so no files carry over between them. A further test finds the class folder through
 * the settings file and the environment variable that leads to it. The CSV tests need no files:
 * bytes are parsed and merged in memory, the merge is finished, and the class table built from the
 * records is compared with the exact output.
 */
#include "report/core/CsvExport.h"
#include "report/core/LogSources.h"
#include "report/tests/ReportFixture.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace fingrel::report;
using namespace reporttest;
using namespace Qt::StringLiterals;

namespace {

// Looks a refusal up by the last part of its path and returns the first match. An empty result
// means the name was not refused, so a comparison with a reason then fails.
QString reasonFor(const LoadResult& loaded, const QString& name) {
    for (const RefusedPath& r : loaded.refused)
        if (QFileInfo(r.path).fileName() == name)
            return r.reason;
    return {};
}

// Every file's bytes and time, to prove the report wrote to none of them.
QMap<QString, QByteArray> fingerprint(const QString& root) {
    QMap<QString, QByteArray> prints;
    // Hidden files are included, so a lock or temporary file left behind would show up as an extra
    // entry when two maps are compared.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // Hash and modification time are joined, so rewriting a file with the same bytes is
        // noticed as well. At most the first 1 MiB is hashed, far more than the logs here hold.
        if (f.open(QIODevice::ReadOnly))
            prints[path] = QCryptographicHash::hash(f.read(1 << 20), QCryptographicHash::Sha1) +
                           QByteArray::number(QFileInfo(path).lastModified().toMSecsSinceEpoch());
    }
    return prints;
}

class LogFolder : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(LogFolder, ReadsTheLogsOfEveryComputerInFoldersBelow) {
    ASSERT_TRUE(writeBytes(path(u"класс/pc1/Трен.txt"_s), computerOne()));
    // The upper-case ending must be accepted as well, or only two files would be read.
    ASSERT_TRUE(writeBytes(path(u"класс/pc2/Трен.TXT"_s), computerTwo()));
    ASSERT_TRUE(
        writeBytes(path(u"класс/pc2/photo.jpg"_s), QByteArray(100, '\0'))); // not a .txt: not looked at
    // A copy of the second log: 3 + 2 + 2 records are read, and its 2 are dropped as duplicates,
    // which leaves 5.
    ASSERT_TRUE(writeBytes(path(u"класс/pc2/Трен (копия).txt"_s), computerTwo()));
    const auto before = fingerprint(dir.path());

    const LoadResult loaded = loadLogs({path(u"класс"_s)});
    EXPECT_EQ(loaded.filesRead, 3);
    EXPECT_EQ(loaded.recordsRead, 7);
    EXPECT_EQ(loaded.records.size(), 5u);
    EXPECT_EQ(loaded.duplicates, 2);
    EXPECT_TRUE(loaded.refused.empty());
    EXPECT_EQ(loaded.summary(),
              u"Файлов: 3, записей: 5 (повторов отброшено: 2), пропущено строк: 0, отклонено: 0"_s);
    EXPECT_EQ(fingerprint(dir.path()), before);
}

TEST_F(LogFolder, RefusesWhatIsNotALogAndSaysWhy) {
    ASSERT_TRUE(writeBytes(path(u"good.txt"_s), computerOne()));
    // The literal is split after \x7f because E is a hex digit and would be taken into the escape.
    // The length 10 is given since the text holds zero bytes, at which a plain C string would end.
    ASSERT_TRUE(writeBytes(path(u"program.txt"_s), QByteArray("\x7f"
                                                              "ELF\x02\x01\x01\0\0\0",
                                                              10) +
                                                       QByteArray(500, '\x01')));
    ASSERT_TRUE(writeBytes(path(u"notes.txt"_s), cp1251(u"Купить мел.\r\nПозвонить родителям.\r\n"_s)));
    ASSERT_TRUE(writeBytes(path(u"empty.txt"_s), {}));
    {
        QFile huge(path(u"huge.txt"_s));
        // One byte over the limit is the smallest size to be refused. The block closes the file
        // before the logs are loaded.
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(kLargestLog + 1)); // sparse: costs no disk
    }
    // Opening a pipe for reading waits for a writer, so the loader has to check the kind of file
    // first; otherwise this test would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(path(u"pipe.txt"_s)).constData(), 0600), 0);
    ASSERT_EQ(symlink("nowhere.txt", QFile::encodeName(path(u"dangling.txt"_s)).constData()), 0);
    // The link points to the folder it lies in, so a walk that followed it without remembering
    // where it had been would go round in circles.
    ASSERT_EQ(symlink(".", QFile::encodeName(path(u"loop"_s)).constData()), 0);
    ASSERT_EQ(symlink("good.txt", QFile::encodeName(path(u"again.txt"_s)).constData()), 0);

    const LoadResult loaded = loadLogs({dir.path(), path(u"missing"_s)});
    EXPECT_EQ(loaded.filesRead, 2); // good.txt (once, though linked) and the empty one
    EXPECT_EQ(loaded.records.size(), 3u);
    EXPECT_EQ(loaded.duplicates, 0);
    EXPECT_EQ(reasonFor(loaded, u"program.txt"_s), u"двоичный файл, это не журнал"_s);
    EXPECT_EQ(reasonFor(loaded, u"notes.txt"_s), u"в файле нет ни одной записи журнала"_s);
    EXPECT_EQ(reasonFor(loaded, u"huge.txt"_s), u"больше 64 МиБ, это не журнал"_s);
    EXPECT_EQ(reasonFor(loaded, u"pipe.txt"_s), u"не обычный файл"_s);
    EXPECT_EQ(reasonFor(loaded, u"dangling.txt"_s), u"ссылка ведёт в никуда"_s);
    EXPECT_EQ(reasonFor(loaded, u"loop"_s), u"папка ссылается сама на себя (петля)"_s);
    EXPECT_EQ(reasonFor(loaded, u"missing"_s), u"нет такого файла или папки"_s);
    // The seven are program, notes, huge, pipe, dangling, loop and missing. The second link to
    // good.txt is passed over without being reported.
    EXPECT_EQ(loaded.refused.size(), 7u);
    // The lines of a refused file are not counted as skipped lines of a log.
    EXPECT_EQ(loaded.skippedLines(), 0);
}

TEST_F(LogFolder, AFileNamedOnItsOwnIsReadWhateverItsName) {
    ASSERT_TRUE(writeBytes(path(u"Трен.log"_s), computerOne()));
    EXPECT_EQ(loadLogs({path(u"Трен.log"_s)}).records.size(), 3u);
    // The same file is ignored in a scan of its folder, where the .txt ending is required.
    EXPECT_EQ(loadLogs({dir.path()}).filesRead, 0);
}

TEST_F(LogFolder, AFileWithoutReadAccessIsRefused) {
    // Permission bits do not stop root from reading, so the refusal could not be provoked.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    ASSERT_TRUE(writeBytes(path(u"locked.txt"_s), computerOne()));
    ASSERT_EQ(chmod(QFile::encodeName(path(u"locked.txt"_s)).constData(), 0), 0);
    EXPECT_EQ(reasonFor(loadLogs({dir.path()}), u"locked.txt"_s), u"нет доступа на чтение"_s);
}

TEST_F(LogFolder, TheClassFolderComesFromTheSystemSettings) {
    ASSERT_TRUE(writeBytes(path(u"fingrel/fingrel.conf"_s),
                           "# the administrator's settings\n[log]\nclassFolder=/srv/class 7b\n"));
    EXPECT_EQ(fingrel::resultslog::classFolderSetting(path(u"fingrel/fingrel.conf"_s)), u"/srv/class 7b"_s);
    EXPECT_EQ(fingrel::resultslog::classFolderSetting(path(u"none.conf"_s)), QString());
    const QByteArray saved = qgetenv("XDG_CONFIG_DIRS");
    // The variable is a list split at colons. The first folder has no settings file, so the search
    // must go on to the second.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(path(u"elsewhere"_s) + u':' + dir.path()));
    EXPECT_EQ(configuredClassFolder(), u"/srv/class 7b"_s);
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(path(u"elsewhere"_s)));
    EXPECT_EQ(configuredClassFolder(), QString());
    // The environment belongs to the whole process, so the old value is put back for the tests
    // that follow.
    qputenv("XDG_CONFIG_DIRS", saved);
}

TEST(Csv, BytesOfASmallClass) {
    LoadResult loaded;
    mergeRecords(loaded, readLogBytes(cp1251(
                             record(u"11.03.2024 09:00:00"_s, u"Петрова; Анна"_s, {ru2(100, 10, 120, 50)}) +
                             record(u"12.03.2024 09:00:00"_s, u"=СУММ(1)"_s, {ru3(20, 90, 13)}))));
    finishMerge(loaded);
    // Level index 1 limits the table to Ру2, so the student with only Ру3 work has no row. For the
    // other, 120 s are 2,0 minutes and 10 wrong of 110 presses are 9,1 %.
    const QByteArray csv = classTableCsv(buildClassTable(loaded.records, {}, 1));
    const QByteArray expected =
        "\xEF\xBB\xBF"
        "Фамилия;Занятий;Заходов без работы;Первое занятие;Последнее занятие;Время за клавиатурой, мин;"
        "Ру2: лучшая скорость, зн/мин;Ру2: последняя скорость, зн/мин;"
        "Ру2: неверных нажатий, % от всех нажатий\r\n"
        "\"Петрова; Анна\";1;0;11.03.2024;11.03.2024;2,0;50;50;9,1\r\n";
    EXPECT_EQ(csv, expected);

    // All levels: the header has 6 + 7 * 2 + 4 fields, every row as many.
    const QByteArray all = classTableCsv(buildClassTable(loaded.records, {}));
    // Drops the three bytes of the UTF-8 mark, then splits at the line feed, so the carriage
    // return stays at the end of a line.
    const QList<QByteArray> lines = all.mid(3).split('\n');
    ASSERT_EQ(lines.size(), 4); // header, two students, the empty rest after the last CR LF
    EXPECT_EQ(lines[0].count(';'), 23);
    // The apostrophe makes a spreadsheet take the surname as text and not as a formula. 90 s are
    // 1,5 minutes.
    EXPECT_TRUE(lines[1].startsWith("'=СУММ(1);1;0;12.03.2024;12.03.2024;1,5;;;;;;;13;13;"));
    EXPECT_EQ(lines[2].count(';'), 23 + 1); // the ; inside the quotes
    EXPECT_TRUE(lines[2].endsWith("\r"));
}

TEST(Csv, QuotingOfOneField) {
    const std::pair<QString, QString> cases[] = {
        {u"Иванов"_s, u"Иванов"_s},
        {u"Иванов \"Ваня\""_s, u"\"Иванов \"\"Ваня\"\"\""_s},
        {u"два\nряда"_s, u"\"два\nряда\""_s},
        {u" Иванов"_s, u"\" Иванов\""_s},
        {u"+7"_s, u"'+7"_s},
        {u"@Кот"_s, u"'@Кот"_s},
        {u"-Кот"_s, u"'-Кот"_s},
        {QString(), QString()},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(csvField(in), out) << in.toStdString();
    // With false the apostrophe is left out, so a negative number stays a number.
    EXPECT_EQ(csvField(u"-5"_s, false), u"-5"_s);
}

} // namespace
