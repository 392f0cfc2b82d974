// Forcing chains: the tries of one cell or one unit's number, followed from the grid. Cells and
// units with fewer choices come first, so that the tries stay few; each try is made once a step
// and kept for every cell and unit that needs it.
// Words: an outcome is what a try left: each number's places, the open cells and each cell's
// value, as words of 64 cells (cell 64 × w + i at bit i of word w); the store is the memory the
// outcomes are kept in, kept from one step to the next (one per thread) and shared by the nested
// steps, each taking the slots above its caller's. Singles are hidden or naked singles.
#include "engine/ForcingChains.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/BitCount.h"
#include "engine/Techniques.h"

namespace qubrix::grading {
namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

using Word = std::uint64_t;
inline constexpr std::size_t kMaxWords = kMaxCells / 64;
using Words = std::array<Word, kMaxWords>;

Words wordsOf(const CellSet& cells) {
  Words words;
  std::memcpy(words.data(), &cells, sizeof cells);
  return words;
}

CellSet cellsOf(const Words& words) {
  CellSet cells;
  std::memcpy(static_cast<void*>(&cells), words.data(), sizeof cells);  // a cell set is its words alone
  return cells;
}

bool has(const Words& words, int cell) { return (words[at(cell / 64)] >> (cell % 64) & 1) != 0; }

constexpr Technique kFollowedAtDepth2[] = {Technique::Pointing, Technique::Claiming, Technique::NakedPair, Technique::XWing,
                                           Technique::HiddenPair};

bool forcingStep(CandidateGrid& grid, int depth, long& budget, ForcingTries how);

// The layout's cell sets as words, and per cell the units holding it (bit u for unit u); made once
// a layout (per thread).
struct LayoutWords {
  const Layout* layout = nullptr;
  std::size_t used = 0;  // the words holding a cell
  std::vector<Words> peers;
  std::vector<Words> units;
  std::vector<std::uint64_t> unitsOf;
};

const LayoutWords& wordsOfLayout(const Layout& layout) {
  thread_local LayoutWords made;
  if (made.layout == &layout) return made;
  made.layout = &layout;
  made.used = at((layout.cellCount + 63) / 64);
  made.peers.clear();
  made.units.clear();
  made.unitsOf.assign(at(layout.cellCount), 0);
  for (const CellSet& peers : layout.peers) made.peers.push_back(wordsOf(peers));
  for (std::size_t u = 0; u < layout.unitSets.size(); ++u) {
    made.units.push_back(wordsOf(layout.unitSets[u]));
    for (const int cell : layout.unitCells[u]) made.unitsOf[at(cell)] |= std::uint64_t{1} << u;
  }
  return made;
}

// What a try left on a board that did not break; besides, for following singles, each cell's
// candidates and how many places each number has in each unit.
struct Outcome {
  std::array<Words, kMaxSize + 1> places{};  // per number, the cells where it is a candidate
  Words open{};                              // the cells without a number
  std::array<std::int8_t, kMaxCells> values{};
  std::array<Mask, kMaxCells> candidates{};
  std::array<std::uint8_t, kMaxUnits * kMaxSize> counts{};  // at unit × size + v - 1

  void take(const CandidateGrid& grid) {
    const Layout& layout = grid.layout();
    const int n = layout.size;
    for (int v = 1; v <= n; ++v) places[at(v)] = wordsOf(grid.positions(v));
    open = Words{};
    for (int cell = 0; cell < layout.cellCount; ++cell) {
      values[at(cell)] = static_cast<std::int8_t>(grid.value(cell));
      candidates[at(cell)] = grid.candidates(cell);
      if (grid.value(cell) == 0) open[at(cell / 64)] |= Word{1} << (cell % 64);
    }
    for (int u = 0; u < static_cast<int>(layout.unitCells.size()); ++u) {
      for (int v = 1; v <= n; ++v) counts[at(u * n + v - 1)] = static_cast<std::uint8_t>(countBits(grid.places(u, v)));
    }
  }
  // The parts of the other that the layout uses.
  void copy(const Outcome& other, const Layout& layout) {
    const auto cells = at(layout.cellCount);
    std::memcpy(places.data(), other.places.data(), at(layout.size + 1) * sizeof(Words));
    open = other.open;
    std::memcpy(values.data(), other.values.data(), cells);
    std::memcpy(candidates.data(), other.candidates.data(), cells * sizeof(Mask));
    std::memcpy(counts.data(), other.counts.data(), layout.unitCells.size() * at(layout.size));
  }
};

// The singles that follow a try, on its outcome. Whatever the order in which singles are placed,
// they lead to the same outcome, or all break the board: a single stays one (or the board breaks)
// as candidates go, so it is found whatever came first. Here a single is queued as soon as a cell
// falls to one candidate or a unit's number to one place, and placed in its turn.
template <std::size_t W>
class Singles {
 public:
  Singles(Outcome& o, const Layout& layout, const LayoutWords& words) : o_(o), layout_(layout), words_(words) {}

  // Follows v put in the cell; false when the board broke. With everywhere, the singles the grid
  // held before the try are queued first.
  bool follow(int cell, int v, bool everywhere) {
    if (everywhere) queueWaiting();
    push(cell, v);
    for (std::size_t k = 0; k < count_; ++k) {
      const int v = pending_[k] & 31;
      const int where = pending_[k] >> 5 & 511;
      if ((pending_[k] & kInUnit) == 0) {
        if (!place(where, v)) return false;
      } else {
        // a unit's last place for v, unless a single queued before put v in the unit
        const int cell = placeLeft(where, v);
        if (cell >= 0 && !place(cell, v)) return false;
      }
    }
    return true;
  }

 private:
  static constexpr std::uint16_t kInUnit = 1u << 14;
  void push(int cell, int v) { pending_[count_++] = static_cast<std::uint16_t>(cell << 5 | v); }
  void pushUnit(int unit, int v) { pending_[count_++] = static_cast<std::uint16_t>(kInUnit | unit << 5 | v); }

  void queueWaiting() {
    const int n = layout_.size;
    for (int cell = 0; cell < layout_.cellCount; ++cell) {
      const unsigned m = o_.candidates[at(cell)];
      if (m != 0 && (m & (m - 1)) == 0) push(cell, std::countr_zero(m) + 1);
    }
    for (int u = 0; u < static_cast<int>(layout_.unitCells.size()); ++u) {
      for (int v = 1; v <= n; ++v) {
        if (o_.counts[at(u * n + v - 1)] == 1) pushUnit(u, v);
      }
    }
  }

  // The first place left for v in the unit; -1 for none.
  int placeLeft(int unit, int v) const {
    const Words& places = o_.places[at(v)];
    const Words& cells = words_.units[at(unit)];
    for (std::size_t w = 0; w < W; ++w) {
      if ((places[w] & cells[w]) != 0) return static_cast<int>(64 * w) + std::countr_zero(places[w] & cells[w]);
    }
    return -1;
  }

  // The cell is no longer a place of v, v still being a candidate of some cell of each of its
  // units before: false when a unit has no place left for v.
  bool dropPlace(int cell, int v) { return dropPlaceIn(words_.unitsOf[at(cell)], v); }

  // The same for the given units only, a bit each.
  bool dropPlaceIn(std::uint64_t units, int v) {
    const int n = layout_.size;
    for (; units != 0; units &= units - 1) {
      const int u = std::countr_zero(units);
      std::uint8_t& count = o_.counts[at(u * n + v - 1)];
      if (--count > 1) continue;
      if (count == 0) return false;
      pushUnit(u, v);
    }
    return true;
  }

  // A single queued is placed unless a single before it took its number from the cell: then the
  // cell, or the unit it was the only place of, has no place left for the number.
  bool place(int cell, int v) {
    if (o_.values[at(cell)] != 0) return o_.values[at(cell)] == v;
    const Mask number = bitOf(v);
    const Mask others = static_cast<Mask>(o_.candidates[at(cell)] & ~number);
    if (others == o_.candidates[at(cell)]) return false;
    o_.values[at(cell)] = static_cast<std::int8_t>(v);
    o_.candidates[at(cell)] = 0;
    const std::size_t w0 = at(cell / 64);
    const Word bit = Word{1} << (cell % 64);
    o_.open[w0] &= ~bit;
    o_.places[at(v)][w0] &= ~bit;
    for (unsigned left = others; left != 0; left &= left - 1) {
      const int other = std::countr_zero(left) + 1;
      o_.places[at(other)][w0] &= ~bit;
      if (!dropPlace(cell, other)) return false;
    }
    // v leaves the peers; the units of the cell hold it now and need no count
    const Words& peers = words_.peers[at(cell)];
    Words& places = o_.places[at(v)];
    std::array<Word, W> lost;
    for (std::size_t w = 0; w < W; ++w) {
      lost[w] = places[w] & peers[w];
      places[w] &= ~peers[w];
    }
    const std::uint64_t own = words_.unitsOf[at(cell)];
    for (std::size_t w = 0; w < W; ++w) {
      for (Word cells = lost[w]; cells != 0; cells &= cells - 1) {
        const int peer = static_cast<int>(64 * w) + std::countr_zero(cells);
        Mask& m = o_.candidates[at(peer)];
        m = static_cast<Mask>(m & ~number);
        if (m == 0) return false;
        if ((m & (m - 1)) == 0) push(peer, std::countr_zero(static_cast<unsigned>(m)) + 1);
        if (!dropPlaceIn(words_.unitsOf[at(peer)] & ~own, v)) return false;
      }
    }
    return true;
  }

  Outcome& o_;
  const Layout& layout_;
  const LayoutWords& words_;
  // the singles queued, cell × 32 + number, or for a unit's last place kInUnit + unit × 32 +
  // number: at most one a cell and one a unit's number in a try, and the try's own; only the
  // first count_ are ever read
  std::array<std::uint16_t, kMaxCells + kMaxUnits * kMaxSize + 1> pending_;
  std::size_t count_ = 0;
};

bool followSingles(Outcome& o, const Layout& layout, const LayoutWords& words, int cell, int v, bool everywhere) {
  switch (words.used) {
    case 1: return Singles<1>(o, layout, words).follow(cell, v, everywhere);
    case 2: return Singles<2>(o, layout, words).follow(cell, v, everywhere);
    case 3: return Singles<3>(o, layout, words).follow(cell, v, everywhere);
    default: return Singles<4>(o, layout, words).follow(cell, v, everywhere);
  }
}

// Room for outcomes, a slot each, never moved once made; the slots below top are in use.
class OutcomeStore {
 public:
  std::size_t top() const { return top_; }
  void release(std::size_t top) { top_ = top; }
  Outcome& take() {
    if (top_ == slots_.size()) slots_.push_back(std::make_unique<Outcome>());
    return *slots_[top_++];
  }
  const Outcome& at(std::size_t slot) const { return *slots_[slot]; }

 private:
  std::vector<std::unique_ptr<Outcome>> slots_;
  std::size_t top_ = 0;
};

OutcomeStore& store() {
  thread_local OutcomeStore outcomes;
  return outcomes;
}

class Tries {
 public:
  Tries(const CandidateGrid& grid, int depth, long& budget, ForcingTries how)
      : grid_(grid),
        depth_(depth),
        budget_(budget),
        how_(how),
        words_(wordsOfLayout(grid.layout())),
        base_(store().top()),
        results_(at(grid.layout().cellCount * grid.layout().size), kUntried) {
    // Singles alone are followed on the outcome, from the grid's; a broken grid stays broken.
    quick_ = depth_ == 1 && how_ == ForcingTries::Quickest;
    if (quick_ && !grid.broken()) {
      start_ = static_cast<std::int32_t>(store().top());
      store().take().take(grid);
    }
    singlesBefore_ = grid.firstUnitWithSingle() >= 0 || grid.firstSingleCell() < grid.layout().cellCount;
  }
  ~Tries() { store().release(base_); }
  Tries(const Tries&) = delete;
  Tries& operator=(const Tries&) = delete;

  // What the try gave.
  enum class Result { Kept, Broke, Spent };
  // The try's result; its outcome, when it did not break the board nor find the budget spent.
  Result tryNumber(int cell, int v, const Outcome*& after) {
    auto& slot = results_[at(cell * grid_.layout().size + v - 1)];
    if (slot == kUntried) {
      if (budget_ <= 0) return Result::Spent;
      --budget_;
      slot = quick_ ? followQuickly(cell, v) : follow(cell, v);
    }
    if (slot == kBroke) return Result::Broke;
    after = &store().at(static_cast<std::size_t>(slot));
    return Result::Kept;
  }

 private:
  std::int32_t followQuickly(int cell, int v) {
    if (start_ == kBroke) return kBroke;
    const auto made = static_cast<std::int32_t>(store().top());
    Outcome& o = store().take();
    o.copy(store().at(static_cast<std::size_t>(start_)), grid_.layout());
    if (followSingles(o, grid_.layout(), words_, cell, v, singlesBefore_)) return made;
    store().release(static_cast<std::size_t>(made));
    return kBroke;
  }

  // Follows the try on a copy of the grid. A broken grid stays broken whatever is placed on it (an
  // empty cell stays empty, a number missing from a unit stays missing), so the try ends as soon
  // as it breaks; the board is looked at before the other techniques, which cost more and may
  // spend the budget.
  std::int32_t follow(int cell, int v) {
    const auto made = static_cast<std::int32_t>(store().top());
    Outcome& o = store().take();
    CandidateGrid g(grid_);
    g.recordInto(nullptr);
    g.place(cell, v);
    while (g.emptyCount() > 0 && !g.broken()) {
      if (applyStep(Technique::HiddenSingle, g) || applyStep(Technique::NakedSingle, g)) continue;
      bool progressed = false;
      if (depth_ >= 2) {
        for (const Technique t : kFollowedAtDepth2) {
          if ((progressed = applyStep(t, g))) break;
        }
      }
      if (!progressed && depth_ >= 3) progressed = forcingStep(g, 1, budget_, how_);
      if (!progressed) break;
    }
    if (g.broken()) {
      store().release(static_cast<std::size_t>(made));
      return kBroke;
    }
    o.take(g);
    return made;
  }

  // Per try: not made yet, broke the board, or the store's slot of its outcome.
  static constexpr std::int32_t kUntried = -1;
  static constexpr std::int32_t kBroke = -2;

  const CandidateGrid& grid_;
  int depth_;
  long& budget_;
  ForcingTries how_;
  const LayoutWords& words_;
  std::size_t base_;
  bool quick_ = false;
  bool singlesBefore_ = false;
  std::int32_t start_ = kBroke;  // the slot of the grid as an outcome, for the quick tries
  std::vector<std::int32_t> results_;
};

// The choices of one cell or one unit's number, at most one per number.
struct Choices {
  std::array<CellNumber, kMaxSize> list;
  int count = 0;
  void add(int cell, int v) { list[at(count++)] = {cell, v}; }
};

// The choices tried in turn; true when the step changed the grid.
bool forceFrom(CandidateGrid& grid, Tries& tries, const Choices& choices, bool& spent) {
  const Layout& layout = grid.layout();
  std::array<const Outcome*, kMaxSize> outcomes{};
  for (int k = 0; k < choices.count; ++k) {
    const CellNumber& choice = choices.list[at(k)];
    switch (tries.tryNumber(choice.cell, choice.number, outcomes[at(k)])) {
      case Tries::Result::Spent: spent = true; return false;
      case Tries::Result::Broke: return grid.eliminate(choice.cell, choice.number);
      case Tries::Result::Kept: break;
    }
  }
  const auto count = at(choices.count);
  const int n = layout.size;
  // None of the tries broke the board, so neither is the grid broken: its open cells are those with
  // a candidate, and so are each outcome's. The words past the cells hold none, so all are taken
  // alike: the loops of a fixed length run in fewer instructions.
  Words open{};
  for (int v = 1; v <= n; ++v) {
    const Words places = wordsOf(grid.positions(v));
    for (std::size_t w = 0; w < kMaxWords; ++w) open[w] |= places[w];
  }
  Words placedByAll = open;
  Words placedByAny{};
  for (std::size_t k = 0; k < count; ++k) {
    for (std::size_t w = 0; w < kMaxWords; ++w) {
      placedByAll[w] &= ~outcomes[k]->open[w];
      placedByAny[w] |= open[w] & ~outcomes[k]->open[w];
    }
  }
  const bool placed = forEachCellUntil(cellsOf(placedByAll), [&](int cell) {
    const int v = outcomes[0]->values[at(cell)];
    for (std::size_t k = 1; k < count; ++k) {
      if (outcomes[k]->values[at(cell)] != v) return false;
    }
    grid.place(cell, v);
    return true;
  });
  if (placed) return true;
  // Per number, the cells where every try took it or placed another number.
  std::array<Words, kMaxSize + 1> gone;
  Words anyGone{};
  for (int v = 1; v <= n; ++v) {
    Words& cells = gone[at(v)];
    cells = wordsOf(grid.positions(v));
    for (std::size_t k = 0; k < count; ++k) {
      for (std::size_t w = 0; w < kMaxWords; ++w) cells[w] &= ~outcomes[k]->places[at(v)][w];
    }
    Word placedHere = 0;  // whether a try placed a number in one of those cells
    for (std::size_t w = 0; w < kMaxWords; ++w) placedHere |= cells[w] & placedByAny[w];
    if (placedHere != 0) {
      for (std::size_t w = 0; w < kMaxWords; ++w) {
        for (Word left = cells[w] & placedByAny[w]; left != 0; left &= left - 1) {
          const int cell = static_cast<int>(64 * w) + std::countr_zero(left);
          for (std::size_t k = 0; k < count; ++k) {
            if (outcomes[k]->values[at(cell)] == v) {
              cells[w] &= ~(Word{1} << (cell % 64));
              break;
            }
          }
        }
      }
    }
    for (std::size_t w = 0; w < kMaxWords; ++w) anyGone[w] |= cells[w];
  }
  bool any = false;
  forEachCell(cellsOf(anyGone), [&](int cell) {
    any = true;
    for (Mask m = grid.candidates(cell); m != 0; m = static_cast<Mask>(m & (m - 1))) {
      const int v = std::countr_zero(static_cast<unsigned>(m)) + 1;
      if (has(gone[at(v)], cell)) grid.eliminate(cell, v);
    }
  });
  return any;
}

bool forcingStep(CandidateGrid& grid, int depth, long& budget, ForcingTries how) {
  const Layout& layout = grid.layout();
  Tries tries(grid, depth, budget, how);
  bool spent = false;
  bool changed = false;
  for (int count = 2; count <= layout.size && !changed && !spent; ++count) {
    for (int cell = 0; cell < layout.cellCount && !changed && !spent; ++cell) {
      const Mask m = grid.candidates(cell);
      if (countBits(m) != count) continue;
      Choices choices;
      for (Mask left = m; left != 0; left = static_cast<Mask>(left & (left - 1))) {
        choices.add(cell, std::countr_zero(static_cast<unsigned>(left)) + 1);
      }
      changed = forceFrom(grid, tries, choices, spent);
    }
    for (std::size_t u = 0; u < layout.unitCells.size() && !changed && !spent; ++u) {
      for (int v = 1; v <= layout.size && !changed && !spent; ++v) {
        const Mask places = grid.places(static_cast<int>(u), v);
        if (countBits(places) != count) continue;
        Choices choices;
        for (Mask left = places; left != 0; left = static_cast<Mask>(left & (left - 1))) {
          choices.add(layout.unitCells[u][at(std::countr_zero(static_cast<unsigned>(left)))], v);
        }
        changed = forceFrom(grid, tries, choices, spent);
      }
    }
  }
  return changed;
}

}  // namespace

bool forcingChainStep(CandidateGrid& grid, int depth) { return forcingChainStep(grid, depth, ForcingTries::Quickest); }

bool forcingChainStep(CandidateGrid& grid, int depth, ForcingTries how) {
  long budget = kForcingTryBudget;
  return forcingStep(grid, depth, budget, how);
}

}  // namespace qubrix::grading
