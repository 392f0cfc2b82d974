// The grades of check, from the grader, each level graded with the rule it is played with.
#include "tools/CheckGrades.h"

#include <cstdint>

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
  // The last uniquely solvable level and its rank; an unread or unsound level ends the band.
  const store::LevelRecord* previous = nullptr;
  std::int64_t previousRank = 0;
  for (const auto& level : levels) {
    if (!level.record) {
      graded.levelLines.push_back(level.line + "\t-");
      previous = nullptr;
      continue;
    }
    const store::LevelRecord& record = *level.record;
    const GradeResult grade = gradeBoard(record.puzzle, record.rowCount, record.diagonal, budget);
    graded.levelLines.push_back(level.line + "\t" + gradeText(grade));
    const std::int64_t rank = rankOf(grade);
    const bool unique = grade.decided && grade.solutions == 1;
    if (unique && previous != nullptr && sameBand(*previous, record) &&
        static_cast<double>(rank) < static_cast<double>(previousRank) * (1.0 - kOrderMargin)) {
      graded.warningLines.push_back("warning " + std::to_string(record.levelNumber) + ": grade " + gradeText(grade) +
                                    " falls below level " + std::to_string(previous->levelNumber) +
                                    "'s by more than a tenth in its band");
    }
    previous = unique ? &record : nullptr;
    previousRank = rank;
  }
  return graded;
}

}  // namespace qubrix::tools
