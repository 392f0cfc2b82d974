// Grading a board by the techniques a player needs: a logical solve that always takes the
// easiest technique that makes progress, for every size and with or without the diagonal rule.
// Words: the hardest technique is the hardest one the solve used; a hard step is a step of any
// technique but the hidden single; a board needs guessing when the techniques stall before the
// last cell; the score orders boards by difficulty: the hardest technique's rating first, then
// the count of hard steps.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Board.h"
#include "engine/Solver.h"
#include "engine/Techniques.h"

namespace qubrix {

struct GradeResult {
  int solutions = 0;               // the exact solver's count, stopped at 2; only 1 is graded
  bool decided = true;             // false: the exact solver's budget ran out before it knew
  bool needsGuessing = false;      // the techniques stalled
  std::int64_t guesses = 0;        // the exact solver's guesses while counting
  std::optional<grading::Technique> hardest;  // nothing for a board with no empty cell
  int hardSteps = 0;
  std::int64_t score = 0;          // see scoreOf
  std::array<int, grading::kTechniqueCount> uses{};
  Grid solved{};  // what the techniques placed, givens included
  std::vector<grading::Step> steps;  // every step in order, when asked for
};

// How a grade runs: the exact solver may make budget guesses (see countWithin) before the board
// is left undecided; keepSteps keeps every step in order.
struct GradeOptions {
  std::int64_t budget = kNoBudget;
  bool keepSteps = false;
};
GradeResult gradeBoard(const Grid& givens, int rowCount, bool diagonal, GradeOptions options = {});

// The score: kStepsPerRating × the hardest rating (kGuessingRating when the techniques stall, 0
// with no empty cell) plus the hard steps, counted up to kStepsPerRating - 1. Boards compare by
// difficulty first and by score within it; as the levels rise with the ratings, the score alone
// orders them the same way.
inline constexpr std::int64_t kStepsPerRating = 1000;
std::int64_t scoreOf(std::optional<grading::Technique> hardest, bool needsGuessing, int hardSteps);

// The grade on the game's nine difficulty levels: the hardest technique's level, 9 when the
// techniques stall, 1 for a board with no empty cell; 0 for a board without one solution or
// left undecided.
int difficultyOf(const GradeResult& grade);

// Whether a comes before b in the order of difficulty: by difficulty, then by score.
bool easierThan(const GradeResult& a, const GradeResult& b);

}  // namespace qubrix
