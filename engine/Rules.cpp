// The checks of the game. Each unit's cells are read from boardGrid where they stand; validation
// walks the units of the board's geometry and returns the first faulty one.
// Words: the geometry's units come rows first (row r at r − 1), then columns (column c at
// n + c − 1), then under the diagonal rule the first and the second diagonal, then the blocks.
// A size without a block shape has no blocks: its rows, columns and diagonals are validated,
// and no cell of it passes the conflict check.
#include "engine/Rules.h"

#include <array>

#include "engine/Messages.h"

namespace qubrix {

std::string unitFaultText(const Unit& unit, int rowCount) {
  switch (unit.kind) {
    case UnitKind::Row:
      return std::string{messages::kRowFaultBefore} + std::to_string(unit.row) + std::string{messages::kRowFaultAfter};
    case UnitKind::Column:
      return std::string{messages::kColumnFaultBefore} + std::to_string(unit.column) +
             std::string{messages::kColumnFaultAfter};
    case UnitKind::FirstDiagonal:
      return std::string{messages::kFirstDiagonalFault};
    case UnitKind::SecondDiagonal:
      return std::string{messages::kSecondDiagonalFault};
    case UnitKind::Block:
      return std::string{messages::blockMessage(rowCount, unit.band, unit.stack)};
  }
  return {};
}

Rules::Rules(Board& board) : board_(board) {}

bool Rules::unitHasNoRepeat(const Unit& unit) const {
  std::array<bool, kGridSide> seen{};
  for (auto slot : unit.cells()) {
    const int v = board_.boardGrid[rowOfSlot(slot)][columnOfSlot(slot)];
    // Writers keep grid values in 0..16; anything else has no flag and is passed over.
    if (v <= 0 || v >= kGridSide) continue;
    if (seen[static_cast<std::size_t>(v)]) return false;
    seen[static_cast<std::size_t>(v)] = true;
  }
  return true;
}

bool Rules::checkCell(int r, int c) const {
  const Geometry& g = geometry();
  const Unit* block = g.blockOf(r, c);
  if (!block) return false;
  const auto units = g.units();
  const int n = g.size();
  if (!unitHasNoRepeat(units[static_cast<std::size_t>(r - 1)])) return false;
  if (!unitHasNoRepeat(units[static_cast<std::size_t>(n + c - 1)])) return false;
  if (g.diagonal() && r == c && !unitHasNoRepeat(units[static_cast<std::size_t>(2 * n)])) return false;
  if (g.diagonal() && r + c == n + 1 && !unitHasNoRepeat(units[static_cast<std::size_t>(2 * n + 1)])) return false;
  return unitHasNoRepeat(*block);
}

std::optional<Fault> Rules::firstFault() const {
  for (const Unit& unit : geometry().units()) {
    if (!unitHasNoRepeat(unit)) return Fault{unitFaultText(unit, board_.rowCount), {}};
  }
  return std::nullopt;
}

}  // namespace qubrix
