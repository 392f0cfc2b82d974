// Unique rectangles: four open cells in two rows, two columns and two blocks that could all end
// up holding the same two numbers a and b would let those be swapped, a second solution; on a
// board with one solution that pattern cannot come, and its corners lose what would complete it.
// Under the diagonal rule a swap moves a number along a diagonal that holds a corner, so there a
// rectangle counts only with no corner on a diagonal: then every unit keeps its numbers.
// Words: the floor is the corners holding only a and b, the roof the other corners.
#include "engine/UniqueRectangles.h"

#include <array>
#include <bit>

namespace qubrix::grading {
namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }
Mask lowestBit(Mask m) { return static_cast<Mask>(1u << std::countr_zero(static_cast<unsigned>(m))); }

bool onDiagonal(const Layout& layout, int cell) {
  for (std::size_t u = 0; u < layout.unitSets.size(); ++u) {
    if (layout.unitKinds[u] == UnitKind::Diagonal && layout.unitSets[u].test(at(cell))) return true;
  }
  return false;
}

// One pair {a, b} on one rectangle; the step, when it found one.
bool rectangleStep(CandidateGrid& grid, const std::array<int, 4>& corners, Mask pair, UniqueRectangle type) {
  const Layout& layout = grid.layout();
  std::array<int, 4> floor{};
  std::array<int, 4> roof{};
  int floors = 0;
  int roofs = 0;
  for (const int cell : corners) {
    if (grid.candidates(cell) == pair) {
      floor[at(floors++)] = cell;
    } else {
      roof[at(roofs++)] = cell;
    }
  }
  const int a = std::countr_zero(static_cast<unsigned>(pair)) + 1;
  const int b = 32 - std::countl_zero(static_cast<unsigned>(pair));
  switch (type) {
    case UniqueRectangle::Type1: {
      if (floors != 3) return false;
      const bool took = grid.eliminate(roof[0], a);
      return grid.eliminate(roof[0], b) || took;
    }
    case UniqueRectangle::Type2: {
      if (floors != 2) return false;
      const Mask extra = static_cast<Mask>(grid.candidates(roof[0]) & ~pair);
      if (std::popcount(static_cast<unsigned>(extra)) != 1 || grid.candidates(roof[1]) != (pair | extra)) return false;
      return grid.eliminateAll(layout.peers[at(roof[0])] & layout.peers[at(roof[1])], std::countr_zero(static_cast<unsigned>(extra)) + 1);
    }
    case UniqueRectangle::Type4: {
      if (floors != 2 || !layout.peers[at(roof[0])].test(at(roof[1]))) return false;
      CellSet both;
      both.set(at(roof[0]));
      both.set(at(roof[1]));
      for (std::size_t u = 0; u < layout.unitSets.size(); ++u) {
        if ((layout.unitSets[u] & both) != both) continue;
        for (const auto [kept, lost] : {std::array<int, 2>{a, b}, std::array<int, 2>{b, a}}) {
          if ((grid.positions(kept) & layout.unitSets[u]) != both) continue;
          const bool took = grid.eliminate(roof[0], lost);
          if (grid.eliminate(roof[1], lost) || took) return true;
        }
      }
      return false;
    }
  }
  return false;
}

}  // namespace

bool uniqueRectangleStep(CandidateGrid& grid, UniqueRectangle type) {
  const Layout& layout = grid.layout();
  const int n = layout.size;
  for (int r1 = 0; r1 < n; ++r1) {
    for (int r2 = r1 + 1; r2 < n; ++r2) {
      for (int c1 = 0; c1 < n; ++c1) {
        for (int c2 = c1 + 1; c2 < n; ++c2) {
          const std::array<int, 4> corners{r1 * n + c1, r1 * n + c2, r2 * n + c1, r2 * n + c2};
          Mask common = layout.full;
          for (const int cell : corners) common = static_cast<Mask>(common & grid.candidates(cell));
          if (std::popcount(static_cast<unsigned>(common)) < 2) continue;
          const auto blockOf = [&](int cell) { return layout.familyIndex[at(cell)][2]; };
          const bool twoBlocks = (blockOf(corners[0]) == blockOf(corners[1]) && blockOf(corners[2]) == blockOf(corners[3]) &&
                                  blockOf(corners[0]) != blockOf(corners[2])) ||
                                 (blockOf(corners[0]) == blockOf(corners[2]) && blockOf(corners[1]) == blockOf(corners[3]) &&
                                  blockOf(corners[0]) != blockOf(corners[1]));
          if (!twoBlocks) continue;
          bool diagonalCorner = false;
          for (const int cell : corners) diagonalCorner = diagonalCorner || onDiagonal(layout, cell);
          if (diagonalCorner) continue;
          for (Mask first = common; first != 0; first = static_cast<Mask>(first & (first - 1))) {
            for (Mask second = static_cast<Mask>(first & (first - 1)); second != 0; second = static_cast<Mask>(second & (second - 1))) {
              const Mask pair = static_cast<Mask>(lowestBit(first) | lowestBit(second));
              if (rectangleStep(grid, corners, pair, type)) return true;
            }
          }
        }
      }
    }
  }
  return false;
}

}  // namespace qubrix::grading
