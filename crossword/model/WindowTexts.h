#pragma once

#include <QString>

namespace crossword {

inline QString programCaption() {
    return QStringLiteral("Словокрут 2.0");
}
// The caption with a file: two spaces, a hyphen, two spaces, the path.
inline QString captionWithPath(const QString& path) {
    return programCaption() + QStringLiteral("  -  ") + path;
}
// The file dialogs' single filter.
inline QString crosswordFileFilter() {
    return QStringLiteral("файлы кроссворда (*.crs)");
}
// Opening takes ipuz files of other crossword programs too.
inline QString crosswordOpenFilter() {
    return QStringLiteral("файлы кроссворда (*.crs *.ipuz)");
}

} // namespace crossword
