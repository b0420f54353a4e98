// «Клавиши» and «Клавиши класса»: the student's keyboards, the class's
// keyboards and its ten hardest keys; reading the key files.

#include "report/ui/KeyboardView.h"
#include "report/ui/ReportWindow.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace fingrel::report {

namespace {

// Key files are read whole into memory by loadKeys(), hence a limit: 256 MiB, or 268,435,456
// bytes. A file of exactly this size is still read.
constexpr qint64 kLargestKeyFile = 256LL * 1024 * 1024;

// Fills the caller's array in a fixed order, Russian at index 0 and English at index 1; fillKeys()
// and fillClassKeys() rely on it when they set the totals. The object names are the prefix plus
// the layout, such as keyboard_ru. The views belong to the returned box.
QWidget* keyboardPair(QWidget* parent, const QString& whose, KeyboardView* (&views)[2],
                      const QString& prefix) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    const QString layouts[2] = {u"ru"_s, u"en"_s};
    const QString titles[2] = {u"Русская раскладка"_s, u"Английская раскладка"_s};
    for (int i = 0; i < 2; ++i) {
        auto* caption = new QLabel(titles[i] + u", "_s + whose, box);
        views[i] = new KeyboardView(layouts[i], titles[i] + u", "_s + whose, box);
        views[i]->setObjectName(prefix + layouts[i]);
        column->addWidget(caption);
        column->addWidget(views[i]);
    }
    column->addWidget(new RateLegend(box));
    return box;
}

// The scroll area takes ownership of `inside`. Being resizable, it widens the content to the free
// space and scrolls only below the content's minimum size.
QScrollArea* scrolling(QWidget* parent, QWidget* inside, const QString& name) {
    auto* scroll = new QScrollArea(parent);
    scroll->setAccessibleName(name);
    scroll->setWidgetResizable(true);
    scroll->setWidget(inside);
    return scroll;
}

} // namespace

// Builds empty widgets only: rebuild() fills the list of students and fillKeys() the keyboards.
// The caption's mnemonic letter differs from the one on the student page, and its accessible name
// is set apart to keep the "&" out of it.
QWidget* ReportWindow::buildKeysPage() {
    auto* page = new QWidget(this);
    page->setAccessibleName(u"Клавиши ученика"_s);
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    auto* caption = new QLabel(u"Уч&еник:"_s, page);
    caption->setAccessibleName(u"Ученик"_s);
    keysStudent_ = new QComboBox(page);
    keysStudent_->setObjectName(u"keysStudent"_s);
    keysStudent_->setAccessibleName(u"Ученик"_s);
    keysStudent_->setMinimumContentsLength(24);
    caption->setBuddy(keysStudent_);
    keysSummary_ = new QLabel(page);
    keysSummary_->setObjectName(u"keysSummary"_s);
    keysSummary_->setWordWrap(true);
    top->addWidget(caption);
    top->addWidget(keysStudent_);
    top->addWidget(keysSummary_, 1);
    layout->addLayout(top);
    auto* inside = new QWidget(page);
    auto* column = new QVBoxLayout(inside);
    column->addWidget(keyboardPair(inside, u"ученик"_s, studentKeyboards_, u"keyboard_"_s));
    column->addStretch(1);
    layout->addWidget(scrolling(page, inside, u"Клавиатуры ученика"_s), 1);
    connect(keysStudent_, &QComboBox::currentIndexChanged, this, &ReportWindow::fillKeys);
    return page;
}

// Returns the scroll area and not the inner widget, since that is what becomes the tab. The table
// gets its columns here and its rows in fillClassKeys().
QWidget* ReportWindow::buildClassKeysPage() {
    auto* inside = new QWidget(this);
    inside->setAccessibleName(u"Клавиши класса"_s);
    auto* row = new QHBoxLayout(inside);
    row->addWidget(keyboardPair(inside, u"весь класс"_s, classKeyboards_, u"classKeyboard_"_s), 3);
    auto* side = new QVBoxLayout;
    auto* caption = new QLabel(u"10 самых трудных клавиш класса"_s, inside);
    hardest_ = new QTableWidget(inside);
    hardest_->setObjectName(u"hardestKeys"_s);
    hardest_->setAccessibleName(u"10 самых трудных клавиш класса"_s);
    hardest_->setColumnCount(4);
    hardest_->setHorizontalHeaderLabels({u"Клавиша"_s, u"Ошибок"_s, u"Нажатий"_s, u"У кого"_s});
    hardest_->horizontalHeaderItem(1)->setToolTip(u"Доля первых нажатий мимо этой клавиши"_s);
    hardest_->horizontalHeader()->setStretchLastSection(true);
    hardest_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    hardest_->verticalHeader()->hide();
    side->addWidget(caption);
    side->addWidget(hardest_, 1);
    row->addLayout(side, 2);
    return scrolling(this, inside, u"Клавиши класса"_s);
}

// Finds a student only if the current table lists them, as the box is filled from it; otherwise it
// returns false and leaves the tab alone. A changed index runs fillKeys() through the signal. Tab
// 3 is the place given to this page by the order of addTab() calls in the constructor.
bool ReportWindow::showStudentKeys(const QString& surname) {
    const int index = keysStudent_->findData(studentKey(surname));
    if (index < 0)
        return false;
    keysStudent_->setCurrentIndex(index);
    tabs_->setCurrentIndex(3);
    return true;
}

// Shows the student whose key is the item data of the box. Someone without key records in the
// period gets empty totals, so the previous student's colours do not stay on the keyboards.
void ReportWindow::fillKeys() {
    const QString key = keysStudent_->currentData().toString();
    const auto it = keys_.students.find(key);
    // Must outlive `mine`, which may refer to it.
    const StudentKeys none;
    const StudentKeys& mine = it == keys_.students.end() ? none : *it;
    studentKeyboards_[0]->setTotals(mine.ru);
    studentKeyboards_[1]->setTotals(mine.en);
    // The order of the tests matters: with no key records at all the student is missing from keys_
    // too, and the text should name the wider reason.
    if (keyRecords_.records.empty())
        keysSummary_->setText(u"Файлов клавиш (…клавиши.jsonl) рядом с журналами нет."_s);
    else if (it == keys_.students.end())
        keysSummary_->setText(u"За выбранный период нет записей о клавишах этого ученика."_s);
    else {
        const QString weak = keys_.weakestText(key);
        keysSummary_->setText(weak.isEmpty() ? u"Слабых клавиш нет (или мало данных)."_s
                                             : u"Слабые клавиши: "_s + weak);
    }
}

void ReportWindow::fillClassKeys() {
    classKeyboards_[0]->setTotals(keys_.wholeClass.ru);
    classKeyboards_[1]->setTotals(keys_.wholeClass.en);
    // The rows must exist before setItem() is called, and a shorter list drops the surplus rows of
    // the last filling.
    hardest_->setRowCount(int(keys_.hardest.size()));
    for (int row = 0; row < int(keys_.hardest.size()); ++row) {
        const HardKey& h = keys_.hardest[std::size_t(row)];
        const QString name = keyDisplayName(h.key) + (h.layout == u"en"_s ? u" (англ.)"_s : u" (рус.)"_s);
        // The rate is a fraction, shown as a whole percentage: 0.127 becomes 13 %. A key without a
        // rate shows 0 %.
        const QString cells[4] = {name, QString::number(qRound(h.totals.rate().value_or(0) * 100)) + u" %"_s,
                                  QString::number(h.totals.seen), h.who.join(u", "_s)};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setToolTip(c == 0 ? keyDescription(h.key, h.totals) : cells[c]);
            hardest_->setItem(row, c, item);
        }
    }
    hardest_->resizeColumnsToContents();
}

// Starts from an empty set, so reading the same paths again does not count records twice. Files
// that are too large or cannot be opened are passed over and not followed either.
void ReportWindow::loadKeys(const QStringList& paths) {
    keyRecords_ = KeyRecordSet();
    // This drops the followed logs as well, so startFollowing(), which adds them again, has to run
    // after this method.
    follower_.clear();
    keyFiles_ = findKeyFiles(paths);
    for (const QString& path : keyFiles_) {
        QFile file(path);
        if (file.size() > kLargestKeyFile || !file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        keys::KeyReadResult read = keys::readKeyRecords(bytes);
        keyRecords_.badLines += read.badLines;
        keyRecords_.add(std::move(read.records));
        // Following starts after the bytes the reader consumed, not at the file's end, so a
        // remainder it did not take is read again together with what is appended later.
        follower_.follow(path, read.consumed);
    }
}

} // namespace fingrel::report
