// Cell input. The leaving check works on the leaving cell's own row and column; the key rules
// work on the current cell, which the entering cell has set. Only the entering cell sets it,
// so a focus move gives the same result whichever of leave and enter Qt delivers first.
#include "ui/CellInput.h"

#include <QCheckBox>

#include "engine/Transfer.h"
#include "ui/FormSD.h"

namespace qubrix::ui {
namespace {

constexpr int kSelectionLength = 2;  // the whole text at any entry length

int rowOf(int cellIndex) { return cellIndex / 100; }
int columnOf(int cellIndex) { return cellIndex % 100; }

}  // namespace

void CellInput::setCurrentCell(int cellIndex) {
  form_.currentRow = static_cast<std::int16_t>(rowOf(cellIndex));
  form_.currentCol = static_cast<std::int16_t>(columnOf(cellIndex));
}

void CellInput::selectText(CellBox& box) { box.setSelection(0, kSelectionLength); }

void CellInput::enterCell(int cellIndex) {
  if (CellBox* box = form_.cell(cellIndex)) selectText(*box);
  setCurrentCell(cellIndex);
}

void CellInput::clickCell(int cellIndex) {
  CellBox* box = form_.cell(cellIndex);
  if (!box) return;
  // Qt's mouse press has cleared the selection that entering made.
  selectText(*box);
  if (form_.marksGivens()) markGiven(*box);
}

void CellInput::markGiven(CellBox& box) {
  box.setBackground(box.background() == givenColor ? plainColor : givenColor);
}

void CellInput::leaveCell(int cellIndex) {
  CellBox* box = form_.cell(cellIndex);
  if (!box) return;
  const int r = rowOf(cellIndex);
  const int c = columnOf(cellIndex);
  Board& board = form_.board;
  const int n = cellNumber(box->utf8Text(), board.rowCount);
  if (n < 1 || n > board.rowCount) {
    // A given left empty loses its mark too.
    box->showText(QString());
    box->setBackground(plainColor);
    board.boardGrid[r][c] = 0;
    return;
  }
  box->showText(cellText(n, board.rowCount));
  board.boardGrid[r][c] = static_cast<std::int16_t>(n);
  if (box->background() == givenColor) return;
  const bool clean = form_.rules.checkCell(static_cast<std::int16_t>(r), static_cast<std::int16_t>(c));
  box->setBackground(clean ? plainColor : conflictColor);
}

void CellInput::moveFocus(int r, int c) {
  if (CellBox* box = form_.cell(cellIndex(r, c))) box->setFocus(Qt::OtherFocusReason);
}

void CellInput::releaseKey(int cellIndex, const ReleasedKey& released) {
  const int r = form_.currentRow;
  const int c = form_.currentCol;
  const int rowCount = form_.board.rowCount;
  switch (released.key) {
    case Qt::Key_Up:
      if (r > 1) moveFocus(r - 1, c);
      return;
    case Qt::Key_Down:
      if (r < rowCount) moveFocus(r + 1, c);
      return;
    case Qt::Key_Left:
      if (c > 1) moveFocus(r, c - 1);
      return;
    case Qt::Key_Right:
      if (c < rowCount) moveFocus(r, c + 1);
      return;
    default:
      break;
  }
  if (released.mainDigit) return;  // the digit is already in the cell
  CellBox* box = form_.cell(cellIndex);
  if (!box || box->isLocked()) return;
  box->showText(QString());
  box->setBackground(plainColor);
  form_.board.boardGrid[r][c] = 0;
}

}  // namespace qubrix::ui
