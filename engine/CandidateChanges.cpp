// The places every number had when a technique last found nothing, compared with the grid's.
#include "engine/CandidateChanges.h"

namespace qubrix::grading {

Scope CandidateChanges::scopeOf(Technique technique, const CandidateGrid& grid) const {
  const Places& last = last_[static_cast<std::size_t>(technique)];
  if (!last.known) return {};
  Scope scope{0, CellSet()};
  for (int v = 1; v <= grid.layout().size; ++v) {
    const CellSet changed = last.positions[static_cast<std::size_t>(v)] ^ grid.positions(v);
    if (changed.none()) continue;
    scope.numbers = static_cast<Mask>(scope.numbers | bitOf(v));
    scope.cells |= changed;
  }
  return scope;
}

void CandidateChanges::foundNothing(Technique technique, const CandidateGrid& grid) {
  Places& last = last_[static_cast<std::size_t>(technique)];
  last.known = true;
  for (int v = 1; v <= grid.layout().size; ++v) last.positions[static_cast<std::size_t>(v)] = grid.positions(v);
}

}  // namespace qubrix::grading
