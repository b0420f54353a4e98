// The real crossword-generate: its exit codes, what goes to the standard
// output and error, and the messages' language by the locale of the
// environment.

#include "tests/support/QtPrinters.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace crossword {
namespace {

// The defaults stand for a failed run: -1 is no row's expected exit code.
struct RunResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program with the locale variables given ("LANG=ru_RU.UTF-8") and
// none of the others.
RunResult runGenerate(const QStringList& arguments, const QStringList& locale = {}) {
    // The rest of the environment is inherited; only the locale variables are cleared, so the
    // language of the machine running the test cannot change the expected messages.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : {u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANG"_s, u"LANGUAGE"_s})
        env.remove(variable);
    // Cut at the first '=': "LANG=ru_RU.UTF-8" gives the name LANG and the value ru_RU.UTF-8. A
    // further '=' would stay in the value.
    for (const QString& setting : locale)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QString::fromUtf8(CROSSWORD_GENERATE_EXE), arguments);
    // Also false when the program could not be started, so a missing program and one that runs
    // over two minutes both come back as exit code -1 with empty texts.
    if (!p.waitForFinished(120000))
        return {};
    // The exit code means something only after a normal exit; a crash is turned into -1.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

const QString kWords = QString::fromUtf8(CROSSWORD_SAMPLES) + u"/school-words.txt"_s;

// An err left as {} matches whatever was printed, because contains() holds for an empty string;
// such a row does not check the standard error.
struct Row {
    const char* name;
    QStringList arguments;
    QStringList locale;
    int exitCode;
    QString out; // the start of the standard output; with exit code 2 it is empty
    QString err; // in the standard error, its one line when the exit code is 2
};

TEST(GenerateRun, ExitCodesAndMessages) {
    // Exit code 2 stands for a refused command line, 1 for a file that cannot be read, 0 for
    // success. The LC_ALL=C row sets a Russian LANG too and still expects English, which pins down
    // the order of the variables.
    const Row rows[] = {
        {"help", {u"--help"_s}, {}, 0, u"Usage: crossword-generate"_s, {}},
        {"help under LANG",
         {u"--help"_s},
         {u"LANG=ru_RU.UTF-8"_s},
         0,
         u"Использование: crossword-generate"_s,
         {}},
        {"help under LC_MESSAGES", {u"-h"_s}, {u"LC_MESSAGES=ru_RU.UTF-8"_s}, 0, u"Использование:"_s, {}},
        {"LC_ALL before LANG", {u"--help"_s}, {u"LC_ALL=C"_s, u"LANG=ru_RU.UTF-8"_s}, 0, u"Usage:"_s, {}},
        {"version", {u"--version"_s}, {}, 0, u"crossword-generate 1."_s, {}},
        {"version in Russian", {u"--version"_s}, {u"LANG=ru_RU.UTF-8"_s}, 0, u"crossword-generate 1."_s, {}},
        {"unknown option", {u"--no-such-option"_s}, {}, 2, {}, u"unknown option --no-such-option"_s},
        {"unknown option in Russian",
         {kWords, u"-"_s, u"-q"_s},
         {u"LANG=ru_RU.UTF-8"_s},
         2,
         {},
         u"неизвестный ключ -q"_s},
        {"no files", {}, {}, 2, {}, u"needs two files"_s},
        {"one file", {kWords}, {}, 2, {}, u"needs two files"_s},
        {"a bad number", {u"--steps"_s, u"ten"_s, kWords, u"-"_s}, {}, 2, {}, u"--steps ten:"_s},
        {"no number", {kWords, u"-"_s, u"--variant"_s}, {}, 2, {}, u"--variant needs a whole number"_s},
        {"a list that is not there",
         {u"no-such-list.txt"_s, u"-"_s},
         {},
         1,
         {},
         u"cannot read no-such-list.txt"_s},
        {"the sample list",
         {u"--steps=300"_s, kWords, u"-"_s},
         {},
         0,
         u"placed 12/12  crossings/word "_s,
         {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const RunResult run = runGenerate(r.arguments, r.locale);
        EXPECT_EQ(run.exitCode, r.exitCode) << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith(r.out)) << run.out.toStdString();
        EXPECT_TRUE(run.err.contains(r.err)) << run.err.toStdString();
        // Exactly one line feed, and that at the end, means one complete line; either check alone
        // would let a second, unfinished line through.
        if (r.exitCode == 2) {
            EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
            EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
            EXPECT_TRUE(run.err.endsWith(u'\n')) << run.err.toStdString();
        }
        // Help also exits with 0 but is not held to one line, so the row is picked by its expected
        // text.
        if (r.exitCode == 0 && r.out.startsWith(u"placed"_s)) {
            EXPECT_EQ(run.out.count(u'\n'), 1) << run.out.toStdString(); // the summary line and nothing else
        }
    }
}

// The two runs differ only in where the crossword goes. The second names folders that do not
// exist: the words are still placed and the summary printed, then the write fails with exit code
// 1, and the missing folders are not made for it.
TEST(GenerateRun, WritesTheCrosswordFileOrSaysWhyNot) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(u"школа.crs"_s);
    const RunResult made = runGenerate({u"--steps"_s, u"300"_s, kWords, file});
    EXPECT_EQ(made.exitCode, 0) << made.err.toStdString();
    EXPECT_TRUE(made.out.startsWith(u"placed 12/12 "_s)) << made.out.toStdString();
    EXPECT_GE(QFileInfo(file).size(), 2802); // an empty crossword's size

    const QString nowhere = dir.filePath(u"no/such/folder/x.crs"_s);
    const RunResult refused = runGenerate({u"--steps"_s, u"300"_s, kWords, nowhere});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.out.startsWith(u"placed 12/12 "_s)) << refused.out.toStdString();
    EXPECT_TRUE(refused.err.contains(u"cannot write "_s + nowhere)) << refused.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

} // namespace
} // namespace crossword
