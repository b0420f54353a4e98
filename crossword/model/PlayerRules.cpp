/*
 * Builds the player's Russian texts from plain values, with one shared rule for spacing numbers.
 */
#include "model/PlayerRules.h"

namespace crossword {

using namespace Qt::StringLiterals;

QString withSignSpace(int value) {
    // The space stands where a minus would: 3 gives " 3", -3 gives "-3".
    return (value >= 0 ? u" "_s : QString()) + QString::number(value);
}

QString attemptLine(int attempt, int errors) {
    const QString gap = u"     "_s;
    // A non-negative number adds its own space, so six spaces stand before it.
    return gap + withSignSpace(attempt) + gap + u'-' + gap + withSignSpace(errors);
}

QString solvedText() {
    return u"Молодец!\nТы разгадал весь кроссворд."_s;
}

QString notSolvedText(int errors) {
    return u"К сожалению, ты не смог разгадать весь кроссворд.\n\nДопущено ошибок - "_s +
           withSignSpace(errors) + u"\n\n"_s + backHintText();
}

QString backHintText() {
    return u"Для дальнейшего редактирования нажми кнопку [назад]"_s;
}

} // namespace crossword
