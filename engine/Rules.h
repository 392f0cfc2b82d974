// The rules of the game over a Board: extraction of rows, columns, diagonals and blocks into
// lineBuffer, the duplicate test, the conflict check of one cell and the validation of the
// whole board, which returns its first fault.
// Words: the diagonal rule is the board's own value (Board::diagonal), read every time it is
// needed. A rectangle is a block's cells, copied row by row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Board.h"
#include "engine/Fault.h"
#include "engine/Geometry.h"

namespace qubrix {

// What a rectangle copy did: its cell count, and the programming-error text when the
// rectangle has more cells than lineBuffer has room for (the line is then emptied).
struct RectangleCopy {
  std::int16_t count = 0;
  std::optional<std::string> fault;
};

class Rules {
 public:
  explicit Rules(Board& board);

  void extractRow(std::int16_t r);
  void extractColumn(std::int16_t c);
  void extractFirstDiagonal();
  void extractSecondDiagonal();
  bool lineHasNoRepeat() const;

  // Copies the rectangle with these corners into lineBuffer, row by row; refuses a rectangle
  // of more than rowCount cells.
  RectangleCopy copyRectangle(std::int16_t firstColumn, std::int16_t firstRow, std::int16_t lastColumn,
                              std::int16_t lastRow);
  // Copies the block of (r, c); rowCount for a cell of the board, -1 outside it.
  std::int16_t extractBlockOfCell(std::int16_t r, std::int16_t c);

  bool checkCell(std::int16_t r, std::int16_t c);
  // Validates the whole board (the design's validateBoard): the first faulty row, column,
  // diagonal or block in the geometry's order, or nothing when no number repeats.
  std::optional<Fault> firstFault();

  bool diagonalRuleOn() const { return board_.diagonal; }
  const Geometry& geometry() const { return geometryOf(board_.rowCount, board_.diagonal); }
  Board& board() { return board_; }

 private:
  void extractUnit(const Unit& unit);

  Board& board_;
};

// The text of a unit's fault: "第 2 行的数据有误！", "左中大方块的数据有误！" and so on.
std::string unitFaultText(const Unit& unit, int rowCount);

}  // namespace qubrix
