// What check adds to its report: the grade of every level, and a warning for a level whose
// grade falls below the one before it in its band by more than kOrderMargin.
// Words: a band is a run of consecutive levels sharing size, difficulty and diagonal rule; a
// grade's rank is the grader's rankOf, by which the level maker orders its levels.
#pragma once

#include <string>
#include <vector>

namespace qubrix::tools {

// A level may grade up to a tenth below the level before it in its band without a warning.
inline constexpr double kOrderMargin = 0.10;

struct GradeReport {
  std::vector<std::string> gradeLines;    // "grade N\tSCORE TECHNIQUE" and the like, in level order
  std::vector<std::string> warningLines;  // "N: grade ... falls below level M ..."
};

// The grades of every readable level of the database; nothing on a file that cannot be read.
GradeReport gradeLevelDatabase(const std::string& databasePath);

// Prints the grade lines, then the warnings, on standard output; warnings do not change check's exit code.
void printGrades(const std::string& databasePath);

}  // namespace qubrix::tools
