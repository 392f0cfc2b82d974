// How hard a level is, as the level maker grades it: the grader's grade, by which a series is
// put in order (difficulty level, then score). The empty cells and the exact solver's
// branchings are kept for the report.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Board.h"
#include "engine/Grader.h"

namespace qubrix::levelmaker {

struct Grade {
  int emptyCells = 0;
  std::int64_t branchings = 0;
  GradeResult result;
  int level() const { return difficultyOf(result); }
  std::int64_t score() const { return result.score; }
  std::string hardest() const {  // the hardest technique's name, "guessing" when they stall, empty when none was needed
    if (result.needsGuessing) return "guessing";
    return result.hardest ? std::string(grading::infoOf(*result.hardest).name) : std::string();
  }
};

Grade gradeLevel(const Grid& givens, int rowCount, bool diagonal);

// Whether a comes before b in a series.
inline bool easierThan(const Grade& a, const Grade& b) { return qubrix::easierThan(a.result, b.result); }

}  // namespace qubrix::levelmaker
