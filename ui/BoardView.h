// The board view inside the board frame: the 256 cell text boxes and the 8 red separator lines,
// shown for one size at a time.
// Words: a cell is known by its cellIndex r × 100 + c (objectName "TextS(index)"); the lines
// are LineH1..LineH4 from the top and LineS1..LineS4 from the left; places are in twips.
#pragma once

#include <QFrame>
#include <array>

#include "ui/BoardCells.h"
#include "ui/BoardLayout.h"
#include "ui/CellBox.h"
#include "ui/LineShape.h"

namespace qubrix::ui {

class BoardView {
 public:
  // Creates the cells, showing their placeholders, and the lines in frame.
  explicit BoardView(QFrame& frame);

  // The cell of this index (101..1616); nullptr for any other index.
  CellBox* cell(int cellIndex) const;
  // The cells row by row, (r, c) at its slot.
  const CellBoxes& boxes() const { return boxes_; }
  // The cells as the engine's Cells.
  qubrix::Cells& cells() { return cells_; }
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
  BoardCells cells_{boxes_};
  std::array<LineShape*, 4> horizontalLines_{};
  std::array<LineShape*, 4> verticalLines_{};
};

}  // namespace qubrix::ui
