// The board view inside the board frame: the 256 cell text boxes and the 8 red separator lines,
// shown for one size at a time. The cells draw the game's board cells (text, mark as colour,
// lock); the view keeps no board of its own. A cell is made the first time it is needed — its
// size shown, or the cell asked for — so a start on a small board pays for its own cells only;
// a cell made late draws the board as it stands and is in every way the one the window would
// have made at its start.
// Words: a cell is known by its cellIndex r × 100 + c (objectName "TextS(index)"); the lines
// are LineH1..LineH4 from the top and LineS1..LineS4 from the left; places are in twips; a made
// cell is one that exists as a widget.
#pragma once

#include <QFrame>
#include <array>
#include <functional>

#include "engine/Cells.h"
#include "ui/BoardLayout.h"
#include "ui/CellBox.h"
#include "ui/LineShape.h"

namespace qubrix::ui {

// The index of the cell text box of (r, c), r × 100 + c, which its objectName "TextS(index)"
// shows; the one place that knows it.
constexpr int cellIndex(int r, int c) { return r * 100 + c; }
constexpr int rowOfIndex(int index) { return index / 100; }
constexpr int columnOfIndex(int index) { return index % 100; }

using CellBoxes = std::array<CellBox*, 256>;  // (r, c) at its slot, (r − 1) × 16 + (c − 1)

class BoardView {
 public:
  // Told of each cell as it is made, to connect it.
  using CellMade = std::function<void(CellBox&)>;

  // Makes the lines in frame. The cells, once made, follow tabBefore in the tab order row by
  // row (or lead it when it is nullptr), empty until there is a board to draw.
  explicit BoardView(QFrame& frame, QWidget* tabBefore = nullptr, CellMade made = {});

  // The cell of this index (101..1616), made if it was not yet; nullptr for any other index.
  CellBox* cell(int cellIndex) const;
  // Draws every made cell from the board, and from then on each cell drawCell names and each
  // cell made later.
  void showCells(const qubrix::Cells& board);
  // Draws cell (r, c) as the board holds it now; nothing for a cell not made yet or off the
  // board, or before showCells.
  void drawCell(int r, int c) const;
  const std::array<LineShape*, 4>& horizontalLines() const { return horizontalLines_; }
  const std::array<LineShape*, 4>& verticalLines() const { return verticalLines_; }

  // Shows the cells and lines of this size and hides the others.
  void showSize(const SizeLayout& layout);
  // The visible cells of a board of n rows accept the size's entry length.
  void showEntryLengths(int n);

 private:
  CellBox* makeCell(int r, int c) const;
  void joinTabOrder(CellBox& cell, int slot) const;
  void createLines();

  QFrame& frame_;
  QWidget* tabBefore_;
  CellMade made_;
  int shownRows_ = 0;  // none yet: a cell made then is neither shown nor hidden
  mutable CellBoxes boxes_{};  // nullptr until made
  const qubrix::Cells* board_ = nullptr;
  std::array<LineShape*, 4> horizontalLines_{};
  std::array<LineShape*, 4> verticalLines_{};
};

}  // namespace qubrix::ui
