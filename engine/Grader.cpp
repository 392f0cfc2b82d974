// The grading solve: the exact solver first says whether the board has one solution, then
// the techniques run, easiest first, starting over after every step (each skipping what has not
// changed since it last found nothing).
#include "engine/Grader.h"

#include <algorithm>

#include "engine/CandidateChanges.h"
#include "engine/CandidateGrid.h"
#include "engine/Solver.h"

namespace qubrix {

GradeResult gradeBoard(const Grid& givens, int rowCount, bool diagonal, GradeOptions options) {
  GradeResult result;
  const CountOutcome count = countWithin(givens, rowCount, diagonal, {.limit = 2, .budget = options.budget});
  result.solutions = count.solutions;
  result.decided = count.decided;
  result.guesses = count.effort.guesses;
  if (!result.decided || result.solutions != 1) return result;

  grading::CandidateGrid grid(grading::layoutOf(rowCount, diagonal), givens);
  grading::CandidateChanges changes;
  grading::Step step;  // one for the whole solve, its lists' room kept from step to step
  while (grid.emptyCount() > 0 && grading::nextStep(grid, changes, step)) {
    ++result.uses[static_cast<std::size_t>(step.technique)];
    if (step.technique != grading::Technique::HiddenSingle) ++result.hardSteps;
    if (!result.hardest || *result.hardest < step.technique) result.hardest = step.technique;
    if (options.keepSteps) result.steps.push_back(step);
  }
  result.needsGuessing = grid.emptyCount() > 0;
  result.score = scoreOf(result.hardest, result.needsGuessing, result.hardSteps);
  result.solved = grid.grid();
  return result;
}

std::int64_t scoreOf(std::optional<grading::Technique> hardest, bool needsGuessing, int hardSteps) {
  const int rating = needsGuessing ? grading::kGuessingRating : hardest ? grading::infoOf(*hardest).rating : 0;
  return kStepsPerRating * rating + std::min<std::int64_t>(hardSteps, kStepsPerRating - 1);
}

int difficultyOf(const GradeResult& grade) {
  if (!grade.decided || grade.solutions != 1) return 0;
  if (grade.needsGuessing) return 9;
  return grade.hardest ? grading::infoOf(*grade.hardest).difficulty : 1;
}

bool easierThan(const GradeResult& a, const GradeResult& b) {
  const int da = difficultyOf(a);
  const int db = difficultyOf(b);
  return da != db ? da < db : a.score < b.score;
}

}  // namespace qubrix
