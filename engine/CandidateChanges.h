// What changed on a candidate grid since each technique last found nothing on it, so that its next
// search looks only where a step could have appeared since. Candidates only ever disappear: a
// pattern of one number can only newly hold where that number's places changed, a subset only in
// a unit whose cells changed, a chain only through a new strong link; everywhere else the search
// would find nothing again.
// Words: a scope is the numbers whose places changed and the cells whose candidates changed, or
// everything; a fruitless search is one that found nothing to do; a scope's unit changes are the
// same changes sorted by the units they lie in; a search's items are what it looks at one by one,
// in its own order (units, intersections, numbers or cells); a search that took a step resumes at
// the item it found it in: the items before it had nothing then.
#pragma once

#include <array>
#include <climits>
#include <cstdint>

#include "engine/CandidateGrid.h"
#include "engine/Techniques.h"

namespace qubrix::grading {

inline constexpr int kNoItem = INT_MAX;

// A scope's changes unit by unit: what a search of one unit, or of one number's places, must look at.
struct UnitChanges {
  std::array<Mask, kMaxUnits> numbers;  // per unit: the numbers whose places there changed
  std::array<Mask, kMaxUnits> cells;    // per unit: its cells whose candidates changed, as places
  std::array<std::uint64_t, kMaxSize + 1> units;  // per number: the units where its places changed
  std::uint64_t anyUnits = 0;                      // the units where any places changed
};

struct Scope {
  Mask numbers = static_cast<Mask>(~0u);  // bit v-1 for the number v
  CellSet cells = CellSet().set();
  // Each number's places when the search last found nothing, as CandidateGrid::positions; null
  // for a scope of everything.
  const std::array<CellSet, kMaxSize + 1>* before = nullptr;
  // The search's items from this one on look at everything, as the search that took a step there
  // did not look past it; kNoItem when the last search found nothing.
  int everythingFrom = kNoItem;
  // The same changes unit by unit, when worked out already.
  const UnitChanges* unitChanges = nullptr;

  bool hasNumber(int v) const { return (numbers & bitOf(v)) != 0; }
  bool touches(const CellSet& unit) const { return (cells & unit).any(); }
};

// The scope's unit changes; everything, for a scope of everything. Those not worked out already
// are worked out in room.
const UnitChanges& unitChangesOf(const Scope& scope, const CandidateGrid& grid, UnitChanges& room);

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
  // The technique's search just took the step made (eliminations alone) at the item: its items
  // before that one had nothing on the grid as it stood before the step.
  void foundAt(Technique technique, const CandidateGrid& grid, const Changes& made, int item);
  // The technique's next search looks everywhere (it took a step, or its search was cut short).
  void forget(Technique technique) { last_[static_cast<std::size_t>(technique)].known = false; }

 private:
  struct Places {
    bool known = false;
    std::array<CellSet, kMaxSize + 1> positions;  // per number, as CandidateGrid::positions
    int everythingFrom = kNoItem;
    std::uint64_t edits = 0;  // the grid's edits at the time
  };
  std::array<Places, kTechniqueCount> last_{};
  // The scope last worked out, for the techniques that found nothing on the same grid as it: kept
  // while the grid and the search it compares with stay the same.
  struct Worked {
    bool known = false;
    std::uint64_t since = 0;  // the edits of the grid the search found nothing on
    std::uint64_t now = 0;    // the edits of the grid compared with it
    Scope scope;
    UnitChanges unitChanges;
  };
  mutable Worked worked_;
};

}  // namespace qubrix::grading
