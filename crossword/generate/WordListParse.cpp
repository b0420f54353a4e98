/*
 * Takes a word list from raw bytes to checked entries. The result of each stage feeds the next:
 * bytes are decoded to text, the text is cut into lines and each line into a word and a question,
 * and the entries are then checked in order. Problems travel as message text, where an empty
 * string means none was found, so a bad entry stays in the checked list with its reason. No state
 * is kept between calls apart from compiled patterns.
 */
#include "generate/WordListParse.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <map>

namespace crossword {

using namespace Qt::StringLiterals;

namespace {

// A field written in quotes, CSV style: the quotes go, a doubled quote inside
// stands for one.
QString unquoted(QString field) {
    // Trimmed before the quotes are looked for and again after they go. The size test keeps a lone
    // quote from counting as both the opening and the closing one.
    field = field.trimmed();
    if (field.size() >= 2 && field.startsWith(u'"') && field.endsWith(u'"')) {
        field = field.mid(1, field.size() - 2);
        field.replace(u"\"\""_s, u"\""_s);
    }
    return field.trimmed();
}

// One line of text: tabs and line breaks inside a question become spaces.
QString oneLine(QString text) {
    for (QChar& c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r' || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    return text.trimmed();
}

// A line whose first field is in quotes: the field runs to its closing quote
// (a doubled quote does not close it), then comes the separator.
bool splitQuoted(const QString& line, QString& first, QString& rest) {
    // Starts after the opening quote, which the caller has already checked. The outputs are
    // written only on success.
    int i = 1;
    QString field;
    for (; i < line.size(); ++i) {
        if (line[i] == u'"') {
            if (i + 1 < line.size() && line[i + 1] == u'"') {
                field += u'"';
                // Skips the second quote of the pair, so "а""б" gives а"б.
                ++i;
                continue;
            }
            break;
        }
        field += line[i];
    }
    if (i >= line.size())
        return false; // no closing quote: read the line the plain way
    int j = i + 1;
    while (j < line.size() && line[j].isSpace())
        ++j;
    if (j < line.size() && (line[j] == u';' || line[j] == u',' || line[j] == u'\t'))
        ++j;
    else if (j < line.size()) {
        // After the closing quote a dash needs a space behind it. Any other text there refuses the
        // quoted reading, and the caller splits the line the plain way. A line that ends at the
        // quote succeeds with an empty question.
        static const QRegularExpression dash(u"^\\s*[—–-]\\s+"_s);
        const QRegularExpressionMatch m = dash.match(line.mid(j));
        if (!m.hasMatch())
            return false;
        j += int(m.capturedLength());
    }
    first = field;
    rest = line.mid(j);
    return true;
}

bool isHeaderWord(const QString& text) {
    const QString t = text.trimmed().toLower();
    return t == u"слово"_s || t == u"слова"_s || t == u"ответ"_s || t == u"word"_s || t == u"answer"_s;
}

bool isHeaderQuestion(const QString& text) {
    const QString t = text.trimmed().toLower();
    return t == u"вопрос"_s || t == u"вопросы"_s || t == u"подсказка"_s || t == u"question"_s ||
           t == u"clue"_s;
}

} // namespace

WordEntry parseWordLine(const QString& rawLine) {
    const QString line = rawLine.trimmed();
    if (line.isEmpty())
        return {};
    QString word, question;
    if (line.startsWith(u'"') && splitQuoted(line, word, question))
        return {word.trimmed(), oneLine(unquoted(question))};
    // A long dash splits with or without spaces, a hyphen only with space on both sides, so
    // "кто-то" stays whole. The match includes the spaces: in "кот — зверь" it starts at 3 with
    // width 3, and the question begins at 6.
    static const QRegularExpression dash(u"\\s*[—–]\\s*|\\s+-\\s+"_s);
    int at = -1, width = 0;
    // A tab first; else the first semicolon or dash, whichever comes first
    // (the question may hold the other); a comma only when there is neither.
    if ((at = int(line.indexOf(u'\t'))) >= 0) {
        width = 1;
    } else {
        const int semicolon = int(line.indexOf(u';'));
        const QRegularExpressionMatch m = dash.match(line);
        // In "кот; зверь — домашний" the semicolon comes first, so the dash stays in the question.
        if (m.hasMatch() && (semicolon < 0 || m.capturedStart() < semicolon)) {
            at = int(m.capturedStart());
            width = int(m.capturedLength());
        } else if (semicolon >= 0) {
            at = semicolon;
            width = 1;
        } else if ((at = int(line.indexOf(u','))) >= 0) {
            width = 1;
        }
    }
    // Without a separator the whole line is the word; checkWordList later reports the empty
    // question if the word itself passes.
    if (at < 0)
        return {unquoted(line), {}};
    return {unquoted(line.left(at)), oneLine(unquoted(line.mid(at + width)))};
}

std::vector<WordEntry> parseWordList(const QString& text) {
    QString all = text;
    // The pair goes before the lone CR, or each CR LF would become two line breaks.
    all.replace(u"\r\n"_s, u"\n"_s);
    all.replace(u'\r', u'\n');
    std::vector<WordEntry> entries;
    bool first = true;
    for (const QString& line : all.split(u'\n')) {
        const WordEntry entry = parseWordLine(line);
        if (entry.word.isEmpty() && entry.question.isEmpty())
            continue;
        // Both columns must match, so a first line with the word "ответ" and a real question is
        // kept. Blank lines before the header do not use up the chance.
        if (first && isHeaderWord(entry.word) && isHeaderQuestion(entry.question)) {
            first = false;
            continue;
        }
        first = false;
        entries.push_back(entry);
    }
    return entries;
}

QString decodeWordFile(const QByteArray& bytes) {
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
    // A marked UTF-16 or UTF-32 file is decoded by its mark; marked UTF-8 still goes through the
    // validity check below.
    if (marked && *marked != QStringConverter::Utf8) {
        QStringDecoder decoder(*marked);
        return decoder.decode(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes);
    // Russian letters in Windows-1251 are bytes from 0xC0 up, which in UTF-8 need continuation
    // bytes after them, so such text normally fails here and falls through.
    if (!utf8.hasError())
        return text.startsWith(QChar(0xfeff)) ? text.mid(1) : text;
    QStringDecoder cp1251("windows-1251");
    return cp1251.decode(bytes);
}

QString padWord(const QString& word) {
    QString letters = word.trimmed().toLower();
    // Lower case comes first, so that Ё is caught too: "Ёлка" becomes "елка".
    letters.replace(u'ё', u'е');
    return letters;
}

// Expects the result of padWord: a capital or ё lies outside а to я and would be reported as a
// foreign sign. The first bad character decides, ahead of the length checks.
QString wordProblem(const QString& word, int maxLength) {
    if (word.isEmpty())
        return u"нет слова"_s;
    for (const QChar c : word) {
        if (c >= u'а' && c <= u'я')
            continue;
        if (c.isSpace())
            return u"в слове пробел: в кроссворд идёт одно слово"_s;
        if (c == u'-' || c == u'‐' || c == u'—' || c == u'–')
            return u"в слове дефис: его нет на клавиатуре букв"_s;
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
            return u"латинская буква «%1»: на клавиатуре букв только русские"_s.arg(c);
        if (c.isDigit())
            return u"цифра «%1»: в клетке кроссворда только буквы"_s.arg(c);
        return u"знак «%1»: его нет на клавиатуре букв"_s.arg(c);
    }
    if (word.size() < 2)
        return u"одна буква: слово кроссворда — не короче двух букв"_s;
    if (word.size() > maxLength)
        return u"длиннее %1 букв: не поместится в поле %1 × %1"_s.arg(maxLength);
    return {};
}

QString questionProblem(const QString& question) {
    if (question.trimmed().isEmpty())
        return u"нет вопроса"_s;
    {
        QStringEncoder whole("windows-1251");
        // The encoder converts when its result is stored as bytes, so hasError() means something
        // only after this line.
        const QByteArray bytes = whole.encode(question);
        if (!whole.hasError())
            return {};
    }
    for (int i = 0; i < question.size(); ++i) {
        // A surrogate pair is tested and shown as one sign; half of it alone would fail to encode.
        const int width = question[i].isHighSurrogate() && i + 1 < question.size() ? 2 : 1;
        const QString c = question.mid(i, width);
        QStringEncoder encoder("windows-1251");
        const QByteArray bytes = encoder.encode(c);
        if (encoder.hasError())
            return u"в вопросе знак «%1», которого нет в кодировке файла кроссворда"_s.arg(c);
        i += width - 1;
    }
    return u"в вопросе знак, которого нет в кодировке файла кроссворда"_s;
}

// The result has one item for each entry, in the same order, so an index into it is also an index
// into the entries.
std::vector<CheckedEntry> checkWordList(const std::vector<WordEntry>& entries, int maxLength) {
    std::vector<CheckedEntry> checked;
    checked.reserve(entries.size());
    std::map<QString, int> firstLine;
    for (int i = 0; i < int(entries.size()); ++i) {
        CheckedEntry c{entries[i], padWord(entries[i].word), {}};
        if (c.word.isEmpty() && c.entry.question.trimmed().isEmpty()) {
            checked.push_back(c);
            continue;
        }
        c.problem = wordProblem(c.word, maxLength);
        if (c.problem.isEmpty()) {
            const auto [at, fresh] = firstLine.emplace(c.word, i);
            if (!fresh)
                c.problem = u"слово уже есть в строке %1"_s.arg(at->second + 1);
        }
        if (c.problem.isEmpty())
            c.problem = questionProblem(c.entry.question);
        checked.push_back(c);
    }
    return checked;
}

} // namespace crossword
