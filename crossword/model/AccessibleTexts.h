#pragma once

// What a screen reader says for the crossword's controls: names and
// descriptions in Russian, built from the captions and prompts the windows
// show. Rows and columns are counted from 1, as people count them.

#include "model/CrosswordDocument.h"

#include <QString>

#include <array>
#include <span>

namespace crossword {

// A letter cell: "Клетка: строка 3, столбец 4, номер 12, буква к", or
// "..., без номера, пусто".
QString cellAccessibleName(int cellIndex, const QString& number, const QString& letter);
// The number label in its corner: "Номер клетки: строка 3, столбец 4, 12",
// or "..., нет".
QString numberLabelAccessibleName(int cellIndex, const QString& number);

// Letter key k (1..34) of the letter pad: "буква а", "стереть букву", "закрыть".
QString letterKeyAccessibleName(int key);
// What the letter key k does: "Вписать букву а в клетку", "Стереть букву в
// клетке", "Закрыть буквы".
QString letterKeyAccessibleDescription(int key);
// Number key k (1..12) of the number pad; the display key says the number on it.
QString numberKeyAccessibleName(int key, const QString& display);

// One named control of a window, by the objects' names.
struct ControlText {
    const char16_t* window;
    const char16_t* control;
    const char16_t* name;
    const char16_t* description;
};
std::span<const ControlText> controlTexts();

// The descriptions of the cells and of the pads' keys.
QString cellAccessibleDescription(bool editor);
QString numberLabelAccessibleDescription(bool editor);

// What a screen reader says after "закончить": the verdict on one line, the
// attempts list's new line and the cells the check found wrong, "неверно:
// строка 3, столбец 4; строка 3, столбец 5".
QString checkAnnouncement(const QString& verdict, int attempt, int errors,
                          const std::array<bool, kCellCount>& wrong);

} // namespace crossword
