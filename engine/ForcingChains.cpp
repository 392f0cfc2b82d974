// Forcing chains: the tries of one cell or one unit's number, followed on copies of the grid.
// Cells and units with fewer choices come first, so that the tries stay few; each try is made
// once a step and kept for every cell and unit that needs it.
// Words: the store is the memory the tries' grids are copied into, kept from one step to the
// next (one per thread) and shared by the nested steps, each taking the slots above its caller's.
#include "engine/ForcingChains.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "engine/BitCount.h"
#include "engine/Techniques.h"

namespace qubrix::grading {
namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

bool broken(const CandidateGrid& g) { return g.broken(); }

constexpr Technique kFollowedAtDepth2[] = {Technique::Pointing, Technique::Claiming, Technique::NakedPair, Technique::XWing,
                                           Technique::HiddenPair};

bool forcingStep(CandidateGrid& grid, int depth, long& budget);

// A grid is left in its slot without being destroyed: nothing of it owns memory.
static_assert(std::is_trivially_destructible_v<CandidateGrid>);

// Room for grids, a slot each, never moved once made; the slots below top are in use.
class GridStore {
 public:
  std::size_t top() const { return top_; }
  void release(std::size_t top) { top_ = top; }
  // A copy of the grid in the next free slot, which is the top before the call.
  CandidateGrid& copy(const CandidateGrid& grid) {
    if (top_ == slots_.size()) slots_.push_back(std::make_unique<Slot>());
    return *::new (slots_[top_++]->bytes) CandidateGrid(grid);
  }
  const CandidateGrid& at(std::size_t slot) const { return *std::launder(reinterpret_cast<const CandidateGrid*>(slots_[slot]->bytes)); }

 private:
  struct Slot {
    alignas(CandidateGrid) std::byte bytes[sizeof(CandidateGrid)];
  };
  std::vector<std::unique_ptr<Slot>> slots_;
  std::size_t top_ = 0;
};

GridStore& store() {
  thread_local GridStore grids;
  return grids;
}

class Tries {
 public:
  Tries(const CandidateGrid& grid, int depth, long& budget)
      : grid_(grid), depth_(depth), budget_(budget), base_(store().top()), results_(at(grid.layout().cellCount * grid.layout().size), kUntried) {}
  ~Tries() { store().release(base_); }
  Tries(const Tries&) = delete;
  Tries& operator=(const Tries&) = delete;

  // What the try gave.
  enum class Outcome { Grid, Broke, Spent };
  // The try's outcome; the grid after it, when it did not break the board nor find the budget spent.
  Outcome tryNumber(int cell, int v, const CandidateGrid*& after) {
    auto& slot = results_[at(cell * grid_.layout().size + v - 1)];
    if (slot == kUntried) {
      if (budget_ <= 0) return Outcome::Spent;
      --budget_;
      const auto made = static_cast<std::int32_t>(store().top());
      CandidateGrid& copy = store().copy(grid_);
      copy.recordInto(nullptr);
      copy.place(cell, v);
      slot = follow(copy) ? made : kBroke;
    }
    if (slot == kBroke) return Outcome::Broke;
    after = &store().at(static_cast<std::size_t>(slot));
    return Outcome::Grid;
  }

 private:
  // Follows the try; false when the board broke. A broken grid stays broken whatever is placed on
  // it (an empty cell stays empty, a number missing from a unit stays missing), so the try ends as
  // soon as it breaks; the board is looked at before the other techniques, which cost more and
  // may spend the budget.
  bool follow(CandidateGrid& g) {
    while (g.emptyCount() > 0 && !broken(g)) {
      if (applyStep(Technique::HiddenSingle, g) || applyStep(Technique::NakedSingle, g)) continue;
      bool progressed = false;
      if (depth_ >= 2) {
        for (const Technique t : kFollowedAtDepth2) {
          if ((progressed = applyStep(t, g))) break;
        }
      }
      if (!progressed && depth_ >= 3) progressed = forcingStep(g, 1, budget_);
      if (!progressed) break;
    }
    return !broken(g);
  }

  // Per try: not made yet, broke the board, or the store's slot of its grid.
  static constexpr std::int32_t kUntried = -1;
  static constexpr std::int32_t kBroke = -2;

  const CandidateGrid& grid_;
  int depth_;
  long& budget_;
  std::size_t base_;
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
  std::array<const CandidateGrid*, kMaxSize> outcomes{};
  for (int k = 0; k < choices.count; ++k) {
    const CellNumber& choice = choices.list[at(k)];
    switch (tries.tryNumber(choice.cell, choice.number, outcomes[at(k)])) {
      case Tries::Outcome::Spent: spent = true; return false;
      case Tries::Outcome::Broke: return grid.eliminate(choice.cell, choice.number);
      case Tries::Outcome::Grid: break;
    }
  }
  const auto count = at(choices.count);
  const int n = layout.size;
  // None of the tries broke the board, so neither is the grid broken: its open cells are those with
  // a candidate, and the open cells a try left without one are those it placed.
  CellSet open;
  for (int v = 1; v <= n; ++v) open |= grid.positions(v);
  CellSet placedByAll = open;
  CellSet placedByAny;
  for (std::size_t k = 0; k < count; ++k) {
    CellSet left;
    for (int v = 1; v <= n; ++v) left |= outcomes[k]->positions(v);
    placedByAll &= ~left;
    placedByAny |= open & ~left;
  }
  const bool placed = forEachCellUntil(placedByAll, [&](int cell) {
    const int v = outcomes[0]->value(cell);
    for (std::size_t k = 1; k < count; ++k) {
      if (outcomes[k]->value(cell) != v) return false;
    }
    grid.place(cell, v);
    return true;
  });
  if (placed) return true;
  // Per number, the cells where every try took it or placed another number.
  std::array<CellSet, kMaxSize + 1> gone;
  CellSet anyGone;
  for (int v = 1; v <= n; ++v) {
    CellSet& cells = gone[at(v)];
    cells = grid.positions(v);
    for (std::size_t k = 0; k < count; ++k) cells &= ~outcomes[k]->positions(v);
    forEachCell(cells & placedByAny, [&](int cell) {
      for (std::size_t k = 0; k < count; ++k) {
        if (outcomes[k]->value(cell) == v) {
          cells.reset(at(cell));
          return;
        }
      }
    });
    anyGone |= cells;
  }
  forEachCell(anyGone, [&](int cell) {
    for (Mask m = grid.candidates(cell); m != 0; m = static_cast<Mask>(m & (m - 1))) {
      const int v = std::countr_zero(static_cast<unsigned>(m)) + 1;
      if (gone[at(v)].test(at(cell))) grid.eliminate(cell, v);
    }
  });
  return anyGone.any();
}

bool forcingStep(CandidateGrid& grid, int depth, long& budget) {
  const Layout& layout = grid.layout();
  Tries tries(grid, depth, budget);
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

bool forcingChainStep(CandidateGrid& grid, int depth) {
  long budget = kForcingTryBudget;
  return forcingStep(grid, depth, budget);
}

}  // namespace qubrix::grading
