// What holds for the bands of the delivered levels, whichever levels they are: a band is the
// levels of one size, difficulty and diagonal rule; its numbers follow one another without a
// gap and no other band comes between them; in number order the boards never get smaller and
// the difficulty never falls. Both the level text and the built database are held to it.
// Words: a run is a stretch of levels, in number order, of one size and rule.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace qubrix::testing {

struct DeliveredLevel {
  int number = 0;
  int rowCount = 0;
  std::string difficulty;  // " 5 级"
  bool diagonal = false;
};

// The number of levels the game is delivered with.
inline constexpr std::size_t kDeliveredLevels = 89;

// The first and last number of each run of consecutive numbers with one size and rule.
inline std::vector<std::pair<int, int>> runsOf(const std::vector<DeliveredLevel>& levels) {
  std::vector<std::pair<int, int>> runs;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const bool continues = i > 0 && levels[i].number == levels[i - 1].number + 1 &&
                           levels[i].rowCount == levels[i - 1].rowCount && levels[i].diagonal == levels[i - 1].diagonal;
    if (continues) runs.back().second = levels[i].number;
    else runs.emplace_back(levels[i].number, levels[i].number);
  }
  return runs;
}

// The levels in number order.
inline void expectBandsInNumberOrder(const std::vector<DeliveredLevel>& levels) {
  ASSERT_FALSE(levels.empty());
  EXPECT_EQ(levels.front().number, 1) << "the first level is 1";
  using Band = std::tuple<int, std::string, bool>;
  std::set<Band> ended;
  for (std::size_t i = 1; i < levels.size(); ++i) {
    const DeliveredLevel& before = levels[i - 1];
    const DeliveredLevel& level = levels[i];
    SCOPED_TRACE("level " + std::to_string(level.number));
    ASSERT_GT(level.number, before.number);
    const Band band{level.rowCount, level.difficulty, level.diagonal};
    const Band previous{before.rowCount, before.difficulty, before.diagonal};
    if (band == previous) {
      EXPECT_EQ(level.number, before.number + 1) << "a gap inside a band";
      continue;
    }
    ended.insert(previous);
    EXPECT_EQ(ended.count(band), 0u) << "a band split by another";
    EXPECT_GE(level.rowCount, before.rowCount) << "a smaller board after a larger one";
    // std::stoi skips the leading blank and stops at the blank before 级.
    EXPECT_GE(std::stoi(level.difficulty), std::stoi(before.difficulty)) << "an easier band after a harder one";
  }
}

}  // namespace qubrix::testing
