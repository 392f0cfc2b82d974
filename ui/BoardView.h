// The board view inside the board frame: the 256 cell text boxes and the 8 red separator lines,
// shown for one size at a time. The cells draw the game's board cells: text, mark as colour,
// lock; the view keeps no board of its own.
// Words: a cell is known by its cellIndex r × 100 + c (objectName "TextS(index)"); the lines
// are LineH1..LineH4 from the top and LineS1..LineS4 from the left; places are in twips.
#pragma once

#include <QFrame>
#include <array>

#include "engine/Cells.h"
#include "ui/BoardLayout.h"
#include "ui/CellBox.h"
#include "ui/LineShape.h"

namespace qubrix::ui {

using CellBoxes = std::array<CellBox*, 256>;  // (r, c) at (r − 1) × 16 + (c − 1)

class BoardView {
 public:
  // Creates the cells, empty until they draw a board, and the lines in frame.
  explicit BoardView(QFrame& frame);

  // The cell of this index (101..1616); nullptr for any other index.
  CellBox* cell(int cellIndex) const;
  // The cells row by row, (r, c) at its slot.
  const CellBoxes& boxes() const { return boxes_; }
  // Draws every cell from the board, and from then on each cell drawCell names.
  void showCells(const qubrix::Cells& board);
  // Draws cell (r, c) as the board holds it now; nothing off the board or before showCells.
  void drawCell(int r, int c);
  const std::array<LineShape*, 4>& horizontalLines() const { return horizontalLines_; }
  const std::array<LineShape*, 4>& verticalLines() const { return verticalLines_; }

  // Shows the cells and lines of this size and hides the others.
  void showSize(const SizeLayout& layout);
  // The visible cells of a board of n rows accept the size's entry length.
  void showEntryLengths(int n);

 private:
  void createCells(QFrame& frame);
  void createLines(QFrame& frame);

  CellBoxes boxes_{};
  const qubrix::Cells* board_ = nullptr;
  std::array<LineShape*, 4> horizontalLines_{};
  std::array<LineShape*, 4> verticalLines_{};
};

}  // namespace qubrix::ui
