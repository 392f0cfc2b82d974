// The checks of the game. Every check copies one line of boardGrid into lineBuffer and then
// asks lineHasNoRepeat about it; validation walks the units of the board's geometry and
// returns the first faulty one.
// Words: n is the board size bounded to 16, so no loop reaches past the grids whatever
// rowCount holds. A size without a block shape has no blocks: its rows, columns and diagonals
// are checked, extractBlockOfCell answers -1, and validation skips the blocks.
#include "engine/Rules.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/Messages.h"

namespace qubrix {
namespace {

bool onGrid(int index) { return index >= 0 && index < kGridSide; }

// A grid entry, or 0 (an empty cell) for a position outside the grid.
std::int16_t entryAt(const Grid& grid, int r, int c) { return onGrid(r) && onGrid(c) ? grid[r][c] : 0; }

void clearLine(Line& line) { std::fill(line.begin() + 1, line.end(), std::int16_t{0}); }

std::int16_t toCount(long long count) {
  return static_cast<std::int16_t>(std::clamp<long long>(count, -32768, 32767));
}

std::string rectangleFault(int firstRow, int lastRow, int firstColumn, int lastColumn) {
  std::string text{messages::kBlockCallFault};
  text += messages::kLineBreak;
  text += messages::kLineBreak;
  text += "    行 " + std::to_string(firstRow) + "-" + std::to_string(lastRow) + " ； 列 " +
          std::to_string(firstColumn) + "-" + std::to_string(lastColumn);
  return text;
}

}  // namespace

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

void Rules::extractRow(std::int16_t r) {
  const int n = boundedSize(board_.rowCount);
  for (int i = 1; i <= n; ++i) board_.lineBuffer[i] = entryAt(board_.boardGrid, r, i);
}

void Rules::extractColumn(std::int16_t c) {
  const int n = boundedSize(board_.rowCount);
  for (int i = 1; i <= n; ++i) board_.lineBuffer[i] = entryAt(board_.boardGrid, i, c);
}

void Rules::extractFirstDiagonal() {
  const int n = boundedSize(board_.rowCount);
  for (int i = 1; i <= n; ++i) board_.lineBuffer[i] = board_.boardGrid[i][i];
}

void Rules::extractSecondDiagonal() {
  const int n = boundedSize(board_.rowCount);
  for (int i = 1; i <= n; ++i) board_.lineBuffer[i] = board_.boardGrid[i][n + 1 - i];
}

void Rules::extractUnit(const Unit& unit) {
  std::int16_t* out = &board_.lineBuffer[1];
  for (auto slot : unit.cells()) *out++ = board_.boardGrid[rowOfSlot(slot)][columnOfSlot(slot)];
}

bool Rules::lineHasNoRepeat() const {
  std::array<bool, kGridSide> seen{};
  const int n = boundedSize(board_.rowCount);
  for (int i = 1; i <= n; ++i) {
    const int v = board_.lineBuffer[i];
    // Writers keep grid values in 0..16; anything larger has no flag and is passed over.
    if (v <= 0 || v >= kGridSide) continue;
    if (seen[v]) return false;
    seen[v] = true;
  }
  return true;
}

RectangleCopy Rules::copyRectangle(std::int16_t firstColumn, std::int16_t firstRow, std::int16_t lastColumn,
                                   std::int16_t lastRow) {
  if (firstColumn > lastColumn) std::swap(firstColumn, lastColumn);
  if (firstRow > lastRow) std::swap(firstRow, lastRow);
  const long long count = (static_cast<long long>(lastColumn) - firstColumn + 1) *
                          (static_cast<long long>(lastRow) - firstRow + 1);
  // Beyond 16 cells lineBuffer has no room, whatever rowCount claims.
  if (count > boundedSize(board_.rowCount)) {
    clearLine(board_.lineBuffer);
    return {toCount(count), rectangleFault(firstRow, lastRow, firstColumn, lastColumn)};
  }
  std::int16_t* out = &board_.lineBuffer[1];
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) *out++ = entryAt(board_.boardGrid, row, column);
  }
  return {toCount(count), std::nullopt};
}

std::int16_t Rules::extractBlockOfCell(std::int16_t r, std::int16_t c) {
  const Unit* block = geometry().blockOf(r, c);
  if (!block) {
    clearLine(board_.lineBuffer);
    return -1;
  }
  extractUnit(*block);
  return static_cast<std::int16_t>(block->length);
}

bool Rules::checkCell(std::int16_t r, std::int16_t c) {
  extractRow(r);
  if (!lineHasNoRepeat()) return false;
  extractColumn(c);
  if (!lineHasNoRepeat()) return false;
  if (diagonalRuleOn() && r == c) {
    extractFirstDiagonal();
    if (!lineHasNoRepeat()) return false;
  }
  if (diagonalRuleOn() && r + c == boundedSize(board_.rowCount) + 1) {
    extractSecondDiagonal();
    if (!lineHasNoRepeat()) return false;
  }
  // A cell off the board answers -1, which must not pass for a size of -1.
  const std::int16_t count = extractBlockOfCell(r, c);
  if (count < 0 || count != board_.rowCount) return false;
  return lineHasNoRepeat();
}

std::optional<Fault> Rules::firstFault() {
  for (const Unit& unit : geometry().units()) {
    extractUnit(unit);
    if (!lineHasNoRepeat()) return Fault{unitFaultText(unit, board_.rowCount), {}};
  }
  return std::nullopt;
}

}  // namespace qubrix
