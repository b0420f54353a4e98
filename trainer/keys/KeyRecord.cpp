/*
 * Turns a KeyRecord into one line of compact JSON and reads such lines back through Qt's JSON
 * document. Reading goes down the nesting: readKeyRecords cuts the bytes at '\n',
 * parseKeyRecordLine checks the outer object, parseLevel and parseKey take the parts inside it. A
 * false from an inner step is passed up at once, so one wrong value refuses the whole line. The
 * functions share no state and hand results on through their out parameters.
 */
#include "keys/KeyRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace fingrel::keys {

namespace {

// With a four-digit year this gives 19 characters with the 'T' at index 10, which is what
// parseKeyRecordLine checks before it cuts the text.
constexpr auto kDateFormat = "yyyy-MM-ddTHH:mm:ss";

QJsonObject countsObject(const QMap<QString, int>& counts) {
    QJsonObject object;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

QJsonObject keyObject(const KeyStats& key) {
    QJsonArray times;
    // The cap must match the one in parseKey, which refuses a longer array and with it the whole
    // line: of 1200 times the first 1000 are written.
    const std::size_t kept = std::min<std::size_t>(key.ms.size(), kMaxTimesPerKey);
    for (std::size_t i = 0; i < kept; ++i)
        times.append(key.ms[i]);
    return {{u"key"_s, key.key},
            {u"seen"_s, key.seen},
            {u"first"_s, key.first},
            {u"typed"_s, countsObject(key.typed)},
            {u"ms"_s, times}};
}

// One character as the student sees it: one code point (a surrogate pair too).
bool oneCharacter(const QString& text) {
    if (text.size() == 1)
        return !text.front().isSurrogate();
    return text.size() == 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate();
}

// A text as it will be written again: a lone surrogate ("\ud800" in the
// JSON) becomes the replacement character.
QString cleanText(const QString& text) {
    // toUtf8() cannot encode a lone surrogate and puts the replacement in its place; valid text
    // comes back unchanged.
    return QString::fromUtf8(text.toUtf8());
}

// A whole number from 0 up to the largest int.
bool count(const QJsonValue& value, int& out) {
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    // The range is checked before the cast, since converting a double that does not fit an int is
    // undefined. 34 passes; -1, 3.5 and 2147483648 do not, and !(d >= 0) would refuse a NaN too.
    if (!(d >= 0) || d > std::numeric_limits<int>::max() || d != std::floor(d))
        return false;
    out = int(d);
    return true;
}

// {"о":3,"":1}: characters (or "" when `allowEmpty`) with counts.
bool counts(const QJsonValue& value, bool allowEmpty, QMap<QString, int>& out) {
    if (!value.isObject())
        return false;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        int n = 0;
        const QString key = it.key();
        // On false, `out` may already hold the entries before the wrong one, so the caller has to
        // drop it.
        if (!(oneCharacter(key) || (allowEmpty && key.isEmpty())) || !count(it.value(), n))
            return false;
        out.insert(key, n);
    }
    return true;
}

bool parseKey(const QJsonValue& value, KeyStats& out) {
    if (!value.isObject())
        return false;
    const QJsonObject o = value.toObject();
    const QJsonValue key = o.value(u"key"_s);
    if (!key.isString() || !oneCharacter(key.toString()))
        return false;
    out.key = key.toString();
    // A missing member reads as undefined, which is not a number, so both counts are required.
    // Keeping first <= seen is what keeps KeyStats::wrong() from going negative: seen 4 with first
    // 5 would give -1.
    if (!count(o.value(u"seen"_s), out.seen) || !count(o.value(u"first"_s), out.first) ||
        out.first > out.seen)
        return false;
    if (!counts(o.value(u"typed"_s), true, out.typed))
        return false;
    const QJsonValue ms = o.value(u"ms"_s);
    // The size is checked before any time is copied; exactly kMaxTimesPerKey times still pass.
    if (!ms.isArray() || ms.toArray().size() > kMaxTimesPerKey)
        return false;
    for (const QJsonValue& t : ms.toArray()) {
        int n = 0;
        if (!count(t, n))
            return false;
        out.ms.push_back(n);
    }
    return true;
}

bool parseLevel(const QJsonValue& value, LevelKeys& out) {
    if (!value.isObject())
        return false;
    const QJsonObject o = value.toObject();
    const QJsonValue level = o.value(u"level"_s);
    const QJsonValue layout = o.value(u"layout"_s);
    if (!level.isString() || !layout.isString())
        return false;
    out.level = cleanText(level.toString());
    out.layout = layout.toString();
    // The exact match leaves just two possible values, so the layout needs no cleanText() as the
    // level name does.
    if (out.layout != u"ru"_s && out.layout != u"en"_s)
        return false;
    const QJsonValue keys = o.value(u"keys"_s);
    if (!keys.isArray())
        return false;
    for (const QJsonValue& k : keys.toArray()) {
        KeyStats stats;
        if (!parseKey(k, stats))
            return false;
        out.keys.push_back(std::move(stats));
    }
    // "extra" may be missing on levels that have none.
    return !o.contains(u"extra"_s) || counts(o.value(u"extra"_s), false, out.extra);
}

// A missing member is accepted and leaves `out` as it was, empty in a new record. A JSON null is
// present but not a string, so it is refused.
bool optionalText(const QJsonObject& o, const QString& name, QString& out) {
    const QJsonValue v = o.value(name);
    if (v.isUndefined())
        return true;
    if (!v.isString())
        return false;
    out = cleanText(v.toString());
    return true;
}

} // namespace

QByteArray keyRecordLine(const KeyRecord& record) {
    QJsonArray levels;
    for (const LevelKeys& level : record.levels) {
        QJsonArray keys;
        for (const KeyStats& key : level.keys)
            keys.append(keyObject(key));
        levels.append(QJsonObject{{u"level"_s, level.level},
                                  {u"layout"_s, level.layout},
                                  {u"keys"_s, keys},
                                  {u"extra"_s, countsObject(level.extra)}});
    }
    const QJsonObject object{
        {u"v"_s, kKeyRecordVersion},    {u"date"_s, record.date.toString(QString::fromLatin1(kDateFormat))},
        {u"surname"_s, record.surname}, {u"computer"_s, record.computer},
        {u"account"_s, record.account}, {u"levels"_s, levels}};
    // Compact output has no line breaks and JSON escapes those inside strings, so the '\n' added
    // here is the one in the line. The readers, which split at '\n', depend on that.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

bool parseKeyRecordLine(QByteArrayView line, KeyRecord& out) {
    // Comes before the copy and the parse below, so that an overlong line costs neither.
    if (line.size() > kLongestLine)
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject o = document.object();
    int version = 0;
    if (!count(o.value(u"v"_s), version) || version != kKeyRecordVersion)
        return false;
    // Filled apart from `out`, which is assigned after the last check: a refused line leaves the
    // caller's record untouched.
    KeyRecord record;
    const QJsonValue date = o.value(u"date"_s);
    const QJsonValue surname = o.value(u"surname"_s);
    if (!date.isString() || !surname.isString())
        return false;
    // Read as date and time apart: no local time-zone rule may drop an hour.
    const QString when = date.toString();
    // The fixed length and the 'T' make the cuts below right: "2026-12-21T14:02:31" gives
    // "2026-12-21" and "14:02:31". A day such as 2026-02-30 has the right shape but fails
    // isValid().
    if (when.size() != 19 || when[10] != u'T')
        return false;
    const QDate day = QDate::fromString(when.left(10), u"yyyy-MM-dd"_s);
    const QTime time = QTime::fromString(when.mid(11), u"HH:mm:ss"_s);
    if (!day.isValid() || !time.isValid())
        return false;
    record.date = QDateTime(day, time, Qt::UTC);
    record.surname = cleanText(surname.toString()).trimmed();
    if (!optionalText(o, u"computer"_s, record.computer) || !optionalText(o, u"account"_s, record.account))
        return false;
    const QJsonValue levels = o.value(u"levels"_s);
    if (!levels.isArray())
        return false;
    for (const QJsonValue& l : levels.toArray()) {
        LevelKeys level;
        if (!parseLevel(l, level))
            return false;
        record.levels.push_back(std::move(level));
    }
    out = std::move(record);
    return true;
}

KeyReadResult readKeyRecords(QByteArrayView bytes) {
    KeyReadResult result;
    // The three bytes of the BOM are stepped over but still count in `consumed`.
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            break; // a line still being written
        QByteArrayView line = bytes.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        // Moved on before the line is judged, so bad and empty lines count as consumed and are not
        // met again by a later read.
        start = end + 1;
        if (line.trimmed().isEmpty())
            continue;
        KeyRecord record;
        if (parseKeyRecordLine(line, record))
            result.records.push_back(std::move(record));
        else
            ++result.badLines;
    }
    // After a break `start` is still the first byte of the unfinished line: for "A\nB" it is 2,
    // and a read from there gets the whole of B once its '\n' is written.
    result.consumed = start;
    return result;
}

} // namespace fingrel::keys
