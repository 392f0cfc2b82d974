// The grader's bit count, through the processor's instruction where it has one, against the
// standard library's count on every 16-bit word and a spread of wider ones, and on cell sets.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "engine/BitCount.h"
#include "engine/CandidateGrid.h"

namespace qubrix {
namespace {

TEST(BitCount, CountsAsTheLibraryDoes) {
  for (std::uint32_t word = 0; word <= 0xFFFF; ++word) ASSERT_EQ(countBits(word), std::popcount(word)) << word;
  std::uint32_t word = 0x9E3779B9u;
  for (int i = 0; i < 100000; ++i) {
    word = word * 1664525u + 1013904223u;
    ASSERT_EQ(countBits(word), std::popcount(word)) << word;
  }
  EXPECT_EQ(countBits(0xFFFFFFFFu), 32);
  std::uint64_t wide = 0x9E3779B97F4A7C15u;
  for (int i = 0; i < 100000; ++i) {
    wide = wide * 6364136223846793005u + 1442695040888963407u;
    ASSERT_EQ(countBits64(wide), std::popcount(wide)) << wide;
  }
  EXPECT_EQ(countBits64(~std::uint64_t{0}), 64);
}

// A cell set counted by its words gives the set's own count, down to the last cell.
TEST(BitCount, CellSetsCountAsTheirOwnCount) {
  grading::CellSet cells;
  EXPECT_EQ(grading::countCells(cells), 0);
  std::uint64_t state = 12345;
  for (int i = 0; i < 2000; ++i) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    cells.flip(static_cast<std::size_t>(state >> 56));
    ASSERT_EQ(grading::countCells(cells), static_cast<int>(cells.count())) << cells;
  }
  cells.set();
  EXPECT_EQ(grading::countCells(cells), grading::kMaxCells);
  cells.reset();
  cells.set(grading::kMaxCells - 1);
  EXPECT_EQ(grading::countCells(cells), 1);
}

}  // namespace
}  // namespace qubrix
