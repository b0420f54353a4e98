#include "model/CrosswordFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace crossword {

using namespace Qt::StringLiterals;

namespace {

constexpr char kQuote = '"';
constexpr char kComma = ',';
constexpr char kCR = '\r';
constexpr char kLF = '\n';
constexpr int kFieldCount = 2 * kCellCount;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
    return c == kCR || c == kLF;
}

// Walks the bytes once, front to back; every step moves forward, so any input
// ends in at most one pass.
class FieldReader {
public:
    explicit FieldReader(const QByteArray& bytes) : data_(bytes), decoder_("windows-1251") {}

    bool atEnd() const { return pos_ >= data_.size(); }

    // Reads one field and leaves the position on its separator (or the end).
    // False when the data ran out before the field was complete.
    bool readField(QString& value) {
        while (!atEnd() && isBlank(data_[pos_]))
            ++pos_;
        if (atEnd())
            return false;
        if (data_[pos_] == kQuote) {
            const qsizetype start = pos_ + 1;
            const qsizetype close = data_.indexOf(kQuote, start);
            if (close < 0) {
                pos_ = data_.size();
                return false;
            }
            value = decode(QByteArrayView(data_).sliced(start, close - start));
            pos_ = close + 1;
            // Anything between the closing quote and the separator is dropped.
            while (!atEnd() && data_[pos_] != kComma && !isLineEnd(data_[pos_]))
                ++pos_;
            return true;
        }
        const qsizetype start = pos_;
        while (!atEnd() && data_[pos_] != kComma && !isLineEnd(data_[pos_]))
            ++pos_;
        QByteArrayView raw = QByteArrayView(data_).sliced(start, pos_ - start);
        while (!raw.isEmpty() && isBlank(raw.back()))
            raw.chop(1);
        value = decode(raw);
        return true;
    }

    // Consumes one separator: a comma, or a line end (CR LF, CR or LF).
    void skipSeparator() {
        if (atEnd())
            return;
        if (data_[pos_] == kComma) {
            ++pos_;
            return;
        }
        skipLineEnd();
    }

    // Drops the rest of the current line together with its line end.
    void skipRestOfLine() {
        while (!atEnd() && !isLineEnd(data_[pos_]))
            ++pos_;
        skipLineEnd();
    }

    // Question lines end at CR; an LF right after the CR belongs to the line
    // end, a lone LF stays in the line.
    QString readQuestionLine() {
        const qsizetype start = pos_;
        qsizetype cr = data_.indexOf(kCR, start);
        if (cr < 0)
            cr = data_.size();
        pos_ = cr;
        const QString line = decode(QByteArrayView(data_).sliced(start, cr - start));
        if (!atEnd()) {
            ++pos_;
            if (!atEnd() && data_[pos_] == kLF)
                ++pos_;
        }
        return line;
    }

private:
    void skipLineEnd() {
        if (atEnd())
            return;
        if (data_[pos_] == kCR) {
            ++pos_;
            if (!atEnd() && data_[pos_] == kLF)
                ++pos_;
        } else if (data_[pos_] == kLF) {
            ++pos_;
        }
    }

    // Windows-1251 is a single-byte code without state, so one decoder serves
    // every field.
    QString decode(QByteArrayView bytes) { return decoder_.decode(bytes); }

    const QByteArray& data_;
    QStringDecoder decoder_;
    qsizetype pos_ = 0;
};

// Why a file could not be opened for saving, as far as the folder and the
// file tell.
WriteStatus whyNotOpened(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return WriteStatus::FolderMissing;
    if (folder.isWritable())
        return WriteStatus::OpenFailed;
    if (!file.exists())
        return WriteStatus::FolderReadOnly;
    if (!file.isWritable())
        return WriteStatus::NoPermission;
    return WriteStatus::OpenFailed;
}

} // namespace

ReadResult parseCrosswordBytes(const QByteArray& bytes) {
    ReadResult result;
    FieldReader reader(bytes);
    for (int field = 0; field < kFieldCount; ++field) {
        CellRecord& cell = result.document.cells[field / 2];
        QString& value = field % 2 == 0 ? cell.letter : cell.number;
        if (!reader.readField(value)) {
            result.status = ReadStatus::Truncated;
            return result;
        }
        if (field + 1 < kFieldCount)
            reader.skipSeparator();
        else
            reader.skipRestOfLine();
    }
    QString& text = result.document.questionText;
    while (!reader.atEnd()) {
        text += reader.readQuestionLine();
        text += u"\r\n";
    }
    result.status = ReadStatus::Complete;
    return result;
}

ReadResult readCrosswordFile(const QString& path) {
    ReadResult result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.status = ReadStatus::Missing;
        return result;
    }
    if (!info.isFile()) {
        result.status = ReadStatus::Unreadable;
        return result;
    }
    if (info.size() > kMaxCrosswordFileBytes) {
        result.status = ReadStatus::NotCrossword;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = ReadStatus::Unreadable;
        return result;
    }
    // Read one byte past the limit, so a file that grew meanwhile is still refused.
    const QByteArray bytes = file.read(kMaxCrosswordFileBytes + 1);
    const bool failed = file.error() != QFileDevice::NoError;
    file.close();
    if (failed) {
        result.status = ReadStatus::Unreadable;
        return result;
    }
    if (bytes.size() > kMaxCrosswordFileBytes) {
        result.status = ReadStatus::NotCrossword;
        return result;
    }
    return parseCrosswordBytes(bytes);
}

WriteResult encodeCrosswordFile(const CrosswordDocument& document, QByteArray& bytes) {
    bytes.clear();
    QByteArray out;
    out.reserve(kCellCount * 7 + document.questionText.size() + 2);
    QStringEncoder encoder("windows-1251");
    auto encodeField = [&](const QString& field, int cell, WriteResult& refusal) {
        if (field.contains(QLatin1Char(kQuote))) {
            refusal = {WriteStatus::QuoteInField, cell};
            return false;
        }
        const QByteArray encoded = encoder.encode(field);
        if (encoder.hasError()) {
            refusal = {WriteStatus::NotInCodePage, cell};
            return false;
        }
        out += kQuote;
        out += encoded;
        out += kQuote;
        return true;
    };
    for (int i = 0; i < kCellCount; ++i) {
        WriteResult refusal;
        if (!encodeField(document.cells[i].letter, i, refusal))
            return refusal;
        out += kComma;
        if (!encodeField(document.cells[i].number, i, refusal))
            return refusal;
        out += "\r\n";
    }
    out += encoder.encode(document.questionText);
    if (encoder.hasError())
        return {WriteStatus::NotInCodePage, -1};
    out += "\r\n";
    bytes = std::move(out);
    return {};
}

WriteResult writeCrosswordFile(const QString& path, const CrosswordDocument& document) {
    QByteArray bytes;
    const WriteResult checked = encodeCrosswordFile(document, bytes);
    if (!checked.written())
        return checked;
    QSaveFile file(path);
    // The copy beside the file cannot be made where the folder forbids new
    // files; an existing file that may be changed is then written in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return {whyNotOpened(path), -1};
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return {WriteStatus::WriteFailed, -1};
    }
    if (!file.commit())
        return {WriteStatus::WriteFailed, -1};
    return {};
}

QString describeReadFailure(ReadStatus status) {
    switch (status) {
    case ReadStatus::Complete:
        return {};
    case ReadStatus::Missing:
        return u"Файл не найден."_s;
    case ReadStatus::Unreadable:
        return u"Файл не удалось прочитать."_s;
    case ReadStatus::Truncated:
        return u"Файл неполный: в нём нет всех 400 клеток кроссворда."_s;
    case ReadStatus::NotCrossword:
        return u"Это не файл кроссворда: он слишком большой."_s;
    }
    return {};
}

QString describeWriteFailure(const WriteResult& result) {
    const QString where = result.cell >= 0
                              ? u" (клетка: строка %1, столбец %2)"_s.arg(cellRow(result.cell) + 1)
                                    .arg(cellColumn(result.cell) + 1)
                              : QString();
    switch (result.status) {
    case WriteStatus::Written:
        return {};
    case WriteStatus::QuoteInField:
        return u"Кроссворд не сохранён: в клетке стоит кавычка, её нельзя записать в файл"_s + where + u"."_s;
    case WriteStatus::NotInCodePage:
        return u"Кроссворд не сохранён: есть знак, который нельзя записать в файл кроссворда"_s +
               (result.cell >= 0 ? where : u" (в тексте вопросов)"_s) + u"."_s;
    case WriteStatus::FolderMissing:
        return u"Кроссворд не сохранён: такой папки нет."_s;
    case WriteStatus::FolderReadOnly:
        return u"Кроссворд не сохранён: в этой папке нельзя создавать файлы. "
               u"Сохраните кроссворд в другую папку или попросите администратора открыть папку для записи."_s;
    case WriteStatus::NoPermission:
        return u"Кроссворд не сохранён: в этой папке нельзя создавать файлы, а этот файл закрыт для записи. "
               u"Сохраните кроссворд в другую папку или попросите администратора открыть папку для записи."_s;
    case WriteStatus::OpenFailed:
        return u"Кроссворд не сохранён: файл не удалось открыть для записи."_s;
    case WriteStatus::WriteFailed:
        return u"Кроссворд не сохранён: запись на диск не удалась."_s;
    }
    return {};
}

} // namespace crossword
