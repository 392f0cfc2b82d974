// The grader: boards that each need one named technique and no easier one, at 4, 6, 9 and 16
// rows and one board of each other size, with and without the diagonal rule; the techniques
// never rule out the solution; boards that need guessing or have no single solution.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/BoardText.h"
#include "engine/CandidateGrid.h"
#include "engine/Grader.h"
#include "engine/Solver.h"
#include "engine/Techniques.h"

namespace qubrix::testing {
namespace {

using grading::CandidateGrid;
using grading::Technique;
using grading::infoOf;

// One board of the table below. The givens text has its rows split by semicolons and its cells by
// commas, with 0 for an empty cell, and must have exactly one solution under the given size and
// diagonal rule. The hardest technique is used twice: as the name the grade has to give, and as
// the last technique allowed when the board is solved step by step.
struct TechniqueCase {
  int size;
  bool diagonal;
  Technique hardest;
  const char* givens;
};

// Text that does not parse is recorded as a failure, but the test goes on with whatever the grid
// then holds: the fatal ASSERT macros need a function returning void, so a helper that returns a
// grid can only use EXPECT.
Grid gridOf(const std::string& text, int size) {
  Grid g{};
  EXPECT_TRUE(parseBoardText(text, g, size)) << text;
  return g;
}

// The reference the techniques are checked against, worked out by the solver rather than by the
// techniques themselves. The count must be exactly 1: with a second solution, a candidate missing
// from this one would not prove that a technique went wrong.
Grid solutionOf(const Grid& givens, int size, bool diagonal) {
  Grid solution{};
  EXPECT_EQ(countSolutions(givens, size, diagonal, 2, &solution), 1);
  return solution;
}

// Where a technique took the solution's number from a cell, or placed another: the first such cell.
std::string firstWrongCell(const CandidateGrid& grid, const Grid& solution) {
  // The candidate grid numbers its cells from 0 along the rows, while Grid is indexed from 1 in
  // both directions. With 6 rows, cell 13 is row 13 / 6 + 1 = 3 and column 13 % 6 + 1 = 2.
  const int n = grid.layout().size;
  for (int cell = 0; cell < grid.layout().cellCount; ++cell) {
    const int want = solution[static_cast<std::size_t>(cell / n + 1)][static_cast<std::size_t>(cell % n + 1)];
    // A filled cell has to hold the solution's number, and an empty one must still have that
    // number's bit among its candidates. Other candidates that remain are no error, since they
    // only mean the solve is not finished.
    const bool wrong = grid.value(cell) != 0 ? grid.value(cell) != want : (grid.candidates(cell) & grading::bitOf(want)) == 0;
    if (wrong) return "row " + std::to_string(cell / n + 1) + " column " + std::to_string(cell % n + 1);
  }
  // An empty text means that every cell still agrees with the solution; callers test for it with
  // empty().
  return {};
}

// Solves with the techniques up to and including last only, checking after every step that the
// solution survives; the empty cells left.
int solveWithTechniquesUpTo(const Grid& givens, int size, bool diagonal, Technique last, const Grid& solution) {
  CandidateGrid grid(grading::layoutOf(size, diagonal), givens);
  // Each round makes at most one step. The loop ends when the board is full, or when a round went
  // through the allowed techniques without finding a step, which leaves progressed false.
  for (bool progressed = true; progressed && grid.emptyCount() > 0;) {
    progressed = false;
    for (const auto& info : grading::kTechniques) {
      // Leaving the loop here, rather than skipping one entry, relies on kTechniques being listed
      // in the order of the enum, easiest first. An easier technique listed after a harder one
      // would never be tried.
      if (last < info.technique) break;
      // A technique that finds nothing passes the turn to the next harder one, so a harder
      // technique only acts where all those listed before it have failed on the same grid.
      if (!grading::applyStep(info.technique, grid)) continue;
      // Checked after each single step, so the failure names the technique that did the damage and
      // not a later one that built on it.
      const std::string wrong = firstWrongCell(grid, solution);
      EXPECT_EQ(wrong, "") << info.name << " ruled out the solution";
      // No count of empty cells can be -1, so callers that expect 0, more than 0 or at least 0 all
      // fail on it too. Going on would only report consequences of the first wrong step.
      if (!wrong.empty()) return -1;
      progressed = true;
      // Starts again from the easiest technique, because one elimination or placement may have
      // opened up a single. Without this, harder techniques would be used where easier ones had
      // become enough.
      break;
    }
  }
  // 0 means the allowed techniques finished the board; a larger number means they stalled with
  // that many cells open.
  return grid.emptyCount();
}

// Two tests run over this table. A board added here must have one solution, need its technique and
// nothing harder, and stall with the techniques before it. The score test also compares it with
// every other entry, so its score has to fall in line with boards of the same hardest technique.
// The first entry must stay an easy one, as that test takes it as the low end when it compares
// with a stalled board.
const std::vector<TechniqueCase> kTechniqueCases{
      {4, false, Technique::HiddenSingle, "1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3"},
      {4, true, Technique::HiddenSingle, "0,0,0,4;0,0,0,0;0,0,2,1;0,0,0,0"},
      {6, false, Technique::NakedSingle, "6,3,2,0,0,0;1,0,0,0,0,0;3,0,0,4,0,6;0,6,0,1,0,2;2,1,0,0,0,0;5,4,6,0,0,0"},
      {6, false, Technique::Pointing, "0,0,2,0,0,4;1,0,0,0,0,0;0,0,0,0,6,0;0,4,0,0,0,2;0,2,0,0,0,5;6,0,0,0,0,0"},
      {6, false, Technique::XYWing, "0,0,0,0,1,0;1,0,0,4,5,0;5,2,0,0,0,0;0,0,4,0,3,0;0,5,0,6,0,0;4,0,0,0,0,0"},
      {6, false, Technique::SimpleColouring, "0,1,5,0,0,0;2,0,4,0,0,0;0,4,2,3,0,0;0,0,6,1,0,0;0,0,0,0,0,4;0,0,0,2,0,1"},
      {6, true, Technique::NakedSingle, "0,0,0,0,0,4;0,0,0,0,0,0;0,0,0,0,0,0;3,0,0,0,0,2;0,1,0,0,0,0;5,4,0,0,0,0"},
      {6, true, Technique::Pointing, "4,1,0,0,2,0;5,3,2,0,0,4;3,2,0,4,0,0;0,4,0,0,0,0;0,0,0,0,0,2;0,0,3,0,0,0"},
      {6, true, Technique::Claiming, "0,0,0,0,0,0;0,3,1,0,0,4;0,1,0,0,0,0;4,0,0,1,0,6;0,0,2,0,4,0;0,4,0,0,0,0"},
      {6, true, Technique::NakedPair, "0,4,0,2,0,6;0,0,0,4,0,0;0,5,0,3,0,0;0,0,0,0,0,0;0,0,0,6,0,0;0,3,0,0,0,0"},
      {6, true, Technique::HiddenPair, "0,0,3,0,0,6;0,0,0,0,0,0;0,0,0,0,0,2;0,0,0,0,0,0;0,1,0,0,0,0;4,3,0,6,0,0"},
      {6, true, Technique::XWing, "0,0,0,0,0,0;0,0,0,1,0,3;0,0,0,0,0,0;1,0,2,4,0,5;0,1,0,0,2,0;0,0,6,0,0,1"},
      {6, true, Technique::XYWing, "0,0,0,0,6,0;3,5,0,0,0,0;0,0,0,0,2,0;4,0,0,0,0,0;0,0,5,0,0,0;0,0,0,0,0,0"},
      {6, true, Technique::XYZWing, "0,0,0,0,1,5;0,0,0,2,3,4;0,0,0,4,0,0;5,0,0,0,2,0;3,0,0,0,0,0;0,0,5,0,4,0"},
      {6, true, Technique::SimpleColouring, "1,0,4,6,0,0;0,0,0,0,5,0;6,0,0,0,1,0;0,0,0,0,6,0;0,0,2,1,0,0;4,0,0,0,0,0"},
      {9, false, Technique::NakedSingle, "0,1,0,0,0,0,0,0,9;0,6,0,0,0,0,0,3,5;0,0,0,0,0,7,4,1,0;0,0,0,0,7,0,0,0,8;7,3,0,0,5,0,0,2,0;5,0,8,3,4,0,0,0,7;0,0,3,0,8,6,0,0,1;8,9,0,5,0,0,0,0,0;0,0,1,9,0,4,0,0,0"},
      {9, false, Technique::Pointing, "0,0,0,0,0,0,3,0,5;5,0,0,1,0,9,0,0,0;7,0,0,0,0,0,0,2,0;0,7,0,0,0,3,0,0,1;0,0,8,6,5,4,0,0,2;0,6,0,0,0,0,0,8,4;0,0,2,0,0,0,0,1,0;0,9,0,5,1,0,0,0,3;0,0,0,0,3,0,6,0,9"},
      {9, false, Technique::Claiming, "0,0,0,6,0,4,0,0,0;9,0,0,0,3,0,0,2,0;0,0,0,7,9,2,0,0,1;6,0,3,0,0,0,0,0,7;0,5,0,9,4,0,6,0,0;0,0,2,0,0,0,0,0,0;0,0,5,3,0,7,9,0,0;2,6,8,0,1,0,0,0,4;0,0,0,0,0,0,2,0,0"},
      {9, false, Technique::NakedPair, "0,0,0,0,0,0,0,0,4;0,0,0,8,9,2,0,0,6;0,0,2,0,0,6,0,0,9;0,0,0,0,1,0,0,0,0;0,0,6,0,2,4,8,0,0;0,1,0,0,0,0,0,0,0;9,0,0,0,0,0,0,0,0;0,2,0,1,0,0,5,4,7;0,7,4,0,0,0,2,0,1"},
      {9, false, Technique::HiddenPair, "0,0,7,0,9,1,3,0,0;0,6,9,2,0,5,1,0,0;0,0,0,7,8,0,0,5,6;0,0,0,0,6,7,0,0,0;0,0,2,9,0,0,0,0,0;0,1,0,0,0,0,5,3,0;2,0,0,0,0,0,0,0,0;4,0,0,0,7,9,0,1,0;0,9,8,3,0,0,0,0,0"},
      {9, false, Technique::NakedTriple, "0,0,0,0,0,0,0,0,6;0,7,0,8,0,0,4,0,2;2,3,5,1,0,0,9,0,0;0,0,8,0,0,1,0,9,0;7,0,0,0,8,9,0,4,0;0,0,0,7,0,0,6,0,0;0,0,0,0,0,8,0,0,0;0,0,0,9,1,4,3,0,0;9,0,0,0,0,0,0,7,0"},
      {9, false, Technique::HiddenTriple, "0,4,6,0,0,0,0,0,0;7,0,0,0,0,0,4,0,0;0,2,0,0,0,0,0,8,5;1,0,5,0,6,0,0,0,0;0,8,0,0,9,0,0,0,3;2,0,0,0,3,0,8,0,1;0,0,2,0,0,0,0,0,0;0,0,0,0,4,8,5,3,0;0,0,0,6,5,0,0,0,2"},
      {9, false, Technique::XWing, "0,0,0,8,0,4,0,2,5;5,0,0,0,0,0,0,0,0;0,9,0,0,3,0,0,6,1;0,0,0,5,6,7,1,0,0;0,0,0,0,0,0,0,0,0;0,0,9,0,0,0,4,5,6;0,1,4,0,0,0,0,0,3;0,2,0,0,0,8,0,0,0;6,3,0,0,0,0,0,9,2"},
      {9, false, Technique::Swordfish, "0,0,0,8,3,0,0,0,2;3,7,0,9,0,0,0,0,0;0,0,6,0,5,4,0,0,0;0,0,3,0,0,0,1,0,0;0,5,7,0,0,9,2,0,6;2,0,9,6,0,0,0,5,8;0,0,0,0,6,2,8,3,0;0,0,5,0,0,0,0,0,0;0,0,0,0,9,0,4,6,5"},
      {9, false, Technique::XYWing, "0,0,0,1,5,0,0,0,6;0,5,0,2,0,0,0,8,0;0,0,8,0,0,0,1,0,3;5,0,0,0,6,0,4,0,0;0,0,0,4,0,7,0,0,0;7,9,0,0,0,0,6,0,0;0,6,5,9,2,0,0,0,0;9,0,0,0,0,1,5,0,0;8,0,0,0,4,6,0,0,0"},
      {9, false, Technique::XYZWing, "0,0,0,0,0,4,8,0,9;1,0,0,0,0,3,0,4,0;2,4,7,0,6,8,1,0,0;0,0,4,1,0,0,7,0,0;5,0,0,0,0,7,0,9,0;0,7,0,0,0,0,5,1,0;0,6,0,0,7,1,9,0,4;7,9,0,0,8,0,0,0,0;0,2,0,0,9,0,0,0,0"},
      {9, false, Technique::SimpleColouring, "0,0,0,0,0,9,0,0,8;0,1,0,0,0,3,0,2,0;0,0,0,4,6,0,0,5,0;0,0,1,2,0,0,6,9,0;4,2,0,0,0,0,5,0,0;6,0,0,1,0,0,4,0,0;7,0,0,8,0,0,0,0,0;9,0,0,0,0,4,0,0,0;0,5,4,0,0,0,8,0,0"},
      {9, true, Technique::NakedSingle, "0,0,0,2,1,0,0,0,0;0,0,0,5,6,7,0,0,9;2,7,0,8,0,3,4,0,6;0,0,0,0,0,0,0,8,0;5,0,4,1,0,0,0,0,2;7,8,0,0,0,2,0,4,1;9,0,0,7,0,0,0,0,3;0,0,0,0,0,0,0,0,4;0,4,0,0,0,6,0,2,0"},
      {9, true, Technique::Pointing, "0,7,0,0,0,0,9,3,0;0,0,8,0,0,0,0,5,0;4,0,0,7,1,0,8,0,0;3,1,0,0,0,0,0,0,0;8,5,0,0,0,6,4,0,0;0,0,0,0,5,8,0,1,0;0,0,0,5,0,0,0,0,0;0,0,7,0,9,0,3,0,8;0,0,0,0,8,0,6,0,0"},
      {9, true, Technique::Claiming, "0,0,3,0,9,0,2,0,5;0,0,0,3,0,0,0,4,0;0,0,0,1,0,0,3,7,0;0,0,7,4,5,0,0,0,0;1,0,4,9,0,0,0,0,0;0,0,0,0,8,0,0,0,0;0,0,0,5,0,2,0,0,0;0,0,0,0,1,0,0,0,0;0,0,0,0,0,0,4,1,0"},
      {9, true, Technique::NakedPair, "0,0,0,3,5,0,0,8,0;0,0,0,4,0,9,0,0,3;0,0,6,7,0,0,4,0,0;0,0,0,0,0,5,0,0,0;0,0,0,0,3,2,5,0,0;0,7,0,0,0,0,0,3,0;9,1,0,0,0,0,8,0,0;0,8,0,5,9,0,0,0,0;0,3,5,0,0,0,0,1,0"},
      {9, true, Technique::HiddenPair, "0,0,0,3,0,0,0,0,0;0,0,0,4,0,9,0,0,3;0,0,6,7,0,0,4,0,0;0,0,0,0,0,5,0,0,0;0,0,0,0,3,2,5,0,0;0,7,0,0,0,0,0,3,0;9,1,0,0,0,0,8,0,0;0,8,0,0,0,0,0,0,0;0,3,5,0,0,0,0,1,0"},
      {9, true, Technique::NakedTriple, "0,0,0,0,0,6,7,0,0;0,2,0,1,5,0,0,0,0;0,4,0,0,0,9,0,0,0;0,0,0,8,0,0,0,0,0;0,0,0,6,0,0,8,0,0;0,0,6,0,0,0,0,0,3;4,3,0,0,0,2,0,5,0;5,0,0,0,3,0,1,0,0;0,0,1,0,6,4,0,0,0"},
      {9, true, Technique::HiddenTriple, "0,0,0,0,0,0,0,9,7;0,0,0,0,0,2,0,0,0;0,0,0,0,1,0,0,5,0;0,0,0,0,0,0,5,0,0;0,0,8,0,0,7,0,0,0;2,6,0,0,0,3,9,0,0;6,0,0,9,7,0,0,8,3;7,0,9,3,0,0,0,6,0;1,0,0,0,0,5,0,0,9"},
      {9, true, Technique::HiddenPair, "0,0,0,0,8,0,0,0,0;0,0,0,4,0,7,0,1,8;0,8,0,5,0,3,0,0,9;0,0,7,0,0,0,9,0,0;0,0,0,0,5,0,1,7,0;0,5,0,0,0,0,0,0,2;2,0,0,1,3,0,0,0,4;5,0,4,0,0,8,6,0,0;0,7,0,0,4,0,0,0,3"},
      {9, true, Technique::Swordfish, "0,0,7,0,0,0,0,9,8;0,0,0,0,0,7,0,0,0;0,0,0,0,4,0,0,0,2;4,0,0,7,0,0,0,0,9;0,2,0,1,0,0,7,0,0;0,7,8,0,0,0,2,0,0;0,0,2,0,0,0,1,5,7;3,0,0,9,0,2,0,0,0;7,0,4,5,0,1,0,0,0"},
      {9, true, Technique::XYWing, "0,0,0,0,0,0,0,0,0;0,0,0,4,0,9,2,6,0;0,9,7,3,8,0,5,0,4;0,0,1,0,0,0,9,2,0;0,0,0,0,0,5,0,0,0;0,0,0,0,0,0,0,0,0;0,0,0,0,0,0,4,0,6;0,7,3,9,5,0,0,0,2;0,6,5,0,4,0,7,0,9"},
      {9, true, Technique::XYZWing, "0,0,0,0,0,0,0,0,2;0,0,0,0,0,9,8,0,4;0,0,0,0,0,0,6,7,0;0,5,0,0,0,0,0,0,1;0,0,9,4,0,0,0,0,0;0,0,8,0,0,0,9,3,0;0,0,0,0,0,5,0,1,0;0,8,0,0,0,0,0,0,0;0,1,5,0,0,0,2,6,0"},
      {9, true, Technique::SimpleColouring, "0,0,0,0,4,0,5,0,0;0,0,0,5,0,9,0,8,0;6,9,0,0,0,8,0,2,3;0,0,0,0,5,0,0,0,0;9,5,0,7,0,0,0,0,0;0,6,0,0,9,4,0,0,7;0,0,0,0,0,0,9,0,0;0,0,0,0,3,0,0,7,0;0,8,0,4,0,0,0,0,0"},
      {9, true, Technique::Jellyfish, "0,0,1,0,0,8,0,0,0;0,3,0,2,0,0,4,8,0;8,0,0,0,0,0,0,0,3;0,0,3,0,0,4,5,0,8;0,0,0,8,9,7,0,3,0;9,0,0,3,0,0,0,0,0;0,0,2,9,0,0,0,0,0;3,0,8,0,0,0,0,0,0;0,6,9,0,0,2,0,0,4"},
      {16, false, Technique::NakedSingle, "0,0,4,3,0,0,10,6,2,0,0,0,0,0,14,16;8,0,0,0,0,3,0,0,0,0,9,4,0,0,10,0;9,15,0,5,13,1,0,16,7,12,10,0,3,4,8,0;0,16,11,0,4,0,7,0,8,0,13,1,5,0,6,2;11,0,7,0,15,0,0,0,12,10,0,0,0,8,16,0;0,0,0,0,0,0,8,7,11,14,15,16,6,13,4,0;12,0,0,0,0,0,0,3,4,5,0,0,0,0,0,0;16,10,0,15,6,0,0,0,1,8,2,9,0,0,0,3;1,0,0,0,0,11,0,13,9,0,0,10,16,14,7,8;0,11,12,0,1,0,3,8,0,0,0,0,10,5,0,0;0,8,9,0,0,16,0,0,0,7,11,3,1,0,2,0;0,0,14,16,0,6,9,10,5,1,4,8,0,0,0,0;0,0,0,0,11,2,0,0,14,9,16,0,0,3,0,6;14,2,15,9,7,0,0,0,3,0,6,12,8,16,0,5;3,0,0,7,8,0,16,0,10,13,1,0,4,11,0,0;13,12,16,0,0,0,6,5,15,4,8,0,2,0,0,9"},
      {16, false, Technique::Pointing, "2,7,0,9,3,11,0,0,0,13,15,0,16,0,10,5;16,0,0,13,2,9,4,0,0,11,0,0,0,0,0,1;0,0,3,0,0,0,15,0,0,16,0,0,12,0,7,0;0,0,0,0,13,12,0,7,0,1,0,0,0,9,0,0;0,0,0,15,0,2,0,0,0,9,10,11,0,7,12,0;0,0,5,12,1,7,0,0,0,0,16,0,2,3,4,6;9,2,13,16,0,5,11,12,1,0,0,0,0,0,14,15;3,0,7,0,0,15,0,0,0,0,6,12,9,0,0,0;7,9,11,0,0,0,0,0,0,14,0,0,13,0,15,10;0,12,0,3,10,0,7,2,15,6,11,0,14,0,5,9;0,0,0,0,0,0,0,0,9,8,7,1,0,0,3,0;14,0,1,0,9,0,12,0,2,0,0,0,0,6,0,0;11,3,6,5,7,0,0,0,0,12,0,0,0,15,16,0;4,13,0,0,0,0,0,11,6,7,5,16,10,0,0,0;12,14,9,2,5,6,1,16,11,10,0,0,0,4,13,0;0,0,0,7,12,0,2,13,0,4,1,0,6,0,0,11"},
      {16, false, Technique::NakedPair, "0,0,4,3,0,0,10,6,2,0,0,0,0,0,14,16;0,0,0,0,0,3,0,0,0,0,9,0,0,0,0,0;9,15,0,5,13,1,0,16,7,0,10,0,3,0,8,0;0,0,11,0,4,0,7,0,8,0,13,1,5,0,6,2;11,0,7,0,15,0,0,0,12,0,0,0,0,8,16,0;0,0,0,0,0,0,8,7,0,14,0,16,6,13,4,0;12,0,0,0,0,0,0,3,4,5,0,0,0,0,0,0;16,10,0,15,6,0,0,0,0,0,2,0,0,0,0,3;1,0,0,0,0,11,0,13,0,0,0,10,16,14,7,8;0,0,12,0,1,0,3,0,0,0,0,0,10,5,0,0;0,8,9,0,0,16,0,0,0,7,11,3,0,0,2,0;0,0,14,16,0,6,9,10,5,1,0,8,0,0,0,0;0,0,0,0,11,2,0,0,14,0,16,0,0,3,0,6;14,2,0,9,7,0,0,0,3,0,0,12,8,16,0,5;3,0,0,7,8,0,16,0,10,13,1,0,4,0,0,0;13,12,16,0,0,0,6,0,15,4,8,0,2,0,0,0"},
      {16, false, Technique::XWing, "0,6,7,8,0,12,0,0,0,9,0,0,0,2,0,11;9,0,10,12,0,0,3,14,0,1,0,0,0,5,0,0;3,4,1,2,6,8,0,0,0,0,0,12,0,0,0,16;0,0,14,0,0,1,0,5,0,3,0,0,8,0,10,12;15,0,12,0,13,0,6,2,9,4,16,0,5,0,0,0;10,0,13,0,14,0,0,3,15,0,0,0,0,0,8,0;4,0,0,6,15,16,0,7,0,12,0,0,13,10,0,0;7,0,0,0,12,0,1,0,0,0,6,0,16,0,2,0;2,0,15,0,0,3,0,0,0,0,12,9,6,0,0,0;0,12,0,0,0,0,11,6,5,8,14,0,0,0,16,4;16,3,6,7,0,0,12,13,1,10,15,0,2,0,5,8;0,0,4,0,0,0,5,1,0,0,0,0,0,7,0,10;12,7,0,4,0,0,0,0,16,0,0,0,0,14,1,5;0,0,2,15,0,0,0,12,0,7,10,0,11,0,0,0;6,5,0,9,7,0,0,10,12,0,0,3,15,8,13,2;13,0,11,0,0,2,16,15,0,0,0,0,0,6,0,0"},
      {16, true, Technique::NakedSingle, "0,6,8,9,0,14,0,0,0,2,0,0,0,7,0,12;10,0,12,13,0,0,1,4,0,6,0,0,0,8,0,0;3,4,1,2,6,8,0,0,0,0,0,12,0,0,0,16;0,0,16,0,0,12,0,13,0,4,0,0,1,0,3,6;9,0,14,0,3,0,6,12,16,15,2,0,8,0,0,0;16,0,2,0,8,0,0,14,13,0,0,0,0,0,4,0;1,0,0,4,10,16,0,7,0,14,0,0,6,9,0,0;12,0,6,0,15,0,4,0,0,0,7,0,16,0,0,0;8,0,15,0,0,4,0,11,0,0,5,1,13,0,0,0;0,11,0,0,0,0,2,1,9,8,4,0,0,0,12,10;13,16,3,6,0,0,12,8,2,11,10,0,9,0,5,1;0,0,4,0,0,0,5,10,0,0,0,0,0,11,0,14;4,1,0,8,0,0,0,0,0,0,0,0,0,3,6,13;0,0,10,0,0,0,0,6,0,3,13,0,7,0,0,0;6,5,0,14,12,0,0,3,4,0,0,10,2,15,16,8;7,0,13,0,0,2,16,15,0,0,0,0,0,0,0,0"},
      {16, true, Technique::Pointing, "2,10,0,7,15,0,0,0,0,0,13,0,4,0,6,3;5,0,12,3,4,13,14,0,0,0,0,0,0,0,0,11;0,0,4,0,0,0,9,0,0,11,0,0,0,0,2,0;0,0,0,0,5,6,0,0,0,3,0,0,0,16,0,0;0,0,0,0,0,2,0,0,0,8,10,11,0,7,12,0;0,0,0,0,1,7,0,0,0,0,16,0,2,3,4,6;1,2,7,13,0,5,12,16,3,0,0,0,0,0,0,15;3,0,6,0,0,15,0,0,0,0,7,12,9,0,0,0;11,12,0,0,0,0,0,0,0,6,0,0,13,0,5,10;0,8,0,5,10,0,0,11,7,16,9,0,12,0,15,1;0,0,0,0,0,0,0,0,11,13,14,4,0,0,0,7;14,0,2,0,13,0,1,0,10,0,0,0,0,6,0,0;7,5,13,2,6,0,0,0,0,9,0,0,0,15,0,0;8,16,0,0,0,0,0,5,12,1,0,3,6,0,0,0;4,15,1,6,0,3,2,0,13,10,0,0,0,9,11,0;0,0,0,11,7,0,15,13,0,0,2,0,16,0,0,8"},
      {16, true, Technique::Claiming, "1,3,0,0,7,0,8,0,13,0,0,14,0,9,0,0;0,0,0,0,13,0,15,16,0,0,4,0,0,8,0,0;0,0,0,0,0,5,0,6,11,0,0,12,0,0,0,15;11,13,0,0,0,3,0,0,15,0,0,0,0,1,0,0;0,10,0,8,0,9,0,15,0,0,0,0,1,0,0,0;0,0,5,0,0,0,0,1,0,0,15,0,0,10,3,14;3,16,0,0,6,0,0,4,0,0,0,1,0,0,0,0;2,0,1,0,5,0,11,3,0,10,0,0,0,6,0,0;0,0,0,1,12,2,3,7,4,0,0,0,0,0,0,0;9,0,0,13,0,0,0,14,2,12,16,0,8,0,0,0;0,0,16,0,11,0,0,0,0,15,0,10,0,7,0,12;4,0,0,0,0,0,0,9,7,14,0,13,3,0,1,0;12,0,0,9,10,6,0,2,0,0,14,0,11,4,13,0;0,0,0,0,14,0,0,0,0,0,0,0,9,5,0,0;0,8,0,4,0,13,0,0,0,16,1,0,0,12,15,3;10,1,0,0,3,0,0,0,5,0,12,0,14,0,8,16"},
      {16, true, Technique::NakedPair, "0,6,8,9,0,14,0,0,0,2,0,0,0,7,0,12;10,0,12,13,0,0,1,4,0,6,0,0,0,8,0,0;3,4,1,2,6,8,0,0,0,0,0,12,0,0,0,16;0,0,16,0,0,12,0,13,0,4,0,0,1,0,3,6;9,0,14,0,3,0,6,12,16,15,2,0,8,0,0,0;16,0,2,0,8,0,0,14,13,0,0,0,0,0,4,0;1,0,0,4,10,16,0,7,0,14,0,0,6,9,0,0;12,0,6,0,15,0,4,0,0,0,7,0,16,0,0,0;8,0,15,0,0,4,0,0,0,0,5,1,13,0,0,0;0,11,0,0,0,0,2,1,9,8,4,0,0,0,12,10;13,16,3,6,0,0,12,8,2,11,10,0,9,0,5,1;0,0,4,0,0,0,5,10,0,0,0,0,0,11,0,14;4,1,0,8,0,0,0,0,0,0,0,0,0,3,6,13;0,0,10,0,0,0,0,6,0,3,13,0,7,0,0,0;6,5,0,14,12,0,0,3,4,0,0,10,2,15,16,8;7,0,13,0,0,2,16,15,0,0,0,0,0,0,0,0"},
      {16, true, Technique::HiddenPair, "2,10,0,7,15,0,0,0,0,0,13,0,4,0,6,3;5,0,12,3,4,13,14,0,0,0,0,0,0,0,0,11;0,0,4,0,0,0,9,0,0,11,0,0,0,0,2,0;0,0,0,0,5,6,0,0,0,3,0,0,0,16,0,0;0,0,0,0,0,2,0,0,0,8,10,11,0,7,12,0;0,0,0,0,1,7,0,0,0,0,16,0,2,3,4,6;1,2,7,13,0,5,12,16,3,0,0,0,0,0,0,15;3,0,6,0,0,15,0,0,0,0,7,12,9,0,0,0;11,12,0,0,0,0,0,0,0,6,0,0,13,0,5,10;0,8,0,5,10,0,0,11,7,16,9,0,12,0,15,1;0,0,0,0,0,0,0,0,11,13,14,4,0,0,0,7;14,0,2,0,13,0,1,0,10,0,0,0,0,6,0,0;7,5,13,2,6,0,0,0,0,9,0,0,0,15,0,0;8,16,0,0,0,0,0,5,12,1,0,0,6,0,0,0;4,15,1,6,0,3,0,0,13,10,0,0,0,9,11,0;0,0,0,11,7,0,15,13,0,0,2,0,16,0,0,8"},
      {16, true, Technique::HiddenTriple, "11,0,12,0,0,0,16,14,0,3,4,0,7,8,0,10;0,0,0,0,0,0,0,0,13,0,0,16,2,0,6,0;0,6,0,2,0,0,7,0,0,0,0,12,0,14,0,0;0,0,10,0,0,0,13,15,6,0,7,8,0,0,0,11;6,0,0,0,0,0,0,0,0,11,13,7,0,0,10,15;14,0,0,9,0,0,0,0,0,0,5,6,4,0,0,0;0,1,3,0,15,0,4,0,9,8,0,0,11,13,16,6;0,0,11,0,16,10,0,0,0,1,0,0,8,0,0,9;13,0,0,0,0,16,11,0,0,0,0,4,15,10,7,0;0,16,0,0,12,4,0,10,0,0,0,11,3,1,0,13;0,0,0,10,7,0,0,0,14,0,1,0,0,16,0,0;0,15,14,0,3,0,0,1,5,0,9,0,6,0,0,4;8,0,0,11,0,0,0,0,2,0,16,0,12,6,4,7;7,4,13,0,0,11,14,16,0,0,0,0,10,0,1,0;0,0,6,0,0,0,0,0,0,4,0,1,16,0,0,0;0,10,0,0,0,0,0,4,0,0,0,0,5,0,8,14"},
      // the other sizes, one board each
      {8, true, Technique::XYZWing, "0,0,0,0,7,0,0,0;0,0,0,0,1,0,2,0;1,0,0,0,2,0,0,4;0,2,0,0,0,0,0,0;8,7,0,0,4,0,5,0;0,0,1,2,6,3,0,0;0,0,5,0,0,2,0,0;0,0,0,0,3,0,0,0"},
      {12, true, Technique::SimpleColouring, "2,7,0,1,0,0,5,0,0,0,0,0;0,5,0,0,0,0,0,11,12,1,0,0;0,0,0,0,6,0,0,2,3,0,0,0;6,1,5,0,0,9,2,0,0,0,0,11;10,0,0,0,4,5,0,12,1,6,3,0;0,0,4,0,0,6,0,0,0,7,5,0;0,0,12,8,2,7,0,5,0,0,4,0;0,0,0,10,8,4,0,0,0,12,0,0;5,4,0,0,0,11,6,0,0,0,10,0;0,0,0,4,0,2,0,0,0,0,0,0;7,0,0,5,0,8,0,3,2,0,11,0;0,3,0,0,0,0,0,0,7,0,1,12"},
      {15, false, Technique::HiddenPair, "0,0,9,0,0,7,0,0,0,6,8,0,3,0,0;12,5,0,0,0,10,0,8,2,0,0,0,7,0,6;7,0,2,0,0,0,0,0,0,13,15,0,14,0,9;0,7,0,0,0,14,0,0,12,0,3,0,0,0,0;2,0,3,11,0,1,0,4,0,5,0,0,8,0,0;0,0,0,1,0,0,6,0,0,10,9,0,12,0,15;3,0,0,0,13,0,0,0,0,0,0,7,0,0,4;0,0,0,0,0,15,0,13,0,0,0,6,5,0,0;14,0,0,2,0,11,0,0,0,7,0,0,9,0,0;5,6,0,0,0,3,0,0,9,14,0,13,0,0,10;0,0,0,0,0,6,0,0,10,12,0,15,0,0,0;0,4,10,0,0,0,11,15,0,0,0,0,0,7,0;15,2,4,0,12,0,13,14,7,0,0,0,0,0,0;0,0,5,0,0,0,0,0,0,11,14,0,0,8,0;11,0,0,8,0,2,0,0,0,3,0,0,0,9,0"},
};

// Checks each board from two sides: the grade has to name the technique, and the step-by-step
// solve has to finish with that technique allowed and stall without it. The first alone would not
// show that the technique is really needed, since a grader could reach for it too early.
TEST(Grader, EachBoardNeedsItsTechniqueAndNoEasierOne) {
  for (const auto& k : kTechniqueCases) {
    const std::string name = std::to_string(k.size) + (k.diagonal ? " diagonal " : " ") +
                             std::string(grading::infoOf(k.hardest).name);
    const Grid givens = gridOf(k.givens, k.size);
    const Grid solution = solutionOf(givens, k.size, k.diagonal);
    const GradeResult grade = gradeBoard(givens, k.size, k.diagonal);
    // Fatal, because a board without exactly one solution gets no hardest technique and the checks
    // below would have nothing to look at.
    ASSERT_EQ(grade.solutions, 1) << name;
    EXPECT_FALSE(grade.needsGuessing) << name;
    // Must come before the value is read two lines down: reading an empty optional is undefined
    // behaviour.
    ASSERT_TRUE(grade.hardest.has_value()) << name;
    // Compares the names and not the enum values, so that a failure shows readable text for both
    // sides.
    EXPECT_EQ(grading::infoOf(*grade.hardest).name, grading::infoOf(k.hardest).name) << name;
    // The uses are indexed by the technique's enum value. Being named the hardest is not enough:
    // at least one step must have been made with it.
    EXPECT_GE(grade.uses[static_cast<std::size_t>(k.hardest)], 1) << name;
    // Compared as text, so a failure prints both boards in full. The right side comes from the
    // solver's search, which makes this a check of the grader's finished board against a separate
    // result.
    EXPECT_EQ(writeBoardText(grade.solved, k.size), writeBoardText(solution, k.size)) << name;

    EXPECT_EQ(solveWithTechniquesUpTo(givens, k.size, k.diagonal, k.hardest, solution), 0) << name;
    // Nothing comes before a hidden single, so there is no easier set of techniques that could be
    // expected to stall.
    if (k.hardest != Technique::HiddenSingle) {
      // Takes one off the enum value to get the next easier technique. This holds only while the
      // values are consecutive and ordered by difficulty, so a technique put into the enum moves
      // this limit for the one after it.
      const auto easier = static_cast<Technique>(static_cast<int>(k.hardest) - 1);
      // More than 0 is asked for, not just something other than 0: the -1 for a lost solution must
      // not pass as a stall.
      EXPECT_GT(solveWithTechniquesUpTo(givens, k.size, k.diagonal, easier, solution), 0) << name;
    }
  }
}

// Hard 9-row boards from a public collection, which take the solve through every technique
// before it stalls.
constexpr const char* kHardLines[] = {
    "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........",
    "...3..5...5..1..3...7..4..12.....4...6..9......1..6..28..7..2...9..8..5...5..9..7",
    "1..6......7.3.9.4...4.7...2.1.7....9.37...2..5.......6.....59....2.3....78..1....",
    "1.64....5....2.......3.6.8....2..8...8.9.713...4.....9......59.47.......5..1.3..2",
    "1...9......4.63.9...7.....8..2..6...59.18..2............1...8...7...2.6....91.7..",
    "53...8.1.......5...79..6..2...7.9.....6..589.....2.........1..43........8...4.7..",
};

// The line must have at least 81 characters, one for each cell along the rows; the length is not
// checked. A character other than 1 to 9, such as the dot, gives an empty cell. Index 4 goes to
// row 4 / 9 + 1 = 1, column 4 % 9 + 1 = 5, and index 80 to row 9, column 9.
Grid gridOfLine(const std::string& line) {
  Grid g{};
  for (int i = 0; i < 81; ++i) {
    const char ch = line[static_cast<std::size_t>(i)];
    g[static_cast<std::size_t>(i / 9 + 1)][static_cast<std::size_t>(i % 9 + 1)] =
        static_cast<std::int16_t>(ch >= '1' && ch <= '9' ? ch - '0' : 0);
  }
  return g;
}

// The counterpart of the technique table: here the solve has to stop early, and the grade has to
// say so while still counting one solution.
TEST(Grader, BoardsThatNeedGuessingKeepTheSolutionAndReportTheGuesses) {
  for (const char* line : kHardLines) {
    const Grid givens = gridOfLine(line);
    const Grid solution = solutionOf(givens, 9, false);
    // Shows that the stall is genuine before the grade is asked about it. A result of 0 would mean
    // that the board no longer serves this test, and -1 that a technique removed part of the
    // solution.
    EXPECT_GT(solveWithTechniquesUpTo(givens, 9, false, Technique::Jellyfish, solution), 0) << line;
    const GradeResult grade = gradeBoard(givens, 9, false);
    EXPECT_EQ(grade.solutions, 1) << line;
    EXPECT_TRUE(grade.needsGuessing) << line;
    // The flag and the count have to agree, so a board marked as needing guesses must report at
    // least one.
    EXPECT_GT(grade.guesses, 0) << line;
  }
}

// Every empty cell is placed by exactly one single; the score ranks boards by their hardest
// technique before anything else, and among boards of one hardest technique by its hard steps.
TEST(Grader, TheScoreRanksTheHardestTechniqueFirstThenTheHardSteps) {
  // Filled in the order of the table, so front() further down is the table's first board, one that
  // needs hidden singles only.
  std::vector<GradeResult> grades;
  for (const auto& k : kTechniqueCases) {
    const Grid givens = gridOf(k.givens, k.size);
    const GradeResult grade = gradeBoard(givens, k.size, k.diagonal);
    int empty = 0;
    for (int r = 1; r <= k.size; ++r) {
      // Rows and columns run from 1, as Grid keeps index 0 unused for the board. The first board
      // of the table has 2 + 2 + 3 + 1 = 8 zeros, so its empty count is 8.
      for (int c = 1; c <= k.size; ++c) empty += givens[r][c] == 0 ? 1 : 0;
    }
    // Only the two singles place numbers; the other techniques take candidates away. For the board
    // with 8 empty cells the two counts must therefore add up to 8, and a cell counted twice or
    // filled without being counted would show here.
    const int singles = grade.uses[static_cast<std::size_t>(Technique::HiddenSingle)] +
                        grade.uses[static_cast<std::size_t>(Technique::NakedSingle)];
    EXPECT_EQ(singles, empty) << k.givens;
    // A board whose hardest technique lies above the hidden single must have at least one hard
    // step. For a board of hidden singles alone 0 is allowed.
    EXPECT_GE(grade.hardSteps, k.hardest == Technique::HiddenSingle ? 0 : 1) << k.givens;
    grades.push_back(grade);
  }
  // Goes through all ordered pairs, each board with itself included. Both directions are needed
  // for the check on equal techniques below. The technique is read without a test, so each board
  // in the table must have been given one.
  for (const auto& a : grades) {
    for (const auto& b : grades) {
      if (*a.hardest < *b.hardest) {
        EXPECT_LT(a.score, b.score) << infoOf(*a.hardest).name << " against " << infoOf(*b.hardest).name;
        // Different techniques may share one difficulty. The lower score must then still hold, but
        // easierThan is not required to tell the two boards apart.
        EXPECT_TRUE(easierThan(a, b) || difficultyOf(a) == difficultyOf(b)) << infoOf(*a.hardest).name;
      }
      if (*a.hardest == *b.hardest) {
        // Since each pair is met in both directions, this asks for more than the same order. With
        // equal hard steps the right side is false both ways, so neither score may be smaller and
        // the two must be equal. A board paired with itself passes as false against false.
        EXPECT_EQ(a.score < b.score, a.hardSteps < b.hardSteps) << infoOf(*a.hardest).name;
      }
    }
  }
  // A board the techniques cannot finish has to rank above all that they can: its score is
  // compared with the first board's, its difficulty with that of each board in the table.
  const GradeResult stalled = gradeBoard(gridOfLine(kHardLines[0]), 9, false);
  EXPECT_GT(stalled.score, grades.front().score);
  for (const auto& g : grades) EXPECT_TRUE(easierThan(g, stalled)) << infoOf(*g.hardest).name;
}

// Keeps empty fields, so positions stay fixed when a column has no content: a line with n tabs
// always gives n + 1 fields, and an empty line gives one empty field.
std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  // Each round takes the text up to the next tab and moves start just past it. Two tabs side by
  // side give a field of length 0.
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
    fields.push_back(line.substr(start, tab - start));
  }
  // The last field has no tab after it, so the loop never takes it. If the line ends in a tab,
  // this adds an empty field.
  fields.push_back(line.substr(start));
  return fields;
}

// Reads the levels as they are delivered and uses the solution stored with each, so it also shows
// that givens and stored solution belong together.
TEST(Grader, TheDeliveredLevelsAreSolvedWithoutLosingTheSolution) {
  std::ifstream in(QUBRIX_LEVELS_FILE);
  // Fatal, since a stream that did not open yields no lines and the loop would check nothing.
  ASSERT_TRUE(in.good()) << QUBRIX_LEVELS_FILE;
  int graded = 0;
  for (std::string line; std::getline(in, line);) {
    // Blank lines and lines starting with # carry no level and do not count as graded.
    if (line.empty() || line[0] == '#') continue;
    const auto fields = splitTabs(line);
    // Must hold before the fields are indexed. The code reads field 0 as the label for messages, 1
    // as the size, 3 as the diagonal rule, 4 as the solution and 5 as the givens.
    ASSERT_EQ(fields.size(), 6u) << line;
    const int size = std::stoi(fields[1]);
    // Only the exact text 1 turns the diagonal rule on; any other content leaves it off.
    const bool diagonal = fields[3] == "1";
    const Grid givens = gridOf(fields[5], size);
    const Grid solution = gridOf(fields[4], size);
    // At least 0 lets a level stall, so levels that need guessing are accepted. Only the -1 for a
    // lost solution fails.
    EXPECT_GE(solveWithTechniquesUpTo(givens, size, diagonal, Technique::Jellyfish, solution), 0) << fields[0];
    const GradeResult grade = gradeBoard(givens, size, diagonal);
    EXPECT_EQ(grade.solutions, 1) << fields[0];
    for (int r = 1; r <= size; ++r) {
      for (int c = 1; c <= size; ++c) {
        // A cell the grade left at 0 is passed over, so a partly filled board is accepted as long
        // as each number in it is the solution's.
        if (grade.solved[r][c] != 0) {
          EXPECT_EQ(grade.solved[r][c], solution[r][c]) << fields[0];
        }
      }
    }
    ++graded;
  }
  // Without this, a file holding only comments would pass with no level checked.
  EXPECT_GT(graded, 0);
}

// Covers both ways of not having one solution: none at all, and more than one.
TEST(Grader, ABoardWithoutOneSolutionGetsItsCountAndNoGrade) {
  Grid repeat{};
  // Two 3s in row 1 already break the row rule, so no filling of the other cells can give a
  // solution.
  repeat[1][1] = 3;
  repeat[1][2] = 3;
  const struct {
    Grid givens;
    int size;
    int solutions;
  } cases[] = {{Grid{}, 9, 2}, {repeat, 6, 0}, {gridOf("0,0,0,4;0,0,0,0;0,0,2,1;0,0,0,0", 4), 4, 2}};
  for (const auto& k : cases) {
    const GradeResult grade = gradeBoard(k.givens, k.size, false);
    EXPECT_EQ(grade.solutions, k.solutions) << k.size;
    EXPECT_FALSE(grade.hardest.has_value()) << k.size;
    EXPECT_EQ(grade.score, 0) << k.size;
  }
}

// Here the technique is missing although the board has its one solution, because no cell was left
// to fill. An absent technique therefore does not mean a faulty board; the solution count tells
// the two apart.
TEST(Grader, AFullBoardNeedsNoTechnique) {
  const Grid full = gridOf("1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3", 4);
  const GradeResult grade = gradeBoard(full, 4, false);
  EXPECT_EQ(grade.solutions, 1);
  EXPECT_FALSE(grade.needsGuessing);
  EXPECT_FALSE(grade.hardest.has_value());
  EXPECT_EQ(grade.score, 0);
}

}  // namespace
}  // namespace qubrix::testing
