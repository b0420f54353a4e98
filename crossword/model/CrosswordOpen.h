#pragma once

// Opening a crossword for the player or the editor: a crossword file (*.crs)
// or an ipuz file, told apart by the name's extension or by the content.

#include "model/CrosswordDocument.h"

#include <QString>

namespace crossword {

struct OpenedCrossword {
    CrosswordDocument document;
    // Imported from ipuz: saving it as a crossword file needs a new name.
    bool imported = false;
    QString error; // Russian, for the user; empty when opened

    bool ok() const { return error.isEmpty(); }
};

bool isIpuzName(const QString& path);

OpenedCrossword openCrosswordFile(const QString& path);

} // namespace crossword
