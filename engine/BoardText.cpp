// Reading and writing board text.
#include "engine/BoardText.h"

#include "engine/Fields.h"
#include "engine/Numbers.h"

namespace qubrix {
namespace {

// One field of board text: the digits of v when 1 ≤ v ≤ rowCount, otherwise "0".
void appendBoardField(std::string& out, int v, int rowCount) {
  if (v >= 1 && v <= rowCount) {
    out += std::to_string(v);
  } else {
    out += '0';
  }
}

}  // namespace

bool parseBoardText(std::string_view text, Grid& target, int rowCount) {
  if (rowCount < 1 || rowCount > kMaxSize) return false;
  // An empty text has no first row: it fails at row 1.
  if (text.empty()) return false;
  // Fields are written as they are read, up to the first missing one; rows and fields beyond
  // the size are not read.
  const auto rows = splitFields(text, ';');
  for (int r = 1; r <= rowCount; ++r) {
    if (static_cast<std::size_t>(r) > rows.size()) return false;
    const auto fields = splitFields(rows[static_cast<std::size_t>(r - 1)], ',');
    for (int c = 1; c <= rowCount; ++c) {
      if (static_cast<std::size_t>(c) > fields.size()) return false;
      const auto v = leadingNumber16(fields[static_cast<std::size_t>(c - 1)]);
      if (!v) return false;
      target[r][c] = (*v >= 1 && *v <= rowCount) ? *v : 0;
    }
  }
  return true;
}

std::string writeBoardText(const Grid& grid, int rowCount) {
  const int n = boundedSize(rowCount);
  std::string out;
  out.reserve(static_cast<std::size_t>(n * n * 3));
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      appendBoardField(out, grid[r][c], n);
      if (c < n) out += ',';
    }
    if (r < n) out += ';';
  }
  return out;
}

}  // namespace qubrix
