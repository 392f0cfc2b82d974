// The forcing chains' quick tries against the plain ones, made on a copy of the grid through the
// singles techniques: at every step of the solves of the delivered levels and of the public set
// top1465 (every eighth board in a release build, every 64th where assertions are on, as in the
// sanitizer build), a forcing chain takes away the same candidates, or places the same number,
// with both. The nested forcing chains, whose tries are followed by forcing chains of quick tries,
// are checked on the delivered levels, every eighth step; and on grids that already hold singles,
// which a try follows as well as its own.
#include <gtest/gtest.h>

#include <string>

#include "engine/ForcingChains.h"
#include "tests/grader/GradingChecks.h"
#include "tests/grader/SampleBoards.h"

namespace qubrix::testing {
namespace {

using grading::ForcingTries;

#ifdef NDEBUG
constexpr std::size_t kPublicSetStride = 8;
#else
constexpr std::size_t kPublicSetStride = 64;
#endif

// What one forcing chain step did to the grid, as a line to compare and to show.
std::string forcingText(const CandidateGrid& start, int depth, ForcingTries how) {
  CandidateGrid grid = start;
  grading::Changes changes;
  grid.recordInto(&changes);
  std::string text = grading::forcingChainStep(grid, depth, how) ? "found:" : "none:";
  for (const auto& p : changes.placements) text += " " + std::to_string(p.cell) + "=" + std::to_string(p.number);
  for (const auto& e : changes.eliminations) text += " " + std::to_string(e.cell) + "-" + std::to_string(e.number);
  return text;
}

void expectSameForcing(const CandidateGrid& grid, int depth, const std::string& where) {
  ASSERT_EQ(forcingText(grid, depth, ForcingTries::Quickest), forcingText(grid, depth, ForcingTries::Plain)) << where << ", depth " << depth;
}

// Every step, and the nested ones every nestedEvery-th step (none for 0).
void expectSameSteps(const Grid& givens, int size, bool diagonal, const std::string& name, int nestedEvery) {
  CandidateGrid grid(grading::layoutOf(size, diagonal), givens);
  for (int step = 1; grid.emptyCount() > 0; ++step) {
    const std::string where = name + ", before step " + std::to_string(step);
    expectSameForcing(grid, 1, where);
    if (nestedEvery > 0 && step % nestedEvery == 0) expectSameForcing(grid, 3, where);
    if (::testing::Test::HasFatalFailure() || !grading::nextStep(grid)) break;
  }
}

TEST(ForcingTries, TheDeliveredLevelsFindWhatThePlainTriesFind) {
  checkDeliveredLevels([](const Grid& givens, int size, bool diagonal, const std::string& name) {
    expectSameSteps(givens, size, diagonal, name, 8);
  });
}

TEST(ForcingTries, ThePublicBoardsFindWhatThePlainTriesFind) {
  checkPublicBoards(kPublicSetStride, [](const Grid& givens, int size, bool diagonal, const std::string& name) {
    expectSameSteps(givens, size, diagonal, name, 0);
  });
}

// A try whose number leaves a block without a place for another, though every cell keeps two
// candidates or more: 1 at r1c4 takes 1 from r1c1 and r1c2, its only places in the first block.
TEST(ForcingTries, ATryLeavingAUnitWithoutAPlaceForANumberBreaksTheBoard) {
  CandidateGrid grid(grading::layoutOf(9, false), Grid{});
  for (const int cell : {2, 9, 10, 11, 18, 19, 20}) grid.eliminate(cell, 1);
  for (int v = 3; v <= 9; ++v) grid.eliminate(3, v);
  EXPECT_EQ(forcingText(grid, 1, ForcingTries::Quickest), "found: 3-1");
  EXPECT_EQ(forcingText(grid, 1, ForcingTries::Plain), "found: 3-1");
}

// Straight from the givens, before any single is placed: every try follows the singles the grid
// held as well, and one that breaks the board breaks it whatever order they come in.
TEST(ForcingTries, GridsHoldingSinglesFindWhatThePlainTriesFind) {
  checkDeliveredLevels([](const Grid& givens, int size, bool diagonal, const std::string& name) {
    CandidateGrid grid(grading::layoutOf(size, diagonal), givens);
    expectSameForcing(grid, 1, name + ", from the givens");
  });
}

}  // namespace
}  // namespace qubrix::testing
