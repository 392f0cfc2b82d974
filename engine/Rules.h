// The rules of the game over a Board: the duplicate test of one unit, the conflict check of one
// cell and the validation of the whole board, which returns its first fault. Every check reads
// the units of the board's geometry straight from boardGrid.
// Words: the diagonal rule is the board's own value (Board::diagonal), read every time it is
// needed; a unit is a row, column, diagonal or block of the geometry.
#pragma once

#include <optional>
#include <string>

#include "engine/Board.h"
#include "engine/Fault.h"
#include "engine/Geometry.h"

namespace qubrix {

class Rules {
 public:
  explicit Rules(Board& board);

  // No number repeats among the unit's cells; empty cells and values outside 1..16 are passed
  // over.
  bool unitHasNoRepeat(const Unit& unit) const;
  // The cell's row, column, diagonals (under the rule, when the cell lies on them) and block
  // repeat no number; false for a cell off the board or a board without blocks.
  bool checkCell(int r, int c) const;
  // Validates the whole board: the first faulty row, column, diagonal or block in the
  // geometry's order, or nothing when no number repeats.
  std::optional<Fault> firstFault() const;

  bool diagonalRuleOn() const { return board_.diagonal; }
  const Geometry& geometry() const { return geometryOf(board_.rowCount, board_.diagonal); }
  // The board the rules read; the generator writes its grids through it.
  Board& board() { return board_; }

 private:
  Board& board_;
};

// The text of a unit's fault: "第 2 行的数据有误！", "左中大方块的数据有误！" and so on.
std::string unitFaultText(const Unit& unit, int rowCount);

}  // namespace qubrix
