// The boards the step-by-step checks of the grader go through: every delivered level, and a
// sample of the public set top1465, each handed to a check with its size, rule and a name for
// the message of a failed check.
// Words: a check is called as check(givens, rows, diagonal, name).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bench/support/BoardSets.h"
#include "tests/grader/GradingChecks.h"
#include "tests/support/LevelLines.h"

namespace qubrix::testing {

// Every level of data/levels.txt; a line that is not a level fails the test.
template <typename Check>
void checkDeliveredLevels(const Check& check) {
  const auto levels = readLevelLines(QUBRIX_LEVELS_FILE);
  ASSERT_GT(levels.size(), 50u) << QUBRIX_LEVELS_FILE;
  for (const LevelLine& level : levels) {
    ASSERT_TRUE(level.wellFormed()) << level.text;
    check(gridOf(level.givens(), level.rows()), level.rows(), level.diagonal(), "level " + level.number());
  }
}

// Every stride-th board of top1465 from the first; the test is skipped where the set is absent.
template <typename Check>
void checkPublicBoards(std::size_t stride, const Check& check) {
  const std::string path = std::string(QUBRIX_PUBLIC_SETS) + "/top1465.txt";
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no public set at " << path;
  const bench::BoardSet set = bench::readPuzzleLines(path);
  ASSERT_GT(set.boards.size(), 1000u);
  for (std::size_t i = 0; i < set.boards.size(); i += stride) {
    check(set.boards[i], 9, false, "top1465 board " + std::to_string(i + 1));
  }
}

}  // namespace qubrix::testing
