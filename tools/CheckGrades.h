// What check adds to its report: the grade of every level, as the last field of the level's
// line, and a warning for a level whose grade falls below the one before it in its band by more
// than kOrderMargin.
// Words: a band is a run of consecutive levels sharing size, difficulty and diagonal rule; a
// grade's rank is the grader's rankOf, by which the level maker orders its levels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/LevelCheck.h"

namespace qubrix::tools {

// A level may grade up to a tenth below the level before it in its band without a warning.
inline constexpr double kOrderMargin = 0.10;

struct GradedLevels {
  std::vector<std::string> levelLines;    // each level's line and a tab, then its grade as grade prints it ("-" unread)
  std::vector<std::string> warningLines;  // "warning N: grade ... falls below level M's ..."
};

// Grades each checked level by its givens, with the rule it is played with; warnings do not
// change check's exit code.
GradedLevels gradeCheckedLevels(const std::vector<store::CheckedLevel>& levels, std::int64_t budget);

}  // namespace qubrix::tools
