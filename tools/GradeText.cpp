// The grade's printed forms.
#include "tools/GradeText.h"

#include "engine/TechniqueNames.h"

namespace qubrix::tools {

// The order of the tests matters: a solution count means something only once the solver has
// decided, and a level and score only for exactly one solution. Guessing is tested before the
// hardest technique, so a solve that stalled after using some techniques still prints "guessing".
std::string gradeText(const GradeResult& grade) {
  if (!grade.decided) return "undecided";
  if (grade.solutions != 1) return "count " + std::to_string(grade.solutions);
  const std::string technique = grade.needsGuessing ? "guessing"
                                : grade.hardest     ? std::string(grading::infoOf(*grade.hardest).name)
                                                    : "none";
  return std::to_string(difficultyOf(grade)) + " " + std::to_string(grade.score) + " " + technique;
}

namespace {

// Cells count from 0 along the rows: with n = 9, cell 10 is r2c2.
std::string cellName(int cell, int n) { return "r" + std::to_string(cell / n + 1) + "c" + std::to_string(cell % n + 1); }

// A unit as the layout numbers them: rows, columns, blocks, then the two diagonals.
std::string unitName(int unit, int n) {
  const char* kinds[] = {"row", "column", "block", "diagonal"};
  // Both diagonals follow the 3n rows, columns and blocks: with n = 9, unit 10 is column 2 and
  // unit 28 is diagonal 2.
  const int kind = unit / n < 3 ? unit / n : 3;
  return std::string(kinds[kind]) + " " + std::to_string(unit - kind * n + 1);
}

}  // namespace

std::string stepsText(const GradeResult& grade, int rowCount) {
  std::string text;
  int number = 0;
  for (const grading::Step& step : grade.steps) {
    text += "  " + std::to_string(++number) + " " + std::string(grading::infoOf(step.technique).name) + " (" +
            std::string(grading::chineseNameOf(step.technique)) + ")";
    // A negative unit means the step names none.
    if (step.unit >= 0) text += " in " + unitName(step.unit, rowCount);
    text += ":";
    for (const auto& p : step.placements) text += " " + cellName(p.cell, rowCount) + "=" + std::to_string(p.number);
    for (const auto& e : step.eliminations) text += " " + cellName(e.cell, rowCount) + "-" + std::to_string(e.number);
    // The last step ends in a line break too, which runGrade removes.
    text += "\n";
  }
  return text;
}

std::string techniqueTable() {
  std::string table;
  for (const auto& info : grading::kTechniques) {
    // Ratings are held in tenths: 45 prints as 4.5.
    const std::string rating = std::to_string(info.rating / 10) + "." + std::to_string(info.rating % 10);
    // The padding is unsigned, so a rating must print in at most four characters (99.9).
    table += "      " + std::string(4 - rating.size(), ' ') + rating + "  level " + std::to_string(info.difficulty) + "  " +
             std::string(info.name) + "\n";
  }
  return table;
}

}  // namespace qubrix::tools
