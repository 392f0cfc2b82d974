// Cells in memory that keep every text written to them, in order, for the tests that count or
// compare the writes of a generator's run.
// Words: a write is one call of setText: its row, column and text.
#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Cells.h"
#include "engine/MemoryCells.h"

namespace qubrix::testing {

struct CellWrite {
  int r = 0;
  int c = 0;
  std::string text;
  bool operator==(const CellWrite&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const CellWrite& write) {
  return out << write.r << "," << write.c << "=" << write.text;
}

class RecordingCells final : public Cells {
 public:
  std::string text(int r, int c) const override { return inner.text(r, c); }
  void setText(int r, int c, const std::string& text) override {
    writes.push_back({r, c, text});
    inner.setText(r, c, text);
  }
  Mark mark(int r, int c) const override { return inner.mark(r, c); }
  void setMark(int r, int c, Mark mark) override { inner.setMark(r, c, mark); }
  bool locked(int r, int c) const override { return inner.locked(r, c); }
  void setLocked(int r, int c, bool locked) override { inner.setLocked(r, c, locked); }

  // How many texts were written to the cell (r, c).
  long writesTo(int r, int c) const {
    return std::count_if(writes.begin(), writes.end(), [&](const CellWrite& w) { return w.r == r && w.c == c; });
  }

  MemoryCells inner;  // what the cells hold; written directly, it records nothing
  std::vector<CellWrite> writes;
};

}  // namespace qubrix::testing
