// The board transfer between grids and cells. Cell texts come from a fixed table, so showing
// a board builds no strings, and a cell that already holds its text costs one comparison.
// Words: n is rowCount bounded to 16; a board cell is (r, c) with r, c in 1..n.
#include "engine/Transfer.h"

#include <array>

#include "engine/Numbers.h"

namespace qubrix {
namespace {

// Shows a grid in the board cells; a value that is no number of the board is emptied in the
// grid it came from. The caller decides marks and locks through onCell(r, c, given).
template <typename OnCell>
void showGrid(Board& board, Grid& source, Cells& cells, OnCell onCell) {
  const int n = boundedSize(board.rowCount);
  const auto& texts = cellTexts();
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      std::int16_t& v = source[r][c];
      if (v < 1 || v > n) v = 0;
      board.boardGrid[r][c] = v;
      cells.setText(r, c, texts[static_cast<std::size_t>(v)]);
      onCell(r, c, v != 0);
    }
  }
}

// Reads every board cell into a grid and rewrites the cell in its canonical text.
void readCells(const Board& board, Grid& target, Cells& cells) {
  const int n = boundedSize(board.rowCount);
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      const int v = cellNumber(cells.text(r, c), n);
      target[r][c] = static_cast<std::int16_t>(v);
      cells.setText(r, c, cellText(v, n));
    }
  }
}

}  // namespace

int cellNumber(const std::string& text, int rowCount) {
  const std::int64_t v = leadingNumber(text);
  return v >= 1 && v <= boundedSize(rowCount) ? static_cast<int>(v) : 0;
}

void clearBoardCells(Board& board, Cells& cells) {
  for (int r = 1; r <= kMaxSize; ++r) {
    for (int c = 1; c <= kMaxSize; ++c) {
      board.boardGrid[r][c] = 0;
      cells.setText(r, c, cellTexts()[0]);
      cells.setMark(r, c, Mark::Plain);
    }
  }
}

void showSolution(Board& board, Cells& cells) {
  showGrid(board, board.solutionGrid, cells, [&cells](int r, int c, bool holds) {
    // A given keeps its mark; every other cell, a conflict mark included, turns plain.
    if (!holds || cells.mark(r, c) != Mark::Given) cells.setMark(r, c, Mark::Plain);
  });
}

void showPuzzle(Board& board, Cells& cells) {
  showGrid(board, board.puzzleGrid, cells, [](int, int, bool) {});
}

void showPuzzleLocked(Board& board, Cells& cells) {
  showGrid(board, board.puzzleGrid, cells, [&cells](int r, int c, bool given) {
    cells.setMark(r, c, given ? Mark::Given : Mark::Plain);
    cells.setLocked(r, c, given);
  });
}

void readBoardFromCells(Board& board, Cells& cells) { readCells(board, board.boardGrid, cells); }

void readPuzzleFromCells(Board& board, Cells& cells) { readCells(board, board.puzzleGrid, cells); }

bool readFilledBoard(Board& board, const Cells& cells) {
  const int n = boundedSize(board.rowCount);
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      const int v = cellNumber(cells.text(r, c), n);
      if (v == 0) return false;
      board.boardGrid[r][c] = static_cast<std::int16_t>(v);
    }
  }
  return true;
}

}  // namespace qubrix
