// What check adds to its report: the grade of every level, as the last field of the level's
// line, and a warning for a level graded easier than the one before it in its band.
// Words: a band is a run of consecutive levels sharing size, difficulty and diagonal rule; one
// grade is easier than another by the grader's easierThan (difficulty level, then score), the
// order in which the level maker numbers its levels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/LevelCheck.h"

namespace qubrix::tools {

struct GradedLevels {
  std::vector<std::string> levelLines;    // each level's line and a tab, then its grade as grade prints it ("-" unread)
  std::vector<std::string> warningLines;  // "warning N: grade G falls below level M's G' in its band"
};

// Grades each checked level by its givens, with the rule it is played with; warnings do not
// change check's exit code.
GradedLevels gradeCheckedLevels(const std::vector<store::CheckedLevel>& levels, std::int64_t budget);

}  // namespace qubrix::tools
