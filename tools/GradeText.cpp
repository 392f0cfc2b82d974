// The grade's printed forms.
#include "tools/GradeText.h"

namespace qubrix::tools {

std::string gradeText(const GradeResult& grade) {
  if (grade.solutions != 1) return "count " + std::to_string(grade.solutions);
  const std::string technique = grade.needsGuessing ? "guessing"
                                : grade.hardest     ? std::string(grading::infoOf(*grade.hardest).name)
                                                    : "none";
  return std::to_string(difficultyOf(grade)) + " " + std::to_string(grade.score) + " " + technique;
}

std::string techniqueTable() {
  std::string table;
  for (const auto& info : grading::kTechniques) {
    const std::string rating = std::to_string(info.rating / 10) + "." + std::to_string(info.rating % 10);
    table += "      " + std::string(4 - rating.size(), ' ') + rating + "  level " + std::to_string(info.difficulty) + "  " +
             std::string(info.name) + "\n";
  }
  return table;
}

}  // namespace qubrix::tools
