// The places every number had when a technique last found nothing, compared with the grid's.
#include "engine/CandidateChanges.h"

#include <algorithm>
#include <bit>

#include "engine/BitCount.h"

namespace qubrix::grading {

// The techniques tried one after another within a step mostly found nothing last on the same
// grid: they share the scope, worked out once.
Scope CandidateChanges::scopeOf(Technique technique, const CandidateGrid& grid) const {
  const Places& last = last_[static_cast<std::size_t>(technique)];
  // The default scope covers all numbers and all cells and has no earlier places, so the search
  // looks everywhere.
  if (!last.known) return {};
  // The two edit counts stand for the two grid states compared. Another technique whose last
  // search ended at the same count reuses the result; a change of either count works it out
  // afresh.
  if (!worked_.known || worked_.since != last.edits || worked_.now != grid.edits()) {
    Scope& scope = worked_.scope;
    scope = Scope{0, CellSet(), &last.positions};
    for (int v = 1; v <= grid.layout().size; ++v) {
      const CellSet changed = last.positions[static_cast<std::size_t>(v)] ^ grid.positions(v);
      if (changed.none()) continue;
      scope.numbers = static_cast<Mask>(scope.numbers | bitOf(v));
      scope.cells |= changed;
    }
    // The scope was just reset, so its unitChanges is null here; otherwise unitChangesOf would
    // hand back the old table instead of filling this one.
    unitChangesOf(scope, grid, worked_.unitChanges);
    worked_.known = true;
    worked_.since = last.edits;
    worked_.now = grid.edits();
  }
  Scope scope = worked_.scope;
  // The shared scope may come from another technique, so the parts tied to this one are set on a
  // copy. The pointers lead into this object: the unit changes are overwritten when a later call
  // works out a new scope.
  scope.before = &last.positions;
  scope.everythingFrom = last.everythingFrom;
  scope.unitChanges = &worked_.unitChanges;
  return scope;
}

const UnitChanges& unitChangesOf(const Scope& scope, const CandidateGrid& grid, UnitChanges& changes) {
  if (scope.unitChanges != nullptr) return *scope.unitChanges;
  const Layout& layout = grid.layout();
  const auto unitCount = layout.unitCells.size();
  if (scope.before == nullptr) {
    // Shifting a 64-bit word by 64 is undefined, hence the separate case. With 27 units the result
    // has bits 0 to 26 set.
    const std::uint64_t allUnits = unitCount >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << unitCount) - 1;
    changes.numbers.fill(layout.full);
    changes.cells.fill(layout.full);
    changes.units.fill(allUnits);
    changes.anyUnits = allUnits;
    return changes;
  }
  // Only the entries of units in this layout are cleared; those beyond unitCount keep old values
  // and must not be read.
  std::fill_n(changes.numbers.begin(), unitCount, Mask{0});
  std::fill_n(changes.cells.begin(), unitCount, Mask{0});
  changes.units.fill(0);
  changes.anyUnits = 0;
  // Takes the lowest set bit each time and then drops it: bits 2 and 4 give the numbers 3 and 5.
  for (Mask left = scope.numbers; left != 0; left = static_cast<Mask>(left & (left - 1))) {
    const int v = std::countr_zero(static_cast<unsigned>(left)) + 1;
    const Mask number = bitOf(v);
    std::uint64_t& units = changes.units[static_cast<std::size_t>(v)];
    // A changed cell is entered under each unit it belongs to, at its own place within that unit.
    forEachCell((*scope.before)[static_cast<std::size_t>(v)] ^ grid.positions(v), [&](int cell) {
      const auto at = static_cast<std::size_t>(cell);
      const auto& slots = layout.cellUnits[at];
      for (std::size_t k = 0; k < layout.cellUnitCount[at]; ++k) {
        const UnitSlot slot = slots[k];
        changes.numbers[slot.unit] = static_cast<Mask>(changes.numbers[slot.unit] | number);
        changes.cells[slot.unit] = static_cast<Mask>(changes.cells[slot.unit] | (1u << slot.index));
        units |= std::uint64_t{1} << slot.unit;
      }
    });
    changes.anyUnits |= units;
  }
  return changes;
}

bool CandidateChanges::gainedConjugatePair(Technique technique, const CandidateGrid& grid) const {
  const Places& last = last_[static_cast<std::size_t>(technique)];
  const Layout& layout = grid.layout();
  for (int v = 1; v <= layout.size; ++v) {
    const CellSet& then = last.positions[static_cast<std::size_t>(v)];
    const CellSet& now = grid.positions(v);
    if (then == now) continue;
    for (const CellSet& unit : layout.unitSets) {
      const CellSet placesNow = now & unit;
      // Having two places now is not enough: the unit's places must also differ from before. As
      // candidates only disappear, it then had more, so 3 to 2 counts, while an old pair left
      // alone does not.
      if (placesNow != (then & unit) && countCells(placesNow) == 2) return true;
    }
  }
  return false;
}

bool CandidateChanges::gainedBivalueCell(Technique technique, const CandidateGrid& grid) const {
  const Places& last = last_[static_cast<std::size_t>(technique)];
  const Layout& layout = grid.layout();
  CellSet changed;
  for (int v = 1; v <= layout.size; ++v) changed |= last.positions[static_cast<std::size_t>(v)] ^ grid.positions(v);
  for (int cell = 0; cell < layout.cellCount; ++cell) {
    if (!changed.test(static_cast<std::size_t>(cell)) || countBits(grid.candidates(cell)) != 2) continue;
    int then = 0;
    // Only places per number are kept from the earlier grid, so the cell's former count is
    // gathered number by number.
    for (int v = 1; v <= layout.size; ++v) then += last.positions[static_cast<std::size_t>(v)].test(static_cast<std::size_t>(cell)) ? 1 : 0;
    if (then > 2) return true;
  }
  return false;
}

void CandidateChanges::foundNothing(Technique technique, const CandidateGrid& grid) {
  Places& last = last_[static_cast<std::size_t>(technique)];
  last.known = true;
  last.everythingFrom = kNoItem;
  last.edits = grid.edits();
  for (int v = 1; v <= grid.layout().size; ++v) last.positions[static_cast<std::size_t>(v)] = grid.positions(v);
}

void CandidateChanges::foundAt(Technique technique, const CandidateGrid& grid, const Changes& made, int item) {
  // Taking back a step below restores only eliminated candidates, which would not undo a
  // placement, so the next search starts from everything.
  if (!made.placements.empty()) {
    forget(technique);
    return;
  }
  Places& last = last_[static_cast<std::size_t>(technique)];
  last.known = true;
  last.everythingFrom = item;
  // The step is already on the grid, so the count is wound back to the state before it: 40 edits
  // after 3 eliminations gives 37. This relies on each elimination counting as one edit.
  last.edits = grid.edits() - made.eliminations.size();
  for (int v = 1; v <= grid.layout().size; ++v) last.positions[static_cast<std::size_t>(v)] = grid.positions(v);
  // Putting the eliminated candidates back gives the places before the step, so the next scope
  // includes the step's own eliminations among the changes.
  for (const CellNumber& gone : made.eliminations) last.positions[static_cast<std::size_t>(gone.number)].set(static_cast<std::size_t>(gone.cell));
}

}  // namespace qubrix::grading
