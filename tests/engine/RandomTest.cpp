// The random sources: numbers in [0, 1) with 53 bits, reproducible seeds, and clock draws that
// do not repeat one another.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/Random.h"

namespace qubrix {
namespace {

TEST(Random, UnitFromBitsKeepsTheTop53Bits) {
  EXPECT_EQ(unitFromBits(0), 0.0);
  EXPECT_EQ(unitFromBits(~0ull), std::nextafter(1.0, 0.0));
  EXPECT_EQ(unitFromBits(1ull << 63), 0.5);
  EXPECT_EQ(unitFromBits((1ull << 11) - 1), 0.0);  // the low 11 bits do not count
  EXPECT_EQ(unitFromBits(1ull << 11), 0x1.0p-53);
}

TEST(Random, SeededSourcesRepeatTheirSeedAndDifferAcrossSeeds) {
  SeededRandom a{42}, b{42}, c{43};
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const double x = a.next();
    EXPECT_EQ(x, b.next());
    if (x != c.next()) differs = true;
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, 1.0);
  }
  EXPECT_TRUE(differs);
}

TEST(Random, ClockDrawsWithinOneTickDoNotRepeat) {
  ClockRandom clock;
  std::set<double> seen;
  // Far more draws than clock ticks pass meanwhile on a coarse clock.
  for (int i = 0; i < 10000; ++i) {
    const double x = clock.next();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    seen.insert(x);
  }
  EXPECT_EQ(seen.size(), 10000u);
}

// Sources made back to back, most of them within one tick of a coarse clock, each start apart.
TEST(Random, ClockSourcesMadeTogetherDrawDifferently) {
  std::set<double> firstDraws;
  for (int i = 0; i < 10000; ++i) firstDraws.insert(ClockRandom{}.next());
  EXPECT_EQ(firstDraws.size(), 10000u);
}

}  // namespace
}  // namespace qubrix
