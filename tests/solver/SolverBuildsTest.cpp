// The builds of the exact solver's search for each processor level against the baseline build:
// the same counts, first solutions and guesses, board for board.
// Words: the public sets are the 9-row puzzle collections in QUBRIX_PUBLIC_SETS; a build the
// processor cannot run is left out and named.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/BoardSets.h"
#include "engine/Geometry.h"
#include "engine/Solver.h"

namespace qubrix {
namespace {

struct Compared {
  SolverBuild build;
  const char* name;
};

const Compared kBuilds[] = {{SolverBuild::v2, "v2"}, {SolverBuild::v3, "v3"}};

// Counts every board in the baseline and in each other build the processor runs; returns how
// many boards were compared in some other build.
int expectBuildsAgree(const std::vector<Grid>& boards, int size, bool diagonal, SearchOrder order) {
  int compared = 0;
  for (const Grid& board : boards) {
    Grid baselineFirst{};
    const CountOutcome baseline =
        countWithBuild(SolverBuild::baseline, board, size, diagonal, {.limit = 2, .firstSolution = &baselineFirst, .order = order});
    for (const Compared& other : kBuilds) {
      if (!processorRuns(other.build)) continue;
      Grid first{};
      const CountOutcome outcome =
          countWithBuild(other.build, board, size, diagonal, {.limit = 2, .firstSolution = &first, .order = order});
      const std::string where = std::string(other.name) + ", " + writeBoardText(board, size);
      EXPECT_EQ(outcome.solutions, baseline.solutions) << where;
      EXPECT_EQ(outcome.decided, baseline.decided) << where;
      EXPECT_EQ(outcome.effort.guesses, baseline.effort.guesses) << where;
      EXPECT_EQ(outcome.effort.branchings, baseline.effort.branchings) << where;
      EXPECT_EQ(first, baselineFirst) << where;
      if (::testing::Test::HasFailure()) return compared;
    }
    ++compared;
  }
  return compared;
}

TEST(SolverBuilds, TheChosenBuildIsOneTheProcessorRuns) {
  EXPECT_TRUE(processorRuns(SolverBuild::baseline));
  EXPECT_TRUE(processorRuns(chosenBuild()));
  // the best one it runs: no build above the chosen one runs
  for (const Compared& other : kBuilds) {
    EXPECT_TRUE(other.build <= chosenBuild() || !processorRuns(other.build)) << other.name;
  }
}

TEST(SolverBuilds, EveryBuildAgreesWithTheBaselineOnTheDeliveredLevels) {
  bool anyOther = false;
  for (const Compared& other : kBuilds) anyOther |= processorRuns(other.build);
  if (!anyOther) GTEST_SKIP() << "this processor runs the baseline build only";
  for (const auto& shape : kBlockShapes) {
    const bench::BoardSet set = bench::readDeliveredLevels(QUBRIX_LEVELS_FILE, shape.size);
    if (set.boards.empty()) continue;  // no delivered level of this size
    for (bool diagonal : {false, true}) {
      for (SearchOrder order : {SearchOrder::quickest, SearchOrder::fixed}) {
        EXPECT_EQ(expectBuildsAgree(set.boards, shape.size, diagonal, order), static_cast<int>(set.boards.size()));
      }
    }
  }
}

TEST(SolverBuilds, EveryBuildAgreesWithTheBaselineOnThePublicSets) {
  bool anyOther = false;
  for (const Compared& other : kBuilds) anyOther |= processorRuns(other.build);
  if (!anyOther) GTEST_SKIP() << "this processor runs the baseline build only";
  for (const char* file : {"top1465.txt", "forum_hardest_1106.txt", "17_clue_first5000.txt"}) {
    const std::string path = std::string(QUBRIX_PUBLIC_SETS) + "/" + file;
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no public set at " << path;
    SCOPED_TRACE(file);
    const bench::BoardSet set = bench::readPuzzleLines(path);
    ASSERT_GT(set.boards.size(), 300u);
    EXPECT_EQ(expectBuildsAgree(set.boards, 9, false, SearchOrder::quickest), static_cast<int>(set.boards.size()));
  }
}

}  // namespace
}  // namespace qubrix
