// Feeds arbitrary bytes to the crossword reader. Besides crashes, hangs and
// sanitizer reports it checks one property: a document the reader produced
// and the writer accepts reads back with the same cells and one more line end.

#include "model/CrosswordFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const crossword::ReadResult read = crossword::parseCrosswordBytes(bytes);
    if (!read.complete())
        return 0;
    QByteArray written;
    if (!crossword::encodeCrosswordFile(read.document, written).written())
        return 0;
    const crossword::ReadResult again = crossword::parseCrosswordBytes(written);
    if (!again.complete() || again.document.cells != read.document.cells ||
        again.document.questionText != read.document.questionText + QStringLiteral("\r\n"))
        __builtin_trap();
    return 0;
}
