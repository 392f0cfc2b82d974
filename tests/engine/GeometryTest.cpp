// The board's geometry: units in their order, the block of a cell, peers and slots, stated as
// properties over every size with and without the diagonal rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/Geometry.h"

namespace qubrix::testing {
namespace {

std::vector<UnitKind> kindsInOrder(const Geometry& g) {
  std::vector<UnitKind> kinds;
  for (const Unit& u : g.units()) {
    if (kinds.empty() || kinds.back() != u.kind) kinds.push_back(u.kind);
  }
  return kinds;
}

TEST(Geometry, UnitsComeRowsColumnsDiagonalsThenBlocksAndEachHoldsTheSizesCells) {
  for (int size : kBoardSizes) {
    for (bool diagonal : {false, true}) {
      const Geometry& g = geometryOf(size, diagonal);
      std::vector<UnitKind> expected{UnitKind::Row, UnitKind::Column};
      if (diagonal) expected.insert(expected.end(), {UnitKind::FirstDiagonal, UnitKind::SecondDiagonal});
      expected.push_back(UnitKind::Block);
      EXPECT_EQ(kindsInOrder(g), expected) << size;
      EXPECT_EQ(g.units().size(), static_cast<std::size_t>(3 * size + (diagonal ? 2 : 0))) << size;
      for (const Unit& u : g.units()) {
        const std::set<int> distinct(u.cells().begin(), u.cells().end());
        EXPECT_EQ(distinct.size(), static_cast<std::size_t>(size));
        for (int slot : distinct) EXPECT_TRUE(g.onBoard(rowOfSlot(slot), columnOfSlot(slot)));
      }
    }
  }
}

// Each red line lies between two bands or two stacks: every cell of the board is in exactly
// one block, a block never straddles a band's edge, and blocks come band by band.
TEST(Geometry, EveryCellLiesInExactlyOneBlockAndBlockOfFindsIt) {
  for (int size : kBoardSizes) {
    const Geometry& g = geometryOf(size, false);
    const BlockShape shape = *g.blockShape();
    std::vector<int> seen(kSlotCount, 0);
    int previousBand = 1;
    for (const Unit& block : g.blocks()) {
      EXPECT_GE(block.band, previousBand);
      previousBand = block.band;
      for (int slot : block.cells()) {
        ++seen[static_cast<std::size_t>(slot)];
        EXPECT_EQ((rowOfSlot(slot) - 1) / shape.height + 1, block.band) << size;
        EXPECT_EQ((columnOfSlot(slot) - 1) / shape.width + 1, block.stack) << size;
        EXPECT_EQ(g.blockOf(rowOfSlot(slot), columnOfSlot(slot)), &block) << size;
      }
    }
    for (int r = 1; r <= size; ++r) {
      for (int c = 1; c <= size; ++c) EXPECT_EQ(seen[static_cast<std::size_t>(*slotOf(r, c))], 1) << size;
    }
    EXPECT_EQ(g.blockOf(0, 1), nullptr);
    EXPECT_EQ(g.blockOf(size + 1, 1), nullptr);
  }
}

TEST(Geometry, PeersAreTheOtherCellsOfTheCellsUnitsAndPeerhoodIsMutual) {
  for (int size : kBoardSizes) {
    for (bool diagonal : {false, true}) {
      const Geometry& g = geometryOf(size, diagonal);
      for (int r = 1; r <= size; ++r) {
        for (int c = 1; c <= size; ++c) {
          const int slot = *slotOf(r, c);
          std::set<int> expected;
          for (const Unit& u : g.units()) {
            if (std::ranges::find(u.cells(), slot) == u.cells().end()) continue;
            expected.insert(u.cells().begin(), u.cells().end());
          }
          expected.erase(slot);
          const auto peers = g.peers(slot);
          EXPECT_EQ(std::set<int>(peers.begin(), peers.end()), expected) << size << " " << r << "," << c;
          EXPECT_TRUE(std::ranges::is_sorted(peers));
          for (int peer : peers) EXPECT_NE(std::ranges::find(g.peers(peer), slot), g.peers(peer).end());
        }
      }
    }
  }
}

TEST(Geometry, SlotsNumberTheSixteenBySixteenCellsRowByRow) {
  EXPECT_EQ(slotOf(1, 1), 0);
  EXPECT_EQ(slotOf(1, 16), 15);
  EXPECT_EQ(slotOf(2, 1), 16);
  EXPECT_EQ(slotOf(16, 16), kSlotCount - 1);
  for (auto [r, c] : {std::pair{0, 1}, {1, 0}, {17, 1}, {1, 17}, {-1, -1}}) EXPECT_FALSE(slotOf(r, c)) << r << "," << c;
  for (int slot = 0; slot < kSlotCount; ++slot) EXPECT_EQ(slotOf(rowOfSlot(slot), columnOfSlot(slot)), slot);
}

// A size that is not one of the seven keeps its lines, at most 16 of each, and has no blocks.
TEST(Geometry, SizesWithoutABlockShapeHaveLinesOnly) {
  for (int size : {-32768, -1, 0, 1, 5, 10, 17, 32767}) {
    const Geometry& g = geometryOf(size, true);
    const int n = boundedSize(size);
    EXPECT_EQ(g.size(), n) << size;
    EXPECT_TRUE(g.blocks().empty()) << size;
    EXPECT_EQ(g.units().size(), static_cast<std::size_t>(2 * n + 2)) << size;
    EXPECT_EQ(g.blockOf(1, 1), nullptr) << size;
  }
}

}  // namespace
}  // namespace qubrix::testing
