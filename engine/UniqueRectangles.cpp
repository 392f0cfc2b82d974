// Unique rectangles: four open cells in two rows, two columns and two blocks that could all end
// up holding the same two numbers a and b would let those be swapped, a second solution; on a
// board with one solution that pattern cannot come, and its corners lose what would complete it.
// Under the diagonal rule a swap moves a number along a diagonal that holds a corner, so there a
// rectangle counts only with no corner on a diagonal: then every unit keeps its numbers.
// Words: the floor is the corners holding only a and b, the roof the other corners.
#include "engine/UniqueRectangles.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/BitCount.h"

namespace qubrix::grading {
namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

bool onDiagonal(const Layout& layout, int cell) { return layout.diagonalCells.test(at(cell)); }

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
      if (countBits(extra) != 1 || grid.candidates(roof[1]) != (pair | extra)) return false;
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

// A rectangle whose corners could hold a and b: two floors in one row or column, then the two
// corners completing it.
struct Rectangle {
  std::array<int, 4> corners;
  Mask pair;
};

// Every type needs two corners holding only a and b on one row or one column: the search starts
// from such pairs of cells and completes the rectangle on each other row or column.
void findRectangles(const CandidateGrid& grid, std::vector<Rectangle>& found) {
  const Layout& layout = grid.layout();
  const int n = layout.size;
  const auto blockOf = [&](int cell) { return layout.familyIndex[at(cell)][2]; };
  found.clear();
  forEachCell(grid.bivalueCells() & ~layout.diagonalCells, [&](int p) {
    const Mask pair = grid.candidates(p);
    const int pr = p / n;
    const int pc = p % n;
    for (int along = 0; along < 2; ++along) {  // the second floor on p's row, then on its column
      for (int i = (along == 0 ? pc : pr) + 1; i < n; ++i) {
        const int q = along == 0 ? pr * n + i : i * n + pc;
        if (grid.candidates(q) != pair || onDiagonal(layout, q)) continue;
        for (int j = 0; j < n; ++j) {
          if (j == (along == 0 ? pr : pc)) continue;
          const int p2 = along == 0 ? j * n + pc : pr * n + j;
          const int q2 = along == 0 ? j * n + (q % n) : (q / n) * n + j;
          if ((grid.candidates(p2) & pair) != pair || (grid.candidates(q2) & pair) != pair) continue;
          const bool twoBlocks =
              (blockOf(p) == blockOf(q) && blockOf(p2) == blockOf(q2) && blockOf(p) != blockOf(p2)) ||
              (blockOf(p) == blockOf(p2) && blockOf(q) == blockOf(q2) && blockOf(p) != blockOf(q));
          if (!twoBlocks || onDiagonal(layout, p2) || onDiagonal(layout, q2)) continue;
          found.push_back({{p, q, p2, q2}, pair});
        }
      }
    }
  });
}

// The rectangles follow from the candidates alone, so the three types, tried one after another on
// the same grid, share them: they are kept (one list per thread) with the candidates they came from.
// Each number's places tell the candidates, in fewer words than the cells' candidates take: they
// are compared word by word, only the words holding a cell.
const std::vector<Rectangle>& rectanglesOf(const CandidateGrid& grid) {
  using Word = std::uint64_t;
  constexpr std::size_t kWords = sizeof(CellSet) / sizeof(Word);
  thread_local const Layout* layout = nullptr;
  thread_local std::array<std::array<Word, kWords>, kMaxSize + 1> places{};
  thread_local std::vector<Rectangle> found;
  const int n = grid.layout().size;
  const auto used = at((grid.layout().cellCount + 63) / 64);
  std::array<std::array<Word, kWords>, kMaxSize + 1> now;
  Word differ = layout == &grid.layout() ? 0 : 1;
  for (int v = 1; v <= n; ++v) {
    std::memcpy(now[at(v)].data(), &grid.positions(v), sizeof(CellSet));
    for (std::size_t w = 0; w < used; ++w) differ |= now[at(v)][w] ^ places[at(v)][w];
  }
  if (differ != 0) {
    layout = &grid.layout();
    for (int v = 1; v <= n; ++v) places[at(v)] = now[at(v)];
    findRectangles(grid, found);
  }
  return found;
}

}  // namespace

bool uniqueRectangleStep(CandidateGrid& grid, UniqueRectangle type) {
  for (const Rectangle& rectangle : rectanglesOf(grid)) {
    if (rectangleStep(grid, rectangle.corners, rectangle.pair, type)) return true;
  }
  return false;
}

}  // namespace qubrix::grading
