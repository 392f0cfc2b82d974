// The exact solver: bitmask candidates, naked and hidden singles, and a depth-first search
// that branches on the open cell with the fewest candidates.
// Words: a layout is the geometry of one size and rule (its units and each cell's peers),
// built once; a unit is a row, column, block or diagonal; a cell is r × size + c, from 0;
// a cell is fixed once its number is placed and its peers have lost that number.
#include "engine/Solver.h"

#include <array>
#include <bit>
#include <cstdint>

namespace qubrix {
namespace {

using Mask = std::uint16_t;  // bit v-1 stands for the number v

constexpr int kMaxCells = kMaxSize * kMaxSize;
constexpr int kMaxUnits = 3 * kMaxSize + 2;
constexpr int kMaxPeers = 72;  // 16 with both diagonals has 69 at most

struct Layout {
  int size = 0;
  int cellCount = 0;
  Mask full = 0;
  int unitCount = 0;
  std::array<std::array<std::uint8_t, kMaxSize>, kMaxUnits> units{};
  std::array<std::array<std::uint8_t, kMaxPeers>, kMaxCells> peers{};
  std::array<std::uint8_t, kMaxCells> peerCount{};
  std::array<std::uint64_t, kMaxCells> unitsOfCell{};  // bit u: the cell lies in unit u
};

void addUnit(Layout& layout, const std::array<std::uint8_t, kMaxSize>& cells) {
  for (int i = 0; i < layout.size; ++i) {
    layout.unitsOfCell[cells[static_cast<std::size_t>(i)]] |= std::uint64_t{1} << layout.unitCount;
  }
  layout.units[static_cast<std::size_t>(layout.unitCount++)] = cells;
}

void addPeer(Layout& layout, int cell, int peer) {
  if (cell == peer) return;
  auto& list = layout.peers[static_cast<std::size_t>(cell)];
  auto& count = layout.peerCount[static_cast<std::size_t>(cell)];
  for (int k = 0; k < count; ++k) {
    if (list[static_cast<std::size_t>(k)] == peer) return;
  }
  list[count++] = static_cast<std::uint8_t>(peer);
}

Layout buildLayout(int size, BlockShape shape, bool diagonal) {
  Layout layout;
  layout.size = size;
  layout.cellCount = size * size;
  layout.full = static_cast<Mask>((1u << size) - 1u);
  std::array<std::uint8_t, kMaxSize> cells{};
  auto at = [size](int r, int c) { return static_cast<std::uint8_t>(r * size + c); };
  for (int r = 0; r < size; ++r) {
    for (int c = 0; c < size; ++c) cells[static_cast<std::size_t>(c)] = at(r, c);
    addUnit(layout, cells);
  }
  for (int c = 0; c < size; ++c) {
    for (int r = 0; r < size; ++r) cells[static_cast<std::size_t>(r)] = at(r, c);
    addUnit(layout, cells);
  }
  for (int top = 0; top < size; top += shape.height) {
    for (int left = 0; left < size; left += shape.width) {
      int k = 0;
      for (int r = top; r < top + shape.height; ++r) {
        for (int c = left; c < left + shape.width; ++c) cells[static_cast<std::size_t>(k++)] = at(r, c);
      }
      addUnit(layout, cells);
    }
  }
  if (diagonal) {
    for (int i = 0; i < size; ++i) cells[static_cast<std::size_t>(i)] = at(i, i);
    addUnit(layout, cells);
    for (int i = 0; i < size; ++i) cells[static_cast<std::size_t>(i)] = at(i, size - 1 - i);
    addUnit(layout, cells);
  }
  for (int u = 0; u < layout.unitCount; ++u) {
    const auto& unit = layout.units[static_cast<std::size_t>(u)];
    for (int i = 0; i < size; ++i) {
      for (int j = 0; j < size; ++j) addPeer(layout, unit[static_cast<std::size_t>(i)], unit[static_cast<std::size_t>(j)]);
    }
  }
  return layout;
}

// Every layout, two per size (without and with the diagonal rule), built on first use.
using LayoutTable = std::array<Layout, 2 * kBlockShapes.size()>;

const LayoutTable& layouts() {
  static const LayoutTable table = [] {
    LayoutTable built;
    for (std::size_t k = 0; k < kBlockShapes.size(); ++k) {
      built[2 * k] = buildLayout(kBlockShapes[k].size, kBlockShapes[k].shape, false);
      built[2 * k + 1] = buildLayout(kBlockShapes[k].size, kBlockShapes[k].shape, true);
    }
    return built;
  }();
  return table;
}

const Layout* layoutFor(int rowCount, bool diagonal) {
  for (std::size_t k = 0; k < kBlockShapes.size(); ++k) {
    if (kBlockShapes[k].size == rowCount) return &layouts()[2 * k + (diagonal ? 1 : 0)];
  }
  return nullptr;
}

// N is the size, known when compiling so that the loops over a unit unroll and a copy of
// the state moves only the cells of that size.
template <int N>
struct State {
  std::array<Mask, N * N> candidates;
  std::array<std::uint8_t, N * N> fixed;
  std::uint64_t dirty;  // units whose candidates changed since their last hidden-single look
  int open;
};

bool isSingle(Mask m) { return (m & (m - 1)) == 0; }

// The number of candidates in a mask, without a library call where the CPU has no popcnt.
int countBits(Mask m) {
  unsigned x = m;
  x = x - ((x >> 1) & 0x5555u);
  x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
  x = (x + (x >> 4)) & 0x0F0Fu;
  return static_cast<int>((x + (x >> 8)) & 0x1Fu);
}

template <int N>
class Search {
 public:
  using State = qubrix::State<N>;
  static constexpr BlockShape kShape = *blockShapeOf(N);

  Search(const Layout& layout, int limit, Grid* firstSolution, SolverEffort& effort)
      : layout_(layout), limit_(limit), firstSolution_(firstSolution), effort_(effort) {}

  // Places bit in cell and every naked single that follows; false on a contradiction.
  bool place(State& s, int cell, Mask bit) const {
    if ((s.candidates[static_cast<std::size_t>(cell)] & bit) == 0) return false;
    if (s.fixed[static_cast<std::size_t>(cell)]) return true;
    // A cell enters once, when it becomes single; one spare entry takes the unconditional write.
    std::array<std::uint8_t, N * N + 1> queue;
    int head = 0;
    int tail = 0;
    s.candidates[static_cast<std::size_t>(cell)] = bit;
    queue[static_cast<std::size_t>(tail++)] = static_cast<std::uint8_t>(cell);
    while (head < tail) {
      const std::size_t c = queue[static_cast<std::size_t>(head++)];
      if (s.fixed[c]) continue;
      s.fixed[c] = 1;
      --s.open;
      s.dirty |= layout_.unitsOfCell[c];
      const Mask b = s.candidates[c];
      const auto& peers = layout_.peers[c];
      const int count = layout_.peerCount[c];
      // Without branches on the data: a peer that holds b loses it, marks its units and, when
      // one number is left, joins the queue; a peer left with none (a fixed peer holding b
      // among them) is a contradiction.
      Mask emptied = 0;
      for (int k = 0; k < count; ++k) {
        const std::size_t p = peers[static_cast<std::size_t>(k)];
        const Mask m = s.candidates[p];
        const Mask left = static_cast<Mask>(m & ~b);
        const bool hit = (m & b) != 0;
        s.candidates[p] = left;
        emptied |= static_cast<Mask>(left == 0);
        s.dirty |= layout_.unitsOfCell[p] & (std::uint64_t{0} - static_cast<std::uint64_t>(hit));
        queue[static_cast<std::size_t>(tail)] = static_cast<std::uint8_t>(p);
        tail += static_cast<int>(hit & isSingle(left));
      }
      if (emptied != 0) return false;
    }
    return true;
  }

  // Places hidden singles until none is left; false on a contradiction, also when a unit
  // can no longer hold some number.
  bool settle(State& s) const {
    while (s.dirty != 0 && s.open > 0) {
      const int u = std::countr_zero(s.dirty);
      s.dirty &= s.dirty - 1;
      const auto& unit = layout_.units[static_cast<std::size_t>(u)];
      Mask once = 0;
      Mask twice = 0;
      Mask placed = 0;
      for (int i = 0; i < N; ++i) {
        const std::size_t c = unit[static_cast<std::size_t>(i)];
        const Mask m = s.candidates[c];
        const Mask fixedMask = static_cast<Mask>(0u - s.fixed[c]);
        const Mask open = static_cast<Mask>(m & ~fixedMask);
        placed |= static_cast<Mask>(m & fixedMask);
        twice |= static_cast<Mask>(once & open);
        once |= open;
      }
      if (static_cast<Mask>(once | placed) != layout_.full) return false;
      Mask hidden = static_cast<Mask>(once & ~twice & ~placed);
      while (hidden != 0) {
        const Mask bit = static_cast<Mask>(hidden & -hidden);
        hidden = static_cast<Mask>(hidden & ~bit);
        if (!placeHidden(s, unit, bit)) return false;
      }
    }
    return true;
  }

  // Locked candidates: a number that a block can hold only where it crosses a line leaves
  // the rest of that line, and one that the line can hold only there leaves the rest of the
  // block. The masks of the crossings are taken once; candidates only ever go, so a mask
  // taken earlier still holds every candidate and each conclusion stays sound.
  // Sets changed when a candidate went; false on a contradiction.
  bool lockCandidates(State& s, bool& changed) const {
    constexpr int kStacks = N / kShape.width;
    constexpr int kBands = N / kShape.height;
    std::array<std::array<Mask, kStacks>, N> rowPart{};  // row r inside stack t
    std::array<std::array<Mask, kBands>, N> columnPart{};  // column c inside band b
    for (int r = 0; r < N; ++r) {
      for (int c = 0; c < N; ++c) {
        const Mask m = s.candidates[static_cast<std::size_t>(r * N + c)];
        rowPart[static_cast<std::size_t>(r)][static_cast<std::size_t>(c / kShape.width)] |= m;
        columnPart[static_cast<std::size_t>(c)][static_cast<std::size_t>(r / kShape.height)] |= m;
      }
    }
    for (int r = 0; r < N; ++r) {
      const int top = r / kShape.height * kShape.height;
      for (int t = 0; t < kStacks; ++t) {
        Mask line = 0;
        Mask block = 0;
        for (int u = 0; u < kStacks; ++u) {
          if (u != t) line |= rowPart[static_cast<std::size_t>(r)][static_cast<std::size_t>(u)];
        }
        for (int q = top; q < top + kShape.height; ++q) {
          if (q != r) block |= rowPart[static_cast<std::size_t>(q)][static_cast<std::size_t>(t)];
        }
        const Mask shared = rowPart[static_cast<std::size_t>(r)][static_cast<std::size_t>(t)];
        const int left = t * kShape.width;
        if (const Mask pointing = static_cast<Mask>(shared & ~block & line); pointing != 0) {
          changed = true;
          for (int c = 0; c < N; ++c) {
            if ((c < left || c >= left + kShape.width) && !eliminate(s, r * N + c, pointing)) return false;
          }
        }
        if (const Mask claiming = static_cast<Mask>(shared & ~line & block); claiming != 0) {
          changed = true;
          for (int q = top; q < top + kShape.height; ++q) {
            for (int c = left; c < left + kShape.width; ++c) {
              if (q != r && !eliminate(s, q * N + c, claiming)) return false;
            }
          }
        }
      }
    }
    for (int c = 0; c < N; ++c) {
      const int left = c / kShape.width * kShape.width;
      for (int b = 0; b < kBands; ++b) {
        Mask line = 0;
        Mask block = 0;
        for (int u = 0; u < kBands; ++u) {
          if (u != b) line |= columnPart[static_cast<std::size_t>(c)][static_cast<std::size_t>(u)];
        }
        for (int q = left; q < left + kShape.width; ++q) {
          if (q != c) block |= columnPart[static_cast<std::size_t>(q)][static_cast<std::size_t>(b)];
        }
        const Mask shared = columnPart[static_cast<std::size_t>(c)][static_cast<std::size_t>(b)];
        const int top = b * kShape.height;
        if (const Mask pointing = static_cast<Mask>(shared & ~block & line); pointing != 0) {
          changed = true;
          for (int r = 0; r < N; ++r) {
            if ((r < top || r >= top + kShape.height) && !eliminate(s, r * N + c, pointing)) return false;
          }
        }
        if (const Mask claiming = static_cast<Mask>(shared & ~line & block); claiming != 0) {
          changed = true;
          for (int r = top; r < top + kShape.height; ++r) {
            for (int q = left; q < left + kShape.width; ++q) {
              if (q != c && !eliminate(s, r * N + q, claiming)) return false;
            }
          }
        }
      }
    }
    return true;
  }

  // Every single, then locked candidates, until neither finds anything more.
  bool reduce(State& s) const {
    for (;;) {
      if (!settle(s)) return false;
      if (s.open == 0) return true;
      bool changed = false;
      if (!lockCandidates(s, changed)) return false;
      if (!changed) return true;
    }
  }

  void run(State& s) {
    if (!reduce(s)) return;
    if (s.open == 0) {
      recordSolution(s);
      return;
    }
    const int cell = fewestCandidates(s);
    ++effort_.branchings;
    Mask m = s.candidates[static_cast<std::size_t>(cell)];
    while (m != 0 && found_ < limit_) {
      const Mask bit = static_cast<Mask>(m & -m);
      m = static_cast<Mask>(m & ~bit);
      ++effort_.guesses;
      if (m == 0) {
        // The last candidate may use this state: nothing needs it afterwards.
        if (place(s, cell, bit)) run(s);
        return;
      }
      State next = s;
      if (place(next, cell, bit)) run(next);
    }
  }

  int found() const { return found_; }

 private:
  // The one open cell of the unit that may still hold bit; already placed counts as done.
  bool placeHidden(State& s, const std::array<std::uint8_t, kMaxSize>& unit, Mask bit) const {
    for (int i = 0; i < N; ++i) {
      const std::size_t c = unit[static_cast<std::size_t>(i)];
      if ((s.candidates[c] & bit) == 0) continue;
      if (s.fixed[c]) return true;
      return place(s, static_cast<int>(c), bit);
    }
    return false;
  }

  // Takes the numbers of mask from the cell; a cell left with one number is placed.
  bool eliminate(State& s, int cell, Mask mask) const {
    const std::size_t c = static_cast<std::size_t>(cell);
    const Mask m = s.candidates[c];
    if ((m & mask) == 0) return true;
    if (s.fixed[c]) return false;
    const Mask left = static_cast<Mask>(m & ~mask);
    if (left == 0) return false;
    s.candidates[c] = left;
    s.dirty |= layout_.unitsOfCell[c];
    return !isSingle(left) || place(s, cell, left);
  }

  int fewestCandidates(const State& s) const {
    int best = -1;
    int bestCount = kMaxSize + 1;
    for (int c = 0; c < N * N; ++c) {
      if (s.fixed[static_cast<std::size_t>(c)]) continue;
      const int count = countBits(s.candidates[static_cast<std::size_t>(c)]);
      if (count < bestCount) {
        best = c;
        bestCount = count;
        if (count == 2) break;
      }
    }
    return best;
  }

  void recordSolution(const State& s) {
    ++found_;
    if (found_ != 1 || firstSolution_ == nullptr) return;
    *firstSolution_ = Grid{};
    constexpr int n = N;
    for (int c = 0; c < N * N; ++c) {
      const int v = std::countr_zero(s.candidates[static_cast<std::size_t>(c)]) + 1;
      (*firstSolution_)[static_cast<std::size_t>(c / n + 1)][static_cast<std::size_t>(c % n + 1)] =
          static_cast<std::int16_t>(v);
    }
  }

  const Layout& layout_;
  int limit_;
  Grid* firstSolution_;
  SolverEffort& effort_;
  int found_ = 0;
};

template <int N>
int countWithLayout(const Layout& layout, const Grid& givens, int limit, Grid* firstSolution, SolverEffort& effort) {
  State<N> start;
  start.candidates.fill(layout.full);
  start.fixed.fill(0);
  start.open = N * N;
  start.dirty = 0;
  Search<N> search(layout, limit, firstSolution, effort);
  for (int r = 1; r <= N; ++r) {
    for (int c = 1; c <= N; ++c) {
      const int v = givens[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (v == 0) continue;
      if (v < 1 || v > N) return 0;
      if (!search.place(start, (r - 1) * N + (c - 1), static_cast<Mask>(1u << (v - 1)))) return 0;
    }
  }
  search.run(start);
  return search.found();
}

}  // namespace

int countSolutionsMeasured(const Grid& givens, int rowCount, bool diagonal, int limit, Grid* firstSolution,
                           SolverEffort& effort) {
  const Layout* layout = layoutFor(rowCount, diagonal);
  if (layout == nullptr || limit < 1) return 0;
  switch (rowCount) {
    case 4: return countWithLayout<4>(*layout, givens, limit, firstSolution, effort);
    case 6: return countWithLayout<6>(*layout, givens, limit, firstSolution, effort);
    case 8: return countWithLayout<8>(*layout, givens, limit, firstSolution, effort);
    case 9: return countWithLayout<9>(*layout, givens, limit, firstSolution, effort);
    case 12: return countWithLayout<12>(*layout, givens, limit, firstSolution, effort);
    case 15: return countWithLayout<15>(*layout, givens, limit, firstSolution, effort);
    default: return countWithLayout<16>(*layout, givens, limit, firstSolution, effort);
  }
}

int countSolutions(const Grid& givens, int rowCount, bool diagonal, int limit, Grid* firstSolution) {
  SolverEffort effort;
  return countSolutionsMeasured(givens, rowCount, diagonal, limit, firstSolution, effort);
}

}  // namespace qubrix
