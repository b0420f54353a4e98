#pragma once

// A teacher's list of words with their questions, as typed, pasted or read
// from a text or CSV file: one entry a line, the word and its question split
// by a tab, a semicolon, a dash between spaces ("слово — вопрос") or a comma.
// Words are taken as the letter pad types them (capitals small, ё as е, as the
// ipuz import does); a word the pad cannot type, or that cannot go into a
// crossword, carries the reason.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace crossword {

struct WordEntry {
    QString word;     // as written (trimmed)
    QString question; // as written (trimmed, one line)
};

// The word and the question of one line; an empty word and question for a
// line without either.
WordEntry parseWordLine(const QString& line);

// The entries of a whole text (lines split at CR LF, LF or CR). Empty lines,
// and a first line that names the columns ("слово;вопрос"), are left out.
std::vector<WordEntry> parseWordList(const QString& text);

// A file's text: UTF-8 (with or without its mark) when the bytes are valid
// UTF-8, else Windows-1251, the code page of school computers' Notepad.
QString decodeWordFile(const QByteArray& bytes);

// The word as the letter pad types it: trimmed, lower case, ё as е. The
// result may still hold letters the pad has no key for.
QString padWord(const QString& word);

// Why the word cannot go into a crossword; empty when it can. Checks the
// word alone: the letters, at least two of them, at most maxLength.
QString wordProblem(const QString& word, int maxLength);

// Why the question cannot be saved in a crossword file; empty when it can.
QString questionProblem(const QString& question);

// An entry checked against the list it stands in.
struct CheckedEntry {
    WordEntry entry;
    QString word;    // padWord(entry.word)
    QString problem; // empty: the entry goes to the generator
};

// Checks every entry: its word and question, and a word that stands earlier
// in the list already ("уже есть в строке N", N counted from 1). Entries with
// neither word nor question are no problem and go nowhere: they get the
// problem text "" and an empty word, and usable() is false for them.
std::vector<CheckedEntry> checkWordList(const std::vector<WordEntry>& entries, int maxLength);

inline bool usable(const CheckedEntry& entry) {
    return entry.problem.isEmpty() && !entry.word.isEmpty();
}

} // namespace crossword
