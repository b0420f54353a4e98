/*
 * Builds the player's texts and compares the typed letters with the solution, using only its
 * arguments and no stored state.
 */
#include "PlayerRules.h"

namespace crossword {

using namespace Qt::StringLiterals;

QString withSignSpace(int value) {
    // Thus 3 gives " 3" and -3 gives "-3".
    return (value >= 0 ? u" "_s : QString()) + QString::number(value);
}

QString attemptLine(int attempt, int errors) {
    const QString gap = u"     "_s;
    // Each number brings its own leading space, so attempt 2 stands after six spaces, not five.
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

CheckResult checkGrid(const std::array<QString, kCellCount>& typed, const std::array<bool, kCellCount>& shown,
                      const CrosswordDocument& solution) {
    CheckResult result;
    for (int i = 0; i < kCellCount; ++i) {
        if (!shown[i])
            continue;
        // A shown cell left empty counts as an error when the solution has a letter there.
        if (typed[i] != solution.cells[i].letter) {
            result.wrong[i] = true;
            ++result.errors;
        }
    }
    return result;
}

} // namespace crossword
