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

}  // namespace

CellInput::CellInput(Session& session, ui::GameWindow& form) : session_(session), form_(form) {
  connect(&form_, &ui::GameWindow::cellEntered, this, &CellInput::enterCell);
  connect(&form_, &ui::GameWindow::cellLeft, this, &CellInput::leaveCell);
  connect(&form_, &ui::GameWindow::cellClicked, this, &CellInput::clickCell);
  connect(&form_, &ui::GameWindow::cellKeyReleased, this, &CellInput::releaseKey);
}

void CellInput::enterCell(int row, int col) { session_.setCurrentCell(row, col); }

void CellInput::clickCell(int row, int col) {
  if (session_.editorMode() && form_.givenMarkingTicked()) markGiven(row, col);
}

void CellInput::markGiven(int row, int col) {
  Cells& cells = form_.cells();
  cells.setBackground(row, col, cells.background(row, col) == givenColor ? plainColor : givenColor);
}

void CellInput::leaveCell(int row, int col) {
  if (!onBoardGrid(row, col)) return;
  Cells& cells = form_.cells();
  Board& board = session_.board();
  const int n = cellNumber(cells.text(row, col), board.rowCount);
  if (n < 1 || n > board.rowCount) {
    // A given left empty loses its mark too.
    cells.setText(row, col, std::string());
    cells.setBackground(row, col, plainColor);
    board.boardGrid[row][col] = 0;
    return;
  }
  cells.setText(row, col, cellText(n, board.rowCount));
  board.boardGrid[row][col] = static_cast<std::int16_t>(n);
  if (cells.background(row, col) == givenColor) return;
  const bool clean = session_.rules().checkCell(static_cast<std::int16_t>(row), static_cast<std::int16_t>(col));
  cells.setBackground(row, col, clean ? plainColor : conflictColor);
}

void CellInput::releaseKey(int row, int col, const ui::ReleasedKey& released) {
  const int r = session_.currentRow();
  const int c = session_.currentCol();
  const int rowCount = session_.board().rowCount;
  switch (released.key) {
    case Qt::Key_Up:
      if (r > 1) form_.focusCell(r - 1, c);
      return;
    case Qt::Key_Down:
      if (r < rowCount) form_.focusCell(r + 1, c);
      return;
    case Qt::Key_Left:
      if (c > 1) form_.focusCell(r, c - 1);
      return;
    case Qt::Key_Right:
      if (c < rowCount) form_.focusCell(r, c + 1);
      return;
    default:
      break;
  }
  if (released.mainDigit) return;  // the digit is already in the cell
  Cells& cells = form_.cells();
  if (!onBoardGrid(row, col) || cells.locked(row, col)) return;
  cells.setText(row, col, std::string());
  cells.setBackground(row, col, plainColor);
  session_.board().boardGrid[r][c] = 0;
}

}  // namespace qubrix::game
