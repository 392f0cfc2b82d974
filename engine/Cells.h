// The board cells as the engine sees them: a text, a mark and a lock for each cell (r, c), r and
// c in 1..16. The game's board model implements this; tests and the authors' tool use
// MemoryCells. How a mark looks is the window's business.
// Words: a mark is plain, given (a number the level gives, or the author marked) or conflict
// (the cell failed the conflict check when it was left); a locked cell refuses the player's
// typing.
#pragma once

#include <cstdint>
#include <string>

namespace qubrix {

enum class Mark : std::uint8_t { Plain, Given, Conflict };

// One cell as a whole, as the game holds it and the view draws it.
struct CellState {
  std::string text;
  Mark mark = Mark::Plain;
  bool locked = false;
  friend bool operator==(const CellState&, const CellState&) = default;
};

class Cells {
 public:
  virtual ~Cells() = default;
  // Texts are UTF-8. Writing the text a cell already holds must be cheap: showing a board
  // writes every cell, most of them with the text they hold.
  virtual std::string text(int r, int c) const = 0;
  virtual void setText(int r, int c, const std::string& text) = 0;
  virtual Mark mark(int r, int c) const = 0;
  virtual void setMark(int r, int c, Mark mark) = 0;
  virtual bool locked(int r, int c) const = 0;
  virtual void setLocked(int r, int c, bool locked) = 0;
};

}  // namespace qubrix
