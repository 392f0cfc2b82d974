// Forcing chains: the tries of one cell or one unit's number, followed on copies of the grid.
// Cells and units with fewer choices come first, so that the tries stay few; each try is made
// once a step and kept for every cell and unit that needs it.
#include "engine/ForcingChains.h"

#include <bit>
#include <memory>
#include <optional>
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

class Tries {
 public:
  Tries(const CandidateGrid& grid, int depth, long& budget)
      : grid_(grid), depth_(depth), budget_(budget), results_(at(grid.layout().cellCount * grid.layout().size)) {}

  // The grid after the try, or nothing when it broke the board; nullptr when the budget is spent.
  const std::optional<CandidateGrid>* tryNumber(int cell, int v) {
    auto& slot = results_[at(cell * grid_.layout().size + v - 1)];
    if (!slot) {
      if (budget_ <= 0) return nullptr;
      --budget_;
      slot = std::make_unique<std::optional<CandidateGrid>>(std::in_place, grid_);
      CandidateGrid& copy = **slot;
      copy.recordInto(nullptr);
      copy.place(cell, v);
      if (!follow(copy)) slot->reset();
    }
    return slot.get();
  }

 private:
  // Follows the try; false when the board broke. A broken grid stays broken whatever is placed on
  // it (an empty cell stays empty, a number missing from a unit stays missing), so the singles run
  // on without asking; the board is looked at before the other techniques, which cost more and
  // may spend the budget.
  bool follow(CandidateGrid& g) {
    while (g.emptyCount() > 0) {
      if (applyStep(Technique::HiddenSingle, g) || applyStep(Technique::NakedSingle, g)) continue;
      if (broken(g)) return false;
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

  const CandidateGrid& grid_;
  int depth_;
  long& budget_;
  std::vector<std::unique_ptr<std::optional<CandidateGrid>>> results_;
};

// The choices of one cell or one unit's number, tried in turn; true when the step changed the grid.
bool forceFrom(CandidateGrid& grid, Tries& tries, const std::vector<CellNumber>& choices, bool& spent) {
  const Layout& layout = grid.layout();
  std::vector<const CandidateGrid*> outcomes;
  for (const CellNumber& choice : choices) {
    const auto* result = tries.tryNumber(choice.cell, choice.number);
    if (result == nullptr) {
      spent = true;
      return false;
    }
    if (!result->has_value()) return grid.eliminate(choice.cell, choice.number);
    outcomes.push_back(&**result);
  }
  for (int cell = 0; cell < layout.cellCount; ++cell) {
    if (grid.value(cell) != 0) continue;
    const int v = outcomes.front()->value(cell);
    bool everywhere = v != 0;
    for (const CandidateGrid* o : outcomes) everywhere = everywhere && o->value(cell) == v;
    if (everywhere) {
      grid.place(cell, v);
      return true;
    }
  }
  bool changed = false;
  for (int cell = 0; cell < layout.cellCount; ++cell) {
    if (grid.candidates(cell) == 0) continue;
    Mask kept = 0;  // the numbers some try left the cell: a candidate or the number it placed there
    for (const CandidateGrid* o : outcomes) {
      const int v = o->value(cell);
      kept = static_cast<Mask>(kept | o->candidates(cell) | (v != 0 ? bitOf(v) : 0));
    }
    for (Mask m = static_cast<Mask>(grid.candidates(cell) & ~kept); m != 0; m = static_cast<Mask>(m & (m - 1))) {
      changed = grid.eliminate(cell, std::countr_zero(static_cast<unsigned>(m)) + 1) || changed;
    }
  }
  return changed;
}

bool forcingStep(CandidateGrid& grid, int depth, long& budget) {
  const Layout& layout = grid.layout();
  Tries tries(grid, depth, budget);
  bool spent = false;
  bool changed = false;
  for (int choices = 2; choices <= layout.size && !changed && !spent; ++choices) {
    for (int cell = 0; cell < layout.cellCount && !changed && !spent; ++cell) {
      const Mask m = grid.candidates(cell);
      if (countBits(m) != choices) continue;
      std::vector<CellNumber> tried;
      for (Mask left = m; left != 0; left = static_cast<Mask>(left & (left - 1))) {
        tried.push_back({cell, std::countr_zero(static_cast<unsigned>(left)) + 1});
      }
      changed = forceFrom(grid, tries, tried, spent);
    }
    for (std::size_t u = 0; u < layout.unitCells.size() && !changed && !spent; ++u) {
      for (int v = 1; v <= layout.size && !changed && !spent; ++v) {
        const Mask places = grid.places(static_cast<int>(u), v);
        if (countBits(places) != choices) continue;
        std::vector<CellNumber> tried;
        for (Mask left = places; left != 0; left = static_cast<Mask>(left & (left - 1))) {
          tried.push_back({layout.unitCells[u][at(std::countr_zero(static_cast<unsigned>(left)))], v});
        }
        changed = forceFrom(grid, tries, tried, spent);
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
