#pragma once

// The open crossword exchange format ipuz (JSON, UTF-8): the crossword's used
// rectangle, its numbers and letters, the clues split into Across and Down
// (written under those plain keys, read also as "Across:heading"), the
// Russian headings in a field of our own and the whole question text as the
// intro.

#include "model/CrosswordDocument.h"

#include <QByteArray>
#include <QString>

namespace crossword {

struct IpuzExport {
    QByteArray bytes; // empty when refused
    QString error;    // Russian, for the user; empty when written

    bool ok() const { return error.isEmpty(); }
};

IpuzExport exportIpuz(const CrosswordDocument& document);

struct IpuzImport {
    CrosswordDocument document; // placed from the top-left corner; empty when refused
    QString error;              // Russian, for the user; empty when read

    bool ok() const { return error.isEmpty(); }
};

// Letters are taken in lower case and ё as е, as the letter pad types them.
// Refused: broken JSON, anything that is not an ipuz crossword, grids larger
// than 20 x 20, cells without an answer letter, answers that are not letters,
// cell numbers that are not digits, and text a crossword file could not hold
// (a character Windows-1251 has no code for).
IpuzImport importIpuz(const QByteArray& bytes);

// Whether the bytes look like JSON (or the "ipuz(...)" wrapper) rather than a
// crossword file, whose first field starts with a quote.
bool looksLikeIpuz(const QByteArray& bytes);

} // namespace crossword
