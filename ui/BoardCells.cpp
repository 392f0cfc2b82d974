// The engine's Cells over the cell text boxes. Writing the text a cell already shows costs a
// comparison with the box's cached UTF-8 text and nothing more.
#include "ui/BoardCells.h"

#include "engine/Board.h"
#include "engine/Geometry.h"
#include "ui/BoardView.h"
#include "ui/CellBox.h"

namespace qubrix::ui {

CellBox* BoardCells::box(int r, int c) const { return slotOf(r, c) ? view_.cell(cellIndex(r, c)) : nullptr; }

std::string BoardCells::text(int r, int c) const {
  const CellBox* cell = box(r, c);
  return cell ? cell->utf8Text() : std::string();
}

void BoardCells::setText(int r, int c, const std::string& text) {
  if (CellBox* cell = box(r, c)) cell->showText(text);
}

qubrix::Colour BoardCells::background(int r, int c) const {
  const CellBox* cell = box(r, c);
  return cell ? cell->background() : qubrix::plainColor;
}

void BoardCells::setBackground(int r, int c, qubrix::Colour colour) {
  if (CellBox* cell = box(r, c)) cell->setBackground(colour);
}

bool BoardCells::locked(int r, int c) const {
  const CellBox* cell = box(r, c);
  return cell && cell->isLocked();
}

void BoardCells::setLocked(int r, int c, bool locked) {
  if (CellBox* cell = box(r, c)) cell->setLocked(locked);
}

}  // namespace qubrix::ui
