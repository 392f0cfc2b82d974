// Checks for the solver's tests that share nothing with the solver: whether a grid is a
// complete solution of a size and rule, whether givens agree with it, and a plain
// cell-by-cell backtracking count for small boards.
#pragma once

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/BoardText.h"

namespace qubrix::testing {

// Every line of the size and rule: rows, columns, blocks and, with the rule, both diagonals.
inline std::vector<std::vector<std::pair<int, int>>> linesOf(int n, bool diagonal) {
  std::vector<std::vector<std::pair<int, int>>> lines;
  const BlockShape shape = *blockShapeOf(n);
  for (int i = 1; i <= n; ++i) {
    std::vector<std::pair<int, int>> row;
    std::vector<std::pair<int, int>> column;
    for (int j = 1; j <= n; ++j) {
      row.emplace_back(i, j);
      column.emplace_back(j, i);
    }
    lines.push_back(row);
    lines.push_back(column);
  }
  for (int top = 1; top <= n; top += shape.height) {
    for (int left = 1; left <= n; left += shape.width) {
      std::vector<std::pair<int, int>> block;
      for (int r = top; r < top + shape.height; ++r) {
        for (int c = left; c < left + shape.width; ++c) block.emplace_back(r, c);
      }
      lines.push_back(block);
    }
  }
  if (diagonal) {
    std::vector<std::pair<int, int>> first;
    std::vector<std::pair<int, int>> second;
    for (int i = 1; i <= n; ++i) {
      first.emplace_back(i, i);
      second.emplace_back(i, n + 1 - i);
    }
    lines.push_back(first);
    lines.push_back(second);
  }
  return lines;
}

// No line holds a number twice; empty cells are ignored.
inline bool hasNoRepeat(const Grid& g, int n, bool diagonal) {
  for (const auto& line : linesOf(n, diagonal)) {
    std::vector<bool> seen(static_cast<std::size_t>(n + 1), false);
    for (auto [r, c] : line) {
      const int v = g[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (v == 0) continue;
      if (v < 0 || v > n || seen[static_cast<std::size_t>(v)]) return false;
      seen[static_cast<std::size_t>(v)] = true;
    }
  }
  return true;
}

inline bool isCompleteSolution(const Grid& g, int n, bool diagonal) {
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      const int v = g[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (v < 1 || v > n) return false;
    }
  }
  return hasNoRepeat(g, n, diagonal);
}

// Every given stands in the solution at its place.
inline bool givensAgree(const Grid& givens, const Grid& solution, int n) {
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      const int v = givens[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (v != 0 && v != solution[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]) return false;
    }
  }
  return true;
}

inline int givenCount(const Grid& g, int n) {
  int count = 0;
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) count += g[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != 0;
  }
  return count;
}

// Fills the cells row by row trying 1..n in each, checking the whole board at every step.
inline void bruteForce(Grid& g, int n, bool diagonal, int cell, int limit, int& found) {
  if (found >= limit) return;
  if (cell == n * n) {
    ++found;
    return;
  }
  auto& entry = g[static_cast<std::size_t>(cell / n + 1)][static_cast<std::size_t>(cell % n + 1)];
  if (entry != 0) {
    bruteForce(g, n, diagonal, cell + 1, limit, found);
    return;
  }
  for (int v = 1; v <= n; ++v) {
    entry = static_cast<std::int16_t>(v);
    if (hasNoRepeat(g, n, diagonal)) bruteForce(g, n, diagonal, cell + 1, limit, found);
  }
  entry = 0;
}

inline int bruteForceCount(Grid g, int n, bool diagonal, int limit) {
  if (!hasNoRepeat(g, n, diagonal)) return 0;
  int found = 0;
  bruteForce(g, n, diagonal, 0, limit, found);
  return found;
}

inline Grid gridOf(const std::string& boardText, int n) {
  Grid g{};
  if (!parseBoardText(boardText, g, n)) throw std::runtime_error("not board text: " + boardText);
  return g;
}

// A solution made into a test board: its numbers relabelled at random, then between fewest and
// most cells blanked at random (a cell may be hit twice) and, with changeOne, one cell set to a
// random number, which may break a rule.
inline void scrambleSolution(Grid& board, int n, int fewestBlanks, int mostBlanks, bool changeOne,
                             std::mt19937& random) {
  std::vector<int> relabel(static_cast<std::size_t>(n));
  for (int v = 0; v < n; ++v) relabel[static_cast<std::size_t>(v)] = v + 1;
  std::shuffle(relabel.begin(), relabel.end(), random);
  const int blanks = std::uniform_int_distribution<int>(fewestBlanks, mostBlanks)(random);
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) board[r][c] = static_cast<std::int16_t>(relabel[board[r][c] - 1]);
  }
  for (int k = 0; k < blanks; ++k) board[random() % n + 1][random() % n + 1] = 0;
  if (changeOne) board[random() % n + 1][random() % n + 1] = static_cast<std::int16_t>(random() % n + 1);
}

}  // namespace qubrix::testing
