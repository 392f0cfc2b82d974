// The hint's search on boards as the player left them: the cell named and its number are the
// solution's, the technique the one the board needs next, the easier ones after it; a wrong
// number comes before any step; boards the techniques cannot go on with get the solution's
// number; every delivered level is finished by hints alone; the solutions a level can stand on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/BoardText.h"
#include "engine/CandidateGrid.h"
#include "engine/HintFinder.h"
#include "engine/Solver.h"
#include "engine/TechniqueNames.h"
#include "tests/grader/StallingBoard.h"
#include "tests/support/LevelLines.h"

namespace qubrix::testing {
namespace {

using grading::Technique;

// Text that does not parse is recorded as a failure and the grid is returned all the same, as a
// function with a return value cannot use the fatal ASSERT macros.
Grid gridOf(const std::string& text, int size) {
  Grid g{};
  EXPECT_TRUE(parseBoardText(text, g, size)) << text;
  return g;
}

// Accepts a board part-way through a solve as well as bare givens. It must have exactly one
// solution, or a hint could be right for another solution and still be counted wrong.
Grid solutionOf(const Grid& board, int size, bool diagonal) {
  Grid solution{};
  EXPECT_EQ(countSolutions(board, size, diagonal, 2, &solution), 1);
  return solution;
}

// Keeps apart the technique that opens the way and the single that then places the number. The two
// are the same where the board already has a single to offer.
struct NextStepCase {
  int size;
  bool diagonal;
  Technique hardest;  // the hardest technique on the way to the next number
  Technique placing;  // the single that places it
  const char* board;
};

// Boards part-way through a solve, each needing the named technique before the next number.
const std::vector<NextStepCase> kNextSteps{
    {4, false, Technique::HiddenSingle, Technique::HiddenSingle, "1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3"},
    {4, true, Technique::HiddenSingle, Technique::HiddenSingle, "0,0,0,4;0,0,0,0;0,0,2,1;0,0,0,0"},
    {6, false, Technique::NakedSingle, Technique::NakedSingle, "6,3,2,0,0,0;1,5,4,0,0,0;3,2,1,4,5,6;4,6,5,1,3,2;2,1,3,0,0,0;5,4,6,0,0,0"},
    {6, false, Technique::Pointing, Technique::HiddenSingle, "0,6,2,0,0,4;1,0,4,0,2,6;2,0,0,4,6,0;0,4,6,0,0,2;4,2,0,6,0,5;6,0,0,2,4,0"},
    {6, true, Technique::Claiming, Technique::HiddenSingle, "0,0,4,0,0,0;0,3,1,0,0,4;0,1,0,4,0,0;4,0,0,1,0,6;0,0,2,0,4,0;0,4,0,0,0,0"},
    {9, true, Technique::NakedPair, Technique::HiddenSingle, "0,0,0,3,5,6,0,8,0;0,5,0,4,0,9,0,0,3;3,0,6,7,0,8,4,0,0;0,0,3,0,7,5,0,0,0;0,0,0,0,3,2,5,0,0;5,7,0,0,8,4,0,3,0;9,1,7,2,6,3,8,0,0;0,8,0,5,9,1,3,0,0;0,3,5,8,4,7,0,1,0"},
    {9, false, Technique::XWing, Technique::HiddenSingle, "0,6,0,8,0,4,0,2,5;5,0,0,0,0,0,0,4,0;4,9,0,0,3,5,0,6,1;2,4,0,5,6,7,1,0,9;0,5,6,0,0,0,2,0,0;0,0,9,0,0,0,4,5,6;0,1,4,0,0,0,0,0,3;0,2,0,3,0,8,6,1,4;6,3,0,0,0,1,0,9,2"},
    {9, false, Technique::XYWing, Technique::HiddenSingle, "3,7,9,1,5,8,2,4,6;0,5,0,2,3,4,7,8,9;0,0,8,6,7,9,1,5,3;5,0,0,8,6,2,4,9,7;0,8,0,4,9,7,3,1,5;7,9,4,3,1,5,6,2,8;0,6,5,9,2,3,8,7,0;9,0,0,7,8,1,5,6,0;8,0,7,5,4,6,9,3,0"},
    {16, false, Technique::NakedSingle, Technique::NakedSingle, "7,13,4,3,9,8,10,6,2,15,5,11,12,1,14,16;8,0,0,0,12,3,5,11,6,16,9,4,13,15,10,7;9,15,6,5,13,1,2,16,7,12,10,14,3,4,8,11;10,16,11,12,4,15,7,14,8,3,13,1,5,9,6,2;11,0,7,0,15,0,14,2,12,10,3,0,9,8,16,1;2,0,0,0,10,0,8,7,11,14,15,16,6,13,4,12;12,0,8,0,16,0,1,3,4,5,7,0,15,2,11,10;16,10,13,15,6,4,11,12,1,8,2,9,14,7,5,3;1,0,0,0,5,11,15,13,9,6,12,10,16,14,7,8;6,11,12,13,1,7,3,8,16,2,14,15,10,5,9,4;5,8,9,10,14,16,12,4,13,7,11,3,1,6,2,15;15,7,14,16,2,6,9,10,5,1,4,8,11,12,3,13;4,1,10,8,11,2,13,15,14,9,16,5,7,3,12,6;14,2,15,9,7,10,4,1,3,11,6,12,8,16,13,5;3,6,5,7,8,12,16,9,10,13,1,2,4,11,15,14;13,12,16,11,3,14,6,5,15,4,8,7,2,10,1,9"},
    {16, true, Technique::Pointing, Technique::HiddenSingle, "2,10,0,7,15,0,0,0,0,0,13,0,4,12,6,3;5,6,12,3,4,13,14,0,0,7,0,0,0,0,0,11;0,0,4,0,0,0,9,0,0,11,0,0,0,0,2,0;0,0,0,0,5,6,0,0,0,3,0,0,0,16,0,0;0,0,0,0,0,2,0,6,0,8,10,11,0,7,12,0;10,0,0,12,1,7,0,0,0,15,16,13,2,3,4,6;1,2,7,13,0,5,12,16,3,0,0,0,0,0,0,15;3,0,6,0,0,15,0,10,0,2,7,12,9,0,0,0;11,12,0,0,0,0,0,0,0,6,0,0,13,0,5,10;13,8,3,5,10,0,6,11,7,16,9,2,12,0,15,1;6,0,0,0,0,0,5,0,11,13,14,4,0,0,0,7;14,7,2,0,13,0,1,0,10,12,0,5,11,6,0,0;7,5,13,2,6,0,0,0,0,9,11,0,0,15,0,0;8,16,0,0,0,0,0,5,12,1,15,3,6,13,7,2;4,15,1,6,16,3,2,0,13,10,0,7,0,9,11,0;12,3,0,11,7,0,15,13,0,0,2,0,16,0,0,8"},
};

// Labels failures by size, rule and technique, since the board text alone would be hard to find in
// the table.
std::string nameOf(const NextStepCase& k) {
  return std::to_string(k.size) + (k.diagonal ? " diagonal " : " ") + std::string(grading::infoOf(k.hardest).name);
}

TEST(HintFinder, TheNextNumberIsTheSolutionsAndFoundByTheTechniqueTheBoardNeeds) {
  for (const auto& k : kNextSteps) {
    const Grid board = gridOf(k.board, k.size);
    const Grid solution = solutionOf(board, k.size, k.diagonal);
    const HintFinding hint = findHint(board, solution, k.size, k.diagonal);
    // Fatal, because the cell and number checked below belong to a placement.
    ASSERT_EQ(hint.kind, HintKind::Placement) << nameOf(k);
    EXPECT_EQ(board[hint.row][hint.column], 0) << nameOf(k);
    EXPECT_EQ(hint.number, solution[hint.row][hint.column]) << nameOf(k);
    // Has to come before front() and back(), which are undefined on an empty vector.
    ASSERT_FALSE(hint.techniques.empty()) << nameOf(k);
    EXPECT_EQ(hint.techniques.front(), k.hardest) << nameOf(k);
    ASSERT_TRUE(hint.placing.has_value()) << nameOf(k);
    EXPECT_EQ(hint.placing->technique, k.placing) << nameOf(k);
    // The list runs from the hardest technique to the single that places the number. If only a
    // single is needed, the same entry is both first and last.
    EXPECT_EQ(hint.techniques.back(), k.placing) << nameOf(k);
    // hardest first, each once
    EXPECT_TRUE(std::is_sorted(hint.techniques.rbegin(), hint.techniques.rend())) << nameOf(k);
    // Comparing neighbours is enough to find any repeat, because in a sorted list equal entries
    // stand side by side.
    EXPECT_EQ(std::adjacent_find(hint.techniques.begin(), hint.techniques.end()), hint.techniques.end()) << nameOf(k);
  }
}

TEST(HintFinder, AHiddenSingleRestsOnTheFirstUnitWithOnePlaceForTheNumber) {
  // Row 1 has 2 and 4 to place; column 2 already holds 2, so (1, 4) is row 1's only place for 2.
  const Grid board = gridOf("1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3", 4);
  const HintFinding hint = findHint(board, solutionOf(board, 4, false), 4, false);
  EXPECT_EQ(hint.row, 1);
  EXPECT_EQ(hint.column, 4);
  EXPECT_EQ(hint.number, 2);
  ASSERT_TRUE(hint.placing.has_value());
  // For the number 2, cell (1, 4) is also the only place in column 4 and in the top right block.
  // All three units would justify the placement, so this fixes which of them the hint names.
  EXPECT_EQ(hint.placing->unit, 0);  // row 1
}

// The solution is worked out from the givens before anything is typed in. The boards with wrong
// numbers could not supply it, as they contradict it.
TEST(HintFinder, TheFirstWrongNumberInReadingOrderComesBeforeAnyStep) {
  const Grid givens = gridOf("1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3", 4);
  const Grid solution = solutionOf(givens, 4, false);  // 1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3
  // The cases are written over the givens and may replace one: in the second case the 4 at row 2,
  // column 4 stands where the given is 1. In the third, row 2 has 3 twice; the solution has 3 in
  // column 1 and 4 in column 3, so column 3 is the wrong one.
  const struct {
    const char* what;
    std::vector<std::array<int, 3>> typed;  // row, column, number
    int row, column, wrong;
  } cases[] = {
      {"one wrong number", {{3, 3, 4}}, 3, 3, 4},
      {"two wrong numbers: the earlier row", {{3, 1, 3}, {2, 4, 4}}, 2, 4, 4},
      {"a repeat in a row: the one that is not the solution's", {{2, 1, 3}, {2, 3, 3}}, 2, 3, 3},
      {"right numbers around a wrong one", {{1, 2, 4}, {3, 4, 4}, {4, 2, 3}}, 4, 2, 3},
  };
  for (const auto& k : cases) {
    // A fresh copy for each case, so that numbers typed in one do not carry over into the next.
    Grid board = givens;
    for (const auto& [r, c, v] : k.typed) board[r][c] = static_cast<std::int16_t>(v);
    const HintFinding hint = findHint(board, solution, 4, false);
    EXPECT_EQ(hint.kind, HintKind::WrongNumber) << k.what;
    EXPECT_EQ(hint.row, k.row) << k.what;
    EXPECT_EQ(hint.column, k.column) << k.what;
    EXPECT_EQ(hint.wrongNumber, k.wrong) << k.what;
    // Even when the hint points out a mistake, it carries the number that belongs in the cell.
    EXPECT_EQ(hint.number, solution[k.row][k.column]) << k.what;
  }
}

// The values lie just above the size, far above it and below zero. They are put into two cells
// that the givens leave empty, where taking them for typed numbers would give a wrong-number hint.
TEST(HintFinder, WhatIsNoNumberOfTheSizeCountsAsEmpty) {
  const Grid givens = gridOf("1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3", 4);
  const Grid solution = solutionOf(givens, 4, false);
  for (const int odd : {5, 16, -3, 300}) {
    Grid board = givens;
    board[1][4] = static_cast<std::int16_t>(odd);
    board[1][2] = static_cast<std::int16_t>(odd);
    const HintFinding hint = findHint(board, solution, 4, false);
    EXPECT_EQ(hint.kind, HintKind::Placement) << odd;
    EXPECT_EQ(hint.number, solution[hint.row][hint.column]) << odd;
    // Looks at the givens and not at the board, because the hint may name one of the two cells
    // that hold the odd value.
    EXPECT_EQ(givens[hint.row][hint.column], 0) << odd;
  }
}

// The solution serves as its own board: no cell is empty and none differs, so neither a placement
// nor a wrong number can be reported.
TEST(HintFinder, AFullRightBoardIsSolved) {
  const Grid solution = gridOf("1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3", 4);
  EXPECT_EQ(findHint(solution, solution, 4, false).kind, HintKind::Solved);
}

TEST(HintFinder, WhereTheTechniquesStallTheNumberComesFromTheSolution) {
  const int n = kStallingBoardSize;
  Grid board = gridOf(kStallingBoard, n);
  const Grid solution = solutionOf(board, n, true);
  // Filled by hints as far as the techniques go, then once more where they stall.
  for (int filled = 0;; ++filled) {
    // Bounds a loop that has no condition of its own. The board has n * n cells and each round
    // fills an empty one, so a search that never stalled could not go on for longer.
    ASSERT_LT(filled, n * n);
    const HintFinding hint = findHint(board, solution, n, true);
    ASSERT_EQ(hint.kind, HintKind::Placement);
    ASSERT_EQ(board[hint.row][hint.column], 0);
    ASSERT_EQ(hint.number, solution[hint.row][hint.column]);
    // A missing placing single marks the stall. The number was already compared with the solution
    // above, so what remains is that no technique is claimed for it.
    if (!hint.placing) {
      EXPECT_TRUE(hint.techniques.empty());
      break;
    }
    // Only numbers found to be the solution's are written back, so the board keeps its solution
    // and the next hint starts from a sound position.
    board[hint.row][hint.column] = static_cast<std::int16_t>(hint.number);
  }
}

TEST(HintFinder, EveryDeliveredLevelIsFinishedByHintsAlone) {
  const auto levels = readLevelLines(QUBRIX_LEVELS_FILE);
  ASSERT_FALSE(levels.empty()) << QUBRIX_LEVELS_FILE;
  for (const LevelLine& level : levels) {
    ASSERT_TRUE(level.wellFormed()) << level.text;
    const int size = level.rows();
    const bool diagonal = level.diagonal();
    const Grid solution = gridOf(level.solution(), size);
    Grid board = gridOf(level.givens(), size);
    // Checked first, so that a level whose stored solution does not match its givens fails here
    // and not as a puzzling hint later on.
    ASSERT_TRUE(solutionFits(solution, board, size, diagonal)) << level.number();
    // One round more than there are cells: even a board with all 16 cells empty would need 16
    // placements and a 17th call to hear that it is solved.
    for (int hints = 0; hints <= size * size; ++hints) {
      const HintFinding hint = findHint(board, solution, size, diagonal);
      if (hint.kind == HintKind::Solved) break;
      // Also rules out a wrong-number hint, which would mean that an earlier hint had put in a
      // number the solution does not have.
      ASSERT_EQ(hint.kind, HintKind::Placement) << level.number();
      ASSERT_EQ(board[hint.row][hint.column], 0) << level.number();
      board[hint.row][hint.column] = static_cast<std::int16_t>(hint.number);
    }
    // Catches a loop that ran out of rounds as well, since the board would then still differ from
    // the solution.
    EXPECT_EQ(writeBoardText(board, size), writeBoardText(solution, size)) << level.number();
  }
}

TEST(HintFinder, ASolutionFitsWhenFullOfTheSizesNumbersWithoutRepeatsAndKeepingTheGivens) {
  const char* solution = "1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3";
  const char* diagonalSolution = "1,3,2,4;2,4,1,3;4,2,3,1;3,1,4,2";
  // Each failing case aims at one rule. In the block case all rows and columns are sound, but the
  // first block holds 1, 2, 2, 3. The diagonal case takes the solution that passes in the first
  // case: its main diagonal reads 1, 2, 1, 3, which matters only with the rule on.
  const struct {
    const char* what;
    const char* solution;
    const char* givens;
    bool diagonal;
    bool fits;
  } cases[] = {
      {"sound", solution, "1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3", false, true},
      {"sound under the rule", diagonalSolution, "1,0,0,4;0,0,1,0;4,2,0,1;3,1,0,0", true, true},
      {"an empty cell", "1,4,3,2;3,2,4,1;2,3,0,4;4,1,2,3", "0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0", false, false},
      {"a given it does not keep", solution, "2,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0", false, false},
      {"a repeat in a column", "1,4,3,2;3,2,4,1;2,3,1,4;1,4,2,3", "0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0", false, false},
      {"a repeat in a block only", "1,2,3,4;2,3,4,1;3,4,1,2;4,1,2,3", "0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0", false, false},
      {"a diagonal repeat under the rule", solution, "0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0", true, false},
  };
  for (const auto& k : cases) {
    Grid given{};
    ASSERT_TRUE(parseBoardText(k.givens, given, 4)) << k.what;
    Grid full{};
    parseBoardText(k.solution, full, 4);
    EXPECT_EQ(solutionFits(full, given, 4, k.diagonal), k.fits) << k.what;
  }
  Grid tooBig = gridOf(solution, 4);
  // The 5 replaces a 3 and appears nowhere else, so it repeats nothing; only the check on the
  // range of numbers can refuse it.
  tooBig[4][4] = 5;
  EXPECT_FALSE(solutionFits(tooBig, Grid{}, 4, false));
  // Taken as a board of five rows, the four-row solution has nothing in row 5 and column 5, so it
  // is not full.
  EXPECT_FALSE(solutionFits(gridOf(solution, 4), Grid{}, 5, false));
}

}  // namespace
}  // namespace qubrix::testing
