// The exact solver: one board of cells per number, singles found by bit operations over whole
// boards, locked candidates by bit operations or small tables, and a depth-first search that
// branches on a cell with two candidates, the one with the most open peers, trying its numbers
// from the lowest; a search that makes more guesses than its run allows starts again with
// shuffled choices and twice the allowance, until the count is known or the budget is spent.
// Words: a number's board holds the cells that may still take it, its own placed cells among
// them; a cell is fixed once its number is placed and its peers have lost that number; an open
// peer is a peer not yet fixed; the reduction is what singles and locked candidates leave of the
// candidates, whatever order they are found in, and the search guesses only on a reduced state;
// a run is one search from the givens.
#include "engine/Solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/SolverLayout.h"

namespace qubrix {
namespace {

using Word = std::uint64_t;

template <int N>
struct State {
  std::array<Cells<N>, N> candidates;  // by number, from 0
  Cells<N> fixed;
  // Numbers whose boards changed since their last look for hidden singles, and for locked
  // candidates; both looks are made number by number.
  std::uint32_t unseenByHidden;
  std::uint32_t unseenByLocks;
};

enum class Found { nothing, some, contradiction };

// Locked candidates on a grid of segments, lines by blocks, each segment a bit that says
// whether a number is still in it: kept[code] is what of the code the rule leaves when it is
// applied until nothing changes. A row of a band against the band's blocks is such a grid, a
// line per row; so is a stack, a line per column and a block per band. Rows are numbered
// line by line in their code, stacks block by block.
template <int kLines, int kBlocks, bool kLineByLine>
const std::array<std::uint16_t, 1u << (kLines * kBlocks)>& segmentLocks() {
  static const auto table = [] {
    std::array<std::uint16_t, 1u << (kLines * kBlocks)> kept{};
    auto bit = [](int i, int k) { return 1u << (kLineByLine ? i * kBlocks + k : k * kLines + i); };
    for (unsigned code = 0; code < kept.size(); ++code) {
      unsigned left = code;
      for (bool again = true; again;) {
        again = false;
        for (int i = 0; i < kLines; ++i) {
          for (int k = 0; k < kBlocks; ++k) {
            if ((left & bit(i, k)) == 0) continue;
            unsigned line = 0;
            unsigned block = 0;
            for (int o = 0; o < kBlocks; ++o) line |= o == k ? 0 : bit(i, o);
            for (int o = 0; o < kLines; ++o) block |= o == i ? 0 : bit(o, k);
            const bool lineLeft = (left & line) != 0;
            const bool blockLeft = (left & block) != 0;
            if (lineLeft == blockLeft) continue;
            left &= ~(lineLeft ? line : block);
            again = true;
          }
        }
      }
      kept[code] = static_cast<std::uint16_t>(left);
    }
    return kept;
  }();
  return table;
}

template <int N>
class Search {
 public:
  using Shape = BoardShape<N>;
  using State = qubrix::State<N>;
  static constexpr int kWords = Shape::kWords;
  static constexpr BlockShape kBlock = Shape::kBlock;
  static constexpr Word kRowBits = (Word{1} << N) - 1;  // one row of a word, shifted down
  // kSpread times a row's mask repeats it over every row of a word
  static constexpr Word kSpread = [] {
    Word spread = 0;
    for (int i = 0; i < kBlock.height; ++i) spread |= Word{1} << (i * N);
    return spread;
  }();
  static constexpr int kStackCount = N / kBlock.width;
  // Locked candidates by table where its code has at most 9 segments.
  static constexpr bool kTabledRows = kBlock.height * kStackCount <= 9;
  static constexpr bool kTabledColumns = kBlock.width * kWords <= 9;
  static constexpr std::array<Word, N / kBlock.width> kStacks = [] {
    std::array<Word, N / kBlock.width> stacks{};
    for (int k = 0; k < N / kBlock.width; ++k) stacks[static_cast<std::size_t>(k)] = ((Word{1} << kBlock.width) - 1) << (k * kBlock.width);
    return stacks;
  }();

  Search(const SolverMasks<N>& masks, const CountRequest& request, SolverEffort& effort)
      : masks_(masks), limit_(request.limit), firstSolution_(request.firstSolution), order_(request.order),
        effort_(effort) {}

  // The next run: its allowance of guesses, and whether its choices are shuffled (seeded by the
  // run's number, so that a count is the same every time).
  void beginRun(std::int64_t allowance, int run) {
    allowance_ = allowance;
    exhausted_ = false;
    shuffled_ = run > 0;
    random_ = 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(run + 1);
  }

  // Places the number v in cell: the cell leaves every other number's board and the cell's
  // peers leave v's. False when the cell can no longer take v.
  // A cell known to have no other number left skips the clearing.
  bool place(State& s, int v, int cell, bool alone = false) const {
    const std::size_t w = static_cast<std::size_t>(wordOf<N>(cell));
    const Word bit = bitOf<N>(cell);
    auto& own = s.candidates[static_cast<std::size_t>(v)];
    if ((own[w] & bit) == 0) return false;
    if ((s.fixed[w] & bit) != 0) return true;
    const int shift = cell % Shape::kWordBits;
    std::uint32_t touched = 1u << v;
    if (!alone) {
      #pragma GCC unroll 16
      for (std::size_t u = 0; u < N; ++u) {
        Word& word = s.candidates[u][w];
        touched |= static_cast<std::uint32_t>((word >> shift) & 1u) << u;
        word &= ~bit;
      }
    }
    s.unseenByHidden |= touched;
    s.unseenByLocks |= touched;
    const Cells<N>& peers = masks_.peers[static_cast<std::size_t>(cell)];
    #pragma GCC unroll 16
    for (std::size_t k = 0; k < kWords; ++k) own[k] &= ~peers[k];
    own[w] |= bit;
    s.fixed[w] |= bit;
    return true;
  }

  // Every open cell left with one number takes it; an open cell left with none is a contradiction.
  Found nakedSingles(State& s) const {
    Cells<N> singles;
    Word any = 0;
    #pragma GCC unroll 16
    for (std::size_t w = 0; w < kWords; ++w) {
      Word once = 0;
      Word twice = 0;
      #pragma GCC unroll 16
      for (const auto& board : s.candidates) {
        twice |= once & board[w];
        once |= board[w];
      }
      const Word open = Shape::kWordCells & ~s.fixed[w];
      if ((open & ~once) != 0) return Found::contradiction;
      singles[w] = open & ~twice;
      any |= singles[w];
    }
    if (any == 0) return Found::nothing;
    #pragma GCC unroll 16
    for (std::size_t w = 0; w < kWords; ++w) {
      for (Word m = singles[w]; m != 0; m &= m - 1) {
        const int shift = std::countr_zero(m);
        // the cell's one number, found without branches; a single placed before may have
        // taken it
        unsigned number = 0;
        unsigned has = 0;
        #pragma GCC unroll 16
        for (unsigned u = 0; u < N; ++u) {
          const unsigned bit = static_cast<unsigned>((s.candidates[u][w] >> shift) & 1u);
          number |= bit * u;
          has |= bit;
        }
        if (has == 0) return Found::contradiction;
        place(s, static_cast<int>(number), static_cast<int>(w) * Shape::kWordBits + shift, true);
      }
    }
    return Found::some;
  }

  // A number that a unit can hold in one open cell only goes there; a unit that can no longer
  // hold some number is a contradiction. Rows and blocks lie in one word and columns repeat in
  // every word, so all of them are counted at once in a word's rows; diagonals one by one.
  Found hiddenSingles(State& s) const {
    Found found = Found::nothing;
    // One look at each number changed so far; what the singles placed here change waits
    // until the naked singles they bring have been placed too.
    for (std::uint32_t unseen = std::exchange(s.unseenByHidden, 0); unseen != 0; unseen &= unseen - 1) {
      const int v = std::countr_zero(unseen);
      auto& board = s.candidates[static_cast<std::size_t>(v)];
      Cells<N> hidden{};
      Word columnOnce = 0;
      Word columnTwice = 0;
      bool missing = false;  // some row or block without v
      // without branches on the data: a mask is kept or dropped by a comparison's outcome
      auto keepIf = [](bool keep) { return Word{0} - static_cast<Word>(keep); };
      #pragma GCC unroll 16
      for (std::size_t w = 0; w < kWords; ++w) {
        const Word x = board[w];
        Word bandOnce = 0;
        Word bandTwice = 0;
        Word rows = 0;
        #pragma GCC unroll 16
        for (int i = 0; i < kBlock.height; ++i) {
          const Word row = (x >> (i * N)) & kRowBits;
          missing |= row == 0;
          rows |= (row & keepIf((row & (row - 1)) == 0)) << (i * N);
          bandTwice |= bandOnce & row;
          bandOnce |= row;
        }
        columnTwice |= bandTwice | (columnOnce & bandOnce);
        columnOnce |= bandOnce;
        Word blocks = 0;
        #pragma GCC unroll 16
        for (const Word stack : kStacks) {
          const Word m = x & (stack * kSpread);
          missing |= m == 0;
          blocks |= m & keepIf((m & (m - 1)) == 0);
        }
        hidden[w] = rows | blocks;
      }
      if (missing || columnOnce != kRowBits) return Found::contradiction;
      const Word singleColumns = (columnOnce & ~columnTwice) * kSpread;
      #pragma GCC unroll 16
      for (std::size_t w = 0; w < kWords; ++w) hidden[w] |= board[w] & singleColumns;
      for (const UnitMask<N>& unit : masks_.diagonals) {
        Word any = 0;
        Word many = 0;
        int at = 0;
        for (int w = unit.firstWord; w <= unit.lastWord; ++w) {
          const Word x = board[static_cast<std::size_t>(w)] & unit.cells[static_cast<std::size_t>(w)];
          many |= (x & (x - 1)) | (any != 0 ? x : 0);
          at = x != 0 ? w : at;
          any |= x;
        }
        if (any == 0) return Found::contradiction;
        if (many == 0) hidden[static_cast<std::size_t>(at)] |= any;
      }
      // Found on the board as it was: a cell that has lost v since leaves a unit without it.
      #pragma GCC unroll 16
      for (std::size_t w = 0; w < kWords; ++w) {
        for (Word m = hidden[w] & ~s.fixed[w]; m != 0; m &= m - 1) {
          if (!place(s, v, static_cast<int>(w) * Shape::kWordBits + std::countr_zero(m))) return Found::contradiction;
          found = Found::some;
        }
      }
    }
    return found;
  }

  // Locked candidates for each number whose board changed, until its board keeps still: in a
  // word, a row against the blocks it crosses; across words, a column against its blocks.
  Found lockCandidates(State& s) const {
    Found found = Found::nothing;
    while (s.unseenByLocks != 0) {
      const int v = std::countr_zero(s.unseenByLocks);
      s.unseenByLocks &= s.unseenByLocks - 1;
      auto& board = s.candidates[static_cast<std::size_t>(v)];
      auto keepIf = [](bool keep) { return Word{0} - static_cast<Word>(keep); };
      for (bool again = true; again;) {
        again = false;
        std::array<Word, kWords> bandColumns{};  // the columns that hold v in each word
        #pragma GCC unroll 16
        for (std::size_t w = 0; w < kWords; ++w) {
          Word& x = board[w];
          if constexpr (kTabledRows) {
            unsigned code = 0;
            #pragma GCC unroll 16
            for (int i = 0; i < kBlock.height; ++i) {
              const Word row = (x >> (i * N)) & kRowBits;
              #pragma GCC unroll 16
              for (int k = 0; k < kStackCount; ++k) {
                code |= static_cast<unsigned>((row & kStacks[static_cast<std::size_t>(k)]) != 0) << (i * kStackCount + k);
              }
            }
            const unsigned kept = segmentLocks<kBlock.height, kStackCount, true>()[code];
            if (kept != code) {
              Word keep = 0;
              #pragma GCC unroll 16
              for (int i = 0; i < kBlock.height; ++i) {
                #pragma GCC unroll 16
                for (int k = 0; k < kStackCount; ++k) {
                  keep |= keepIf(((kept >> (i * kStackCount + k)) & 1u) != 0) & (kStacks[static_cast<std::size_t>(k)] << (i * N));
                }
              }
              x &= keep;
              again = true;
            }
          } else {
            #pragma GCC unroll 16
            for (int i = 0; i < kBlock.height; ++i) {
              const Word rowMask = kRowBits << (i * N);
              #pragma GCC unroll 16
              for (const Word stack : kStacks) {
                const Word block = stack * kSpread;
                const bool shared = (x & rowMask & block) != 0;
                const bool lineLeft = (x & rowMask & ~block) != 0;
                const bool blockLeft = (x & ~rowMask & block) != 0;
                const bool pointing = shared && lineLeft && !blockLeft;
                const bool claiming = shared && blockLeft && !lineLeft;
                x &= ~((keepIf(pointing) & rowMask & ~block) | (keepIf(claiming) & block & ~rowMask));
                again |= pointing || claiming;
              }
            }
          }
          Word columns = 0;
          #pragma GCC unroll 16
          for (int i = 0; i < kBlock.height; ++i) columns |= (x >> (i * N)) & kRowBits;
          bandColumns[w] = columns;
        }
        if constexpr (kTabledColumns) {
          constexpr Word kStackColumns = (Word{1} << kBlock.width) - 1;
          #pragma GCC unroll 16
          for (int k = 0; k < kStackCount; ++k) {
            unsigned code = 0;
            #pragma GCC unroll 16
            for (std::size_t w = 0; w < kWords; ++w) {
              code |= static_cast<unsigned>((bandColumns[w] >> (k * kBlock.width)) & kStackColumns) << (w * kBlock.width);
            }
            const unsigned kept = segmentLocks<kBlock.width, kWords, false>()[code];
            if (kept == code) continue;
            #pragma GCC unroll 16
            for (std::size_t w = 0; w < kWords; ++w) {
              const Word gone = ~(kept >> (w * kBlock.width)) & kStackColumns;
              board[w] &= ~((gone << (k * kBlock.width)) * kSpread);
            }
            again = true;
          }
        } else {
          #pragma GCC unroll 16
          for (std::size_t w = 0; w < kWords; ++w) {
            Word elsewhere = 0;
            #pragma GCC unroll 16
            for (std::size_t o = 0; o < kWords; ++o) elsewhere |= o == w ? 0 : bandColumns[o];
            #pragma GCC unroll 16
            for (const Word stack : kStacks) {
              const Word m = bandColumns[w] & stack;
              if (m == 0) continue;
              if ((m & (m - 1)) == 0 && (elsewhere & m) != 0) {
                // the block holds v in one column only: the column's other words lose it
                #pragma GCC unroll 16
                for (std::size_t o = 0; o < kWords; ++o) board[o] &= o == w ? ~Word{0} : ~(m * kSpread);
                again = true;
                continue;
              }
              const Word only = m & ~elsewhere;  // columns that hold v in this block alone
              if (only == 0 || only == m) continue;
              if ((only & (only - 1)) != 0) return Found::contradiction;
              board[w] &= ~((m & ~only) * kSpread);
              again = true;
            }
          }
        }
        if (again) {
          found = Found::some;
          s.unseenByHidden |= 1u << v;
        }
      }
    }
    return found;
  }

  bool allFixed(const State& s) const {
    #pragma GCC unroll 16
    for (std::size_t w = 0; w < kWords; ++w) {
      if (s.fixed[w] != Shape::kWordCells) return false;
    }
    return true;
  }

  // Singles first, locked candidates only when no single is left; false on a contradiction.
  bool reduce(State& s) const {
    for (;;) {
      Found found = nakedSingles(s);
      if (found == Found::contradiction) return false;
      if (found == Found::some) continue;
      if (allFixed(s)) return true;
      found = hiddenSingles(s);
      if (found == Found::contradiction) return false;
      if (found == Found::some) continue;
      found = lockCandidates(s);
      if (found == Found::contradiction) return false;
      if (found == Found::nothing) return true;
    }
  }

  void run(State& s) {
    if (!reduce(s)) return;
    if (allFixed(s)) {
      recordSolution(s);
      return;
    }
    const int cell = order_ == SearchOrder::fixed ? firstFewestCandidates(s) : likeliestCell(s);
    ++effort_.branchings;
    const std::size_t w = static_cast<std::size_t>(wordOf<N>(cell));
    const Word bit = bitOf<N>(cell);
    std::array<int, N> numbers;
    int count = 0;
    for (int v = 0; v < N; ++v) {
      if ((s.candidates[static_cast<std::size_t>(v)][w] & bit) != 0) numbers[static_cast<std::size_t>(count++)] = v;
    }
    if (shuffled_) std::rotate(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(nextRandom() % static_cast<unsigned>(count)), numbers.begin() + count);
    for (int i = 0; i < count; ++i) {
      if (found() >= limit_ || exhausted_) return;
      if (allowance_-- == 0) {
        exhausted_ = true;
        return;
      }
      ++effort_.guesses;
      const int v = numbers[static_cast<std::size_t>(i)];
      if (i == count - 1) {
        // The last candidate may use this state: nothing needs it afterwards.
        if (place(s, v, cell)) run(s);
        return;
      }
      State branch = s;
      if (place(branch, v, cell)) run(branch);
    }
  }

  int found() const { return static_cast<int>(solutions_.size()); }
  bool exhausted() const { return exhausted_; }

 private:
  int countOf(const State& s, int cell) const {
    const std::size_t w = static_cast<std::size_t>(wordOf<N>(cell));
    const Word bit = bitOf<N>(cell);
    int count = 0;
    #pragma GCC unroll 16
    for (const auto& board : s.candidates) count += (board[w] & bit) != 0;
    return count;
  }

  bool isOpen(const State& s, int cell) const {
    return (s.fixed[static_cast<std::size_t>(wordOf<N>(cell))] & bitOf<N>(cell)) == 0;
  }

  // The open cells of each word with exactly two numbers left.
  Cells<N> pairCells(const State& s) const {
    Cells<N> pairs;
    #pragma GCC unroll 16
    for (std::size_t w = 0; w < kWords; ++w) {
      Word once = 0;
      Word twice = 0;
      Word thrice = 0;
      #pragma GCC unroll 16
      for (const auto& board : s.candidates) {
        thrice |= twice & board[w];
        twice |= once & board[w];
        once |= board[w];
      }
      pairs[w] = twice & ~thrice & ~s.fixed[w] & Shape::kWordCells;
    }
    return pairs;
  }

  int openPeers(const State& s, int cell) const {
    const Cells<N>& peers = masks_.peers[static_cast<std::size_t>(cell)];
    int open = 0;
    #pragma GCC unroll 16
    for (std::size_t k = 0; k < kWords; ++k) open += std::popcount(peers[k] & ~s.fixed[k]);
    return open;
  }

  // On a reduced state every open cell has two numbers or more. A cell with two whose peers
  // are most open decides most when it is guessed; a shuffled run breaks ties at random.
  int likeliestCell(const State& s) {
    const Cells<N> pairs = pairCells(s);
    int best = -1;
    unsigned bestScore = 0;
    #pragma GCC unroll 16
    for (std::size_t w = 0; w < kWords; ++w) {
      for (Word m = pairs[w]; m != 0; m &= m - 1) {
        const int cell = static_cast<int>(w) * Shape::kWordBits + std::countr_zero(m);
        const unsigned score = scoreOf(s, cell, 2);
        if (score > bestScore) {
          best = cell;
          bestScore = score;
        }
      }
    }
    if (best >= 0) return best;
    for (int c = 0; c < N * N; ++c) {
      if (!isOpen(s, c)) continue;
      const unsigned score = scoreOf(s, c, countOf(s, c));
      if (score > bestScore) {
        best = c;
        bestScore = score;
      }
    }
    return best;
  }

  // Fewer candidates first, then more open peers, then (shuffled) a random draw; never 0.
  unsigned scoreOf(const State& s, int cell, int candidates) {
    const unsigned ranked = static_cast<unsigned>((N + 1 - candidates) * 4 * N * N + openPeers(s, cell)) + 1;
    return shuffled_ ? ranked * 16 + static_cast<unsigned>(nextRandom() & 15) : ranked;
  }

  // The first cell with two numbers, or else the first with the fewest.
  int firstFewestCandidates(const State& s) const {
    const Cells<N> pairs = pairCells(s);
    #pragma GCC unroll 16
    for (std::size_t w = 0; w < kWords; ++w) {
      if (pairs[w] != 0) return static_cast<int>(w) * Shape::kWordBits + std::countr_zero(pairs[w]);
    }
    int best = -1;
    int bestCount = N + 1;
    for (int c = 0; c < N * N; ++c) {
      if (!isOpen(s, c)) continue;
      const int count = countOf(s, c);
      if (count < bestCount) {
        best = c;
        bestCount = count;
      }
    }
    return best;
  }

  // A run after a restart may find a solution an earlier run found: it counts once.
  void recordSolution(const State& s) {
    for (const auto& known : solutions_) {
      if (known == s.candidates) return;
    }
    solutions_.push_back(s.candidates);
    if (solutions_.size() != 1 || firstSolution_ == nullptr) return;
    *firstSolution_ = Grid{};
    for (int c = 0; c < N * N; ++c) {
      const std::size_t w = static_cast<std::size_t>(wordOf<N>(c));
      int v = 0;
      while ((s.candidates[static_cast<std::size_t>(v)][w] & bitOf<N>(c)) == 0) ++v;
      (*firstSolution_)[static_cast<std::size_t>(c / N + 1)][static_cast<std::size_t>(c % N + 1)] =
          static_cast<std::int16_t>(v + 1);
    }
  }

  std::uint64_t nextRandom() {
    random_ ^= random_ << 13;
    random_ ^= random_ >> 7;
    random_ ^= random_ << 17;
    return random_;
  }

  const SolverMasks<N>& masks_;
  int limit_;
  Grid* firstSolution_;
  SearchOrder order_;
  SolverEffort& effort_;
  std::vector<std::array<Cells<N>, N>> solutions_;
  std::int64_t allowance_ = 0;
  bool exhausted_ = false;
  bool shuffled_ = false;
  std::uint64_t random_ = 0;
};

// The masks of a size, without and with the diagonal rule, built on first use.
template <int N, bool kDiagonal>
const SolverMasks<N>& masksOf() {
  static const SolverMasks<N> masks = buildSolverMasks<N>(geometryOf(N, kDiagonal).units());
  return masks;
}

template <int N>
const SolverMasks<N>& masksFor(bool diagonal) {
  return diagonal ? masksOf<N, true>() : masksOf<N, false>();
}

template <int N>
CountOutcome countOfSize(const Grid& givens, bool diagonal, const CountRequest& request) {
  CountOutcome outcome;
  State<N> start;
  for (auto& board : start.candidates) board.fill(BoardShape<N>::kWordCells);
  start.fixed.fill(0);
  start.unseenByHidden = (1u << N) - 1;
  start.unseenByLocks = (1u << N) - 1;
  Search<N> search(masksFor<N>(diagonal), request, outcome.effort);
  for (int r = 1; r <= N; ++r) {
    for (int c = 1; c <= N; ++c) {
      const int v = givens[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (v == 0) continue;
      if (v < 1 || v > N) return outcome;
      if (!search.place(start, v - 1, (r - 1) * N + (c - 1))) return outcome;
    }
  }
  const bool restarts = request.order == SearchOrder::quickest;
  std::int64_t allowance = restarts ? std::max<std::int64_t>(request.firstRunGuesses, 1) : request.budget;
  for (int run = 0;; ++run) {
    const std::int64_t left = request.budget - outcome.effort.guesses;
    State<N> state = start;
    search.beginRun(std::min(allowance, left), run);
    search.run(state);
    outcome.solutions = search.found();
    if (!search.exhausted() || outcome.solutions >= request.limit) return outcome;
    if (!restarts || allowance >= left) break;
    allowance = allowance > kNoBudget / 2 ? kNoBudget : allowance * 2;
    ++outcome.effort.restarts;
  }
  outcome.decided = false;
  return outcome;
}

}  // namespace

CountOutcome countWithin(const Grid& givens, int rowCount, bool diagonal, const CountRequest& request) {
  if (request.limit < 1) return {};
  switch (rowCount) {
    case 4: return countOfSize<4>(givens, diagonal, request);
    case 6: return countOfSize<6>(givens, diagonal, request);
    case 8: return countOfSize<8>(givens, diagonal, request);
    case 9: return countOfSize<9>(givens, diagonal, request);
    case 12: return countOfSize<12>(givens, diagonal, request);
    case 15: return countOfSize<15>(givens, diagonal, request);
    case 16: return countOfSize<16>(givens, diagonal, request);
    default: return {};
  }
}

int countSolutions(const Grid& givens, int rowCount, bool diagonal, int limit, Grid* firstSolution) {
  return countWithin(givens, rowCount, diagonal, {.limit = limit, .firstSolution = firstSolution}).solutions;
}

}  // namespace qubrix
