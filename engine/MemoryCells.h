// An in-memory board of 16 × 16 cells, for the tests, the benchmarks and the authors' tool.
#pragma once

#include <array>
#include <string>

#include "engine/Cells.h"
#include "engine/Geometry.h"

namespace qubrix {

class MemoryCells final : public Cells {
 public:
  struct Cell {
    std::string text;
    Mark mark = Mark::Plain;
    bool locked = false;
  };

  std::string text(int r, int c) const override { return at(r, c).text; }
  // An equal text is left alone, and quickly: showing a board writes every cell, most of them
  // with the text they hold.
  void setText(int r, int c, const std::string& text) override {
    std::string& held = at(r, c).text;
    if (!sameText(held, text)) replaceText(held, text);
  }
  Mark mark(int r, int c) const override { return at(r, c).mark; }
  void setMark(int r, int c, Mark mark) override { at(r, c).mark = mark; }
  bool locked(int r, int c) const override { return at(r, c).locked; }
  void setLocked(int r, int c, bool locked) override { at(r, c).locked = locked; }

  Cell& at(int r, int c) { return cells_[index(r, c)]; }
  const Cell& at(int r, int c) const { return cells_[index(r, c)]; }

 private:
  // Kept out of setText, so that the common case of an equal text stays a short call.
  [[gnu::noinline]] static void replaceText(std::string& held, const std::string& text) { held = text; }
  // Cell texts are a few characters: compared in place, not by a call to memcmp.
  static bool sameText(const std::string& a, const std::string& b) {
    const std::size_t size = a.size();
    if (size != b.size()) return false;
    for (std::size_t i = 0; i < size; ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }
  // Anything outside 1..16 lands on a spare cell instead of outside the array.
  static std::size_t index(int r, int c) { return static_cast<std::size_t>(slotOf(r, c).value_or(kSlotCount)); }
  std::array<Cell, kSlotCount + 1> cells_{};
};

}  // namespace qubrix
