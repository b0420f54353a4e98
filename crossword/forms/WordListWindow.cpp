/*
 * Turns a table of words and questions into a crossword in the editor. Typing, pasting and opening
 * a file all end in recheck, which writes a note beside each row and keeps a blank row at the
 * bottom for typing. compose reads the table afresh, generates a variant, hands it to the editor
 * and reports what did not fit. Code that writes to the table sets filling_, because the table's
 * cellChanged signal would otherwise start recheck again.
 */
#include "forms/WordListWindow.h"

#include "forms/EditorWindow.h"
#include "generate/WordListCrossword.h"
#include "model/WindowTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace crossword {

using namespace Qt::StringLiterals;

namespace {

// These positions must match the order of the header labels and the column count given to the
// table in the constructor.
constexpr int kWordColumn = 0;
constexpr int kQuestionColumn = 1;
constexpr int kNoteColumn = 2;
// A list file larger than this is no list of words for one crossword.
constexpr qint64 kMaxListFileBytes = 1024 * 1024;

// A cell that was never filled has no item and reads as empty, as does one holding only spaces.
QString cellText(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text().trimmed() : QString();
}

QString wordListFilter() {
    return u"Списки слов (*.txt *.csv);;Все файлы (*)"_s;
}

} // namespace

WordListWindow::WordListWindow(EditorWindow& editor, const CrosswordPorts& ports)
    : QDialog(&editor), editor_(editor), ports_(ports) {
    setObjectName(u"WordListWindow"_s);
    setWindowTitle(u"Составить из списка"_s);
    // Closing only hides the window. It stays a child of the editor, where menuwordlist_Click
    // finds it again with its list and lastPut_ intact.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The search's own budget ends it well within a second or two; the limit
    // only keeps a very slow computer from hanging the editor.
    options_.timeLimitMs = 10000;

    auto* hint = new QLabel(u"Слово и вопрос к нему — в строке таблицы. Строки можно вставить: "
                            u"«слово — вопрос», «слово;вопрос» или слово и вопрос через табуляцию, "
                            u"или открыть файл .txt или .csv."_s,
                            this);
    hint->setWordWrap(true);

    table_ = new QTableWidget(0, 3, this);
    table_->setObjectName(u"wordTable"_s);
    table_->setHorizontalHeaderLabels({u"Слово"_s, u"Вопрос"_s, u"Замечание"_s});
    table_->horizontalHeader()->setSectionResizeMode(kWordColumn, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(kQuestionColumn, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(kNoteColumn, QHeaderView::Stretch);
    table_->setWordWrap(true);
    connect(table_, &QTableWidget::cellChanged, this, [this] {
        if (!filling_)
            recheck();
    });
    // Works only while the table itself has the focus. When a cell is being edited, its own editor
    // has the focus and the paste goes into that cell.
    auto* pasteKeys = new QShortcut(QKeySequence::Paste, table_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(pasteKeys, &QShortcut::activated, this, &WordListWindow::paste_Click);

    auto button = [this](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        // In a dialog an auto-default button is pressed by Enter, which here would fire while the
        // teacher is typing in the table.
        b->setAutoDefault(false);
        return b;
    };
    paste_ = button(u"pasteButton"_s, u"Вставить"_s);
    open_ = button(u"openButton"_s, u"Открыть файл..."_s);
    clear_ = button(u"clearButton"_s, u"Очистить"_s);
    make_ = button(u"makeButton"_s, u"Составить"_s);
    other_ = button(u"otherButton"_s, u"Другой вариант"_s);
    close_ = button(u"closeButton"_s, u"Закрыть"_s);
    other_->setEnabled(false);
    connect(paste_, &QPushButton::clicked, this, &WordListWindow::paste_Click);
    connect(open_, &QPushButton::clicked, this, &WordListWindow::open_Click);
    connect(clear_, &QPushButton::clicked, this, &WordListWindow::clear_Click);
    connect(make_, &QPushButton::clicked, this, &WordListWindow::make_Click);
    connect(other_, &QPushButton::clicked, this, &WordListWindow::other_Click);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);

    result_ = new QLabel(this);
    result_->setObjectName(u"resultLabel"_s);
    result_->setWordWrap(true);
    result_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* fill = new QHBoxLayout;
    fill->addWidget(paste_);
    fill->addWidget(open_);
    fill->addWidget(clear_);
    fill->addStretch();
    auto* make = new QHBoxLayout;
    make->addWidget(make_);
    make->addWidget(other_);
    make->addStretch();
    make->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addLayout(fill);
    layout->addWidget(table_, 1);
    layout->addWidget(result_);
    layout->addLayout(make);

    resize(640, 600);
    keepOneEmptyRow();
}

// Drops rows that are blank in both columns but keeps half-filled ones, so a question still
// waiting for its word is not lost when addText rebuilds the table.
std::vector<WordEntry> WordListWindow::entries() const {
    std::vector<WordEntry> list;
    for (int row = 0; row < table_->rowCount(); ++row) {
        WordEntry entry{cellText(table_, row, kWordColumn), cellText(table_, row, kQuestionColumn)};
        if (!entry.word.isEmpty() || !entry.question.isEmpty())
            list.push_back(entry);
    }
    return list;
}

void WordListWindow::setEntries(const std::vector<WordEntry>& list) {
    filling_ = true;
    // Going through zero rows deletes the old items, so no note from the previous list survives
    // beside a new word.
    table_->setRowCount(0);
    table_->setRowCount(int(list.size()));
    for (int row = 0; row < int(list.size()); ++row) {
        table_->setItem(row, kWordColumn, new QTableWidgetItem(list[row].word));
        table_->setItem(row, kQuestionColumn, new QTableWidgetItem(list[row].question));
    }
    filling_ = false;
    recheck();
}

// The table is rebuilt from the old entries followed by the new ones, which also closes blank rows
// in between: two filled rows and three parsed entries give five rows and then the blank one.
void WordListWindow::addText(const QString& text) {
    std::vector<WordEntry> list = entries();
    for (const WordEntry& entry : parseWordList(text))
        list.push_back(entry);
    setEntries(list);
}

// Trims the end of the table while its last two rows are both blank, then adds a row if the last
// one is in use. With one word and three blank rows, two are removed and one stays; an empty table
// gets its first row. Blank rows in the middle are left alone. The caller's filling_ is restored
// because recheck calls this while its own is still set.
void WordListWindow::keepOneEmptyRow() {
    const bool wasFilling = filling_;
    filling_ = true;
    int last = table_->rowCount() - 1;
    while (last >= 1 && cellText(table_, last, kWordColumn).isEmpty() &&
           cellText(table_, last, kQuestionColumn).isEmpty() &&
           cellText(table_, last - 1, kWordColumn).isEmpty() &&
           cellText(table_, last - 1, kQuestionColumn).isEmpty())
        table_->removeRow(last--);
    if (last < 0 || !cellText(table_, last, kWordColumn).isEmpty() ||
        !cellText(table_, last, kQuestionColumn).isEmpty())
        table_->insertRow(table_->rowCount());
    filling_ = wasFilling;
}

// Every row's note: why its word cannot go in, checked against the whole
// list as it stands.
void WordListWindow::recheck() {
    filling_ = true;
    std::vector<WordEntry> list;
    std::vector<int> rows;
    // Blank rows are passed along too, so here rows[j] equals j. The notes rely on checkWordList
    // returning its results in the order of the list.
    for (int row = 0; row < table_->rowCount(); ++row) {
        list.push_back({cellText(table_, row, kWordColumn), cellText(table_, row, kQuestionColumn)});
        rows.push_back(row);
    }
    const std::vector<CheckedEntry> checked = checkWordList(list, kGridSide);
    for (int j = 0; j < int(checked.size()); ++j) {
        auto* note = new QTableWidgetItem(checked[j].problem);
        // Without the editable flag the teacher can select a note but not type over it.
        note->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        note->setForeground(QColor(0xb0, 0, 0));
        table_->setItem(rows[j], kNoteColumn, note);
    }
    keepOneEmptyRow();
    filling_ = false;
}

void WordListWindow::paste_Click() {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.trimmed().isEmpty())
        return;
    addText(text);
}

void WordListWindow::open_Click() {
    const std::optional<QString> path = ports_.dialogs.chooseFileToOpen(this, wordListFilter());
    if (!path)
        return;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
        ports_.messages.showMessage(this, programCaption(), u"Файл со списком не открыть."_s);
        return;
    }
    // Tested before readAll, so an oversized file is never loaded into memory. A file of exactly
    // 1,048,576 bytes still passes.
    if (file.size() > kMaxListFileBytes) {
        ports_.messages.showMessage(this, programCaption(),
                                    u"Файл слишком велик для списка слов одного кроссворда."_s);
        return;
    }
    // Opening a file replaces the list, whereas pasting adds to it.
    setEntries(parseWordList(decodeWordFile(file.readAll())));
}

void WordListWindow::clear_Click() {
    setEntries({});
    result_->clear();
    other_->setEnabled(false);
}

void WordListWindow::make_Click() {
    variant_ = 1;
    compose();
}

void WordListWindow::other_Click() {
    ++variant_;
    compose();
}

// Takes the table to a crossword in the editor. It can stop early twice: when no entry is usable,
// before any search, and when the teacher keeps the present work. In both cases the editor and
// lastPut_ stay as they were.
void WordListWindow::compose() {
    std::vector<WordEntry> list;
    std::vector<int> rows;
    for (int row = 0; row < table_->rowCount(); ++row) {
        WordEntry entry{cellText(table_, row, kWordColumn), cellText(table_, row, kQuestionColumn)};
        if (entry.word.isEmpty() && entry.question.isEmpty())
            continue;
        list.push_back(entry);
        // Blank rows are skipped here, so list positions and table rows differ: with rows 0 and 2
        // filled, rows is {0, 2} and entry 1 belongs to table row 2.
        rows.push_back(row);
    }
    const std::vector<CheckedEntry> checked = checkWordList(list, kGridSide);
    // Also true for an empty list, which therefore gets the same message.
    if (std::none_of(checked.begin(), checked.end(), [](const CheckedEntry& e) { return usable(e); })) {
        result_->setText(u"В списке нет слов, которые можно поставить в кроссворд."_s);
        return;
    }
    // A copy, so the variant number does not stick to options_.
    GeneratorOptions options = options_;
    options.variant = variant_;
    // The search runs in this call and the window does not respond meanwhile. Every set needs its
    // restore, so no return may come between them.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const WordListCrossword made = makeWordListCrossword(checked, options);
    QApplication::restoreOverrideCursor();

    // takeGeneratedCrossword leaves its crossword unsaved, so the editor alone would ask before
    // every new variant. The question is skipped only while the editor still holds exactly what
    // this window last put there; one edited letter or question brings it back.
    const bool askFirst = !lastPut_ || editor_.document() != *lastPut_;
    if (!editor_.takeGeneratedCrossword(made.document, askFirst)) {
        result_->setText(u"Кроссворд не поставлен в редактор: там осталась прежняя работа."_s);
        return;
    }
    // Read back from the editor rather than taken from made, so the next comparison is between two
    // readings of the same grid and question box.
    lastPut_ = editor_.document();
    other_->setEnabled(true);

    // Rewrites the notes first, which removes the "did not fit" remarks of the previous variant.
    // It ends with filling_ false, so the flag is set again below; otherwise setText would trigger
    // another recheck and wipe the new remarks.
    recheck();
    filling_ = true;
    // w numbers a word of the layout, made.entries turns it into a position in the list, and rows
    // into a table row. recheck may have trimmed blank rows at the end, but filled rows keep their
    // numbers.
    for (const int w : made.layout.unplaced) {
        QTableWidgetItem* note = table_->item(rows[made.entries[w]], kNoteColumn);
        if (note)
            note->setText(u"не поместилось в этот вариант"_s);
    }
    filling_ = false;
    // The Russian locale writes the average with a decimal comma and one digit, so 1.5 appears as
    // "1,5".
    QString text = u"Вариант %1: в кроссворде %2 из %3 слов, пересечений на слово %4."_s.arg(variant_)
                       .arg(made.placed())
                       .arg(made.given)
                       .arg(QLocale(QLocale::Russian).toString(made.layout.crossingsPerWord(), 'f', 1));
    if (!made.unplacedWords.isEmpty())
        text += u"\nНе поместились: %1. Попробуйте «Другой вариант» или уберите часть слов."_s.arg(
            made.unplacedWords.join(u", "_s));
    text += u"\nКроссворд открыт в редакторе и ещё не сохранён."_s;
    result_->setText(text);
}

} // namespace crossword
