// The grade's solve, whose techniques skip what has not changed since they last found nothing,
// against the plain solve that searches everything after every step: the same steps on the
// delivered levels of every size and rule and on the public set top1465 (every board in a release
// build, every eighth where assertions are on, as in the sanitizer build). The technique tables
// make the same check through expectNeedsExactly.
#include <gtest/gtest.h>

#include <string>

#include "engine/CandidateChanges.h"
#include "engine/CandidateGrid.h"
#include "engine/Techniques.h"
#include "tests/grader/GradingChecks.h"
#include "tests/grader/PlainSolve.h"
#include "tests/grader/SampleBoards.h"

namespace qubrix::testing {
namespace {

#ifdef NDEBUG
constexpr std::size_t kPublicSetStride = 1;
#else
constexpr std::size_t kPublicSetStride = 8;
#endif

TEST(IncrementalSolve, TheDeliveredLevelsTakeThePlainSolvesSteps) { checkDeliveredLevels(expectPlainSolveSteps); }

TEST(IncrementalSolve, ThePublicBoardsTakeThePlainSolvesSteps) { checkPublicBoards(kPublicSetStride, expectPlainSolveSteps); }

// The solve leaves out subsets that the smaller ones found before it settle; a hidden quad in a row
// of nine open cells is one they do not. On an empty grid whose first row keeps 1 to 4 in its
// first four cells alone, nothing easier applies: both solves take that quad first.
TEST(IncrementalSolve, AHiddenQuadAmongNineOpenCellsIsTaken) {
  grading::CandidateGrid grid(grading::layoutOf(9, false), Grid{});
  for (int cell = 4; cell < 9; ++cell) {
    for (int v = 1; v <= 4; ++v) grid.eliminate(cell, v);
  }
  grading::CandidateGrid plain(grid);
  grading::CandidateChanges changes;
  const auto step = grading::nextStep(grid, changes);
  const auto plainStep = grading::nextStep(plain);
  ASSERT_TRUE(step.has_value());
  ASSERT_TRUE(plainStep.has_value());
  EXPECT_EQ(grading::infoOf(plainStep->technique).name, grading::infoOf(grading::Technique::HiddenQuad).name);
  EXPECT_EQ(describeStep(*step), describeStep(*plainStep));
}

}  // namespace
}  // namespace qubrix::testing
