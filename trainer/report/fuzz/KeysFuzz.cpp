// Feeds arbitrary bytes to the key record reader. Besides crashes, hangs and
// sanitizer reports it checks what the reader promises: it stops at the end of
// a whole line, every record it keeps has a real date and sound counts, and a
// record written out again reads back the same.

#include "keys/KeyRecord.h"

#include <cstddef>
#include <cstdint>

using namespace fingrel::keys;

namespace {

bool sound(const KeyRecord& record) {
    if (!record.date.isValid())
        return false;
    for (const LevelKeys& level : record.levels)
        for (const KeyStats& key : level.keys)
            if (key.seen < 0 || key.first < 0 || key.first > key.seen || key.key.isEmpty() ||
                key.key.size() > 2 || key.ms.size() > std::size_t(kMaxTimesPerKey))
                return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const KeyReadResult read = readKeyRecords(bytes);
    if (read.consumed < 0 || read.consumed > bytes.size())
        __builtin_trap();
    if (read.consumed > 3 && bytes[read.consumed - 1] != '\n')
        __builtin_trap();
    if (qsizetype(read.records.size()) + read.badLines > bytes.count('\n'))
        __builtin_trap();
    for (const KeyRecord& record : read.records) {
        if (!sound(record))
            __builtin_trap();
        const KeyReadResult again = readKeyRecords(keyRecordLine(record));
        if (again.records.size() != 1 || again.badLines != 0 || !(again.records.front() == record))
            __builtin_trap();
    }
    return 0;
}
