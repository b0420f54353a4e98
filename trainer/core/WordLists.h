#pragma once

#include <QString>

#include <span>
#include <vector>

namespace fingrel {

// One of the fixed vocabularies of the text drills. Entries are numbered from
// 1 to size(), as the drills draw them; a text that stands at two indices is
// two entries.
class WordList {
public:
    explicit WordList(std::span<const char16_t* const> entries);

    int size() const;
    // The text at 1..size(); an empty text for any other index.
    const QString& entry(int oneBasedIndex) const;

private:
    std::vector<QString> entries_;
};

const WordList& russianWords();   // 300 words, level 3 in Russian
const WordList& englishWords();   // 100 words, level 3 in English
const WordList& russianPhrases(); // 200 phrases, level 4

} // namespace fingrel
