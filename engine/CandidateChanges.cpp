// The places every number had when a technique last found nothing, compared with the grid's.
#include "engine/CandidateChanges.h"

#include "engine/BitCount.h"

namespace qubrix::grading {

Scope CandidateChanges::scopeOf(Technique technique, const CandidateGrid& grid) const {
  const Places& last = last_[static_cast<std::size_t>(technique)];
  if (!last.known) return {};
  Scope scope{0, CellSet(), &last.positions};
  for (int v = 1; v <= grid.layout().size; ++v) {
    const CellSet changed = last.positions[static_cast<std::size_t>(v)] ^ grid.positions(v);
    if (changed.none()) continue;
    scope.numbers = static_cast<Mask>(scope.numbers | bitOf(v));
    scope.cells |= changed;
  }
  return scope;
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
    for (int v = 1; v <= layout.size; ++v) then += last.positions[static_cast<std::size_t>(v)].test(static_cast<std::size_t>(cell)) ? 1 : 0;
    if (then > 2) return true;
  }
  return false;
}

void CandidateChanges::foundNothing(Technique technique, const CandidateGrid& grid) {
  Places& last = last_[static_cast<std::size_t>(technique)];
  last.known = true;
  for (int v = 1; v <= grid.layout().size; ++v) last.positions[static_cast<std::size_t>(v)] = grid.positions(v);
}

}  // namespace qubrix::grading
