/*
 * Gives the exchange tests their input: crosswordOf turns a drawn grid, numbers and question lines
 * into a document, while testData and fileBytes locate and read files under the test data
 * directory.
 */
#pragma once

#include "model/CrosswordDocument.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>

namespace crossword::testing {

// Row and column count from zero, as cellIndex takes them.
struct Numbered {
    int row;
    int column;
    const char16_t* number;
};

// A small crossword from picture rows ('.' is no cell), its numbers and its
// question lines (each given a CR LF, as a crossword file gives them).
inline CrosswordDocument crosswordOf(std::initializer_list<const char16_t*> rows,
                                     std::initializer_list<Numbered> numbers = {},
                                     std::initializer_list<const char16_t*> questions = {}) {
    CrosswordDocument document;
    int r = 0;
    for (const char16_t* row : rows) {
        const QString text = QString::fromUtf16(row);
        // A short row just leaves the rest of its cells untouched, and a row of dots still takes
        // up a row.
        for (int c = 0; c < text.size(); ++c)
            if (text[c] != u'.')
                document.cells[cellIndex(r, c)].letter = text[c];
        ++r;
    }
    // Numbers are set whether or not the cell has a letter, which the tests for stray numbers rely
    // on.
    for (const Numbered& n : numbers)
        document.cells[cellIndex(n.row, n.column)].number = QString::fromUtf16(n.number);
    // An empty string gives a blank line.
    for (const char16_t* line : questions)
        document.questionText += QString::fromUtf16(line) + QStringLiteral("\r\n");
    return document;
}

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // EXPECT, because ASSERT can't be used in a function that returns a value. If the file doesn't
    // open, the test is marked failed and goes on with empty bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

inline QString testData(const QString& relative) {
    return QString::fromUtf8(CROSSWORD_TEST_DATA "/") + relative;
}

} // namespace crossword::testing
