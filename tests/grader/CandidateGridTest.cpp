// What the candidate grid keeps besides the candidates, checked against the candidates and the
// placed numbers themselves after every change: each unit's places for every number, the numbers
// placed in each unit, the singles waiting, the cells with two candidates and whether the grid is
// broken. The changes are random (numbers taken and placed until the grid is full or broken and
// beyond), on several sizes and rules, and on copies made along the way.
// Words: the bookkeeping is everything the grid keeps that its candidates and numbers decide.
#include <gtest/gtest.h>

#include <bit>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/CandidateGrid.h"

namespace qubrix::testing {
namespace {

using grading::CandidateGrid;
using grading::Layout;
using grading::Mask;

// The first difference between the bookkeeping and what the candidates say; empty for none.
std::string bookkeepingFault(const CandidateGrid& grid) {
  const Layout& layout = grid.layout();
  bool lacking = false;
  int firstUnitWithSingle = -1;
  for (int u = 0; u < static_cast<int>(layout.unitCells.size()); ++u) {
    const auto& cells = layout.unitCells[static_cast<std::size_t>(u)];
    Mask placed = 0;
    for (const int cell : cells) placed = static_cast<Mask>(placed | (grid.value(cell) != 0 ? grading::bitOf(grid.value(cell)) : 0));
    if (grid.placedIn(u) != placed) return "unit " + std::to_string(u) + ": placed numbers";
    Mask singles = 0;
    for (int v = 1; v <= layout.size; ++v) {
      Mask places = 0;
      for (std::size_t i = 0; i < cells.size(); ++i) {
        if ((grid.candidates(cells[i]) & grading::bitOf(v)) != 0) places = static_cast<Mask>(places | (1u << i));
      }
      if (grid.places(u, v) != places) return "unit " + std::to_string(u) + ": places of " + std::to_string(v);
      if (std::popcount(places) == 1) singles = static_cast<Mask>(singles | grading::bitOf(v));
      lacking = lacking || (places == 0 && (placed & grading::bitOf(v)) == 0);
    }
    if (grid.singlesIn(u) != singles) return "unit " + std::to_string(u) + ": singles";
    if (singles != 0 && firstUnitWithSingle < 0) firstUnitWithSingle = u;
  }
  if (grid.firstUnitWithSingle() != firstUnitWithSingle) return "first unit with a single";
  int firstSingleCell = grading::kMaxCells;
  grading::CellSet pairs;
  bool emptyCell = false;
  for (int cell = layout.cellCount - 1; cell >= 0; --cell) {
    if (std::popcount(grid.candidates(cell)) == 1) firstSingleCell = cell;
    pairs.set(static_cast<std::size_t>(cell), std::popcount(grid.candidates(cell)) == 2);
    emptyCell = emptyCell || (grid.value(cell) == 0 && grid.candidates(cell) == 0);
  }
  if (grid.firstSingleCell() != firstSingleCell) return "first cell with one candidate";
  if (grid.bivalueCells() != pairs) return "cells with two candidates";
  if (grid.broken() != (emptyCell || lacking)) return grid.broken() ? "broken, but nothing lacks" : "not broken, but something lacks";
  return {};
}

// Random changes, checked after each: mostly a candidate taken, sometimes one placed; a copy made
// now and then carries on in place of the grid it copied.
void checkRandomChanges(int size, bool diagonal, unsigned seed) {
  const Layout& layout = grading::layoutOf(size, diagonal);
  std::mt19937 random(seed);
  std::optional<CandidateGrid> grid(std::in_place, layout, Grid{});
  ASSERT_EQ(bookkeepingFault(*grid), "");
  bool sawBroken = false;
  for (int change = 0; change < 4 * layout.cellCount && grid->emptyCount() > 0; ++change) {
    std::vector<int> open;
    for (int cell = 0; cell < layout.cellCount; ++cell) {
      if (grid->candidates(cell) != 0) open.push_back(cell);
    }
    if (open.empty()) break;
    const int cell = open[random() % open.size()];
    std::vector<int> numbers;
    for (int v = 1; v <= size; ++v) {
      if ((grid->candidates(cell) & grading::bitOf(v)) != 0) numbers.push_back(v);
    }
    const int v = numbers[random() % numbers.size()];
    const bool placing = random() % 4 == 0;
    const std::string what = (placing ? "place " : "take ") + std::to_string(v) + " at " + std::to_string(cell);
    if (placing) {
      grid->place(cell, v);
    } else {
      ASSERT_TRUE(grid->eliminate(cell, v)) << what;
    }
    sawBroken = sawBroken || grid->broken();
    ASSERT_EQ(bookkeepingFault(*grid), "") << "size " << size << (diagonal ? " diagonal" : "") << " seed " << seed << ", change "
                                            << change << ": " << what;
    if (change % 7 == 3) {
      const CandidateGrid copy(*grid);
      grid.emplace(copy);
      ASSERT_EQ(bookkeepingFault(*grid), "") << "a copy, change " << change;
    }
  }
  EXPECT_TRUE(sawBroken || grid->emptyCount() == 0) << "the random changes neither broke nor filled the grid";
}

TEST(CandidateGrid, TheBookkeepingFollowsRandomChangesOnEverySizeAndRule) {
  for (const auto& [size, diagonal] : std::vector<std::pair<int, bool>>{{4, false}, {4, true}, {6, true}, {8, false}, {9, false},
                                                                         {9, true}, {10, false}, {12, false}, {16, false}}) {
    for (unsigned seed = 1; seed <= 6; ++seed) checkRandomChanges(size, diagonal, seed);
  }
}

// The first difference between two grids in anything they show; empty for none.
std::string differenceBetween(const CandidateGrid& a, const CandidateGrid& b) {
  const Layout& layout = a.layout();
  for (int cell = 0; cell < layout.cellCount; ++cell) {
    if (a.candidates(cell) != b.candidates(cell) || a.value(cell) != b.value(cell)) return "cell " + std::to_string(cell);
  }
  for (int v = 1; v <= layout.size; ++v) {
    if (a.positions(v) != b.positions(v)) return "positions of " + std::to_string(v);
  }
  for (int u = 0; u < static_cast<int>(layout.unitCells.size()); ++u) {
    if (a.placedIn(u) != b.placedIn(u) || a.singlesIn(u) != b.singlesIn(u)) return "unit " + std::to_string(u);
    for (int v = 1; v <= layout.size; ++v) {
      if (a.places(u, v) != b.places(u, v)) return "unit " + std::to_string(u) + ": places of " + std::to_string(v);
    }
  }
  if (a.firstUnitWithSingle() != b.firstUnitWithSingle() || a.firstSingleCell() != b.firstSingleCell()) return "first single";
  if (a.bivalueCells() != b.bivalueCells()) return "cells with two candidates";
  if (a.broken() != b.broken()) return "broken";
  if (a.emptyCount() != b.emptyCount() || a.edits() != b.edits()) return "counts";
  return {};
}

// A grid made from givens is the grid those givens make when placed one by one, in cell order,
// on an empty one: random givens, some clashing with each other and some leaving a cell or a
// unit without a place, on every size and rule.
TEST(CandidateGrid, AGridMadeFromGivensIsOneTheyArePlacedOnInTurn) {
  for (const auto& [size, diagonal] : std::vector<std::pair<int, bool>>{{4, false}, {4, true}, {6, true}, {8, false}, {9, false},
                                                                         {9, true}, {10, false}, {12, false}, {16, false}}) {
    const Layout& layout = grading::layoutOf(size, diagonal);
    for (unsigned seed = 1; seed <= 8; ++seed) {
      std::mt19937 random(seed);
      Grid givens{};
      CandidateGrid placed(layout, Grid{});
      const unsigned share = 2 + seed % 4;  // about one cell in share holds a given
      for (int cell = 0; cell < layout.cellCount; ++cell) {
        if (random() % share != 0) continue;
        const int v = static_cast<int>(random() % static_cast<unsigned>(size)) + 1;
        givens[static_cast<std::size_t>(cell / size + 1)][static_cast<std::size_t>(cell % size + 1)] = static_cast<std::int16_t>(v);
        placed.place(cell, v);
      }
      const CandidateGrid made(layout, givens);
      EXPECT_EQ(differenceBetween(made, placed), "") << "size " << size << (diagonal ? " diagonal" : "") << " seed " << seed;
      EXPECT_EQ(bookkeepingFault(made), "") << "size " << size << (diagonal ? " diagonal" : "") << " seed " << seed;
    }
  }
}

// A number placed where it was no candidate, as clashing givens are: the second column, left
// without a place for 1, has it again, and nothing else lacks one.
TEST(CandidateGrid, ANumberPlacedWhereItWasTakenMendsTheUnitLackingIt) {
  CandidateGrid grid(grading::layoutOf(4, false), Grid{});
  for (const int cell : {1, 5, 9, 13}) grid.eliminate(cell, 1);
  EXPECT_TRUE(grid.broken());
  EXPECT_EQ(bookkeepingFault(grid), "");
  grid.place(13, 1);
  EXPECT_EQ(bookkeepingFault(grid), "");
  EXPECT_FALSE(grid.broken());
}

}  // namespace
}  // namespace qubrix::testing
