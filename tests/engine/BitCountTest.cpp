// The grader's bit count, through the processor's instruction where it has one, against the
// standard library's count on every 16-bit word and a spread of wider ones.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "engine/BitCount.h"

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
}

}  // namespace
}  // namespace qubrix
