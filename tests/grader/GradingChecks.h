// What the grader's tests check of a board: its solution survives every step, the techniques up
// to the one it needs finish it while the easier ones alone do not, and the grade takes the plain
// solve's steps.
// Words: a technique case is a board and the hardest technique its grade must name.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/BoardText.h"
#include "engine/CandidateGrid.h"
#include "engine/Grader.h"
#include "engine/Solver.h"
#include "engine/Techniques.h"
#include "tests/grader/PlainSolve.h"
#include "tests/grader/StallingBoard.h"

namespace qubrix::testing {

using grading::CandidateGrid;
using grading::Technique;


struct TechniqueCase {
  int size;
  bool diagonal;
  Technique hardest;
  const char* givens;
};

inline Grid gridOf(const std::string& text, int size) {
  Grid g{};
  EXPECT_TRUE(parseBoardText(text, g, size)) << text;
  return g;
}

inline Grid solutionOf(const Grid& givens, int size, bool diagonal) {
  Grid solution{};
  EXPECT_EQ(countSolutions(givens, size, diagonal, 2, &solution), 1);
  return solution;
}

// Where a technique took the solution's number from a cell, or placed another: the first such cell.
inline std::string firstWrongCell(const CandidateGrid& grid, const Grid& solution) {
  const int n = grid.layout().size;
  for (int cell = 0; cell < grid.layout().cellCount; ++cell) {
    const int want = solution[static_cast<std::size_t>(cell / n + 1)][static_cast<std::size_t>(cell % n + 1)];
    const bool wrong = grid.value(cell) != 0 ? grid.value(cell) != want : (grid.candidates(cell) & grading::bitOf(want)) == 0;
    if (wrong) return "row " + std::to_string(cell / n + 1) + " column " + std::to_string(cell % n + 1);
  }
  return {};
}

// Solves with the techniques up to and including last only, checking after every step that the
// solution survives; the empty cells left.
inline int solveWithTechniquesUpTo(const Grid& givens, int size, bool diagonal, Technique last, const Grid& solution) {
  CandidateGrid grid(grading::layoutOf(size, diagonal), givens);
  for (bool progressed = true; progressed && grid.emptyCount() > 0;) {
    progressed = false;
    for (const auto& info : grading::kTechniques) {
      if (last < info.technique) break;
      if (!grading::applyStep(info.technique, grid)) continue;
      const std::string wrong = firstWrongCell(grid, solution);
      EXPECT_EQ(wrong, "") << info.name << " ruled out the solution";
      if (!wrong.empty()) return -1;
      progressed = true;
      break;
    }
  }
  return grid.emptyCount();
}

// The board's grade names its technique, the techniques up to it finish the board with the
// solution kept after every step, and those easier than it stall.
inline void expectNeedsExactly(const TechniqueCase& k) {
  const std::string name = std::to_string(k.size) + (k.diagonal ? " diagonal " : " ") + std::string(grading::infoOf(k.hardest).name);
  const Grid givens = gridOf(k.givens, k.size);
  const Grid solution = solutionOf(givens, k.size, k.diagonal);
  const GradeResult grade = gradeBoard(givens, k.size, k.diagonal);
  ASSERT_EQ(grade.solutions, 1) << name;
  EXPECT_FALSE(grade.needsGuessing) << name;
  ASSERT_TRUE(grade.hardest.has_value()) << name;
  EXPECT_EQ(grading::infoOf(*grade.hardest).name, grading::infoOf(k.hardest).name) << name;
  EXPECT_GE(grade.uses[static_cast<std::size_t>(k.hardest)], 1) << name;
  EXPECT_EQ(writeBoardText(grade.solved, k.size), writeBoardText(solution, k.size)) << name;
  expectPlainSolveSteps(givens, k.size, k.diagonal, name);

  EXPECT_EQ(solveWithTechniquesUpTo(givens, k.size, k.diagonal, k.hardest, solution), 0) << name;
  if (k.hardest != Technique::HiddenSingle) {
    const auto easier = static_cast<Technique>(static_cast<int>(k.hardest) - 1);
    EXPECT_GT(solveWithTechniquesUpTo(givens, k.size, k.diagonal, easier, solution), 0) << name;
  }
}

}  // namespace qubrix::testing
