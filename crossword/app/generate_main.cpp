// crossword-generate: the editor's «Составить из списка...» for scripts and
// the benchmark. A list of words with questions in (one a line: "слово —
// вопрос", "слово;вопрос", "слово<Tab>вопрос" or CSV), a crossword file out,
// and one summary line on standard output:
//
//   placed 20/20  crossings/word 1.45  pieces 1  stray 0  density 0.48  area 18x19  time 0.412 s
//
// Entries that cannot go into a crossword and words the layout could not
// take are named on standard error.

#include "generate/WordListCrossword.h"
#include "model/CrosswordFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <cstdio>

using namespace crossword;
using namespace Qt::StringLiterals;

namespace {

// Writes UTF-8 whatever the locale and adds the line end itself, so texts passed in carry none at
// their end.
void say(FILE* to, const QString& text) {
    std::fputs(text.toUtf8().constData(), to);
    std::fputc('\n', to);
}

// Returns the exit code of a wrong command line, so that main() can report and leave in one
// statement; the --help branch ignores it and ends with 0.
int usage() {
    say(stderr, u"usage: crossword-generate [--variant N] [--starts N] [--steps N] [--time-limit MS] "
                u"WORDS.txt OUT.crs\n"
                u"  OUT.crs may be - to write nothing (for the benchmark)."_s);
    return 2;
}

// Zero is accepted. On text that is no number, or one too large for long long, toLongLong() clears
// ok and value becomes 0, so value counts only when the result is true.
bool number(const QString& text, long long& value) {
    bool ok = false;
    value = text.toLongLong(&ok);
    return ok && value >= 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    GeneratorOptions options;
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        long long value = 0;
        if (a == u"--help"_s || a == u"-h"_s) {
            usage();
            return 0;
        }
        if (a == u"--variant"_s || a == u"--starts"_s || a == u"--steps"_s || a == u"--time-limit"_s) {
            // The test for a next argument comes first and keeps args[i + 1] within the list.
            if (i + 1 >= args.size() || !number(args[i + 1], value))
                return usage();
            ++i;
            // The caps apply before the cast to int, which could not hold a larger number:
            // 5000000000 steps become 100000000. Options not given leave the defaults of
            // GeneratorOptions alone.
            if (a == u"--variant"_s)
                options.variant = std::uint64_t(value);
            else if (a == u"--starts"_s)
                options.starts = int(std::min(value, 1000000LL));
            else if (a == u"--steps"_s)
                options.steps = int(std::min(value, 100000000LL));
            else
                options.timeLimitMs = int(std::min(value, 100000000LL));
            continue;
        }
        files << a;
    }
    if (files.size() != 2)
        return usage();

    QFile in(files[0]);
    if (!in.open(QIODevice::ReadOnly)) {
        say(stderr, u"cannot read %1"_s.arg(files[0]));
        return 1;
    }
    // Entries with a problem stay in the list, so the numbers reported below, counted from 1,
    // match positions in it.
    const std::vector<CheckedEntry> list =
        checkWordList(parseWordList(decodeWordFile(in.readAll())), kGridSide);
    for (int i = 0; i < int(list.size()); ++i)
        if (!list[i].problem.isEmpty())
            say(stderr, u"entry %1: %2: %3"_s.arg(i + 1).arg(list[i].entry.word, list[i].problem));

    // Only the making of the layout is timed; reading the list and reporting its problems are
    // already done.
    QElapsedTimer clock;
    clock.start();
    const WordListCrossword made = makeWordListCrossword(list, options);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;

    // made.entries holds positions in list, so list must stay unchanged until the words are looked
    // up here.
    std::vector<QString> words;
    for (const int e : made.entries)
        words.push_back(list[e].word);
    const GridFacts facts = readBackGrid(made.document, made.layout, words);
    // The stray figure adds two counts, stray runs and missing words, so 0 means neither occurred.
    say(stdout, u"placed %1/%2  crossings/word %3  pieces %4  stray %5  density %6  area %7x%8  time %9 s"_s
                    .arg(made.placed())
                    .arg(made.given)
                    .arg(made.layout.crossingsPerWord(), 0, 'f', 2)
                    .arg(facts.pieces)
                    .arg(facts.strayRuns + facts.missing)
                    .arg(facts.density(), 0, 'f', 2)
                    .arg(facts.area.rows)
                    .arg(facts.area.columns)
                    .arg(seconds, 0, 'f', 3));
    if (!made.unplacedWords.isEmpty())
        say(stderr, u"not placed: "_s + made.unplacedWords.join(u", "_s));

    // The summary is already printed by now, so a failed write shows only in the message and exit
    // code 1. Words left unplaced do not change the exit code.
    if (files[1] != u"-"_s) {
        const WriteResult written = writeCrosswordFile(files[1], made.document);
        if (!written.written()) {
            say(stderr, u"cannot write %1: %2"_s.arg(files[1], describeWriteFailure(written)));
            return 1;
        }
    }
    return 0;
}
