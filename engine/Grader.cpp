// The grading solve: the exact solver first says whether the board has one solution, then
// the techniques run, easiest first, starting over after every step.
#include "engine/Grader.h"

#include "engine/CandidateGrid.h"
#include "engine/Solver.h"

namespace qubrix {

GradeResult gradeBoard(const Grid& givens, int rowCount, bool diagonal, std::int64_t budget) {
  GradeResult result;
  const CountOutcome count = countWithin(givens, rowCount, diagonal, {.limit = 2, .budget = budget});
  result.solutions = count.solutions;
  result.decided = count.decided;
  result.guesses = count.effort.guesses;
  if (!result.decided || result.solutions != 1) return result;

  grading::CandidateGrid grid(grading::layoutOf(rowCount, diagonal), givens);
  while (grid.emptyCount() > 0) {
    const auto step = grading::nextStep(grid);
    if (!step) break;
    ++result.uses[static_cast<std::size_t>(step->technique)];
    result.score += grading::infoOf(step->technique).weight;
    if (!result.hardest || *result.hardest < step->technique) result.hardest = step->technique;
  }
  result.needsGuessing = grid.emptyCount() > 0;
  result.solved = grid.grid();
  return result;
}

std::int64_t rankOf(const GradeResult& grade) { return grade.score + (grade.needsGuessing ? kGuessingRank : 0); }

int difficultyOf(const GradeResult& grade) {
  if (!grade.decided || grade.solutions != 1) return 0;
  if (grade.needsGuessing) return 9;
  return grade.hardest ? grading::infoOf(*grade.hardest).difficulty : 1;
}

}  // namespace qubrix
