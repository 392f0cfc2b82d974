// The board as every part of the game sees it: the three grids, the board size and the diagonal
// rule, and the block shape of each size.
// Words: a grid is 17 × 17 entries indexed (row, column) from 0 to 16, of which rows and columns
// 1..rowCount are used; 0 is an empty cell. A band is a row of blocks, a stack a column of blocks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace qubrix {

inline constexpr int kGridSide = 17;  // indexes 0..16; index 0 is never used
inline constexpr int kMaxSize = 16;

using Grid = std::array<std::array<std::int16_t, kGridSide>, kGridSide>;
using Line = std::array<std::int16_t, kGridSide>;

// The seven board sizes, in the order the size list offers them.
inline constexpr std::array<int, 7> kBoardSizes{4, 6, 8, 9, 12, 15, 16};

struct BlockShape {
  int height;  // rows of one block
  int width;   // columns of one block; a block is never taller than wide
};

struct BlockShapeRow {
  int size;
  BlockShape shape;
};

inline constexpr std::array<BlockShapeRow, 7> kBlockShapes{{
    {4, {2, 2}},
    {6, {2, 3}},
    {8, {2, 4}},
    {9, {3, 3}},
    {12, {3, 4}},
    {15, {3, 5}},
    {16, {4, 4}},
}};

// The block shape of a size, or nothing for a size that is not one of the seven.
constexpr std::optional<BlockShape> blockShapeOf(int rowCount) {
  for (const auto& row : kBlockShapes) {
    if (row.size == rowCount) return row.shape;
  }
  return std::nullopt;
}

constexpr bool isBoardSize(int rowCount) { return blockShapeOf(rowCount).has_value(); }

// How far loops over rows or columns may go, whatever rowCount holds: never beyond 16.
constexpr int boundedSize(int rowCount) {
  return rowCount < 0 ? 0 : (rowCount > kMaxSize ? kMaxSize : rowCount);
}

// The state the engine works on; the game window owns one for the life of the process.
struct Board {
  Grid solutionGrid{};
  Grid puzzleGrid{};
  Grid boardGrid{};
  std::int16_t rowCount = 4;
  // Written by whoever decides it: the diagonal check box when toggled, a level when loaded.
  bool diagonal = false;
};

}  // namespace qubrix
