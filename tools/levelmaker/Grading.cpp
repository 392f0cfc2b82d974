// Grading a level by the grader's techniques, with the exact solver's branchings for the report.
#include "tools/levelmaker/Grading.h"

#include "engine/Solver.h"

namespace qubrix::levelmaker {

Grade gradeLevel(const Grid& givens, int rowCount, bool diagonal) {
  Grade grade;
  for (int r = 1; r <= rowCount; ++r) {
    for (int c = 1; c <= rowCount; ++c) {
      if (givens[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == 0) ++grade.emptyCells;
    }
  }
  grade.branchings = countWithin(givens, rowCount, diagonal, {.limit = 2}).effort.branchings;
  grade.result = gradeBoard(givens, rowCount, diagonal);
  return grade;
}

}  // namespace qubrix::levelmaker
