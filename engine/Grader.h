// Grading a board by the techniques a player needs: a logical solve that always takes the
// easiest technique that makes progress, for every size and with or without the diagonal rule.
// Words: the hardest technique is the hardest one the solve used; the score adds each
// technique's weight once for every use; a board needs guessing when the techniques stall
// before the last cell.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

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
  std::int64_t score = 0;
  std::array<int, grading::kTechniqueCount> uses{};
  Grid solved{};  // what the techniques placed, givens included
};

// The exact solver may make budget guesses (see countWithin) before the board is left undecided.
GradeResult gradeBoard(const Grid& givens, int rowCount, bool diagonal, std::int64_t budget = kNoBudget);

// A grade as one number for ordering levels: the score, and above every board the techniques
// finish, the boards that need guessing.
inline constexpr std::int64_t kGuessingRank = 1'000'000;
std::int64_t rankOf(const GradeResult& grade);

// The grade on the game's nine difficulty levels: the hardest technique's level, 9 when the
// techniques stall, 1 for a board with no empty cell; 0 for a board without one solution or
// left undecided.
int difficultyOf(const GradeResult& grade);

}  // namespace qubrix
