// Fuzz target: the board text reader against a slow reference that splits the whole text
// first, the written text read back to the same board, and nothing written outside the square.
// Words: the first byte chooses the size (1 to 16), the rest is the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BoardText.h"
#include "tests/fuzz/ReferenceNumber.h"

namespace {

using qubrix::Grid;

constexpr std::int16_t kUntouched = 77;

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

// Fewer than n rows or fields, or a number outside 16 bits, fails; an empty text has no row.
bool referenceRead(std::string_view text, Grid& grid, int n) {
  if (text.empty()) return false;
  const auto rows = split(text, ';');
  if (rows.size() < static_cast<std::size_t>(n)) return false;
  for (int r = 1; r <= n; ++r) {
    const auto fields = split(rows[static_cast<std::size_t>(r - 1)], ',');
    if (fields.size() < static_cast<std::size_t>(n)) return false;
    for (int c = 1; c <= n; ++c) {
      const std::int64_t v = qubrix::fuzz::referenceLeadingNumber(fields[static_cast<std::size_t>(c - 1)]);
      if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max()) return false;
      grid[r][c] = static_cast<std::int16_t>(v >= 1 && v <= n ? v : 0);
    }
  }
  return true;
}

Grid untouchedGrid() {
  Grid grid{};
  for (auto& row : grid) row.fill(kUntouched);
  return grid;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int n = 1 + data[0] % 16;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  Grid read = untouchedGrid();
  Grid expected = untouchedGrid();
  const bool ok = qubrix::parseBoardText(text, read, n);
  if (ok != referenceRead(text, expected, n)) std::abort();
  if (!ok) return 0;
  if (read != expected) std::abort();  // inside the square the reference's values, outside untouched

  const std::string written = qubrix::writeBoardText(read, n);
  Grid again = untouchedGrid();
  if (!qubrix::parseBoardText(written, again, n) || again != read) std::abort();
  if (qubrix::writeBoardText(again, n) != written) std::abort();
  return 0;
}
