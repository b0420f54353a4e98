#pragma once

// «Составить из списка...»: a table of words and their questions, filled by
// typing, by pasting lines ("слово — вопрос", "слово;вопрос",
// "слово<Tab>вопрос") or from a text or CSV file. Each row says why its word
// cannot go in, if it cannot. «Составить» lays the words out and puts the
// crossword into the editor as a new, unsaved one; «Другой вариант» lays
// them out again with the next variant. The window stays open beside the
// editor until closed.

#include "generate/CrosswordGenerator.h"
#include "generate/WordListParse.h"
#include "model/CrosswordDocument.h"
#include "platform/Ports.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace crossword {

class EditorWindow;

class WordListWindow : public QDialog {
    Q_OBJECT
public:
    WordListWindow(EditorWindow& editor, const CrosswordPorts& ports);

    QTableWidget* table() const { return table_; }
    QPushButton* pasteButton() const { return paste_; }
    QPushButton* openButton() const { return open_; }
    QPushButton* makeButton() const { return make_; }
    QPushButton* otherButton() const { return other_; }
    QLabel* resultLabel() const { return result_; }
    std::uint64_t variant() const { return variant_; }

    // The entries in the table, in order (rows with neither word nor
    // question left out).
    std::vector<WordEntry> entries() const;
    // Replaces the table's rows by these entries.
    void setEntries(const std::vector<WordEntry>& entries);
    // Adds the entries of a text after the rows in the table.
    void addText(const QString& text);

    // The search's budget; tests make it small.
    void setSearchOptions(const GeneratorOptions& options) { options_ = options; }

    void paste_Click();
    void open_Click();
    void clear_Click();
    void make_Click();  // «Составить»
    void other_Click(); // «Другой вариант»

private:
    void recheck();
    void keepOneEmptyRow();
    void compose();

    EditorWindow& editor_;
    CrosswordPorts ports_;
    GeneratorOptions options_;
    std::uint64_t variant_ = 1;
    // What this window last put into the editor: replacing it again needs
    // no question about unsaved work.
    std::optional<CrosswordDocument> lastPut_;
    bool filling_ = false;
    QTableWidget* table_ = nullptr;
    QPushButton* paste_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* make_ = nullptr;
    QPushButton* other_ = nullptr;
    QPushButton* close_ = nullptr;
    QLabel* result_ = nullptr;
};

} // namespace crossword
