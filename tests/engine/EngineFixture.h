// Shared set-up for the engine's tests: a Board whose size and diagonal rule the test sets,
// plus a way to place numbers and an independent check of a complete board.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

#include "engine/Board.h"
#include "engine/Rules.h"

namespace qubrix::testing {

struct Placed {
  int r;
  int c;
  int v;
};

inline void place(Grid& grid, std::initializer_list<Placed> numbers) {
  for (const auto& p : numbers) grid[p.r][p.c] = static_cast<std::int16_t>(p.v);
}

class EngineTest : public ::testing::Test {
 protected:
  void useSize(int size) { board.rowCount = static_cast<std::int16_t>(size); }
  void useDiagonal(bool on) { board.diagonal = on; }

  Board board;
  Rules rules{board};
};

// Whether every row, column, block and, with the rule, both diagonals of the grid hold each
// of 1..size exactly once. Written apart from the engine so that it can judge the engine.
inline bool isCompleteSolution(const Grid& grid, int size, bool diagonal) {
  const auto shape = blockShapeOf(size);
  if (!shape) return false;
  auto holdsAll = [size](const std::set<int>& values) {
    return static_cast<int>(values.size()) == size && *values.begin() == 1 && *values.rbegin() == size;
  };
  for (int i = 1; i <= size; ++i) {
    std::set<int> row, column;
    for (int j = 1; j <= size; ++j) {
      row.insert(grid[i][j]);
      column.insert(grid[j][i]);
    }
    if (!holdsAll(row) || !holdsAll(column)) return false;
  }
  for (int top = 1; top <= size; top += shape->height) {
    for (int left = 1; left <= size; left += shape->width) {
      std::set<int> block;
      for (int r = top; r < top + shape->height; ++r) {
        for (int c = left; c < left + shape->width; ++c) block.insert(grid[r][c]);
      }
      if (!holdsAll(block)) return false;
    }
  }
  if (diagonal) {
    std::set<int> first, second;
    for (int i = 1; i <= size; ++i) {
      first.insert(grid[i][i]);
      second.insert(grid[i][size + 1 - i]);
    }
    if (!holdsAll(first) || !holdsAll(second)) return false;
  }
  return true;
}

}  // namespace qubrix::testing
