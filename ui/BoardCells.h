// The window's 256 cell text boxes as the engine's Cells: texts, backgrounds and locks of the
// cells (r, c), r and c in 1..16, made by the board view as they are reached. A position outside
// the board reads as an empty open white cell and ignores writes.
#pragma once

#include <array>
#include <string>

#include "engine/Cells.h"

namespace qubrix::ui {

class BoardView;
class CellBox;

using CellBoxes = std::array<CellBox*, 256>;  // (r, c) at (r − 1) × 16 + (c − 1)

class BoardCells final : public qubrix::Cells {
 public:
  explicit BoardCells(const BoardView& view) : view_(view) {}

  std::string text(int r, int c) const override;
  void setText(int r, int c, const std::string& text) override;
  qubrix::Colour background(int r, int c) const override;
  void setBackground(int r, int c, qubrix::Colour colour) override;
  bool locked(int r, int c) const override;
  void setLocked(int r, int c, bool locked) override;

 private:
  CellBox* box(int r, int c) const;

  const BoardView& view_;
};

}  // namespace qubrix::ui
