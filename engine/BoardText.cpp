// Reading and writing board text.
#include "engine/BoardText.h"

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

// Reads a row of one-digit fields that ends where its last field ends: at a ';', or in the last
// row at the text's end or at a ',' before fields beyond the size. False when the text does not
// start with one; the fields before the first that is not a digit and a comma are written.
bool readDigitRow(std::string_view rest, int rowCount, bool lastRow, Line& row) {
  const std::size_t width = static_cast<std::size_t>(2 * rowCount - 1);
  if (rest.size() < width || (rest.size() == width && !lastRow)) return false;
  if (rest.size() > width && rest[width] != ';' && !(lastRow && rest[width] == ',')) return false;
  for (std::size_t i = 0; i < width; i += 2) {
    const int v = rest[i] - '0';
    if (v < 0 || v > 9 || (i + 1 < width && rest[i + 1] != ',')) return false;
    row[i / 2 + 1] = static_cast<std::int16_t>(v >= 1 && v <= rowCount ? v : 0);
  }
  return true;
}

}  // namespace

bool parseBoardText(std::string_view text, Grid& target, int rowCount) {
  if (rowCount < 1 || rowCount > kMaxSize) return false;
  // An empty text has no first row: it fails at row 1.
  if (text.empty()) return false;
  // One pass: each row and each field is taken where the one before it ended. Fields are
  // written as they are read, up to the first missing one; rows and fields beyond the size are
  // not read.
  std::string_view rest = text;
  for (int r = 1; r <= rowCount; ++r) {
    // Nearly every row is one digit a field: read in place, without a search for its end.
    if (readDigitRow(rest, rowCount, r == rowCount, target[r])) {
      if (r < rowCount) rest = rest.substr(static_cast<std::size_t>(2 * rowCount));
      continue;
    }
    const std::size_t rowEnd = rest.find(';');
    const std::string_view row = rest.substr(0, rowEnd);
    std::size_t start = 0;
    bool fieldLeft = true;
    for (int c = 1; c <= rowCount; ++c) {
      if (!fieldLeft) return false;
      // A lone digit ended by a comma or by the row is read in place, without a search for
      // the comma: nearly every field is one, and a search per field cost as much as a count.
      if (start < row.size() && row[start] >= '0' && row[start] <= '9' &&
          (start + 1 == row.size() || row[start + 1] == ',')) {
        const int v = row[start] - '0';
        target[r][c] = static_cast<std::int16_t>(v >= 1 && v <= rowCount ? v : 0);
        fieldLeft = start + 1 < row.size();
        start += 2;
        continue;
      }
      const std::size_t comma = row.find(',', start);
      fieldLeft = comma != std::string_view::npos;
      const auto v = leadingNumber16(row.substr(start, fieldLeft ? comma - start : std::string_view::npos));
      if (!v) return false;
      target[r][c] = (*v >= 1 && *v <= rowCount) ? *v : 0;
      start = comma + 1;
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
