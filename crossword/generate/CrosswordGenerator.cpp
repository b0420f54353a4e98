#include "generate/CrosswordGenerator.h"

#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace crossword {

namespace {

// A layout's value in the improvement: a word is worth ten crossings, a
// crossing more than any difference of the rectangle.
constexpr double kWordValue = 100.0;
constexpr double kCrossingValue = 10.0;
// The temperature falls from hot to hot × cool over the steps: at first a
// layout with a word fewer is taken now and then, at the end hardly a
// crossing fewer.
constexpr double kHot = 60.0;
constexpr double kCool = 0.005;

// The search works on a canvas larger than the field, with the first word in
// its middle; what it places stays within a side × side rectangle, which is
// moved onto the field at the end. The rectangle always holds the first
// word's cells, so with side ≤ kMaxSide every cell it can reach, and its
// neighbours, lie inside the canvas.
constexpr int kCanvas = 64;
constexpr int kCentre = 32;
constexpr int kMaxSide = 26;
constexpr int kLetters = 32; // "а" to "я"

// splitmix64: small, fast, the same on every machine and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // 0 .. n-1 for n ≥ 1.
    int below(int n) { return int((next() >> 11) % std::uint64_t(n)); }
    // [0, 1).
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

private:
    std::uint64_t state_;
};

struct Move {
    int word = 0;
    int row = 0; // on the canvas
    int column = 0;
    bool down = false;
};

struct WordLetters {
    std::vector<std::uint8_t> letters; // 1 .. kLetters
    // For each letter, the positions in the word that hold it, as bits.
    std::array<std::uint32_t, kLetters + 1> positions{};
};

// How a greedy layout chooses among the places open to the words left.
struct Taste {
    double cross = 10.0;  // per crossing
    double length = 1.0;  // per letter of the word: long words first
    double growth = 0.05; // per cell the rectangle grows by
    double noise = 1.0;   // uniform [0, noise) added to every place
};

class Board {
public:
    explicit Board(int side) : side_(side) { clear(); }

    void clear() {
        letter_.fill(0);
        owner_[0].fill(-1);
        owner_[1].fill(-1);
        moves.clear();
        crossings = 0;
        top_ = left_ = std::numeric_limits<int>::max();
        bottom_ = right_ = std::numeric_limits<int>::min();
    }

    static constexpr int at(int row, int column) { return row * kCanvas + column; }
    int area() const { return moves.empty() ? 0 : (bottom_ - top_ + 1) * (right_ - left_ + 1); }
    int top() const { return top_; }
    int left() const { return left_; }
    int rows() const { return moves.empty() ? 0 : bottom_ - top_ + 1; }
    int columns() const { return moves.empty() ? 0 : right_ - left_ + 1; }
    std::uint8_t letter(int index) const { return letter_[index]; }
    int owner(bool down, int index) const { return owner_[down ? 1 : 0][index]; }

    // The crossings of the word put there, or -1 when it may not go there.
    // firstCross: the position in the word of its first crossing; grownArea:
    // the rectangle's area with the word.
    int check(const WordLetters& word, int row, int column, bool down, int& firstCross,
              int& grownArea) const {
        const int length = int(word.letters.size());
        const int dr = down ? 1 : 0, dc = down ? 0 : 1;
        const int top = std::min(top_, row), left = std::min(left_, column);
        const int bottom = std::max(bottom_, row + dr * (length - 1));
        const int right = std::max(right_, column + dc * (length - 1));
        if (bottom - top + 1 > side_ || right - left + 1 > side_)
            return -1;
        const int step = down ? kCanvas : 1, side = down ? 1 : kCanvas;
        const int start = at(row, column);
        if (letter_[start - step] != 0 || letter_[start + step * length] != 0)
            return -1;
        const auto& parallel = owner_[down ? 1 : 0];
        int cross = 0;
        firstCross = -1;
        for (int k = 0, i = start; k < length; ++k, i += step) {
            const std::uint8_t here = letter_[i];
            if (here != 0) {
                if (here != word.letters[k] || parallel[i] >= 0)
                    return -1;
                if (cross++ == 0)
                    firstCross = k;
            } else if (letter_[i - side] != 0 || letter_[i + side] != 0) {
                return -1;
            }
        }
        if (cross == length)
            return -1;
        grownArea = (bottom - top + 1) * (right - left + 1);
        return cross;
    }

    void place(const WordLetters& word, const Move& move) {
        const int length = int(word.letters.size());
        const int step = move.down ? kCanvas : 1;
        auto& own = owner_[move.down ? 1 : 0];
        for (int k = 0, i = at(move.row, move.column); k < length; ++k, i += step) {
            if (letter_[i] != 0)
                ++crossings;
            letter_[i] = word.letters[k];
            own[i] = std::int16_t(move.word);
        }
        top_ = std::min(top_, move.row);
        left_ = std::min(left_, move.column);
        bottom_ = std::max(bottom_, move.row + (move.down ? length - 1 : 0));
        right_ = std::max(right_, move.column + (move.down ? 0 : length - 1));
        moves.push_back(move);
    }

    std::vector<Move> moves;
    int crossings = 0;

private:
    int side_;
    int top_, left_, bottom_, right_;
    std::array<std::uint8_t, kCanvas * kCanvas> letter_{};
    std::array<std::array<std::int16_t, kCanvas * kCanvas>, 2> owner_{};
};

// A layout's worth: more words, then more crossings, then a smaller rectangle.
struct Score {
    int placed = -1;
    int crossings = 0;
    int area = 0;

    friend bool operator<(const Score& a, const Score& b) {
        if (a.placed != b.placed)
            return a.placed < b.placed;
        if (a.crossings != b.crossings)
            return a.crossings < b.crossings;
        return a.area > b.area;
    }
    friend bool operator==(const Score&, const Score&) = default;
};

Score scoreOf(const Board& board) {
    return {int(board.moves.size()), board.crossings, board.area()};
}

class Search {
public:
    Search(const std::vector<WordLetters>& words, std::vector<int> placeable, const GeneratorOptions& options)
        : words_(words), placeable_(std::move(placeable)), options_(options),
          random_(options.variant * 0x2545f4914f6cdd1dULL + 0x1234567ULL), board_(options.side),
          best_(options.side) {
        clock_.start();
    }

    std::int64_t work() const { return work_; }

    bool outOfTime() const { return options_.timeLimitMs > 0 && clock_.elapsed() >= options_.timeLimitMs; }

    Taste randomTaste() {
        Taste t;
        t.cross = 10.0;
        t.length = random_.unit() * 0.5;
        t.growth = random_.unit() * 0.3;
        t.noise = 0.5 + random_.unit() * 8.0;
        return t;
    }

    struct Candidate {
        Move move;
        int crossings = 0;
        double fixed = 0.0; // the crossings', the length's and the noise's part of the value
        double value = 0.0;
    };

    // The places open to the words still out that cross the placed word m,
    // found through their first crossing with it, or (onlyFirst false) through
    // their one crossing with a word placed last.
    void scanMove(const Board& board, const Move& m, const std::vector<int>& left, const Taste& taste,
                  bool onlyFirst) {
        const WordLetters& placedWord = words_[m.word];
        const int step = m.down ? kCanvas : 1;
        const bool down = !m.down;
        const int areaNow = board.area();
        for (int k = 0, i = Board::at(m.row, m.column); k < int(placedWord.letters.size()); ++k, i += step) {
            if (board.owner(down, i) >= 0)
                continue; // crossed already
            const std::uint8_t ch = board.letter(i);
            const int row = i / kCanvas, column = i % kCanvas;
            for (const int word : left) {
                if (!out_[word])
                    continue;
                const WordLetters& w = words_[word];
                for (std::uint32_t bits = w.positions[ch]; bits != 0; bits &= bits - 1) {
                    const int p = std::countr_zero(bits);
                    const int r = down ? row - p : row, c = down ? column : column - p;
                    int first = 0, grown = 0;
                    ++work_;
                    const int cross = board.check(w, r, c, down, first, grown);
                    if (cross < 0 || (onlyFirst && first != p))
                        continue; // not open, or found through an earlier crossing
                    Candidate candidate{{word, r, c, down}, cross, 0.0, 0.0};
                    candidate.fixed = taste.cross * cross + taste.length * double(w.letters.size()) +
                                      taste.noise * random_.unit();
                    candidate.value = candidate.fixed - taste.growth * (grown - areaNow);
                    candidates_.push_back(candidate);
                }
            }
        }
    }

    // Puts words from left, each time the one place that tastes best among
    // every place open to any of them, until none can go anywhere. The
    // places are found once and then kept up to date: placing a word closes
    // some, changes the value of others, and opens new ones across it.
    void fill(Board& board, std::vector<int>& left, const Taste& taste) {
        out_.assign(words_.size(), 0);
        for (const int w : left)
            out_[w] = 1;
        candidates_.clear();
        for (const Move& m : board.moves)
            scanMove(board, m, left, taste, true);
        int outCount = int(left.size());
        while (outCount > 0 && !candidates_.empty()) {
            std::size_t best = 0;
            for (std::size_t j = 1; j < candidates_.size(); ++j)
                if (candidates_[j].value > candidates_[best].value)
                    best = j;
            const Move move = candidates_[best].move;
            board.place(words_[move.word], move);
            out_[move.word] = 0;
            --outCount;
            const int areaNow = board.area();
            std::size_t kept = 0;
            for (std::size_t j = 0; j < candidates_.size(); ++j) {
                Candidate& c = candidates_[j];
                if (!out_[c.move.word])
                    continue;
                int first = 0, grown = 0;
                ++work_;
                const int cross =
                    board.check(words_[c.move.word], c.move.row, c.move.column, c.move.down, first, grown);
                // One that crosses the new word now is found again below.
                if (cross != c.crossings)
                    continue;
                c.value = c.fixed - taste.growth * (grown - areaNow);
                candidates_[kept++] = c;
            }
            candidates_.resize(kept);
            scanMove(board, move, left, taste, false);
        }
        std::vector<int> still;
        for (const int w : left)
            if (out_[w])
                still.push_back(w);
        left.swap(still);
    }

    // A layout from scratch: a long word in the middle, the rest greedily.
    void start(Board& board, bool longestFirst) {
        board.clear();
        std::vector<int> left = placeable_;
        int first = 0;
        if (longestFirst) {
            for (int i = 1; i < int(left.size()); ++i)
                if (words_[left[i]].letters.size() > words_[left[first]].letters.size())
                    first = i;
        } else {
            // Two draws, the longer wins: long words are the hard ones.
            const int a = random_.below(int(left.size())), b = random_.below(int(left.size()));
            first = words_[left[a]].letters.size() >= words_[left[b]].letters.size() ? a : b;
        }
        const int word = left[first];
        left.erase(left.begin() + first);
        const bool down = random_.below(2) == 1;
        const int length = int(words_[word].letters.size());
        const Move move{word, down ? kCentre - length / 2 : kCentre, down ? kCentre : kCentre - length / 2,
                        down};
        board.place(words_[word], move);
        shuffle(left);
        fill(board, left, longestFirst ? Taste{} : randomTaste());
    }

    void shuffle(std::vector<int>& items) {
        for (int i = int(items.size()) - 1; i > 0; --i)
            std::swap(items[i], items[random_.below(i + 1)]);
    }

    // Rebuilds the board from the moves kept.
    void rebuild(Board& board, const std::vector<Move>& moves, const std::vector<char>& keep) {
        board.clear();
        for (std::size_t j = 0; j < moves.size(); ++j)
            if (keep[j])
                board.place(words_[moves[j].word], moves[j]);
    }

    // Takes some words out of the layout: a few at random, or every word
    // through a patch of the field. What stays is made whole again: a word
    // taken out between two crossings side by side would leave those two
    // letters as a word of their own, so one of the two goes too; and of
    // pieces that fell apart only the largest stays.
    void takeOut(const Board& from, Board& to, const std::vector<int>& unplaced) {
        std::vector<Move> moves = from.moves;
        int n = int(moves.size());
        std::vector<char> keep(n, 1);
        const bool room = !unplaced.empty() && random_.below(2) == 0 && makeRoom(from, unplaced, moves, keep);
        if (room) {
            n = int(moves.size());
        } else if (n >= 2) {
            if (random_.below(3) == 0) {
                const int count = 1 + random_.below(std::min(n - 1, 3));
                for (int j = 0; j < count; ++j)
                    keep[random_.below(n)] = 0;
            } else {
                const int height = 3 + random_.below(6), width = 3 + random_.below(6);
                const int top = from.top() - 2 + random_.below(std::max(1, from.rows() - height + 4));
                const int left = from.left() - 2 + random_.below(std::max(1, from.columns() - width + 4));
                for (int j = 0; j < n; ++j) {
                    const Move& m = moves[j];
                    const int length = int(words_[m.word].letters.size());
                    const int bottom = m.row + (m.down ? length - 1 : 0);
                    const int right = m.column + (m.down ? 0 : length - 1);
                    if (m.row < top + height && bottom >= top && m.column < left + width && right >= left)
                        keep[j] = 0;
                }
            }
        }
        int kept = 0;
        for (const char k : keep)
            kept += k;
        if (kept == 0)
            keep[random_.below(n)] = 1;
        for (bool repaired = false; !repaired;) {
            rebuild(to, moves, keep);
            repaired = true;
            // A word taken out between two crossings side by side leaves
            // those two letters as a word of their own: one of the two goes.
            for (int j = 0; j < n && repaired; ++j) {
                if (keep[j])
                    continue;
                const Move& m = moves[j];
                const int step = m.down ? kCanvas : 1;
                int before = -1;
                for (int k = 0, i = Board::at(m.row, m.column); k < int(words_[m.word].letters.size());
                     ++k, i += step) {
                    const int owner = to.owner(!m.down, i);
                    if (owner >= 0 && before >= 0) {
                        const int drop = random_.below(2) == 0 ? owner : before;
                        for (int x = 0; x < n; ++x)
                            if (keep[x] && moves[x].word == drop)
                                keep[x] = 0;
                        repaired = false;
                        break;
                    }
                    before = owner;
                }
            }
            if (!repaired)
                continue;
            // A word put in where others were taken out may line up with what
            // is left in more ways: every run is looked at.
            const int stray = room ? strayRunOwner(to) : -1;
            if (stray >= 0) {
                for (int x = 0; x < n; ++x)
                    if (keep[x] && moves[x].word == stray)
                        keep[x] = 0;
                repaired = false;
                continue;
            }
            if (repaired && !keepLargestPiece(to, keep)) {
                repaired = false;
            }
        }
        // What stays need not hold the first word any more: it goes back to
        // the middle of the canvas, so that the field's rectangle around it
        // stays inside.
        const int rowShift = kCentre - (to.top() + to.rows() / 2);
        const int columnShift = kCentre - (to.left() + to.columns() / 2);
        if (rowShift != 0 || columnShift != 0) {
            std::vector<Move> shifted = to.moves;
            to.clear();
            for (Move& m : shifted) {
                m.row += rowShift;
                m.column += columnShift;
                to.place(words_[m.word], m);
            }
        }
    }

    // Makes room for a word left out: puts it across a letter it shares with
    // the layout, where it clashes with the fewest words, and takes those
    // words out. False when it fits nowhere.
    bool makeRoom(const Board& board, const std::vector<int>& unplaced, std::vector<Move>& moves,
                  std::vector<char>& keep) {
        const int word = unplaced[random_.below(int(unplaced.size()))];
        const WordLetters& w = words_[word];
        const int length = int(w.letters.size());
        Move bestMove;
        int fewest = std::numeric_limits<int>::max();
        double bestTie = 0.0;
        std::vector<int> clash, bestClash;
        for (const Move& m : board.moves) {
            const int step = m.down ? kCanvas : 1;
            const bool down = !m.down;
            for (int k = 0, i = Board::at(m.row, m.column); k < int(words_[m.word].letters.size());
                 ++k, i += step) {
                if (board.owner(down, i) >= 0)
                    continue;
                const int row = i / kCanvas, column = i % kCanvas;
                for (std::uint32_t bits = w.positions[board.letter(i)]; bits != 0; bits &= bits - 1) {
                    const int p = std::countr_zero(bits);
                    const int r = down ? row - p : row, c = down ? column : column - p;
                    if (!clashes(board, w, r, c, down, clash))
                        continue;
                    const double tie = random_.unit();
                    if (int(clash.size()) < fewest || (int(clash.size()) == fewest && tie > bestTie)) {
                        fewest = int(clash.size());
                        bestTie = tie;
                        bestMove = {word, r, c, down};
                        bestClash = clash;
                    }
                }
            }
        }
        if (fewest == std::numeric_limits<int>::max() || fewest == 0 || fewest * 2 > length + 2)
            return false;
        for (std::size_t j = 0; j < moves.size(); ++j)
            for (const int x : bestClash)
                if (moves[j].word == x)
                    keep[j] = 0;
        moves.push_back(bestMove);
        keep.push_back(1);
        return true;
    }

    // The words in the way of the word put there (each once); false when the
    // word would leave the field's rectangle.
    bool clashes(const Board& board, const WordLetters& w, int row, int column, bool down,
                 std::vector<int>& clash) const {
        clash.clear();
        const int length = int(w.letters.size());
        const int dr = down ? 1 : 0, dc = down ? 0 : 1;
        const int top = std::min(board.top(), row), left = std::min(board.left(), column);
        const int bottom = std::max(board.top() + board.rows() - 1, row + dr * (length - 1));
        const int right = std::max(board.left() + board.columns() - 1, column + dc * (length - 1));
        if (bottom - top + 1 > options_.side || right - left + 1 > options_.side)
            return false;
        auto add = [&](int index) {
            for (const bool d : {false, true}) {
                const int owner = board.owner(d, index);
                if (owner >= 0 && std::find(clash.begin(), clash.end(), owner) == clash.end())
                    clash.push_back(owner);
            }
        };
        const int step = down ? kCanvas : 1, side = down ? 1 : kCanvas;
        const int start = Board::at(row, column);
        if (board.letter(start - step) != 0)
            add(start - step);
        if (board.letter(start + step * length) != 0)
            add(start + step * length);
        for (int k = 0, i = start; k < length; ++k, i += step) {
            const std::uint8_t here = board.letter(i);
            if (here != 0) {
                if (here != w.letters[k] || board.owner(down, i) >= 0)
                    add(i);
            } else {
                if (board.letter(i - side) != 0)
                    add(i - side);
                if (board.letter(i + side) != 0)
                    add(i + side);
            }
        }
        return true;
    }

    // A word to take out because a run of letters on the board is no word
    // of its own (a word taken out between two crossings side by side leaves
    // those two letters as one): one of the words with a letter in the
    // first such run, chosen at random. -1 when every run is a word.
    int strayRunOwner(const Board& board) {
        if (board.moves.empty())
            return -1;
        const int top = board.top(), left = board.left();
        const int bottom = top + board.rows() - 1, right = left + board.columns() - 1;
        for (const bool down : {false, true}) {
            const int lines = down ? right - left + 1 : bottom - top + 1;
            const int length = down ? bottom - top + 1 : right - left + 1;
            const int step = down ? kCanvas : 1;
            for (int line = 0; line < lines; ++line) {
                const int first = down ? Board::at(top, left + line) : Board::at(top + line, left);
                for (int k = 0; k < length;) {
                    if (board.letter(first + k * step) == 0) {
                        ++k;
                        continue;
                    }
                    int end = k;
                    while (end < length && board.letter(first + end * step) != 0)
                        ++end;
                    const int runLength = end - k;
                    if (runLength >= 2) {
                        const int owner = board.owner(down, first + k * step);
                        bool whole = owner >= 0 && int(words_[owner].letters.size()) == runLength;
                        for (int x = k; whole && x < end; ++x)
                            whole = board.owner(down, first + x * step) == owner;
                        if (!whole) {
                            std::vector<int> owners;
                            for (int x = k; x < end; ++x)
                                for (const bool d : {false, true})
                                    if (const int o = board.owner(d, first + x * step); o >= 0)
                                        owners.push_back(o);
                            return owners[random_.below(int(owners.size()))];
                        }
                    }
                    k = end;
                }
            }
        }
        return -1;
    }

    // Leaves only the largest piece marked in keep; false when it changed
    // anything (the board then has to be built again).
    bool keepLargestPiece(const Board& board, std::vector<char>& keep) {
        const std::vector<Move>& moves = board.moves;
        const int n = int(moves.size());
        if (n <= 1)
            return true;
        moveOf_.assign(words_.size(), -1);
        for (int j = 0; j < n; ++j)
            moveOf_[moves[j].word] = j;
        std::vector<int> piece(n, -1);
        std::vector<int> sizes;
        for (int s = 0; s < n; ++s) {
            if (piece[s] >= 0)
                continue;
            const int id = int(sizes.size());
            std::vector<int> queue{s};
            piece[s] = id;
            for (std::size_t q = 0; q < queue.size(); ++q) {
                const Move& m = moves[queue[q]];
                const int step = m.down ? kCanvas : 1;
                const int length = int(words_[m.word].letters.size());
                for (int k = 0, i = Board::at(m.row, m.column); k < length; ++k, i += step) {
                    const int other = board.owner(!m.down, i);
                    if (other >= 0 && moveOf_[other] >= 0 && piece[moveOf_[other]] < 0) {
                        piece[moveOf_[other]] = id;
                        queue.push_back(moveOf_[other]);
                    }
                }
            }
            sizes.push_back(int(queue.size()));
        }
        if (sizes.size() == 1)
            return true;
        const int largest = int(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
        // keep is indexed by the moves of the layout taken apart; the board
        // holds the kept ones in the same order.
        std::vector<int> keptIndex;
        for (int j = 0; j < int(keep.size()); ++j)
            if (keep[j])
                keptIndex.push_back(j);
        for (int j = 0; j < n; ++j)
            if (piece[j] != largest)
                keep[keptIndex[j]] = 0;
        return false;
    }

    double value(const Board& board) const {
        return kWordValue * double(board.moves.size()) + kCrossingValue * board.crossings -
               board.area() / 40.0;
    }

    Board run(Layout& layout) {
        const int starts = std::max(1, options_.starts);
        for (int s = 0; s < starts; ++s) {
            if (s > 0 && outOfTime()) {
                layout.timedOut = true;
                break;
            }
            start(board_, s == 0);
            ++layout.startsMade;
            if (scoreOf(best_) < scoreOf(board_) || s == 0)
                best_ = board_;
        }
        Board current = best_;
        double currentValue = value(current);
        Board trial(options_.side);
        const int all = int(placeable_.size());
        int quiet = 0;
        const int steps = std::max(0, options_.steps);
        for (int step = 0; step < steps; ++step) {
            if (int(best_.moves.size()) == all && quiet >= options_.patience)
                break;
            if (options_.maxWork > 0 && work_ >= options_.maxWork)
                break;
            if ((step & 15) == 0 && outOfTime()) {
                layout.timedOut = true;
                break;
            }
            ++layout.stepsMade;
            ++quiet;
            {
                std::vector<char> on(words_.size(), 0);
                for (const Move& m : current.moves)
                    on[m.word] = 1;
                unplaced_.clear();
                for (const int w : placeable_)
                    if (!on[w])
                        unplaced_.push_back(w);
            }
            takeOut(current, trial, unplaced_);
            std::vector<int> left;
            std::vector<char> on(words_.size(), 0);
            for (const Move& m : trial.moves)
                on[m.word] = 1;
            for (const int w : placeable_)
                if (!on[w])
                    left.push_back(w);
            shuffle(left);
            fill(trial, left, randomTaste());
            // Worse layouts are taken now and then, less and less often.
            const double temperature = kHot * std::pow(kCool, double(step) / double(steps));
            const double trialValue = value(trial);
            if (trialValue >= currentValue ||
                random_.unit() < std::exp((trialValue - currentValue) / temperature)) {
                current = trial;
                currentValue = trialValue;
                if (scoreOf(best_) < scoreOf(current)) {
                    best_ = current;
                    quiet = 0;
                }
            }
        }
        return best_;
    }

private:
    const std::vector<WordLetters>& words_;
    std::vector<int> placeable_;
    GeneratorOptions options_;
    Random random_;
    Board board_;
    Board best_;
    QElapsedTimer clock_;
    std::vector<int> moveOf_;
    std::vector<char> out_;
    std::vector<Candidate> candidates_;
    std::vector<int> unplaced_;
    std::int64_t work_ = 0; // places checked
};

} // namespace

Layout generateLayout(const std::vector<QString>& given, const GeneratorOptions& requested) {
    GeneratorOptions options = requested;
    options.side = std::clamp(options.side, 2, kMaxSide);
    Layout layout;
    std::vector<WordLetters> words(given.size());
    std::vector<int> placeable;
    for (int i = 0; i < int(given.size()); ++i) {
        const QString& text = given[i];
        bool ok = text.size() >= 2 && text.size() <= options.side && i < 30000;
        for (const QChar c : text)
            ok = ok && c >= u'а' && c <= u'я';
        if (!ok) {
            layout.unplaced.push_back(i);
            continue;
        }
        for (const QChar c : text) {
            const auto letter = std::uint8_t(c.unicode() - u'а' + 1);
            words[i].positions[letter] |= std::uint32_t(1) << words[i].letters.size();
            words[i].letters.push_back(letter);
        }
        placeable.push_back(i);
    }
    static_assert(kLetters == u'я' - u'а' + 1);
    if (placeable.empty())
        return layout;

    Search search(words, placeable, options);
    const Board best = search.run(layout);
    layout.work = search.work();

    const int rowShift = (options.side - best.rows()) / 2 - best.top();
    const int columnShift = (options.side - best.columns()) / 2 - best.left();
    std::vector<char> on(given.size(), 0);
    for (const Move& m : best.moves) {
        on[m.word] = 1;
        layout.placed.push_back(
            {m.word, m.row + rowShift, m.column + columnShift, m.down ? Direction::Down : Direction::Across});
    }
    std::sort(layout.placed.begin(), layout.placed.end(),
              [](const PlacedWord& a, const PlacedWord& b) { return a.word < b.word; });
    for (const int w : placeable)
        if (!on[w])
            layout.unplaced.push_back(w);
    std::sort(layout.unplaced.begin(), layout.unplaced.end());
    layout.crossings = best.crossings;
    layout.rows = best.rows();
    layout.columns = best.columns();
    return layout;
}

} // namespace crossword
