// The step record the solve keeps: replaying what a step says it changed on the grid as it was
// before gives the grid after it; a single names the unit it rests on and nothing else; the
// grade is the sum of the recorded steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoardText.h"
#include "engine/CandidateGrid.h"
#include "engine/Grader.h"
#include "engine/Techniques.h"
#include "tests/grader/StallingBoard.h"

namespace qubrix::testing {
namespace {

using grading::CandidateGrid;
using grading::Technique;

// One row of the table that the first three tests walk through. Each test builds a grid from size,
// diagonal and givens, then calls nextStep, which changes that grid in place, until it returns
// nothing.
struct Board {
  int size;
  bool diagonal;
  // Rows are split by semicolons and cells by commas, with 0 for an open cell; there must be size
  // rows of size cells.
  const char* givens;
};

// Boards whose solve runs through singles, locked candidates, subsets, fish, wings and colouring.
const std::vector<Board> kBoards{
    {4, false, "1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3"},
    {6, true, "0,0,0,0,1,5;0,0,0,2,3,4;0,0,0,4,0,0;5,0,0,0,2,0;3,0,0,0,0,0;0,0,5,0,4,0"},
    {9, false, "0,0,0,0,0,9,0,0,8;0,1,0,0,0,3,0,2,0;0,0,0,4,6,0,0,5,0;0,0,1,2,0,0,6,9,0;4,2,0,0,0,0,5,0,0;6,0,0,1,0,0,4,0,0;7,0,0,8,0,0,0,0,0;9,0,0,0,0,4,0,0,0;0,5,4,0,0,0,8,0,0"},
    {9, true, "0,0,1,0,0,8,0,0,0;0,3,0,2,0,0,4,8,0;8,0,0,0,0,0,0,0,3;0,0,3,0,0,4,5,0,8;0,0,0,8,9,7,0,3,0;9,0,0,3,0,0,0,0,0;0,0,2,9,0,0,0,0,0;3,0,8,0,0,0,0,0,0;0,6,9,0,0,2,0,0,4"},
    {15, false, "0,0,9,0,0,7,0,0,0,6,8,0,3,0,0;12,5,0,0,0,10,0,8,2,0,0,0,7,0,6;7,0,2,0,0,0,0,0,0,13,15,0,14,0,9;0,7,0,0,0,14,0,0,12,0,3,0,0,0,0;2,0,3,11,0,1,0,4,0,5,0,0,8,0,0;0,0,0,1,0,0,6,0,0,10,9,0,12,0,15;3,0,0,0,13,0,0,0,0,0,0,7,0,0,4;0,0,0,0,0,15,0,13,0,0,0,6,5,0,0;14,0,0,2,0,11,0,0,0,7,0,0,9,0,0;5,6,0,0,0,3,0,0,9,14,0,13,0,0,10;0,0,0,0,0,6,0,0,10,12,0,15,0,0,0;0,4,10,0,0,0,11,15,0,0,0,0,0,7,0;15,2,4,0,12,0,13,14,7,0,0,0,0,0,0;0,0,5,0,0,0,0,0,0,11,14,0,0,8,0;11,0,0,8,0,2,0,0,0,3,0,0,0,9,0"},
};

Grid gridOf(const std::string& text, int size) {
  Grid g{};
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
  // function that returns a Grid.
  EXPECT_TRUE(parseBoardText(text, g, size)) << text;
  return g;
}

// Two grids agree when every cell holds the same number and the same candidates.
std::string firstDifference(const CandidateGrid& a, const CandidateGrid& b) {
  // Only the layout of a is consulted, so both grids must have the same one.
  for (int cell = 0; cell < a.layout().cellCount; ++cell) {
    if (a.value(cell) != b.value(cell) || a.candidates(cell) != b.candidates(cell)) return "cell " + std::to_string(cell);
  }
  // An empty text means agreement, which is why callers compare the result with "".
  return {};
}

TEST(StepRecord, ReplayingEachStepsChangesGivesTheGridAfterIt) {
  for (const auto& board : kBoards) {
    CandidateGrid grid(grading::layoutOf(board.size, board.diagonal), gridOf(board.givens, board.size));
    std::vector<Technique> seen;
    while (true) {
      // The copy has to be taken before nextStep, which alters grid itself.
      CandidateGrid replay = grid;
      const auto step = grading::nextStep(grid);
      if (!step) break;
      seen.push_back(step->technique);
      const bool single = step->technique == Technique::HiddenSingle || step->technique == Technique::NakedSingle;
      // A single records one placement and no eliminations, even though placing also takes
      // candidates from other cells: place on the replay has to bring those about itself. Any
      // other technique records no placement and at least one elimination.
      EXPECT_EQ(step->placements.size(), single ? 1u : 0u) << board.givens;
      EXPECT_EQ(step->eliminations.empty(), single) << board.givens;
      for (const auto& placed : step->placements) replay.place(placed.cell, placed.number);
      // The answer of eliminate is checked too, since the grid comparison below would not notice a
      // recorded elimination that changed nothing.
      for (const auto& gone : step->eliminations) EXPECT_TRUE(replay.eliminate(gone.cell, gone.number)) << board.givens;
      ASSERT_EQ(firstDifference(replay, grid), "") << board.givens << " after " << grading::infoOf(step->technique).name;
    }
    // Without this, a solve that found no step at all would pass.
    EXPECT_GT(seen.size(), 0u);
  }
}

TEST(StepRecord, AHiddenSingleNamesAUnitHoldingItsCellWhereTheNumberHadNoOtherPlace) {
  for (const auto& board : kBoards) {
    CandidateGrid grid(grading::layoutOf(board.size, board.diagonal), gridOf(board.givens, board.size));
    const grading::Layout& layout = grid.layout();
    while (true) {
      // The candidates must be those from before the step, as the placement removes the ones
      // examined below.
      const CandidateGrid before = grid;
      const auto step = grading::nextStep(grid);
      if (!step) break;
      if (step->technique != Technique::HiddenSingle) {
        // Every other technique, the naked single included, carries -1 as its unit.
        EXPECT_EQ(step->unit, -1);
        continue;
      }
      // Both bounds are ASSERTs because unit becomes an index below, where a negative value would
      // turn into a huge one.
      ASSERT_GE(step->unit, 0);
      ASSERT_LT(step->unit, static_cast<int>(layout.unitSets.size()));
      const auto& placed = step->placements.front();
      const grading::CellSet& unit = layout.unitSets[static_cast<std::size_t>(step->unit)];
      EXPECT_TRUE(unit.test(static_cast<std::size_t>(placed.cell)));
      // The number's possible cells are cut down to the unit. In the 4-row board the last row is
      // 4,0,2,3, so 1 fits only cell 13 there and the count is 1.
      EXPECT_EQ((before.positions(placed.number) & unit).count(), 1u) << board.givens;
    }
  }
}

TEST(StepRecord, TheGradeCountsTheStepsTheSolveRecords) {
  for (const auto& board : kBoards) {
    const Grid givens = gridOf(board.givens, board.size);
    CandidateGrid grid(grading::layoutOf(board.size, board.diagonal), givens);
    // Indexed by the technique's enum value, and compared below as a whole, so a technique used by
    // only one of the two solves also shows.
    std::array<int, grading::kTechniqueCount> uses{};
    while (const auto step = grading::nextStep(grid)) ++uses[static_cast<std::size_t>(step->technique)];
    EXPECT_EQ(gradeBoard(givens, board.size, board.diagonal).uses, uses) << board.givens;
  }
}

TEST(StepRecord, AStalledGridIsLeftAsItWas) {
  // A board the techniques cannot finish: once they stall, the search changes nothing.
  Grid givens{};
  ASSERT_TRUE(parseBoardText(kStallingBoard, givens, kStallingBoardSize));
  CandidateGrid grid(grading::layoutOf(kStallingBoardSize, true), givens);
  while (grading::nextStep(grid)) {
  }
  // The loop ends on a solved grid as well as on a stalled one; open cells tell the two apart.
  ASSERT_GT(grid.emptyCount(), 0);
  const CandidateGrid stalled = grid;
  EXPECT_FALSE(grading::nextStep(grid).has_value());
  EXPECT_EQ(firstDifference(stalled, grid), "");
}

}  // namespace
}  // namespace qubrix::testing
