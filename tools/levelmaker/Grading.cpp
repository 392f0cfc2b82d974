// Grading a level by the grader's techniques, with the exact solver's guessing for the report.
#include "tools/levelmaker/Grading.h"

#include "engine/Grader.h"
#include "engine/Solver.h"

namespace qubrix::levelmaker {

Grade gradeLevel(const Grid& givens, int rowCount, bool diagonal) {
  Grade grade;
  for (int r = 1; r <= rowCount; ++r) {
    for (int c = 1; c <= rowCount; ++c) {
      if (givens[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == 0) ++grade.emptyCells;
    }
  }
  const CountOutcome count = countWithin(givens, rowCount, diagonal, {.limit = 2});
  grade.solutions = count.solutions;
  grade.branchings = count.effort.branchings;
  const GradeResult result = gradeBoard(givens, rowCount, diagonal);
  grade.techniqueScore = result.score;
  grade.needsGuessing = result.needsGuessing;
  if (result.hardest) grade.hardest = grading::infoOf(*result.hardest).name;
  return grade;
}

}  // namespace qubrix::levelmaker
