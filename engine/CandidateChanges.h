// What changed on a candidate grid since each technique last found nothing on it, so that its next
// search looks only where a step could have appeared since. Candidates only ever disappear: a
// pattern of one number can only newly hold where that number's places changed, a subset only in
// a unit whose cells changed, a chain only through a new strong link; everywhere else the search
// would find nothing again.
// Words: a scope is the numbers whose places changed and the cells whose candidates changed, or
// everything; a fruitless search is one that found nothing to do.
#pragma once

#include <array>

#include "engine/CandidateGrid.h"
#include "engine/Techniques.h"

namespace qubrix::grading {

struct Scope {
  Mask numbers = static_cast<Mask>(~0u);  // bit v-1 for the number v
  CellSet cells = CellSet().set();
  // Each number's places when the search last found nothing, as CandidateGrid::positions; null
  // for a scope of everything.
  const std::array<CellSet, kMaxSize + 1>* before = nullptr;

  bool hasNumber(int v) const { return (numbers & bitOf(v)) != 0; }
  bool touches(const CellSet& unit) const { return (cells & unit).any(); }
};

class CandidateChanges {
 public:
  // Where the technique's next search must look: everything, unless it last found nothing.
  Scope scopeOf(Technique technique, const CandidateGrid& grid) const;
  // Whether, since the technique last found nothing, a unit came down to exactly two places for
  // a number (a new conjugate pair), or a cell to exactly two numbers (a new bivalue cell): the
  // only ways a chain can newly form, as links between candidates only ever go with them.
  bool gainedConjugatePair(Technique technique, const CandidateGrid& grid) const;
  bool gainedBivalueCell(Technique technique, const CandidateGrid& grid) const;
  // Whether the technique last found nothing, and where.
  bool knowsNothingFound(Technique technique) const { return last_[static_cast<std::size_t>(technique)].known; }
  // Each number's places when the technique last found nothing, null when that is not known.
  const std::array<CellSet, kMaxSize + 1>* placesWhenNothingFound(Technique technique) const {
    const Places& last = last_[static_cast<std::size_t>(technique)];
    return last.known ? &last.positions : nullptr;
  }
  // The technique's search just found nothing on the grid as it stands.
  void foundNothing(Technique technique, const CandidateGrid& grid);
  // The technique's next search looks everywhere (it took a step, or its search was cut short).
  void forget(Technique technique) { last_[static_cast<std::size_t>(technique)].known = false; }

 private:
  struct Places {
    bool known = false;
    std::array<CellSet, kMaxSize + 1> positions;  // per number, as CandidateGrid::positions
  };
  std::array<Places, kTechniqueCount> last_{};
};

}  // namespace qubrix::grading
