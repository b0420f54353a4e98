// Saves a small crossword to the path it is given, in a process of its own,
// so that a test can run the save as an ordinary user. Prints the uid it ran
// under and the save's result; the exit code is the WriteStatus.

#include "model/CrosswordFile.h"

#include <QCoreApplication>

#include <cstdio>

#include <unistd.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 100;
    std::printf("saving as uid %u\n", static_cast<unsigned>(geteuid()));
    crossword::CrosswordDocument document;
    document.cells[0].letter = QStringLiteral("к");
    document.questionText = QString::fromLocal8Bit(argv[2]);
    const crossword::WriteResult result =
        crossword::writeCrosswordFile(QString::fromLocal8Bit(argv[1]), document);
    std::printf("%s\n", crossword::describeWriteFailure(result).toLocal8Bit().constData());
    return static_cast<int>(result.status);
}
