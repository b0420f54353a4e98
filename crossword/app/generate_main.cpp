// crossword-generate: the editor's «Составить из списка...» for scripts and
// the benchmark. A list of words with questions in (one a line: "слово —
// вопрос", "слово;вопрос", "слово<Tab>вопрос" or CSV), a crossword file out,
// and one summary line on standard output:
//
//   placed 20/20  crossings/word 1.45  pieces 1  stray 0  density 0.48  area 18x19  time 0.412 s
//
// Entries that cannot go into a crossword and words the layout could not
// take are named on standard error. Ends with 0 when the crossword was made
// (however many words it took), 1 when a file could not be read or written,
// 2 on a wrong command line.

#include "app/ProgramOptions.h"
#include "generate/WordListCrossword.h"
#include "model/CrosswordFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <variant>

using namespace crossword;
using namespace Qt::StringLiterals;

namespace {

void say(FILE* to, const QString& text) {
    std::fputs(text.toUtf8().constData(), to);
    std::fputc('\n', to);
}

} // namespace

int main(int argc, char** argv) {
    // --help, --version, an unknown option or a wrong number: answered before
    // anything starts.
    const std::variant<GenerateArguments, OptionsAnswer> read =
        readGenerateArguments({argv + 1, argv + argc}, russianMessages());
    if (const OptionsAnswer* answer = std::get_if<OptionsAnswer>(&read))
        return printAnswer(*answer);
    const GenerateArguments& given = std::get<GenerateArguments>(read);
    QCoreApplication app(argc, argv);
    GeneratorOptions options;
    options.variant = given.variant.value_or(options.variant);
    options.starts = given.starts.value_or(options.starts);
    options.steps = given.steps.value_or(options.steps);
    options.timeLimitMs = given.timeLimitMs.value_or(options.timeLimitMs);
    const QStringList files = {QFile::decodeName(given.words.c_str()),
                               QFile::decodeName(given.crossword.c_str())};

    QFile in(files[0]);
    if (!in.open(QIODevice::ReadOnly)) {
        say(stderr, u"cannot read %1"_s.arg(files[0]));
        return 1;
    }
    const std::vector<CheckedEntry> list =
        checkWordList(parseWordList(decodeWordFile(in.readAll())), kGridSide);
    for (int i = 0; i < int(list.size()); ++i)
        if (!list[i].problem.isEmpty())
            say(stderr, u"entry %1: %2: %3"_s.arg(i + 1).arg(list[i].entry.word, list[i].problem));

    QElapsedTimer clock;
    clock.start();
    const WordListCrossword made = makeWordListCrossword(list, options);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;

    std::vector<QString> words;
    for (const int e : made.entries)
        words.push_back(list[e].word);
    const GridFacts facts = readBackGrid(made.document, made.layout, words);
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

    if (files[1] != u"-"_s) {
        const WriteResult written = writeCrosswordFile(files[1], made.document);
        if (!written.written()) {
            say(stderr, u"cannot write %1: %2"_s.arg(files[1], describeWriteFailure(written)));
            return 1;
        }
    }
    return 0;
}
