// The grades of check, from the grader, each level read with the rule it is played with.
#include "tools/CheckGrades.h"

#include <QString>
#include <iostream>

#include "engine/BoardText.h"
#include "engine/Grader.h"
#include "store/LevelExchange.h"
#include "tools/GradeText.h"

namespace qubrix::tools {

GradeReport gradeLevelDatabase(const std::string& databasePath) {
  GradeReport report;
  std::string error;
  const auto levels = store::readStoredLevels(QByteArray::fromStdString(databasePath), 0, error);
  if (!levels) return report;
  const store::StoredLevel* previous = nullptr;
  std::int64_t previousRank = 0;
  for (const auto& level : *levels) {
    Grid givens{};
    if (!isBoardSize(level.rowCount) || !parseBoardText(level.givens.toStdString(), givens, level.rowCount)) {
      report.gradeLines.push_back("grade " + std::to_string(level.levelNumber) + "\t-");
      previous = nullptr;
      continue;
    }
    const GradeResult grade = gradeBoard(givens, level.rowCount, level.diagonal);
    report.gradeLines.push_back("grade " + std::to_string(level.levelNumber) + "\t" + gradeText(grade));
    const std::int64_t rank = rankOf(grade);
    const bool sameBand = previous != nullptr && previous->rowCount == level.rowCount &&
                          previous->difficulty == level.difficulty && previous->diagonal == level.diagonal;
    if (grade.solutions == 1 && sameBand && static_cast<double>(rank) < static_cast<double>(previousRank) * (1.0 - kOrderMargin)) {
      report.warningLines.push_back(std::to_string(level.levelNumber) + ": grade " + gradeText(grade) +
                                    " falls below level " + std::to_string(previous->levelNumber) +
                                    "'s by more than a tenth in its band");
    }
    previous = grade.solutions == 1 ? &level : nullptr;
    previousRank = rank;
  }
  return report;
}

void printGrades(const std::string& databasePath) {
  const GradeReport report = gradeLevelDatabase(databasePath);
  for (const auto& line : report.gradeLines) std::cout << line << "\n";
  for (const auto& line : report.warningLines) std::cout << "warning " << line << "\n";
}

}  // namespace qubrix::tools
