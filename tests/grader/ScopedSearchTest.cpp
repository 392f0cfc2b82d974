// Each technique whose search after a fruitless one looks only where something changed, tried as
// the solve tries it, against a fresh search of the whole grid, on grids worn down at random: the
// same answer and the same candidates left, at every try. Random wear reaches patterns that the
// solve's own order seldom leaves for a technique, such as a fish of rows and blocks.
// Words: wear is taking away candidates that are not the solution's, a few at a time, and now and
// then placing one of its numbers.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/support/BoardSets.h"
#include "engine/CandidateChanges.h"
#include "engine/CandidateGrid.h"
#include "engine/Solver.h"
#include "engine/Techniques.h"

namespace qubrix::testing {
namespace {

using grading::CandidateGrid;
using grading::Technique;

constexpr Technique kScopedTechniques[] = {
    Technique::Pointing,   Technique::Claiming,    Technique::NakedPair,   Technique::HiddenPair,
    Technique::NakedTriple, Technique::HiddenTriple, Technique::NakedQuad, Technique::HiddenQuad,
    Technique::XWing,      Technique::Swordfish,   Technique::Jellyfish,   Technique::XYWing,
    Technique::XYZWing,    Technique::SimpleColouring,
};

bool sameCandidates(const CandidateGrid& a, const CandidateGrid& b) {
  for (int cell = 0; cell < a.layout().cellCount; ++cell) {
    if (a.candidates(cell) != b.candidates(cell) || a.value(cell) != b.value(cell)) return false;
  }
  return true;
}

// Takes up to count candidates that are not the solution's from random open cells, or places one
// of the solution's numbers; false when no cell is open.
bool wear(CandidateGrid& grid, const Grid& solution, std::mt19937& random, int count) {
  const int n = grid.layout().size;
  std::vector<int> open;
  for (int cell = 0; cell < grid.layout().cellCount; ++cell) {
    if (grid.value(cell) == 0) open.push_back(cell);
  }
  if (open.empty()) return false;
  const auto pick = [&] { return open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(random)]; };
  if (std::uniform_int_distribution<int>(0, 9)(random) == 0) {
    const int cell = pick();
    grid.place(cell, solution[static_cast<std::size_t>(cell / n + 1)][static_cast<std::size_t>(cell % n + 1)]);
    return true;
  }
  for (int i = 0; i < count; ++i) {
    const int cell = pick();
    const int keep = solution[static_cast<std::size_t>(cell / n + 1)][static_cast<std::size_t>(cell % n + 1)];
    const int v = std::uniform_int_distribution<int>(1, n)(random);
    if (v != keep) grid.eliminate(cell, v);
  }
  return true;
}

// The technique tried as the solve tries it after every wear, against a fresh search of a copy.
void expectScopedSearchIsFresh(Technique technique, const Grid& givens, unsigned seed, const std::string& name) {
  Grid solution{};
  ASSERT_EQ(countSolutions(givens, 9, false, 2, &solution), 1) << name;
  CandidateGrid grid(grading::layoutOf(9, false), givens);
  grading::CandidateChanges changes;
  std::mt19937 random(seed);
  for (int round = 0; round < 400; ++round) {
    CandidateGrid fresh(grid);
    const bool freshFound = grading::applyStep(technique, fresh);
    const bool found = grading::applyStep(technique, grid, changes);
    ASSERT_EQ(found, freshFound) << name << ", " << grading::infoOf(technique).name << ", round " << round;
    ASSERT_TRUE(sameCandidates(grid, fresh)) << name << ", " << grading::infoOf(technique).name << ", round " << round;
    // several tries in a row, as the solve makes while other techniques take their steps
    if (round % 3 != 0 && !wear(grid, solution, random, 1 + static_cast<int>(random() % 4))) break;
  }
}

TEST(ScopedSearch, EveryTechniqueFindsWhatAFreshSearchFinds) {
  const std::string path = std::string(QUBRIX_PUBLIC_SETS) + "/top1465.txt";
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no public set at " << path;
  const bench::BoardSet set = bench::readPuzzleLines(path);
  ASSERT_GT(set.boards.size(), 1000u);
  for (std::size_t i = 0; i < set.boards.size(); i += 97) {
    for (const Technique technique : kScopedTechniques) {
      expectScopedSearchIsFresh(technique, set.boards[i], static_cast<unsigned>(i), "top1465 board " + std::to_string(i + 1));
    }
  }
}

}  // namespace
}  // namespace qubrix::testing
