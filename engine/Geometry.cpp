// The geometries of every size, each built on its first use.
// Words: index 0..16 is a size bounded to 16; index 17 is any size above 16, which has no blocks.
#include "engine/Geometry.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace qubrix {
namespace {

constexpr int kOversize = kGridSide;
constexpr std::size_t kEntries = 2 * (kGridSide + 1);  // plain, then diagonal

// One geometry is some 20 KiB and a game uses a size or two, so none is built before it is
// asked for; once built, a geometry is found by one atomic read.
struct Table {
  std::mutex building;
  std::array<std::unique_ptr<const Geometry>, kEntries> owned;
  std::array<std::atomic<const Geometry*>, kEntries> ready{};
};

}  // namespace

const Geometry& geometryOf(int rowCount, bool diagonal) {
  static Table table;
  const int i = rowCount < 0 ? 0 : (rowCount > kMaxSize ? kOversize : rowCount);
  const std::size_t entry = static_cast<std::size_t>(i) + (diagonal ? kGridSide + 1 : 0);
  if (const Geometry* geometry = table.ready[entry].load(std::memory_order_acquire)) return *geometry;
  const std::lock_guard lock(table.building);
  if (!table.owned[entry]) {
    const int n = i == kOversize ? kMaxSize : i;
    const auto shape = i == kOversize ? std::nullopt : blockShapeOf(i);
    table.owned[entry] = std::make_unique<const Geometry>(n, shape, diagonal);
    table.ready[entry].store(table.owned[entry].get(), std::memory_order_release);
  }
  return *table.owned[entry];
}

}  // namespace qubrix
