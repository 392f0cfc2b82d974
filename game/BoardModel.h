// The board's cells as the game holds them: for each cell (r, c), r and c in 1..16, its text,
// its mark and whether it is locked. The view draws them from here and reports what the player
// types back here; every read of the board (submit, generate, save, the leave check, the
// editor's marking) reads them.
// Words: a cell's text is what the player typed or the game wrote; its mark is plain, given
// (green) or conflict (cyan); a locked cell refuses the player's typing. Before the first level
// the cells hold their placeholders, the row number in the first column and the column number
// elsewhere. A position off the board reads as an empty open plain cell and ignores writes.
#pragma once

#include <QObject>
#include <array>
#include <string>

#include "engine/Cells.h"
#include "engine/Geometry.h"

namespace qubrix::game {

class BoardModel final : public QObject, public Cells {
  Q_OBJECT

 public:
  BoardModel();

  const CellState& cell(int r, int c) const;

  std::string text(int r, int c) const override { return cell(r, c).text; }
  void setText(int r, int c, const std::string& text) override;
  Mark mark(int r, int c) const override { return cell(r, c).mark; }
  void setMark(int r, int c, Mark mark) override;
  bool locked(int r, int c) const override { return cell(r, c).locked; }
  void setLocked(int r, int c, bool locked) override;

 signals:
  // The cell's text, mark or lock changed; a write of what the cell holds already is no change.
  void cellChanged(int r, int c);

 private:
  CellState* at(int r, int c);

  std::array<CellState, kSlotCount> cells_{};
};

}  // namespace qubrix::game
