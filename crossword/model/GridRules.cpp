/*
 * Computes where the grid's cells, labels and pad keys go, in twips, and what text they carry. The
 * position functions work step by step, each from its predecessor, so a caller has to go through
 * the indexes in ascending order from member 0.
 */
#include "model/GridRules.h"

#include "model/CrosswordDocument.h"

namespace crossword {

using namespace Qt::StringLiterals;

namespace {

QPoint nextPosition(int index, QPoint before, int rowLeft) {
    if (cellColumn(index) == 0)
        return {rowLeft, before.y() + kPitchDown};
    return {before.x() + kPitchAcross, before.y()};
}

} // namespace

QPoint nextLetterCellPosition(int index, QPoint before) {
    return nextPosition(index, before, kFirstLeft);
}

QPoint nextNumberLabelPosition(int index, QPoint before) {
    return nextPosition(index, before, kNumberRowLeft);
}

QPoint letterPadPosition(int index, QPoint cellTopLeft) {
    QPoint pad = cellTopLeft;
    const int row = cellRow(index);
    // Both conditions hold in row 19: the pad rises by 1125 and then by 450, 1575 in all.
    if (row >= 16)
        pad.ry() -= kLetterPadSide / 2;
    if (row == 19)
        pad.ry() -= 450;
    return pad;
}

QString letterForCell(const QString& letter) {
    return letter.size() > kCellTextShown ? letter.right(kCellTextShown) : letter;
}

QString numberForCell(const QString& number) {
    return number.size() > kCellTextShown ? number.left(kCellTextShown) : number;
}

QRect padKeyTwips(int slot, int keysPerRow) {
    // With six keys to a row, slot 7 is column 1 of row 1, at (375, 375).
    return {(slot % keysPerRow) * kKeySide, (slot / keysPerRow) * kKeySide, kKeySide, kKeySide};
}

QRect letterKeyTwips(int key) {
    // The erase key, slot 32, ends at x = 1125 in the same row; the close key fills the rest up to
    // the pad's side of 2250.
    if (key == kCloseKey)
        return {1125, 1875, 3 * kKeySide, kKeySide};
    return padKeyTwips(key - 1, 6);
}

QString letterOfKey(int key) {
    // Unicode holds "а" to "я" as 32 consecutive codes, with "ё" outside them.
    if (key >= 1 && key <= 32)
        return QString(QChar(char16_t(u'а' + key - 1)));
    return {};
}

QString letterKeyCaption(int key) {
    return key == kCloseKey ? u"закрыть"_s : letterOfKey(key);
}

int nextQuestionFontSize(int points) {
    switch (points) {
    case 12:
        return 14;
    case 14:
        return 16;
    case 16:
        return 18;
    case 18:
        return 12;
    default:
        return points;
    }
}

} // namespace crossword
