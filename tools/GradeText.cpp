// The grade's printed forms.
#include "tools/GradeText.h"

namespace qubrix::tools {

std::string gradeText(const GradeResult& grade) {
  if (!grade.decided) return "undecided";
  if (grade.solutions != 1) return "count " + std::to_string(grade.solutions);
  if (grade.needsGuessing) return "guessing " + std::to_string(grade.guesses);
  if (!grade.hardest) return "0 none";
  return std::to_string(grade.score) + " " + std::string(grading::infoOf(*grade.hardest).name);
}

std::string techniqueTable() {
  std::string table;
  for (const auto& info : grading::kTechniques) {
    const std::string weight = std::to_string(info.weight);
    table += "      " + std::string(4 - weight.size(), ' ') + weight + "  level " + std::to_string(info.difficulty) + "  " +
             std::string(info.name) + "\n";
  }
  return table;
}

}  // namespace qubrix::tools
