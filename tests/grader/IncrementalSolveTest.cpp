// The grade's solve, whose techniques skip what has not changed since they last found nothing,
// against the plain solve that searches everything after every step: the same steps on the
// delivered levels of every size and rule and on the public set top1465 (every board in a release
// build, every eighth where assertions are on, as in the sanitizer build). The technique tables
// make the same check through expectNeedsExactly.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bench/support/BoardSets.h"
#include "tests/grader/GradingChecks.h"
#include "tests/support/LevelLines.h"

namespace qubrix::testing {
namespace {

#ifdef NDEBUG
constexpr std::size_t kPublicSetStride = 1;
#else
constexpr std::size_t kPublicSetStride = 8;
#endif

TEST(IncrementalSolve, TheDeliveredLevelsTakeThePlainSolvesSteps) {
  const auto levels = readLevelLines(QUBRIX_LEVELS_FILE);
  ASSERT_GT(levels.size(), 50u) << QUBRIX_LEVELS_FILE;
  for (const LevelLine& level : levels) {
    ASSERT_TRUE(level.wellFormed()) << level.text;
    expectPlainSolveSteps(gridOf(level.givens(), level.rows()), level.rows(), level.diagonal(), "level " + level.number());
  }
}

TEST(IncrementalSolve, ThePublicBoardsTakeThePlainSolvesSteps) {
  const std::string path = std::string(QUBRIX_PUBLIC_SETS) + "/top1465.txt";
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no public set at " << path;
  const bench::BoardSet set = bench::readPuzzleLines(path);
  ASSERT_GT(set.boards.size(), 1000u);
  for (std::size_t i = 0; i < set.boards.size(); i += kPublicSetStride) {
    expectPlainSolveSteps(set.boards[i], 9, false, "top1465 board " + std::to_string(i + 1));
  }
}

}  // namespace
}  // namespace qubrix::testing
