// The rules of the game over a Board: extraction of rows, columns, diagonals and blocks into
// lineBuffer, the duplicate test, the conflict check of one cell and the validation of the
// whole board with the notice of its first fault.
// The diagonal rule is asked of the caller's query every time it is needed.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Board.h"
#include "engine/Notices.h"

namespace qubrix {

using DiagonalRule = std::function<bool()>;

class Rules {
 public:
  Rules(Board& board, Notices& notices, DiagonalRule diagonalRule);

  void extractRow(std::int16_t r);
  void extractColumn(std::int16_t c);
  void extractFirstDiagonal();
  void extractSecondDiagonal();
  bool lineHasNoRepeat() const;

  // Copies the rectangle with these corners into lineBuffer, row by row; refuses, with the
  // programming-error notice, a rectangle of more than rowCount cells. Returns the cell count.
  std::int16_t My得到方块FSS数组(std::int16_t firstColumn, std::int16_t firstRow, std::int16_t lastColumn,
                                 std::int16_t lastRow);
  // Copies the block of (r, c); rowCount for a cell of the board, -1 outside it.
  std::int16_t extractBlockOfCell(std::int16_t r, std::int16_t c);

  bool checkCell(std::int16_t r, std::int16_t c);
  bool validateBoard();

  bool diagonalRuleOn() const;
  Board& board() { return board_; }
  Notices& notices() { return notices_; }

 private:
  // My得到方块FSS数组 over block (band, stack) of a shape, both counted from 1.
  std::int16_t extractBlock(BlockShape shape, int band, int stack);

  Board& board_;
  Notices& notices_;
  DiagonalRule diagonalRule_;
};

}  // namespace qubrix
