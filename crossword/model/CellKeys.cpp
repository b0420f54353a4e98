/*
 * Turns a key event on a grid cell into an action and works out which cell the highlight goes to
 * next. cellKeyPress() sorts the event, using padLetterOnKey() for letters; cellAfterMove() serves
 * the arrows, while typesAcross() gives the direction that cellAfterLetter() takes after a typed
 * letter. Nothing is stored here: the caller passes in the open cells, the word cells and the last
 * direction.
 */
#include "model/CellKeys.h"

#include <cstdlib>
#include <limits>

namespace crossword {

using namespace Qt::StringLiterals;

namespace {

// The US keys and the Russian letters on them, plain and shifted.
constexpr char16_t kLatinKeys[] = u"qwertyuiop[]asdfghjkl;'zxcvbnm,.";
constexpr char16_t kShiftedLatinKeys[] = u"QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>";
// The three tables run in parallel and must keep the same length and order: ";" and ":" stand at
// index 21, where this one has "ж".
constexpr char16_t kRussianLetters[] = u"йцукенгшщзхъфывапролджэячсмитьбю";

bool isPadLetter(QChar c) {
    return c >= u'а' && c <= u'я';
}

} // namespace

// Cyrillic is tried first, through lower case. Latin keys need the shifted table as well, because
// lower-casing would not turn "{" into "[".
QString padLetterOnKey(QChar typed) {
    const QChar lower = typed.toLower();
    if (isPadLetter(lower))
        return QString(lower);
    for (int i = 0; kLatinKeys[i]; ++i)
        if (typed == QChar(kLatinKeys[i]) || typed == QChar(kShiftedLatinKeys[i]))
            return QString(QChar(kRussianLetters[i]));
    return {};
}

CellKeyPress cellKeyPress(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    // Shortcuts with Ctrl, Alt or Meta are the window's.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    // Key codes go before the text, since keys such as Space and Enter can carry a character of
    // their own.
    switch (key) {
    case Qt::Key_Left:
        return {CellKey::Left};
    case Qt::Key_Right:
        return {CellKey::Right};
    case Qt::Key_Up:
        return {CellKey::Up};
    case Qt::Key_Down:
        return {CellKey::Down};
    case Qt::Key_Backspace:
        return {CellKey::Erase};
    case Qt::Key_Delete:
        return {CellKey::RemoveNumber};
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return {CellKey::OpenPad};
    case Qt::Key_Escape:
        return {CellKey::ClosePads};
    default:
        break;
    }
    if (text.size() != 1)
        return {};
    const QChar typed = text.at(0);
    if (typed >= u'0' && typed <= u'9')
        return {CellKey::Digit, QString(), typed.unicode() - u'0'};
    const QString letter = padLetterOnKey(typed);
    if (letter.isEmpty())
        return {};
    return {CellKey::Letter, letter};
}

// Scans the whole grid for the lowest score among open cells on the wanted side.
int cellAfterMove(int index, CellKey move, const std::array<bool, kCellCount>& open) {
    const int row = cellRow(index);
    const int column = cellColumn(index);
    const bool across = move == CellKey::Left || move == CellKey::Right;
    int best = index;
    long bestScore = std::numeric_limits<long>::max();
    for (int i = 0; i < kCellCount; ++i) {
        if (!open[i] || i == index)
            continue;
        const int dr = cellRow(i) - row;
        const int dc = cellColumn(i) - column;
        bool onSide = false;
        switch (move) {
        case CellKey::Left:
            onSide = dc < 0;
            break;
        case CellKey::Right:
            onSide = dc > 0;
            break;
        case CellKey::Up:
            onSide = dr < 0;
            break;
        case CellKey::Down:
            onSide = dr > 0;
            break;
        default:
            return index;
        }
        if (!onSide)
            continue;
        const long off = std::abs(across ? dr : dc);
        const long along = std::abs(across ? dc : dr);
        // along is at most 19, so one row or column off outweighs any distance along. Going right
        // from row 2, column 3, the cell at row 2, column 9 scores 6 and beats row 3, column 4
        // with 21.
        const long score = off * kGridSide + along;
        // The strict comparison leaves a tie to the lower index, the upper or left cell.
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

bool typesAcross(int index, std::optional<bool> typedAcross, const std::array<bool, kCellCount>& wordCells) {
    if (typedAcross)
        return *typedAcross;
    const int row = cellRow(index);
    const int column = cellColumn(index);
    // The bounds come first: column -1 would otherwise index the last cell of the row above.
    auto word = [&](int r, int c) {
        return r >= 0 && r < kGridSide && c >= 0 && c < kGridSide && wordCells[cellIndex(r, c)];
    };
    const bool wordAcross = word(row, column - 1) || word(row, column + 1);
    const bool wordDown = word(row - 1, column) || word(row + 1, column);
    // Down is chosen only when there are word cells above or below and none beside.
    return wordAcross || !wordDown;
}

int cellAfterLetter(int index, bool across, const std::array<bool, kCellCount>& open) {
    // At the right edge index + 1 would be the start of the next row (39 + 1 = 40), so -1 marks no
    // neighbour.
    const int right = cellColumn(index) + 1 < kGridSide ? index + 1 : -1;
    const int below = cellRow(index) + 1 < kGridSide ? index + kGridSide : -1;
    for (int next : across ? std::array{right, below} : std::array{below, right})
        if (next >= 0 && open[next])
            return next;
    return index;
}

} // namespace crossword
