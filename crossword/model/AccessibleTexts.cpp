/*
 * Builds the Russian phrases a screen reader speaks for grid cells, their number labels, the pads'
 * keys and the windows' other controls. The functions work from their arguments and constant texts
 * alone, so nothing is remembered between calls and their order does not matter. Cell names,
 * number label names and the check announcement share place(), so a cell is called the same in all
 * three.
 */
#include "model/AccessibleTexts.h"

#include "model/CrosswordDocument.h"
#include "model/GridRules.h"
#include "model/NumberPadRules.h"

#include <QStringList>

namespace crossword {

using namespace Qt::StringLiterals;

namespace {

// The grid counts from 0, so 1 is added to both: index 43 is row 43 / 20 = 2 and column 43 % 20 =
// 3, spoken as "строка 3, столбец 4".
QString place(int index) {
    return u"строка "_s + QString::number(cellRow(index) + 1) + u", столбец "_s +
           QString::number(cellColumn(index) + 1);
}

// Window and control identify an entry only as a pair: Command1 and Command2 recur in several
// windows with texts of their own.
constexpr ControlText kControlTexts[] = {
    {u"Form3", u"Command1", u"открыть", u"Открыть файл кроссворда и разгадывать его"},
    {u"Form3", u"Command2", u"создать", u"Создать новый кроссворд в редакторе"},
    {u"Form2", u"Text1", u"О программе", u"Кто сделал программу и как с ними связаться"},
    {u"Form1", u"Text3", u"Вопросы кроссворда", u"Вопросы, а после проверки её итог"},
    {u"Form1", u"Command1", u"назад", u"Убрать неверные буквы и разгадывать дальше"},
    {u"Form1", u"Command2", u"закончить", u"Проверить весь кроссворд"},
    {u"Form1", u"Label3", u"попыток - ошибок", u"Заголовок списка проверок"},
    {u"Form1", u"Combo1", u"Список попыток и ошибок", u"Номер каждой проверки и число ошибок в ней"},
    {u"Form1", u"Frame1", u"Буквы", u"Выбор буквы для клетки"},
    {u"Form4", u"Text3", u"Вопросы кроссворда", u"Здесь пишутся вопросы к кроссворду"},
    {u"Form4", u"Command1", u"назад", u"Показать всё поле 20 на 20"},
    {u"Form4", u"Command2", u"показать", u"Показать только клетки с буквами"},
    {u"Form4", u"Frame1", u"Буквы", u"Выбор буквы для клетки"},
    {u"Form4", u"Frame2", u"Цифры", u"Набор номера для клетки"},
};

} // namespace

QString cellAccessibleName(int index, const QString& number, const QString& letter) {
    return u"Клетка: "_s + place(index) + (number.isEmpty() ? u", без номера"_s : u", номер "_s + number) +
           (letter.isEmpty() ? u", пусто"_s : u", буква "_s + letter);
}

QString numberLabelAccessibleName(int index, const QString& number) {
    return u"Номер клетки: "_s + place(index) + u", "_s + (number.isEmpty() ? u"нет"_s : number);
}

QString letterKeyAccessibleName(int key) {
    if (key == kEraseKey)
        return u"стереть букву"_s;
    if (key == kCloseKey)
        return u"закрыть"_s;
    return u"буква "_s + letterKeyCaption(key);
}

QString letterKeyAccessibleDescription(int key) {
    if (key == kEraseKey)
        return u"Стереть букву в клетке"_s;
    if (key == kCloseKey)
        return u"Закрыть буквы"_s;
    return u"Вписать букву "_s + letterKeyCaption(key) + u" в клетку"_s;
}

QString numberKeyAccessibleName(int key, const QString& display) {
    if (key == kClearKey)
        return u"очистить номер"_s;
    if (key == kDisplayKey)
        return u"записать номер: "_s + (display.isEmpty() ? u"пусто"_s : display);
    // A digit key says one less than its number: key 1 is "цифра 0", key 5 is "цифра 4". The clear
    // and display keys must be ruled out first.
    return u"цифра "_s + QString::number(key - 1);
}

// The span points into the constant table, so it stays valid for the whole run and the caller
// frees nothing.
std::span<const ControlText> controlTexts() {
    return kControlTexts;
}

QString cellAccessibleDescription(bool editor) {
    return editor ? u"Наберите букву или цифры номера; пробел открывает буквы, стрелки ведут по полю"_s
                  : u"Наберите букву; пробел открывает буквы, стрелки ведут по клеткам кроссворда"_s;
}

QString numberLabelAccessibleDescription(bool editor) {
    return editor ? u"Открывает набор номера"_s : u"Открывает буквы для этой клетки"_s;
}

QString checkAnnouncement(const QString& verdict, int attempt, int errors,
                          const std::array<bool, kCellCount>& wrong) {
    // Empty lines are dropped and simplified() trims the others, a CR left before the LF included,
    // so that the verdict joins into one spoken line.
    QStringList lines = verdict.split(u'\n', Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.simplified();
    QString text = lines.join(u' ');
    text += u" Попытка "_s + QString::number(attempt) + u", ошибок "_s + QString::number(errors) + u'.';
    QStringList places;
    for (int i = 0; i < kCellCount; ++i)
        if (wrong[i])
            places << place(i);
    // Without wrong cells this sentence is left out. The error count above is spoken as passed in,
    // not counted from the wrong cells.
    if (!places.isEmpty())
        text += u" неверно: "_s + places.join(u"; "_s) + u'.';
    return text;
}

} // namespace crossword
