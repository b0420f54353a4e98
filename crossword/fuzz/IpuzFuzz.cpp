// Feeds arbitrary bytes to the ipuz importer. Besides crashes, hangs and
// sanitizer reports it checks two properties of every crossword it takes: a
// crossword file can hold it, and exporting it to ipuz and importing that
// again gives the same crossword (moved to the top-left corner).

#include "model/CrosswordFile.h"
#include "model/IpuzFile.h"
#include "model/Words.h"

#include <cstddef>
#include <cstdint>

namespace {

crossword::CrosswordDocument movedToCorner(const crossword::CrosswordDocument& document) {
    using namespace crossword;
    const UsedArea area = usedArea(document);
    CrosswordDocument moved;
    moved.questionText = document.questionText;
    for (int i = 0; i < kCellCount; ++i)
        if (!document.cells[i].letter.isEmpty())
            moved.cells[cellIndex(cellRow(i) - area.top, cellColumn(i) - area.left)] = document.cells[i];
    return moved;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const crossword::IpuzImport imported = crossword::importIpuz(bytes);
    if (!imported.ok())
        return 0;
    QByteArray crs;
    if (!crossword::encodeCrosswordFile(imported.document, crs).written())
        __builtin_trap();
    const crossword::IpuzExport exported = crossword::exportIpuz(imported.document);
    if (!exported.ok())
        __builtin_trap();
    const crossword::IpuzImport again = crossword::importIpuz(exported.bytes);
    if (!again.ok() || again.document != movedToCorner(imported.document))
        __builtin_trap();
    return 0;
}
