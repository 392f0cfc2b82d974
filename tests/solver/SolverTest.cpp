// The exact solver on small fixtures of several sizes and both rules, on blanked solutions of
// every size, and against a plain backtracking count on random small boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>

#include "engine/Solver.h"
#include "tests/solver/SudokuCheck.h"

namespace qubrix {
namespace {

using testing::bruteForceCount;
using testing::givensAgree;
using testing::gridOf;
using testing::hasNoRepeat;
using testing::isCompleteSolution;

struct CountCase {
  const char* name;
  int size;
  bool diagonal;
  const char* givens;
  int limit;
  int expected;
};

const CountCase kCountCases[] = {
    {"example level", 4, false, "1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3", 2, 1},
    {"empty 4", 4, false, "0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0", 2, 2},
    {"empty 4 diagonal", 4, true, "0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0", 2, 2},
    {"empty 4 counted to one", 4, false, "0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0", 1, 1},
    {"empty 4 counted to nothing", 4, false, "0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0", 0, 0},
    {"row repeat", 4, false, "1,0,1,0;0,0,0,0;0,0,0,0;0,0,0,0", 2, 0},
    {"column repeat", 4, false, "2,0,0,0;0,0,0,0;0,0,0,0;2,0,0,0", 2, 0},
    {"block repeat 6 (2 x 3 block)", 6, false, "1,0,0,0,0,0;0,0,1,0,0,0;0,0,0,0,0,0;0,0,0,0,0,0;0,0,0,0,0,0;0,0,0,0,0,0",
     2, 0},
    {"3 x 2 is not a block of 6", 6, false,
     "1,0,0,0,0,0;0,0,0,0,0,0;0,1,0,0,0,0;0,0,0,0,0,0;0,0,0,0,0,0;0,0,0,0,0,0", 2, 2},
    {"first diagonal repeat, rule off", 4, false, "1,0,0,0;0,0,0,0;0,0,1,0;0,0,0,0", 2, 2},
    {"first diagonal repeat, rule on", 4, true, "1,0,0,0;0,0,0,0;0,0,1,0;0,0,0,0", 2, 0},
    {"first diagonal repeat, 15", 15, true,
     "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0;0,0,0,0,0,0,0,0,0,0,0,0,0,0,0;0,0,0,0,0,0,0,0,0,0,0,0,0,0,0;"
     "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0;0,0,0,0,0,0,0,0,0,0,0,0,0,0,0;0,0,0,0,0,0,0,0,0,0,0,0,0,0,0;"
     "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0;0,0,0,0,0,0,0,0,0,0,0,0,0,0,0;0,0,0,0,0,0,0,0,0,0,0,0,0,0,0;"
     "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0;0,0,0,0,0,0,0,0,0,0,0,0,0,0,0;0,0,0,0,0,0,0,0,0,0,0,0,0,0,0;"
     "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0;0,0,0,0,0,0,0,0,0,0,0,0,0,0,0;0,0,0,0,0,0,0,0,0,0,0,0,0,0,1",
     2, 0},
    {"second diagonal repeat, rule off", 4, false, "0,0,0,3;0,0,0,0;0,0,0,0;3,0,0,0", 2, 2},
    {"second diagonal repeat, rule on", 4, true, "0,0,0,3;0,0,0,0;0,0,0,0;3,0,0,0", 2, 0},
    {"unique only with the diagonals", 4, true, "0,0,0,4;0,0,0,0;0,0,2,1;0,0,0,0", 2, 1},
    {"the same givens without them", 4, false, "0,0,0,4;0,0,0,0;0,0,2,1;0,0,0,0", 2, 2},
    {"no repeat, yet no solution", 4, false, "0,0,1,4;0,0,3,0;0,0,0,3;0,0,0,2", 2, 0},
    {"8 (2 x 4 blocks), one solution", 8, false,
     "1,2,3,4,5,6,7,8;5,6,7,8,1,2,3,4;2,3,4,1,6,7,8,5;6,7,8,5,2,3,4,1;3,4,1,2,7,8,5,6;7,8,5,6,3,4,1,2;"
     "4,1,2,3,8,5,6,7;8,5,6,7,4,1,2,0",
     2, 1},
    {"9, top1465 first puzzle", 9, false,
     "4,0,0,0,3,0,0,0,0;0,0,0,6,0,0,8,0,0;0,0,0,0,0,0,0,0,1;0,0,0,0,5,0,0,9,0;0,8,0,0,0,0,6,0,0;"
     "0,7,0,2,0,0,0,0,0;0,0,0,1,0,2,7,0,0;5,0,3,0,0,0,0,4,0;9,0,0,0,0,0,0,0,0",
     2, 1},
};

void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

class CountCases : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountCases, CountsSolutions) {
  const CountCase& c = GetParam();
  const Grid givens = gridOf(c.givens, c.size);
  Grid first{};
  const int count = countSolutions(givens, c.size, c.diagonal, c.limit, &first);
  EXPECT_EQ(count, c.expected);
  if (count > 0) {
    EXPECT_TRUE(isCompleteSolution(first, c.size, c.diagonal));
    EXPECT_TRUE(givensAgree(givens, first, c.size));
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CountCases, ::testing::ValuesIn(kCountCases),
                         [](const auto& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p) {
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           }
                           return name;
                         });

TEST(Solver, ExampleLevelHasItsOwnSolution) {
  Grid first{};
  ASSERT_EQ(countSolutions(gridOf("1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3", 4), 4, false, 2, &first), 1);
  EXPECT_EQ(first, gridOf("1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3", 4));
}

TEST(Solver, RefusesSizesAndNumbersOutsideTheGame) {
  Grid g{};
  for (int size : {0, 1, 2, 3, 5, 7, 10, 17, -4}) EXPECT_EQ(countSolutions(g, size, false), 0) << size;
  g[1][1] = 5;  // a number above the size
  EXPECT_EQ(countSolutions(g, 4, false), 0);
  g[1][1] = -1;
  EXPECT_EQ(countSolutions(g, 4, false), 0);
}

TEST(Solver, NoSolutionLeavesFirstSolutionAlone) {
  Grid first{};
  first[1][1] = 7;
  EXPECT_EQ(countSolutions(gridOf("1,1,0,0;0,0,0,0;0,0,0,0;0,0,0,0", 4), 4, false, 2, &first), 0);
  EXPECT_EQ(first[1][1], 7);
}

// For every size and rule: the empty board's first solution is a valid solution; blanking
// four cells (r1,c1) (r1,c2) (r2,c1) (r2,c2) that hold a, b / b, a gives two solutions when
// swapping a and b breaks no rule, and one otherwise; keeping one of the four gives one.
TEST(Solver, BlankedRectanglesOfEverySize) {
  for (const auto& row : kBlockShapes) {
    for (bool diagonal : {false, true}) {
      const int n = row.size;
      SCOPED_TRACE(std::to_string(n) + (diagonal ? " diagonal" : ""));
      Grid solution{};
      ASSERT_EQ(countSolutions(Grid{}, n, diagonal, 2, &solution), 2);
      ASSERT_TRUE(isCompleteSolution(solution, n, diagonal));
      int rectangles = 0;
      for (int r1 = 1; r1 <= n && rectangles < 3; ++r1) {
        for (int r2 = r1 + 1; r2 <= n && rectangles < 3; ++r2) {
          for (int c1 = 1; c1 <= n && rectangles < 3; ++c1) {
            for (int c2 = c1 + 1; c2 <= n && rectangles < 3; ++c2) {
              if (solution[r1][c1] != solution[r2][c2] || solution[r1][c2] != solution[r2][c1]) continue;
              Grid swapped = solution;
              std::swap(swapped[r1][c1], swapped[r1][c2]);
              std::swap(swapped[r2][c1], swapped[r2][c2]);
              Grid givens = solution;
              givens[r1][c1] = givens[r1][c2] = givens[r2][c1] = givens[r2][c2] = 0;
              EXPECT_EQ(countSolutions(givens, n, diagonal), isCompleteSolution(swapped, n, diagonal) ? 2 : 1);
              givens[r2][c2] = solution[r2][c2];
              EXPECT_EQ(countSolutions(givens, n, diagonal), 1);
              ++rectangles;
            }
          }
        }
      }
      EXPECT_GT(rectangles, 0);
    }
  }
}

// A given that the one solution of a puzzle does not have, and that repeats nothing, leaves
// no solution at all.
TEST(Solver, WrongGivenOfAUniquePuzzleLeavesNone) {
  const Grid puzzle = gridOf(
      "4,0,0,0,3,0,0,0,0;0,0,0,6,0,0,8,0,0;0,0,0,0,0,0,0,0,1;0,0,0,0,5,0,0,9,0;0,8,0,0,0,0,6,0,0;"
      "0,7,0,2,0,0,0,0,0;0,0,0,1,0,2,7,0,0;5,0,3,0,0,0,0,4,0;9,0,0,0,0,0,0,0,0",
      9);
  Grid solution{};
  ASSERT_EQ(countSolutions(puzzle, 9, false, 2, &solution), 1);
  int tried = 0;
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      if (puzzle[r][c] != 0) continue;
      for (int v = 1; v <= 9; ++v) {
        Grid wrong = puzzle;
        wrong[r][c] = static_cast<std::int16_t>(v);
        if (v == solution[r][c] || !hasNoRepeat(wrong, 9, false)) continue;
        EXPECT_EQ(countSolutions(wrong, 9, false), 0) << r << "," << c << " = " << v;
        ++tried;
      }
    }
  }
  EXPECT_GT(tried, 100);
}

// Random boards of 4 and 6 rows, both rules: solutions with cells blanked, some with a
// number changed, so that 0, 1 and 2 all occur.
TEST(Solver, AgreesWithBacktrackingOnSmallBoards) {
  std::mt19937 random(20240601);
  for (int n : {4, 6}) {
    for (bool diagonal : {false, true}) {
      int seen[3] = {0, 0, 0};
      for (int round = 0; round < 150; ++round) {
        Grid board{};
        ASSERT_EQ(countSolutions(Grid{}, n, diagonal, 1, &board), 1);
        // a different solution each round: the numbers relabelled at random
        testing::scrambleSolution(board, n, n, n * n, round % 3 == 0, random);
        const int expected = bruteForceCount(board, n, diagonal, 2);
        ASSERT_EQ(countSolutions(board, n, diagonal), expected) << writeBoardText(board, n);
        ++seen[expected];
      }
      EXPECT_GT(seen[0], 0);
      EXPECT_GT(seen[1], 0);
      EXPECT_GT(seen[2], 0);
    }
  }
}

// Three hard 9-row boards of a public collection, each with one solution that takes guessing.
const char* const kHardLines[] = {
    "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........",
    "7.8...3.....2.1...5.........4.....263...8.......1...9..9.6....4....7.5...........",
    "8.5.....2...4.1...3.........6.7..4..2...5...........6....38.....1....9...9.....7.",
};

Grid gridOfLine(const char* line) {
  Grid grid{};
  for (int i = 0; i < 81; ++i) {
    if (line[i] != '.') grid[static_cast<std::size_t>(i / 9 + 1)][static_cast<std::size_t>(i % 9 + 1)] = static_cast<std::int16_t>(line[i] - '0');
  }
  return grid;
}

// Every order finds the same count, and on a board with one solution the same solution: the
// fixed order, the quickest, and the quickest restarted after a first run of one guess (so that
// runs end early, start again shuffled and meet solutions found before). Boards of every size
// and rule, blanked from full to sparse so that 0, 1 and 2 all occur.
TEST(Solver, EveryOrderFindsTheSameCountAndSolution) {
  std::mt19937 random(20261218);
  std::int64_t restarts = 0;
  int seen[3] = {0, 0, 0};
  for (const auto& row : kBlockShapes) {
    for (bool diagonal : {false, true}) {
      const int n = row.size;
      SCOPED_TRACE(std::to_string(n) + (diagonal ? " diagonal" : ""));
      for (int round = 0; round < 24; ++round) {
        Grid board{};
        ASSERT_EQ(countSolutions(Grid{}, n, diagonal, 1, &board), 1);
        testing::scrambleSolution(board, n, n * n * round / 24, n * n * (round + 1) / 24, round % 4 == 0, random);
        Grid fixedFirst{};
        Grid quickFirst{};
        Grid restartedFirst{};
        const CountOutcome fixed =
            countWithin(board, n, diagonal, {.limit = 2, .firstSolution = &fixedFirst, .order = SearchOrder::fixed});
        const CountOutcome quick = countWithin(board, n, diagonal, {.limit = 2, .firstSolution = &quickFirst});
        const CountOutcome restarted =
            countWithin(board, n, diagonal, {.limit = 2, .firstSolution = &restartedFirst, .firstRunGuesses = 1});
        ASSERT_TRUE(fixed.decided && quick.decided && restarted.decided);
        EXPECT_EQ(quick.solutions, fixed.solutions) << writeBoardText(board, n);
        EXPECT_EQ(restarted.solutions, fixed.solutions) << writeBoardText(board, n);
        if (fixed.solutions == 1) {
          EXPECT_EQ(quickFirst, fixedFirst);
          EXPECT_EQ(restartedFirst, fixedFirst);
        }
        for (const Grid* first : {&quickFirst, &restartedFirst}) {
          EXPECT_TRUE(fixed.solutions == 0 || (isCompleteSolution(*first, n, diagonal) && givensAgree(board, *first, n)));
        }
        restarts += restarted.effort.restarts;
        ++seen[fixed.solutions];
      }
    }
  }
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
  // a restart finds the one solution again, which counts once
  for (const char* line : kHardLines) {
    Grid fixedFirst{};
    Grid restartedFirst{};
    const CountOutcome fixed =
        countWithin(gridOfLine(line), 9, false, {.limit = 2, .firstSolution = &fixedFirst, .order = SearchOrder::fixed});
    const CountOutcome restarted =
        countWithin(gridOfLine(line), 9, false, {.limit = 2, .firstSolution = &restartedFirst, .firstRunGuesses = 1});
    EXPECT_EQ(fixed.solutions, 1) << line;
    EXPECT_EQ(restarted.solutions, 1) << line;
    EXPECT_EQ(restartedFirst, fixedFirst) << line;
    EXPECT_GT(restarted.effort.restarts, 2) << line;
  }
  EXPECT_GT(restarts, 0);
}

// A count stops undecided once it has made the guesses of its budget, in either order, and
// decides with exactly the guesses it needs.
TEST(Solver, ABudgetSpentLeavesTheCountUndecided) {
  const Grid hard = gridOfLine(kHardLines[0]);
  for (SearchOrder order : {SearchOrder::quickest, SearchOrder::fixed}) {
    const CountOutcome whole = countWithin(hard, 9, false, {.limit = 2, .order = order});
    ASSERT_TRUE(whole.decided);
    ASSERT_EQ(whole.solutions, 1);
    ASSERT_GT(whole.effort.guesses, 2);
    for (std::int64_t budget : {std::int64_t{1}, whole.effort.guesses - 1}) {
      const CountOutcome cut = countWithin(hard, 9, false, {.limit = 2, .budget = budget, .order = order});
      EXPECT_FALSE(cut.decided) << budget;
      EXPECT_LE(cut.effort.guesses, budget);
    }
    const CountOutcome exact = countWithin(hard, 9, false, {.limit = 2, .budget = whole.effort.guesses, .order = order});
    EXPECT_TRUE(exact.decided);
    EXPECT_EQ(exact.solutions, 1);
  }
  // a board decided without a guess needs no budget at all
  const CountOutcome singles = countWithin(gridOf("1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3", 4), 4, false, {.budget = 1});
  EXPECT_TRUE(singles.decided);
  EXPECT_EQ(singles.effort.guesses, 0);
}

}  // namespace
}  // namespace qubrix
