#pragma once

#include <QString>
#include <QStringList>

namespace crossword {

inline QString programCaption() {
    return QStringLiteral("Словокрут 2.0");
}
// The caption with a file: two spaces, a hyphen, two spaces, the path.
inline QString captionWithPath(const QString& path) {
    return programCaption() + QStringLiteral("  -  ") + path;
}
// The editor's caption when what is on screen belongs to no file (after a
// file that could not be read): the next "Сохранить" asks for a name.
inline QString captionUnsaved() {
    return captionWithPath(QStringLiteral("новый кроссворд (не сохранён)"));
}
// The file dialogs' filters: crosswords, and every file, so that one saved
// without ".crs" can be found again.
inline QString crosswordFileFilter() {
    return QStringLiteral("Кроссворды (*.crs);;Все файлы (*)");
}
// A file name typed without an extension ("школа-лист") gets this one; a name
// with any extension is kept.
inline QString withExtension(const QString& path, const QString& extension) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (path.indexOf(QLatin1Char('.'), slash + 1) >= 0)
        return path;
    return path + QLatin1Char('.') + extension;
}
// The name the Save dialog suggests for what is made of a crossword: its
// file's name with the ending and the extension given ("школа.crs" ->
// "школа-ответы.pdf"), "кроссворд..." for one that has no file yet.
inline QString suggestedFileName(const QString& crosswordPath, const QString& ending,
                                 const QString& extension) {
    const qsizetype slash = crosswordPath.lastIndexOf(QLatin1Char('/'));
    QString base = crosswordPath.mid(slash + 1);
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        base.truncate(dot);
    if (base.isEmpty())
        base = QStringLiteral("кроссворд");
    return base + ending + QLatin1Char('.') + extension;
}
// The question before unsaved work in the editor is dropped.
inline QString saveChangesQuestion() {
    return QStringLiteral("Сохранить изменения в кроссворде?");
}

// The About window's four lines (organisation, teacher, site, e-mail) where
// the school's settings name none. Short enough for each to fit the box
// unbroken: a wrapped line would push the last one out of sight.
inline QStringList defaultAboutLines() {
    return {QStringLiteral("«Пальчатка и Словокрут»"), QStringLiteral("программы для школьного класса"),
            QStringLiteral("справка: меню «Справка»"), QStringLiteral("строки о школе — в настройках")};
}
// Opening takes ipuz files of other crossword programs too.
inline QString crosswordOpenFilter() {
    return QStringLiteral("Кроссворды (*.crs);;Кроссворды ipuz (*.ipuz);;Все файлы (*)");
}

} // namespace crossword
