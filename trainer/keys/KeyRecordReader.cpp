// The key record reader: a small strict JSON reader for the one shape of the
// line, filling the types directly (a general JSON document costs several
// times as much on a year of a class). Unknown members are skipped, whatever
// they hold, down to a fixed depth.

#include "keys/KeyRecord.h"

#include <charconv>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace fingrel::keys {

namespace {

// skip() calls itself once for each nested object or array, so this bounds the stack a line can
// use. A member's own value has depth 1; a value at depth 65 refuses the line.
constexpr int kDeepest = 64;

// One character as the student sees it: one code point (a surrogate pair too).
bool oneCharacter(const QString& text) {
    if (text.size() == 1)
        return !text.front().isSurrogate();
    return text.size() == 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate();
}

// A text as it will be written again: a lone surrogate ("\ud800") becomes the
// replacement character, as does a byte that is not UTF-8.
QString cleanText(const QString& text) {
    return QString::fromUtf8(text.toUtf8());
}

// Returns -1 for anything but a hex digit, which string() takes as a broken escape.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A cursor over the bytes of one line, moved forward by the methods and never back. It keeps
// pointers into the caller's bytes, which must outlive it. After a false from a method that reads
// a value the cursor may stand in the middle of that value, so the false has to be passed up to
// record(), which refuses the line. Just take() and peek() may fail and be followed by another
// try.
class LineReader {
public:
    explicit LineReader(QByteArrayView line) : p_(line.data()), end_(line.data() + line.size()) {}

    bool record(KeyRecord& out);

private:
    // The next unread byte. It is compared with end_ before it is read, because a view need not
    // end with a zero byte.
    const char* p_;
    const char* end_;

    void space() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\r' || *p_ == '\n'))
            ++p_;
    }
    // Moves past `c` when it is there and otherwise just past white space, so it serves as a test
    // as well, as in `while (take(','))`.
    bool take(char c) {
        space();
        if (p_ < end_ && *p_ == c) {
            ++p_;
            return true;
        }
        return false;
    }
    bool peek(char c) {
        space();
        return p_ < end_ && *p_ == c;
    }
    // What follows the word is not looked at: in "nullx" the x is refused by the caller, which
    // finds neither a comma nor a closing bracket.
    bool word(const char* w) {
        for (; *w; ++w, ++p_)
            if (p_ >= end_ || *p_ != *w)
                return false;
        return true;
    }

    bool string(QString& out);
    bool number(double& out);
    bool count(int& out);
    bool text(QString& out) { return peek('"') && string(out); }
    bool skip(int depth);
    template <typename Member> bool object(Member member);
    template <typename Item> bool array(Item item);
    bool counts(QMap<QString, int>& out, bool allowEmpty);
    bool times(std::vector<int>& out);
    bool key(KeyStats& out);
    bool level(LevelKeys& out);
};

// Bytes without escapes are decoded in whole runs, with `start` at the first byte not yet added to
// `out`. For "ab\ncd" the run "ab" is added at the backslash, then the line break, and "cd" at the
// closing quote.
bool LineReader::string(QString& out) {
    out.clear();
    if (!take('"'))
        return false;
    const char* start = p_;
    while (p_ < end_) {
        const char c = *p_;
        if (c == '"') {
            out += QString::fromUtf8(start, p_ - start);
            ++p_;
            return true;
        }
        // The cast matters where char is signed: the bytes of Cyrillic letters in UTF-8 would be
        // negative there and be taken for control characters.
        if (static_cast<unsigned char>(c) < 0x20)
            return false;
        if (c != '\\') {
            ++p_;
            continue;
        }
        out += QString::fromUtf8(start, p_ - start);
        if (++p_ >= end_)
            return false;
        const char e = *p_++;
        switch (e) {
        case '"':
            out += u'"';
            break;
        case '\\':
            out += u'\\';
            break;
        case '/':
            out += u'/';
            break;
        case 'b':
            out += u'\b';
            break;
        case 'f':
            out += u'\f';
            break;
        case 'n':
            out += u'\n';
            break;
        case 'r':
            out += u'\r';
            break;
        case 't':
            out += u'\t';
            break;
        case 'u': {
            // Checked once for the four digits, so the loop below needs no test against end_.
            if (end_ - p_ < 4)
                return false;
            int code = 0;
            for (int i = 0; i < 4; ++i) {
                const int d = hexDigit(*p_++);
                if (d < 0)
                    return false;
                code = code * 16 + d;
            }
            // Each escape gives one UTF-16 unit. The two halves of a pair written as two escapes
            // end up side by side and make one character for oneCharacter().
            out += QChar(char16_t(code));
            break;
        }
        default:
            return false;
        }
        // The next run begins after the escape; without this the escape's own bytes would be added
        // again as text.
        start = p_;
    }
    // The line ended before the closing quote.
    return false;
}

bool LineReader::number(double& out) {
    space();
    const char* start = p_;
    if (p_ < end_ && *p_ == '-')
        ++p_;
    // Gathers the bytes a number may consist of without checking their order; that is left to
    // from_chars.
    while (p_ < end_ &&
           ((*p_ >= '0' && *p_ <= '9') || *p_ == '.' || *p_ == 'e' || *p_ == 'E' || *p_ == '+' || *p_ == '-'))
        ++p_;
    if (p_ == start)
        return false;
    const auto [ptr, ec] = std::from_chars(start, p_, out);
    // The number must use up the gathered bytes: "1-2" stops after the 1 and is refused. "1e999"
    // fails through `ec`, being out of range.
    return ec == std::errc() && ptr == p_ && std::isfinite(out);
}

// A whole number from 0 up to the largest int.
bool LineReader::count(int& out) {
    double d = 0;
    // Judges the value, not its spelling: 34, 34.0 and 3.4e1 all give 34. The range is checked
    // before the cast, which is undefined for a value that does not fit.
    if (!number(d) || !(d >= 0) || d > std::numeric_limits<int>::max() || d != std::floor(d))
        return false;
    out = int(d);
    return true;
}

// Reads one value of any kind and drops it, still checking its form, so a broken unknown member
// refuses the line as well.
bool LineReader::skip(int depth) {
    if (depth > kDeepest)
        return false;
    space();
    if (p_ >= end_)
        return false;
    QString ignored;
    double number = 0;
    switch (*p_) {
    case '"':
        return string(ignored);
    case '{':
        return object([&](QByteArrayView) { return skip(depth + 1); });
    case '[':
        return array([&] { return skip(depth + 1); });
    case 't':
        return word("true");
    case 'f':
        return word("false");
    case 'n':
        return word("null");
    default:
        // The local variable hides the method of the same name, hence this->. A byte that starts
        // no value also comes here and fails, as number() finds nothing to gather.
        return this->number(number);
    }
}

// {"name": value, ...}: `member` reads each value after its name, given as
// its UTF-8 bytes.
template <typename Member> bool LineReader::object(Member member) {
    if (!take('{'))
        return false;
    // The empty object is settled before the loop, which can then ask for a name after each comma:
    // {"a":1,} is refused.
    if (take('}'))
        return true;
    QString decoded;
    // Owns the bytes `name` points to when a name had escapes, so it must live outside the branch
    // that fills it.
    QByteArray bytes;
    do {
        if (!peek('"'))
            return false;
        // Most names have no escapes: their bytes are taken as they stand.
        const char* start = p_ + 1;
        const char* close = start;
        while (close < end_ && *close != '"' && *close != '\\' && static_cast<unsigned char>(*close) >= 0x20)
            ++close;
        QByteArrayView name;
        if (close < end_ && *close == '"') {
            name = QByteArrayView(start, close - start);
            p_ = close + 1;
        } else {
            if (!string(decoded))
                return false;
            bytes = decoded.toUtf8();
            name = bytes;
        }
        // `member` must read exactly one value, as the next thing looked for is a comma or the
        // closing brace.
        if (!take(':') || !member(name))
            return false;
    } while (take(','));
    return take('}');
}

// `item` reads one value per call and is not called for []. In [1,] it meets the bracket and
// fails.
template <typename Item> bool LineReader::array(Item item) {
    if (!take('['))
        return false;
    if (take(']'))
        return true;
    do {
        if (!item())
            return false;
    } while (take(','));
    return take(']');
}

// {"о":3,"":1}: characters (or "" when `allowEmpty`) with counts.
bool LineReader::counts(QMap<QString, int>& out, bool allowEmpty) {
    out.clear();
    return object([&](QByteArrayView bytes) {
        int n = 0;
        const QString name = QString::fromUtf8(bytes);
        if (!(oneCharacter(name) || (allowEmpty && name.isEmpty())) || !count(n))
            return false;
        // A character named twice keeps its last count, since insert() replaces the earlier one.
        out.insert(name, n);
        return true;
    });
}

bool LineReader::times(std::vector<int>& out) {
    out.clear();
    return array([&] {
        int n = 0;
        // The 1001st time ends the reading here, so a long array is not stored first and counted
        // later.
        if (!count(n) || out.size() >= std::size_t(kMaxTimesPerKey))
            return false;
        out.push_back(n);
        return true;
    });
}

bool LineReader::key(KeyStats& out) {
    // Members may come in any order; each flag shows that a required one was there and had a right
    // value.
    bool hasKey = false, hasSeen = false, hasFirst = false, hasTyped = false, hasMs = false;
    const bool read = object([&](QByteArrayView name) {
        if (name == "key")
            return (hasKey = text(out.key) && oneCharacter(out.key));
        if (name == "seen")
            return (hasSeen = count(out.seen));
        if (name == "first")
            return (hasFirst = count(out.first));
        if (name == "typed")
            return (hasTyped = counts(out.typed, true));
        if (name == "ms")
            return (hasMs = times(out.ms));
        return skip(1);
    });
    // first <= seen is compared after the object is read, because "first" may stand before "seen".
    return read && hasKey && hasSeen && hasFirst && hasTyped && hasMs && out.first <= out.seen;
}

bool LineReader::level(LevelKeys& out) {
    bool hasLevel = false, hasLayout = false, hasKeys = false;
    const bool read = object([&](QByteArrayView name) {
        if (name == "level")
            return (hasLevel = text(out.level));
        if (name == "layout")
            return (hasLayout = text(out.layout) && (out.layout == u"ru"_s || out.layout == u"en"_s));
        if (name == "keys") {
            // A second "keys" member replaces the first instead of adding to it.
            out.keys.clear();
            return (hasKeys = array([&] {
                        // Each entry is filled in place. One that fails stays half filled in the
                        // vector, which does no harm because record() drops its whole local copy.
                        out.keys.emplace_back();
                        return key(out.keys.back());
                    }));
        }
        // "extra" may be missing on levels that have none.
        if (name == "extra")
            return counts(out.extra, false);
        return skip(1);
    });
    out.level = cleanText(out.level);
    return read && hasLevel && hasLayout && hasKeys;
}

// The date as the computer's wall clock, read as date and time apart: no
// local time-zone rule may drop an hour.
QDateTime wallClock(const QString& when) {
    // A missing date arrives here as an empty text and fails the length test, so record() needs no
    // flag for it. The invalid QDateTime returned is the sign of failure.
    if (when.size() != 19 || when[10] != u'T')
        return {};
    const QDate day = QDate::fromString(when.left(10), u"yyyy-MM-dd"_s);
    const QTime time = QTime::fromString(when.mid(11), u"HH:mm:ss"_s);
    if (!day.isValid() || !time.isValid())
        return {};
    return QDateTime(day, time, Qt::UTC);
}

bool LineReader::record(KeyRecord& out) {
    KeyRecord r;
    // count() never yields a negative number, so -1 stands for a missing "v" and fails the version
    // test.
    int version = -1;
    QString date;
    bool hasSurname = false, hasLevels = false;
    const bool read = object([&](QByteArrayView name) {
        if (name == "v")
            return count(version);
        if (name == "date")
            return text(date);
        if (name == "surname")
            return (hasSurname = text(r.surname));
        // The computer and the account have no flags, so a line without them is accepted; a value
        // that is not a string still refuses it.
        if (name == "computer")
            return text(r.computer);
        if (name == "account")
            return text(r.account);
        if (name == "levels") {
            r.levels.clear();
            return (hasLevels = array([&] {
                        r.levels.emplace_back();
                        return level(r.levels.back());
                    }));
        }
        return skip(1);
    });
    // White space may follow the object, but any other byte leaves p_ short of end_ and refuses
    // the line.
    space();
    if (!read || p_ != end_ || version != kKeyRecordVersion || !hasSurname || !hasLevels)
        return false;
    r.date = wallClock(date);
    if (!r.date.isValid())
        return false;
    r.surname = cleanText(r.surname).trimmed();
    r.computer = cleanText(r.computer);
    r.account = cleanText(r.account);
    // Reached after the last check, so `out` keeps its old value when the line is refused.
    out = std::move(r);
    return true;
}

} // namespace

bool parseKeyRecordLine(QByteArrayView line, KeyRecord& out) {
    if (line.size() > kLongestLine)
        return false;
    // The reader lives for this one call and makes no copy of the line.
    return LineReader(line).record(out);
}

KeyReadResult readKeyRecords(QByteArrayView bytes) {
    KeyReadResult result;
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            break; // a line still being written
        QByteArrayView line = bytes.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        start = end + 1;
        // A line of nothing but white space is passed over here; the parser would refuse it and it
        // would be counted as bad.
        if (line.trimmed().isEmpty())
            continue;
        KeyRecord record;
        if (parseKeyRecordLine(line, record))
            result.records.push_back(std::move(record));
        else
            ++result.badLines;
    }
    result.consumed = start;
    return result;
}

} // namespace fingrel::keys
