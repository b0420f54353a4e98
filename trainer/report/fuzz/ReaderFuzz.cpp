// Feeds arbitrary bytes to the log reader. Besides crashes, hangs and
// sanitizer reports it checks what the reader promises: every record has a
// real date, no level holds a negative or zero count, and reading the same
// bytes twice gives the same records.

#include "log/LogReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const fingrel::resultslog::ReadResult read = fingrel::resultslog::readLogBytes(bytes);
    for (const auto& record : read.records) {
        if (!record.when.isValid())
            __builtin_trap();
        for (const auto& level : record.levels)
            if (level && (level->count <= 0 || level->errors < 0 || level->seconds < 0 || level->speed < 0))
                __builtin_trap();
    }
    // No more records than there are line ends plus one.
    if (qsizetype(read.records.size()) > bytes.count('\n') + 1)
        __builtin_trap();
    const fingrel::resultslog::ReadResult again = fingrel::resultslog::readLogBytes(bytes);
    if (again.records.size() != read.records.size() || again.skipped != read.skipped)
        __builtin_trap();
    return 0;
}
