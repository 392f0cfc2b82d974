// Cell input's rules (see CellInput.h). The leaving check works on the leaving cell's own row and
// column; the key rules work on the current cell, which the entering cell has set. Only the
// entering cell sets it, so a focus move gives the same result whichever of leave and enter
// comes first.
#include "game/CellInput.h"

#include "engine/Geometry.h"
#include "engine/Transfer.h"

namespace qubrix::game {

namespace {

bool onBoardGrid(int row, int col) { return slotOf(row, col).has_value(); }

// A step back needs a line before this one, a step on a line after it; no step always stays.
bool stepStaysOnBoard(int at, int step, int rowCount) {
  if (step < 0) return at > 1;
  if (step > 0) return at < rowCount;
  return true;
}

}  // namespace

CellInput::CellInput(Session& session, GameView& view) : session_(session), view_(view) {
  connect(&view_.events(), &ViewEvents::cellTyped, this, &CellInput::typeCell);
  connect(&view_.events(), &ViewEvents::cellEntered, this, &CellInput::enterCell);
  connect(&view_.events(), &ViewEvents::cellLeft, this, &CellInput::leaveCell);
  connect(&view_.events(), &ViewEvents::cellClicked, this, &CellInput::clickCell);
  connect(&view_.events(), &ViewEvents::cellKeyReleased, this, &CellInput::releaseKey);
}

void CellInput::typeCell(int row, int col, const std::string& text) { session_.cells().setText(row, col, text); }

void CellInput::enterCell(int row, int col) { session_.setCurrentCell(row, col); }

void CellInput::clickCell(int row, int col) {
  if (session_.editorMode() && view_.givenMarkingTicked()) markGiven(row, col);
}

void CellInput::markGiven(int row, int col) {
  Cells& cells = session_.cells();
  cells.setMark(row, col, cells.mark(row, col) == Mark::Given ? Mark::Plain : Mark::Given);
}

void CellInput::leaveCell(int row, int col) {
  if (!onBoardGrid(row, col)) return;
  Cells& cells = session_.cells();
  Board& board = session_.board();
  const int n = cellNumber(cells.text(row, col), board.rowCount);
  if (n < 1 || n > board.rowCount) {
    // A given left empty loses its mark too.
    cells.setText(row, col, std::string());
    cells.setMark(row, col, Mark::Plain);
    board.boardGrid[row][col] = 0;
    return;
  }
  cells.setText(row, col, cellText(n, board.rowCount));
  board.boardGrid[row][col] = static_cast<std::int16_t>(n);
  if (cells.mark(row, col) == Mark::Given) return;
  const bool clean = session_.rules().checkCell(static_cast<std::int16_t>(row), static_cast<std::int16_t>(col));
  cells.setMark(row, col, clean ? Mark::Plain : Mark::Conflict);
}

void CellInput::releaseKey(int row, int col, const CellKey& key) {
  switch (key.kind) {
    case CellKey::Kind::Move:
      moveFocus(key.dr, key.dc);
      return;
    case CellKey::Kind::Digit:
      return;  // the digit is already in the cell
    case CellKey::Kind::Emptying:
      break;
  }
  Cells& cells = session_.cells();
  if (!onBoardGrid(row, col) || cells.locked(row, col)) return;
  cells.setText(row, col, std::string());
  cells.setMark(row, col, Mark::Plain);
  session_.board().boardGrid[session_.currentRow()][session_.currentCol()] = 0;
}

// From the current cell, by one step, never past the board's first or last row or column.
void CellInput::moveFocus(int dr, int dc) {
  const int r = session_.currentRow();
  const int c = session_.currentCol();
  const int rowCount = session_.board().rowCount;
  if (!stepStaysOnBoard(r, dr, rowCount) || !stepStaysOnBoard(c, dc, rowCount)) return;
  view_.focusCell(r + dr, c + dc);
}

}  // namespace qubrix::game
