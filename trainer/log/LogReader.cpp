/*
 * Reads the bytes of a results log, decoded from Windows-1251, into session records. A line with a
 * date-time opens a record, the level lines below it fill its levels, and an empty line, the next
 * date-time or the end of the text closes it. The open record is carried from line to line, so the
 * lines must be taken in order. Lines that fit nowhere are counted by their reason and the reading
 * goes on.
 */
#include "log/LogReader.h"

#include "log/LogDates.h"

#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace fingrel::resultslog {

QString skipReasonText(SkipReason reason) {
    switch (reason) {
    case SkipReason::UnknownLine:
        return u"непонятная строка"_s;
    case SkipReason::BadDate:
        return u"неверная дата"_s;
    case SkipReason::OrphanLine:
        return u"строка без заголовка записи"_s;
    case SkipReason::RepeatedLevel:
        return u"уровень повторён в записи"_s;
    case SkipReason::CutRecord:
        return u"оборванная строка в конце файла"_s;
    }
    return {};
}

int ReadResult::skippedLines() const {
    int total = 0;
    for (int n : skipped)
        total += n;
    return total;
}

namespace {

struct LevelLine {
    // Stays -1 until readLevelLine() has accepted the whole line; after that it is an index into
    // levelInfo().
    int level = -1;
    LevelResult result;
};

// Reads the level line item by item: the tag, the unit, the number items
// with their captions, the unit again and " / мин;".
class LineCursor {
public:
    // Keeps a view, so the text must outlive the cursor. text() and number() move it on success
    // and leave it in place on failure.
    explicit LineCursor(QStringView line) : line_(line) {}
    bool text(QStringView expected) {
        if (!line_.mid(pos_).startsWith(expected))
            return false;
        pos_ += expected.size();
        return true;
    }
    // A number item: a space or a minus sign, one to five digits, a space.
    bool number(int* value) {
        if (pos_ >= line_.size() || (line_[pos_] != u' ' && line_[pos_] != u'-'))
            return false;
        const bool negative = line_[pos_] == u'-';
        qsizetype p = pos_ + 1;
        int digits = 0;
        long v = 0;
        // Takes up to six digits so that a number too long by one is noticed below, while `v`
        // stays far from overflow.
        while (p < line_.size() && line_[p] >= u'0' && line_[p] <= u'9' && digits < 6) {
            v = v * 10 + (line_[p].unicode() - u'0');
            ++p;
            ++digits;
        }
        if (digits == 0 || digits > 5 || p >= line_.size() || line_[p] != u' ')
            return false;
        if (negative)
            v = -v;
        // The range of a 16-bit signed number: 32767 passes, while 40000 has five digits and is
        // still refused.
        if (v < -32768 || v > 32767)
            return false;
        *value = int(v);
        // The space after the digits is taken too, so the caption that follows is compared without
        // one: " 120 " moves the cursor by 5.
        pos_ = p + 1;
        return true;
    }
    bool atEnd() const { return pos_ == line_.size(); }

private:
    QStringView line_;
    qsizetype pos_ = 0;
};

bool readLevelLine(QStringView line, LevelLine* out) {
    if (line.size() < 8)
        return false;
    const auto& table = levelInfo();
    int level = -1;
    for (int i = 0; i < kLevels; ++i)
        if (line.startsWith(table[std::size_t(i)].tag))
            level = i;
    if (level < 0)
        return false;
    const LevelInfo& info = table[std::size_t(level)];
    // Steps over the tag, which is taken to be three characters long.
    LineCursor c(line.mid(3));
    LevelResult r;
    if (!c.text(u": ") || !c.text(info.unit) || !c.number(&r.count))
        return false;
    // Levels without errors have no such item, and r.errors keeps its default.
    if (info.withErrors && (!c.text(u"ош") || !c.number(&r.errors)))
        return false;
    if (!c.text(u"вр") || !c.number(&r.seconds) || !c.text(u"сек, скор") || !c.number(&r.speed) ||
        !c.text(info.unit) || !c.text(u" / мин;") || !c.atEnd())
        return false;
    // The trainer lists a level only once something was typed in it, and
    // none of its counters goes below zero.
    if (r.count <= 0 || r.errors < 0 || r.seconds < 0 || r.speed < 0)
        return false;
    out->level = level;
    out->result = r;
    return true;
}

} // namespace

ReadResult readLogBytes(const QByteArray& bytes, const QString& source) {
    ReadResult result;
    QStringDecoder decoder("windows-1251");
    const QString text = decoder.decode(bytes);

    std::optional<SessionRecord> current;
    auto finish = [&] {
        // A moved-from optional still holds a value; without the reset below, the next finish()
        // would add the record a second time.
        if (current)
            result.records.push_back(std::move(*current));
        current.reset();
    };

    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        const bool terminated = end >= 0;
        if (!terminated)
            end = text.size();
        QStringView raw = QStringView(text).mid(start, end - start);
        start = end + 1;
        // Trimming also removes the '\r' of a Windows line end.
        const QString line = raw.trimmed().toString();

        if (line.isEmpty()) {
            finish();
            continue;
        }
        QDateTime when;
        const int taken = readDateTimeItem(line, &when);
        if (taken != 0) {
            // Closes the record above before the new line is judged, so a bad or cut header cannot
            // draw later level lines into the earlier session; they count as orphans.
            finish();
            if (!terminated) {
                // The surname may have been cut with the line.
                ++result.skipped[SkipReason::CutRecord];
            } else if (taken < 0) {
                ++result.skipped[SkipReason::BadDate];
                // The level lines below belong to no one the report can name.
                current.reset();
            } else {
                current.emplace();
                current->when = when;
                current->surname = line.mid(taken).trimmed();
                current->source = source;
            }
            continue;
        }
        LevelLine level;
        // A level line without its '\n' is still accepted if it is complete, as it must end in
        // "мин;". One cut short fails here and is counted as cut at the end of the loop. Of a
        // repeated level the first result is kept.
        if (readLevelLine(line, &level)) {
            if (!current)
                ++result.skipped[SkipReason::OrphanLine];
            else if (current->levels[std::size_t(level.level)])
                ++result.skipped[SkipReason::RepeatedLevel];
            else
                current->levels[std::size_t(level.level)] = level.result;
            continue;
        }
        ++result.skipped[terminated ? SkipReason::UnknownLine : SkipReason::CutRecord];
    }
    // The last record often has no empty line after it and is added here.
    finish();
    return result;
}

} // namespace fingrel::resultslog
