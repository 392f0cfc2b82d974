// How hard a level is, as the level maker grades it: the grader's score, the sum of the weights
// of the techniques a logical solve uses; a level the techniques cannot finish ranks above every
// level they finish. The empty cells and the exact solver's branchings are kept for the report.
// Words: a score is the grader's rank: techniqueScore, plus kGuessingRank when the level needs guessing.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Board.h"
#include "engine/Grader.h"

namespace qubrix::levelmaker {

struct Grade {
  int emptyCells = 0;
  std::int64_t branchings = 0;
  int solutions = 0;  // counting stops at 2
  std::int64_t techniqueScore = 0;
  bool needsGuessing = false;
  std::string hardest;  // the hardest technique's name; empty when none was needed
  std::int64_t score() const { return techniqueScore + (needsGuessing ? kGuessingRank : 0); }
};

Grade gradeLevel(const Grid& givens, int rowCount, bool diagonal);

}  // namespace qubrix::levelmaker
