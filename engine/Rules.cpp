// The checks of the game. Every check copies one line of boardGrid into lineBuffer and then
// asks lineHasNoRepeat about it; validateBoard names the first faulty line in a notice.
// Words: n is the board size bounded to 16, so no loop reaches past the grids whatever
// rowCount holds. A size without a block shape has no blocks: its rows, columns and diagonals
// are checked, extractBlockOfCell answers -1, and validation skips the blocks.
#include "engine/Rules.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "engine/Messages.h"

namespace qubrix {
namespace {

bool onGrid(int index) { return index >= 0 && index < kGridSide; }

// The block shape by size, for sizes 0..16; a height of 0 marks a size without blocks.
constexpr std::array<BlockShape, kGridSide> kShapeBySize = [] {
  std::array<BlockShape, kGridSide> table{};
  for (const auto& row : kBlockShapes) table[static_cast<std::size_t>(row.size)] = row.shape;
  return table;
}();

std::optional<BlockShape> shapeOf(int rowCount) {
  if (!onGrid(rowCount) || kShapeBySize[static_cast<std::size_t>(rowCount)].height == 0) return std::nullopt;
  return kShapeBySize[static_cast<std::size_t>(rowCount)];
}

// A grid entry, or 0 (an empty cell) for a position outside the grid.
std::int16_t entryAt(const Grid& grid, int r, int c) { return onGrid(r) && onGrid(c) ? grid[r][c] : 0; }

void clearLine(Line& line) { std::fill(line.begin() + 1, line.end(), std::int16_t{0}); }

std::int16_t toCount(long long count) {
  return static_cast<std::int16_t>(std::clamp<long long>(count, -32768, 32767));
}

std::string blockCallFault(int firstRow, int lastRow, int firstColumn, int lastColumn) {
  std::string text{messages::kBlockCallFault};
  text += messages::kLineBreak;
  text += messages::kLineBreak;
  text += "    行 " + std::to_string(firstRow) + "-" + std::to_string(lastRow) + " ； 列 " +
          std::to_string(firstColumn) + "-" + std::to_string(lastColumn);
  return text;
}

}  // namespace

Rules::Rules(Board& board, Notices& notices, DiagonalRule diagonalRule)
    : board_(board), notices_(notices), diagonalRule_(std::move(diagonalRule)) {}

bool Rules::diagonalRuleOn() const { return diagonalRule_ && diagonalRule_(); }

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

std::int16_t Rules::My得到方块FSS数组(std::int16_t firstColumn, std::int16_t firstRow, std::int16_t lastColumn,
                                       std::int16_t lastRow) {
  if (firstColumn > lastColumn) std::swap(firstColumn, lastColumn);
  if (firstRow > lastRow) std::swap(firstRow, lastRow);
  const long long count = (static_cast<long long>(lastColumn) - firstColumn + 1) *
                          (static_cast<long long>(lastRow) - firstRow + 1);
  // Beyond 16 cells lineBuffer has no room, whatever rowCount claims.
  if (count > boundedSize(board_.rowCount)) {
    clearLine(board_.lineBuffer);
    notices_.notify(blockCallFault(firstRow, lastRow, firstColumn, lastColumn));
    return toCount(count);
  }
  std::int16_t* out = &board_.lineBuffer[1];
  if (onGrid(firstRow) && onGrid(lastRow) && onGrid(firstColumn) && onGrid(lastColumn)) {
    const int width = lastColumn - firstColumn + 1;
    for (int row = firstRow; row <= lastRow; ++row, out += width) {
      std::copy_n(&board_.boardGrid[row][firstColumn], width, out);
    }
  } else {
    for (int row = firstRow; row <= lastRow; ++row) {
      for (int column = firstColumn; column <= lastColumn; ++column) *out++ = entryAt(board_.boardGrid, row, column);
    }
  }
  return toCount(count);
}

std::int16_t Rules::extractBlockOfCell(std::int16_t r, std::int16_t c) {
  const int n = boundedSize(board_.rowCount);
  const auto shape = shapeOf(board_.rowCount);
  if (r < 1 || r > n || c < 1 || c > n || !shape) {
    clearLine(board_.lineBuffer);
    return -1;
  }
  return extractBlock(*shape, (r - 1) / shape->height + 1, (c - 1) / shape->width + 1);
}

std::int16_t Rules::extractBlock(BlockShape shape, int band, int stack) {
  return My得到方块FSS数组(static_cast<std::int16_t>((stack - 1) * shape.width + 1),
                           static_cast<std::int16_t>((band - 1) * shape.height + 1),
                           static_cast<std::int16_t>(stack * shape.width),
                           static_cast<std::int16_t>(band * shape.height));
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

bool Rules::validateBoard() {
  const int n = boundedSize(board_.rowCount);
  auto fault = [this](const std::string& text) {
    notices_.notify(text);
    return false;
  };
  for (int r = 1; r <= n; ++r) {
    extractRow(static_cast<std::int16_t>(r));
    if (!lineHasNoRepeat()) {
      return fault(std::string{messages::kRowFaultBefore} + std::to_string(r) + std::string{messages::kRowFaultAfter});
    }
  }
  for (int c = 1; c <= n; ++c) {
    extractColumn(static_cast<std::int16_t>(c));
    if (!lineHasNoRepeat()) {
      return fault(std::string{messages::kColumnFaultBefore} + std::to_string(c) +
                   std::string{messages::kColumnFaultAfter});
    }
  }
  if (diagonalRuleOn()) {
    extractFirstDiagonal();
    if (!lineHasNoRepeat()) return fault(std::string{messages::kFirstDiagonalFault});
  }
  if (diagonalRuleOn()) {
    extractSecondDiagonal();
    if (!lineHasNoRepeat()) return fault(std::string{messages::kSecondDiagonalFault});
  }
  const auto shape = shapeOf(board_.rowCount);
  if (!shape) return true;
  for (int band = 1; band * shape->height <= n; ++band) {
    for (int stack = 1; stack * shape->width <= n; ++stack) {
      extractBlock(*shape, band, stack);
      if (!lineHasNoRepeat()) return fault(std::string{messages::blockMessage(board_.rowCount, band, stack)});
    }
  }
  return true;
}

}  // namespace qubrix
