// How hard a level is, as the level maker grades it: the empty cells the player must fill,
// and how often the exact solver, after every single and locked candidate, still has to
// guess while it proves the solution unique. Words: a score is emptyCells + 5 × branchings.
#pragma once

#include <cstdint>

#include "engine/Board.h"

namespace qubrix::levelmaker {

inline constexpr int kBranchingWeight = 5;

struct Grade {
  int emptyCells = 0;
  std::int64_t branchings = 0;
  int solutions = 0;  // counting stops at 2
  std::int64_t score() const { return emptyCells + kBranchingWeight * branchings; }
};

Grade gradeLevel(const Grid& givens, int rowCount, bool diagonal);

}  // namespace qubrix::levelmaker
