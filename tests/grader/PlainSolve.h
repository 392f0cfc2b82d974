// The grader's steps set beside those of the plain solve, which tries every technique on the whole
// grid after every step: the grade's skipping of unchanged places must never change a step.
// Words: a step sequence is every step of a solve in order, each with its technique, its unit and
// the numbers it placed and took away, in the order it made them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CandidateGrid.h"
#include "engine/Grader.h"
#include "engine/Techniques.h"

namespace qubrix::testing {

inline std::vector<grading::Step> plainSolveSteps(const Grid& givens, int size, bool diagonal) {
  grading::CandidateGrid grid(grading::layoutOf(size, diagonal), givens);
  std::vector<grading::Step> steps;
  while (grid.emptyCount() > 0) {
    auto step = grading::nextStep(grid);
    if (!step) break;
    steps.push_back(std::move(*step));
  }
  return steps;
}

inline std::string describeStep(const grading::Step& step) {
  std::string text(grading::infoOf(step.technique).name);
  text += " unit " + std::to_string(step.unit) + " placed";
  for (const auto& p : step.placements) text += " " + std::to_string(p.cell) + "=" + std::to_string(p.number);
  text += " took";
  for (const auto& e : step.eliminations) text += " " + std::to_string(e.cell) + "-" + std::to_string(e.number);
  return text;
}

// The grade's steps are the plain solve's, one for one; the first step that differs is named.
inline void expectPlainSolveSteps(const Grid& givens, int size, bool diagonal, const std::string& name) {
  const GradeResult grade = gradeBoard(givens, size, diagonal, {.keepSteps = true});
  ASSERT_EQ(grade.solutions, 1) << name;
  const std::vector<grading::Step> plain = plainSolveSteps(givens, size, diagonal);
  for (std::size_t i = 0; i < std::min(plain.size(), grade.steps.size()); ++i) {
    const auto& a = grade.steps[i];
    const auto& b = plain[i];
    const bool same = a.technique == b.technique && a.unit == b.unit && a.placements == b.placements && a.eliminations == b.eliminations;
    ASSERT_TRUE(same) << name << ": step " << i << " is " << describeStep(a) << ", the plain solve's " << describeStep(b);
  }
  EXPECT_EQ(grade.steps.size(), plain.size()) << name;
}

}  // namespace qubrix::testing
