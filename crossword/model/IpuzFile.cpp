/*
 * Converts between the crossword document and ipuz, a JSON format. Export crops the grid to its
 * used area and writes the clues twice: sorted by direction, and as the whole question text in
 * "intro". Import checks version, kind, size and grid before it reads clues, because splitting the
 * intro into clues needs the words of the finished grid. If the intro yields the file's own clues,
 * it becomes the question text as it stands; otherwise a text is composed from title, intro and
 * clue lists. Reading functions throw Refusal at any depth, and importIpuz turns it into an error
 * text.
 */
#include "model/IpuzFile.h"

#include "model/QuestionLines.h"
#include "model/Words.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringEncoder>

#include <algorithm>
#include <cmath>
#include <vector>

namespace crossword {

using namespace Qt::StringLiterals;

namespace {

// Limit for numbers in both directions: export writes larger ones as text, since import refuses
// them as JSON numbers.
constexpr int kMaxNumberValue = 9999;
// Longest digit string or answer accepted from one cell; refusal messages quote no more than this
// either.
constexpr int kMaxFieldLength = 10;

const QString kVersion = u"http://ipuz.org/v2"_s;
const QString kKind = u"http://ipuz.org/crossword#1"_s;
// Import writes these lines above the clue lists; export puts them, without the colon, into the
// headings field.
const QString kAcrossHeading = u"По горизонтали:"_s;
const QString kDownHeading = u"По вертикали:"_s;
// Our own field: the headings the clue lists have in the question text.
const QString kHeadingsField = u"crossword:clueHeadings"_s;

// The number is text because one clue may belong to several words, as in "3, 5". Equality leaves
// the comparison of numbers to sameNumber, while the texts have to match exactly.
struct Clue {
    QString number;
    QString text;

    friend bool operator==(const Clue& a, const Clue& b) {
        return sameNumber(a.number, b.number) && a.text == b.text;
    }
};

struct ClueLists {
    std::vector<Clue> across;
    std::vector<Clue> down;

    // Compares element by element, so the same clues in another order count as different.
    friend bool operator==(const ClueLists&, const ClueLists&) = default;
};

// Clues under a direction heading go to that direction; the others to the
// direction of the word their number starts (both when it starts two).
ClueLists splitClues(const CrosswordDocument& document, const QString& questionText) {
    ClueLists lists;
    const std::vector<Word> words = findWords(document);
    for (const QuestionLine& clue : parseQuestions(questionText).clues) {
        const Clue entry{clue.number, clue.text};
        if (clue.direction) {
            (*clue.direction == Direction::Across ? lists.across : lists.down).push_back(entry);
            continue;
        }
        // Two flags rather than a stop at the first match, because one number can start a word in
        // each direction. A clue whose number starts no word sets neither and goes into no list;
        // on export it still survives in the intro.
        bool across = false, down = false;
        for (const Word& word : words) {
            if (!sameNumber(document.cells[word.start].number, clue.number))
                continue;
            (word.direction == Direction::Across ? across : down) = true;
        }
        if (across)
            lists.across.push_back(entry);
        if (down)
            lists.down.push_back(entry);
    }
    return lists;
}

QString escapeHtml(const QString& text) {
    QString out = text;
    // The ampersand goes first. Replaced last, it would also hit the entities just made, and "<"
    // would come out as "&amp;lt;".
    out.replace(u'&', u"&amp;"_s);
    out.replace(u'<', u"&lt;"_s);
    out.replace(u'>', u"&gt;"_s);
    return out;
}

// ipuz text may carry a little HTML; the crossword keeps plain text.
QString plainText(const QString& html) {
    static const QRegularExpression lineBreak(u"<br\\s*/?>"_s, QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(u"<[^>]*>"_s);
    // The digit limits keep the later conversions within range: at most 9999999 in decimal and
    // FFFFFF in hexadecimal.
    static const QRegularExpression entity(u"&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z]{2,6});"_s);
    QString text = html;
    // Line breaks are turned before tags are removed, since the tag pattern matches "<br>" too.
    // Entities wait until after both, so "&lt;b&gt;" ends as the visible text "<b>" and is not
    // dropped as a tag.
    text.replace(lineBreak, u"\n"_s);
    text.remove(tag);
    QString out;
    // Start of the text not yet copied. Working in one pass over the source means decoded
    // characters are not decoded again: "&amp;lt;" gives "&lt;", which is what undoes escapeHtml.
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(text).sliced(from, match.capturedStart() - from);
        from = match.capturedEnd();
        const QString name = match.captured(1);
        char32_t code = 0;
        // The hexadecimal form has to be tested first, because it also starts with "#".
        if (name.startsWith(u"#x"_s, Qt::CaseInsensitive))
            code = name.mid(2).toUInt(nullptr, 16);
        else if (name.startsWith(u'#'))
            code = name.mid(1).toUInt();
        else if (name == u"amp"_s)
            code = u'&';
        else if (name == u"lt"_s)
            code = u'<';
        else if (name == u"gt"_s)
            code = u'>';
        else if (name == u"quot"_s)
            code = u'"';
        else if (name == u"apos"_s)
            code = u'\'';
        else if (name == u"nbsp"_s)
            code = 0xA0;
        // Code 0 stands for a name not in the list above, so "&copy;" stays as written. Surrogates
        // and values past the end of Unicode are no characters and stay as written too.
        if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            out += match.captured(0);
        else
            out += QString::fromUcs4(&code, 1);
    }
    // The rest after the last entity, or the whole text when there was none.
    out += QStringView(text).sliced(from);
    return out;
}

// A number goes out as a JSON number when a reader takes it back as one;
// longer numbers and anything else stay text.
QJsonValue numberValue(const QString& number) {
    bool ok = false;
    const int value = number.toInt(&ok);
    // Turning the value back into text catches spellings a number would lose: "07" parses as 7,
    // differs from "7", and so stays text.
    if (ok && value > 0 && value <= kMaxNumberValue && QString::number(value) == number)
        return value;
    return number;
}

QJsonArray clueArray(const std::vector<Clue>& clues) {
    QJsonArray array;
    for (const Clue& clue : clues)
        array.append(QJsonArray{numberValue(clue.number), escapeHtml(clue.text)});
    return array;
}

// --- reading ---------------------------------------------------------------

class Refusal {
public:
    // Thrown to give up the whole import. The reason is the Russian text the user gets to see, so
    // it names the cell or part at fault where one is known. It does not derive from
    // std::exception, so a handler has to name this type.
    explicit Refusal(QString reason) : reason_(std::move(reason)) {}
    const QString& reason() const { return reason_; }

private:
    QString reason_;
};

QString where(int row, int column) {
    // Rows and columns count from 0 in the code and from 1 in the message.
    return u"строка %1, столбец %2"_s.arg(row + 1).arg(column + 1);
}

bool inCodePage(const QString& text) {
    QStringEncoder encoder("windows-1251");
    // Encoding happens when the result is converted to QByteArray. The variable is not read
    // afterwards, but without this conversion hasError would have nothing to report.
    const QByteArray bytes = encoder.encode(text);
    return !encoder.hasError();
}

// Text of a cell or a clue as the crossword file can hold it.
void requireStorable(const QString& text, const QString& what) {
    if (!inCodePage(text))
        throw Refusal(
            u"%1 есть знак, которого нет в кодировке файлов кроссворда (Windows-1251)."_s.arg(what));
}

// Omitted and Block both leave the document's cell empty; an Open cell has to have an answer
// letter.
enum class CellKind { Omitted, Block, Open };

struct PuzzleCell {
    CellKind kind = CellKind::Omitted;
    QString number;
};

// The values that hold when the file does not name its own markers.
struct Markers {
    QString block = u"#"_s;
    QJsonValue empty = 0;
};

// Number and text forms are compared across types, so a cell "0" matches the marker 0 and the
// reverse. A marker of another type, such as null, matches nothing here.
bool isEmptyMarker(const QJsonValue& value, const Markers& markers) {
    if (value.isDouble() && markers.empty.isDouble())
        return value.toDouble() == markers.empty.toDouble();
    if (value.isString() && markers.empty.isString())
        return value.toString() == markers.empty.toString();
    if (value.isString() && markers.empty.isDouble())
        return value.toString() == QString::number(markers.empty.toDouble());
    if (value.isDouble() && markers.empty.isString())
        return QString::number(value.toDouble()) == markers.empty.toString();
    return false;
}

QString numberText(double value, int row, int column) {
    // The range is tested before the cast to int, which is undefined for a double that does not
    // fit. 0 passes; the caller turns it into a cell without a number.
    if (!std::isfinite(value) || value != std::floor(value) || value < 0 || value > kMaxNumberValue)
        throw Refusal(
            u"Клетка (%1): номер %2 не подходит для кроссворда."_s.arg(where(row, column)).arg(value));
    return QString::number(static_cast<int>(value));
}

PuzzleCell readPuzzleCell(QJsonValue value, const Markers& markers, int row, int column) {
    // A styled cell is an object with its content under "cell": {"cell": 5} is read as 5. Without
    // that key it counts as an empty cell.
    if (value.isObject())
        value = value.toObject().value(u"cell"_s).isUndefined() ? markers.empty
                                                                : value.toObject().value(u"cell"_s);
    if (value.isNull())
        return {CellKind::Omitted, {}};
    // Comes before the tests on strings: a file may declare a marker such as "_", which would
    // otherwise be refused as a bad number.
    if (isEmptyMarker(value, markers))
        return {CellKind::Open, {}};
    if (value.isString()) {
        const QString text = value.toString().trimmed();
        if (text == markers.block)
            return {CellKind::Block, {}};
        if (text.isEmpty())
            return {CellKind::Open, {}};
        static const QRegularExpression digits(u"^[0-9]+$"_s);
        if (text.size() > kMaxFieldLength || !digits.match(text).hasMatch())
            throw Refusal(u"Клетка (%1): номер «%2» не подходит для кроссворда."_s.arg(
                where(row, column), text.left(kMaxFieldLength)));
        // Number 0 is no number, however it is written.
        return {CellKind::Open, text.toInt() == 0 ? QString() : text};
    }
    if (value.isDouble()) {
        const QString number = numberText(value.toDouble(), row, column);
        return {CellKind::Open, number == u"0"_s ? QString() : number};
    }
    // Reached by values such as true or an array.
    throw Refusal(u"Клетка (%1) в сетке записана непонятно."_s.arg(where(row, column)));
}

// The answer letter, as the letter pad types it; empty when there is none.
QString readSolutionCell(QJsonValue value, const Markers& markers, int row, int column) {
    // An object without "value" gives undefined, which the next test treats as no answer.
    if (value.isObject())
        value = value.toObject().value(u"value"_s);
    if (value.isNull() || value.isUndefined())
        return {};
    if (!value.isString())
        throw Refusal(u"Ответ в клетке (%1) записан непонятно."_s.arg(where(row, column)));
    QString letter = value.toString().trimmed();
    if (letter == markers.block)
        return {};
    // Lower case first, so that "Ё" becomes "ё" and then "е" as well; the letter pad has no key
    // for "ё".
    letter = letter.toLower();
    letter.replace(u'ё', u'е');
    // Also true for an empty string, so a blank answer gets through here and is returned as empty;
    // readIpuz then refuses it for an open cell. Several letters in one cell are accepted up to
    // the length limit.
    const bool letters =
        std::all_of(letter.cbegin(), letter.cend(), [](QChar c) { return c.isLetterOrNumber(); });
    if (letter.size() > kMaxFieldLength || !letters)
        throw Refusal(u"Ответ «%1» в клетке (%2) не подходит для кроссворда: нужна буква."_s.arg(
            letter.left(kMaxFieldLength), where(row, column)));
    requireStorable(letter, u"В ответе клетки (%1)"_s.arg(where(row, column)));
    return letter;
}

QJsonArray requireRows(const QJsonObject& root, const QString& key, int width, int height) {
    const QJsonValue value = root.value(key);
    if (!value.isArray())
        throw Refusal(key == u"solution"_s ? u"В файле ipuz нет ответов (solution)."_s
                                           : u"В файле ipuz нет сетки (puzzle)."_s);
    const QJsonArray rows = value.toArray();
    // Each row must have exactly the declared width, so the loops in readIpuz can index both grids
    // without further checks.
    bool fits = rows.size() == height;
    for (const QJsonValue& row : rows)
        fits = fits && row.isArray() && row.toArray().size() == width;
    if (!fits)
        throw Refusal(u"Размер сетки в файле ipuz (%1) не совпадает с указанным в dimensions."_s.arg(key));
    return rows;
}

// Each line break, with the spaces around it, becomes one space.
QString onOneLine(QString text) {
    // "one \r\n  two" becomes "one two". Several breaks in a row are one match and leave a single
    // space.
    static const QRegularExpression lineEnds(u"\\s*[\\r\\n]+\\s*"_s);
    text.replace(lineEnds, u" "_s);
    return text.trimmed();
}

// A clue's text on one line.
QString clueLineText(const QJsonValue& value) {
    if (!value.isString())
        throw Refusal(u"Вопрос в файле ipuz записан непонятно."_s);
    // plainText runs first because it makes line breaks out of "<br>". A clue has to stay on one
    // line, as the question text is parsed line by line.
    return onOneLine(plainText(value.toString()));
}

// Unlike a cell's number, text here need not consist of digits. A list is read element by element
// through the same function, so [3, "5"] gives "3, 5".
QString clueNumber(const QJsonValue& value) {
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (!std::isfinite(number) || number != std::floor(number) || number < 0 || number > kMaxNumberValue)
            throw Refusal(u"Номер вопроса %1 в файле ipuz не подходит для кроссворда."_s.arg(number));
        return QString::number(static_cast<int>(number));
    }
    if (value.isString()) // the number starts the clue's line, so it cannot break it
        return onOneLine(value.toString());
    if (value.isArray()) { // a clue over several numbered words
        QStringList parts;
        for (const QJsonValue& part : value.toArray())
            parts << clueNumber(part);
        return parts.join(u", "_s);
    }
    throw Refusal(u"Номер вопроса в файле ipuz записан непонятно."_s);
}

// One clue as a question line: "N. text", or the text alone when it has no number.
Clue readClue(const QJsonValue& value) {
    if (value.isString())
        return {{}, clueLineText(value)};
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        // Entries after the second are ignored.
        if (array.size() < 2)
            throw Refusal(u"Вопрос в файле ipuz записан непонятно."_s);
        return {clueNumber(array.at(0)), clueLineText(array.at(1))};
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        // "number" wins when both fields are present; with neither, the clue has no number.
        const QJsonValue number =
            object.contains(u"number"_s) ? object.value(u"number"_s) : object.value(u"numbers"_s);
        return {number.isUndefined() ? QString() : clueNumber(number), clueLineText(object.value(u"clue"_s))};
    }
    throw Refusal(u"Вопрос в файле ipuz записан непонятно."_s);
}

ClueLists readClues(const QJsonObject& root) {
    ClueLists lists;
    const QJsonValue clues = root.value(u"clues"_s);
    // A file without clues is accepted and gives two empty lists.
    if (clues.isUndefined() || clues.isNull())
        return lists;
    if (!clues.isObject())
        throw Refusal(u"Вопросы в файле ipuz записаны непонятно."_s);
    const QJsonObject object = clues.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // "Across" or "Across:heading as the file names it".
        const QString direction = it.key().section(u':', 0, 0).trimmed().toLower();
        std::vector<Clue>* list = direction == u"across"_s ? &lists.across
                                  : direction == u"down"_s ? &lists.down
                                                           : nullptr;
        if (!list)
            continue; // directions this grid has no words for
        if (!it.value().isArray())
            throw Refusal(u"Вопросы в файле ipuz записаны непонятно."_s);
        for (const QJsonValue& clue : it.value().toArray())
            list->push_back(readClue(clue));
    }
    return lists;
}

QString clueLine(const Clue& clue) {
    return clue.number.isEmpty() ? clue.text : clue.number + u". "_s + clue.text;
}

QString withLineEnds(QString text) {
    // All three kinds of line end are first reduced to LF and only then expanded; expanding
    // directly would turn an existing CR LF into CR CR LF. Text that is not empty is sure to end
    // in CR LF, on which the chopped(2) in readIpuz relies.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    text.replace(u"\n"_s, u"\r\n"_s);
    if (!text.isEmpty() && !text.endsWith(u"\r\n"_s))
        text += u"\r\n"_s;
    return text;
}

QString readOptionalText(const QJsonObject& root, const QString& key) {
    const QJsonValue value = root.value(key);
    // A missing or odd title or intro counts as empty and does not stop the import, unlike a
    // malformed clue.
    return value.isString() ? plainText(value.toString()) : QString();
}

QByteArrayView jsonPart(const QByteArray& bytes) {
    // The result is a view into the caller's bytes and is valid only as long as they are.
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    view = view.trimmed();
    // Some sites serve ipuz wrapped for a script: ipuz({...})
    if (view.startsWith("ipuz(") && view.endsWith(")"))
        view = view.sliced(5, view.size() - 6).trimmed();
    return view;
}

IpuzImport readIpuz(const QByteArray& bytes) {
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(jsonPart(bytes).toByteArray(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw Refusal(u"Файл не читается как ipuz: ошибка в записи JSON (знак %1)."_s.arg(parseError.offset));
    if (!json.isObject())
        throw Refusal(u"Это не файл ipuz."_s);
    const QJsonObject root = json.object();
    // Testing only the start lets later versions of the format through. A missing field reads as
    // an empty string and is refused.
    if (!root.value(u"version"_s).toString().startsWith(u"http://ipuz.org/v"_s))
        throw Refusal(u"Это не файл ipuz: нет версии формата."_s);
    bool crossword = false;
    for (const QJsonValue& kind : root.value(u"kind"_s).toArray())
        crossword = crossword || kind.toString().startsWith(u"http://ipuz.org/crossword"_s);
    if (!crossword)
        throw Refusal(u"В файле ipuz не кроссворд, а другая головоломка."_s);

    const QJsonObject dimensions = root.value(u"dimensions"_s).toObject();
    const QJsonValue w = dimensions.value(u"width"_s);
    const QJsonValue h = dimensions.value(u"height"_s);
    // JSON numbers are doubles, so whole values are checked for here; toInt below would give 0 for
    // 7.5.
    if (!w.isDouble() || !h.isDouble() || w.toDouble() < 1 || h.toDouble() < 1 ||
        w.toDouble() != std::floor(w.toDouble()) || h.toDouble() != std::floor(h.toDouble()))
        throw Refusal(u"В файле ipuz не указан размер сетки."_s);
    // Keeps each row and column within the grid, and with them the index passed to cellIndex
    // further down.
    if (w.toDouble() > kGridSide || h.toDouble() > kGridSide)
        throw Refusal(u"Кроссворд в файле ipuz размером %1 × %2 клеток не помещается в сетку 20 × 20."_s
                          .arg(w.toDouble())
                          .arg(h.toDouble()));
    const int width = w.toInt();
    const int height = h.toInt();

    // Has to be filled before the first cell is read, since both cell readers compare against
    // these markers.
    Markers markers;
    if (root.value(u"block"_s).isString())
        markers.block = root.value(u"block"_s).toString();
    if (root.contains(u"empty"_s))
        markers.empty = root.value(u"empty"_s);

    const QJsonArray puzzle = requireRows(root, u"puzzle"_s, width, height);
    const QJsonArray solution = requireRows(root, u"solution"_s, width, height);

    IpuzImport result;
    CrosswordDocument& document = result.document;
    for (int r = 0; r < height; ++r) {
        const QJsonArray puzzleRow = puzzle.at(r).toArray();
        const QJsonArray solutionRow = solution.at(r).toArray();
        for (int c = 0; c < width; ++c) {
            const PuzzleCell cell = readPuzzleCell(puzzleRow.at(c), markers, r, c);
            // The answer of a block or omitted cell is not looked at, so whatever stands there
            // cannot cause a refusal.
            if (cell.kind != CellKind::Open)
                continue;
            const QString letter = readSolutionCell(solutionRow.at(c), markers, r, c);
            if (letter.isEmpty())
                throw Refusal(u"В клетке (%1) нет буквы ответа."_s.arg(where(r, c)));
            // The puzzle goes into the top left corner of the grid. As export crops to the used
            // area, a crossword drawn further in comes back moved to that corner.
            document.cells[cellIndex(r, c)] = {letter, cell.number};
        }
    }

    // Possible when all cells are blocks or omitted.
    if (usedArea(document).isEmpty())
        throw Refusal(u"В файле ipuz нет ни одной клетки с буквой."_s);

    const ClueLists clues = readClues(root);
    const QString intro = withLineEnds(readOptionalText(root, u"intro"_s));
    // An intro that holds exactly these clues is the question text it came from.
    if (!intro.isEmpty() && splitClues(document, intro) == clues) {
        // Keeps headings and layout, and avoids listing the clues twice. An intro without clues in
        // a file without clues also lands here, as two empty pairs of lists are equal; the title
        // is then not added.
        document.questionText = intro;
    } else {
        QStringList lines;
        const QString title = readOptionalText(root, u"title"_s).simplified();
        if (!title.isEmpty())
            lines << title << QString();
        if (!intro.isEmpty()) {
            // Without cutting the final CR LF, split would add an empty last line to the blank one
            // appended here.
            lines << intro.chopped(2).split(u"\r\n"_s) << QString();
        }
        if (!clues.across.empty()) {
            lines << kAcrossHeading;
            for (const Clue& clue : clues.across)
                lines << clueLine(clue);
        }
        if (!clues.down.empty()) {
            // The blank line separates two lists, so it is left out when there are no across
            // clues.
            if (!clues.across.empty())
                lines << QString();
            lines << kDownHeading;
            for (const Clue& clue : clues.down)
                lines << clueLine(clue);
        }
        document.questionText = lines.isEmpty() ? QString() : lines.join(u"\r\n"_s) + u"\r\n"_s;
    }
    // Checked on the finished text, so title, intro, clues and clue numbers are covered whichever
    // branch built it.
    requireStorable(document.questionText, u"В вопросах"_s);
    return result;
}

} // namespace

IpuzExport exportIpuz(const CrosswordDocument& document) {
    const UsedArea area = usedArea(document);
    // An empty area would give a grid of no rows, which readIpuz refuses.
    if (area.isEmpty())
        return {{}, u"В кроссворде нет ни одной буквы: сохранять в ipuz нечего."_s};
    QJsonArray puzzle;
    QJsonArray solution;
    for (int r = area.top; r < area.top + area.rows; ++r) {
        QJsonArray puzzleRow;
        QJsonArray solutionRow;
        for (int c = area.left; c < area.left + area.columns; ++c) {
            const CellRecord& cell = document.cells[cellIndex(r, c)];
            // A cell without a letter is a block in both grids; a number it may hold is not
            // written to them.
            if (cell.letter.isEmpty()) {
                puzzleRow.append(u"#"_s);
                solutionRow.append(u"#"_s);
                continue;
            }
            // 0 is the "empty" marker declared below, so an unnumbered cell is read back as open
            // and without a number.
            puzzleRow.append(cell.number.isEmpty() ? QJsonValue(0) : numberValue(cell.number));
            solutionRow.append(cell.letter);
        }
        puzzle.append(puzzleRow);
        solution.append(solutionRow);
    }
    const ClueLists clues = splitClues(document, document.questionText);
    QJsonObject root{
        {u"version"_s, kVersion},
        {u"kind"_s, QJsonArray{kKind}},
        {u"dimensions"_s, QJsonObject{{u"width"_s, area.columns}, {u"height"_s, area.rows}}},
        {u"block"_s, u"#"_s},
        {u"empty"_s, 0},
        {u"puzzle"_s, puzzle},
        {u"solution"_s, solution},
        // The plain direction names, which every reader knows; "Across:label"
        // is allowed too, but a reader that knows only the plain ones finds
        // no clues under it. The Russian headings go into a field of our own.
        {u"clues"_s, QJsonObject{{u"Across"_s, clueArray(clues.across)}, {u"Down"_s, clueArray(clues.down)}}},
        {kHeadingsField,
         QJsonObject{{u"Across"_s, kAcrossHeading.chopped(1)}, {u"Down"_s, kDownHeading.chopped(1)}}},
    };
    const QString title = crosswordTitle(document.questionText, QString());
    if (!title.isEmpty())
        root.insert(u"title"_s, escapeHtml(title));
    QString intro = document.questionText;
    // Plain LF inside the JSON; withLineEnds puts CR LF back on import. Line ends have to survive
    // the trip, since the intro is split into clues again there.
    intro.replace(u"\r\n"_s, u"\n"_s);
    if (!intro.isEmpty())
        root.insert(u"intro"_s, escapeHtml(intro));
    return {QJsonDocument(root).toJson(QJsonDocument::Indented), {}};
}

IpuzImport importIpuz(const QByteArray& bytes) {
    try {
        return readIpuz(bytes);
    } catch (const Refusal& refusal) {
        // The error comes with a fresh document, so cells read before the refusal do not reach the
        // caller.
        return {{}, refusal.reason()};
    }
}

bool looksLikeIpuz(const QByteArray& bytes) {
    const QByteArrayView view = jsonPart(bytes);
    // One character is enough to tell the formats apart: a crossword file starts with a double
    // quote. Whether the JSON is valid is left to importIpuz.
    return view.startsWith("{");
}

} // namespace crossword
