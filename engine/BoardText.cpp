// Reading and writing board text.
#include "engine/BoardText.h"

#include "engine/Numbers.h"

namespace qubrix {
namespace {

// The piece of text between the index-th and the next separator, counting from 0;
// false when the text has fewer pieces.
bool nthPiece(std::string_view text, char separator, int index, std::string_view& piece) {
  std::size_t start = 0;
  for (int k = 0; k < index; ++k) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) return false;
    start = at + 1;
  }
  const std::size_t end = text.find(separator, start);
  piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
  return true;
}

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
  std::string_view rest = text;
  for (int r = 1; r <= rowCount; ++r) {
    const std::size_t rowEnd = rest.find(';');
    const std::string_view row = rest.substr(0, rowEnd);
    for (int c = 1; c <= rowCount; ++c) {
      std::string_view field;
      if (!nthPiece(row, ',', c - 1, field)) return false;
      const auto v = leadingNumber16(field);
      if (!v) return false;
      target[r][c] = (*v >= 1 && *v <= rowCount) ? *v : 0;
    }
    if (r < rowCount) {
      if (rowEnd == std::string_view::npos) return false;
      rest = rest.substr(rowEnd + 1);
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
