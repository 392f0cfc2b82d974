// The units of each size, as the solver's masks are built from them.
#include "engine/SolverLayout.h"

namespace qubrix {

// Lists a board's units as cell indices r * n + c from 0: rows, then columns, then blocks band by
// band, and the two diagonals last if asked for.
std::vector<Unit> boardUnits(int rowCount, bool diagonal) {
  const auto shape = blockShapeOf(rowCount);
  // A row count without a block shape gives an empty list, so callers must expect no units.
  if (!shape) return {};
  const int n = rowCount;
  std::vector<Unit> units;
  for (int r = 0; r < n; ++r) {
    Unit row{UnitKind::row, {}};
    for (int c = 0; c < n; ++c) row.cells.push_back(r * n + c);
    units.push_back(row);
  }
  for (int c = 0; c < n; ++c) {
    Unit column{UnitKind::column, {}};
    for (int r = 0; r < n; ++r) column.cells.push_back(r * n + c);
    units.push_back(column);
  }
  for (int top = 0; top < n; top += shape->height) {
    for (int left = 0; left < n; left += shape->width) {
      Unit block{UnitKind::block, {}};
      for (int r = top; r < top + shape->height; ++r) {
        for (int c = left; c < left + shape->width; ++c) block.cells.push_back(r * n + c);
      }
      units.push_back(block);
    }
  }
  if (diagonal) {
    Unit first{UnitKind::diagonal, {}};
    Unit second{UnitKind::diagonal, {}};
    for (int i = 0; i < n; ++i) {
      first.cells.push_back(i * n + i);
      // For n = 9 this runs 8, 16, ... 72; with odd n both diagonals hold the centre cell, here
      // 40.
      second.cells.push_back(i * n + (n - 1 - i));
    }
    units.push_back(first);
    units.push_back(second);
  }
  return units;
}

}  // namespace qubrix
