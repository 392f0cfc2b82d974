// The grades of check, from the grader, each level graded with the rule it is played with.
#include "tools/CheckGrades.h"

#include "engine/Grader.h"
#include "tools/GradeText.h"

namespace qubrix::tools {
namespace {

bool sameBand(const store::LevelRecord& a, const store::LevelRecord& b) {
  return a.rowCount == b.rowCount && a.diagonal == b.diagonal && a.difficulty.trimmed() == b.difficulty.trimmed();
}

}  // namespace

GradedLevels gradeCheckedLevels(const std::vector<store::CheckedLevel>& levels, std::int64_t budget) {
  GradedLevels graded;
  // The last uniquely solvable level and its grade; an unread or unsound level ends the band.
  const store::LevelRecord* previous = nullptr;
  GradeResult previousGrade;
  for (const auto& level : levels) {
    if (!level.record) {
      graded.levelLines.push_back(level.line + "\t-");
      previous = nullptr;
      continue;
    }
    const store::LevelRecord& record = *level.record;
    const GradeResult grade = gradeBoard(record.puzzle, record.rowCount, record.diagonal, {.budget = budget});
    graded.levelLines.push_back(level.line + "\t" + gradeText(grade));
    const bool unique = grade.decided && grade.solutions == 1;
    if (unique && previous != nullptr && sameBand(*previous, record) && easierThan(grade, previousGrade)) {
      graded.warningLines.push_back("warning " + std::to_string(record.levelNumber) + ": grade " + gradeText(grade) +
                                    " falls below level " + std::to_string(previous->levelNumber) + "'s " +
                                    gradeText(previousGrade) + " in its band");
    }
    previous = unique ? &record : nullptr;
    previousGrade = grade;
  }
  return graded;
}

}  // namespace qubrix::tools
