// The geometries of every size, built once on first use.
// Words: index 0..16 is a size bounded to 16; index 17 is any size above 16, which has no blocks.
#include "engine/Geometry.h"

#include <memory>

namespace qubrix {
namespace {

constexpr int kOversize = kGridSide;

struct Table {
  std::array<std::unique_ptr<const Geometry>, kGridSide + 1> plain;
  std::array<std::unique_ptr<const Geometry>, kGridSide + 1> diagonal;
};

const Table& table() {
  static const Table t = [] {
    Table built;
    for (int i = 0; i <= kOversize; ++i) {
      const int n = i == kOversize ? kMaxSize : i;
      const auto shape = i == kOversize ? std::nullopt : blockShapeOf(i);
      built.plain[static_cast<std::size_t>(i)] = std::make_unique<const Geometry>(n, shape, false);
      built.diagonal[static_cast<std::size_t>(i)] = std::make_unique<const Geometry>(n, shape, true);
    }
    return built;
  }();
  return t;
}

}  // namespace

const Geometry& geometryOf(int rowCount, bool diagonal) {
  const int i = rowCount < 0 ? 0 : (rowCount > kMaxSize ? kOversize : rowCount);
  const Table& t = table();
  return *(diagonal ? t.diagonal : t.plain)[static_cast<std::size_t>(i)];
}

}  // namespace qubrix
