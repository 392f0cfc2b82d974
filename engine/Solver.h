// An exact solver: counts the solutions of a board's givens, up to a limit, for every size
// and with or without the diagonal rule. The level maker and the authors' tool use it.
// Words: a branching is a point where the search must guess, a cell with two or more
// candidates left after every single has been placed; a guess is one candidate tried there;
// the budget is how many guesses one count may make before it gives up undecided; a restart
// begins the search again in another order when one order runs long.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/Board.h"

namespace qubrix {

// The number of solutions of the givens in rows and columns 1..rowCount of the grid (0 an
// empty cell), counting stops at limit. Givens that already break a rule have 0 solutions,
// and so has a given outside 1..rowCount; a size that is not one of the seven has 0. When
// firstSolution is given, it receives the first solution found (all other entries 0); it is
// left alone when there is none. It searches to the end, however long that takes.
int countSolutions(const Grid& givens, int rowCount, bool diagonal, int limit = 2, Grid* firstSolution = nullptr);

// How much work one count took, restarts included.
struct SolverEffort {
  std::int64_t branchings = 0;  // cells where the search guessed
  std::int64_t guesses = 0;     // candidates tried at those cells
  int restarts = 0;
};

// The order the search takes.
enum class SearchOrder {
  // The cell with two candidates that has the most open peers (the fewest candidates when no
  // cell has two), numbers from the lowest; a search that runs long starts again with shuffled
  // choices. Which of several solutions comes first depends on it.
  quickest,
  // The first cell with the fewest candidates, numbers from the lowest, one search to the end:
  // the first solution of a board with several is always the same one. The level maker makes
  // its solutions this way, so the delivered levels depend on it.
  fixed,
};

// The guesses the authors' tool allows one count: about 10 s on a 16-row board, far more than
// any board of the public sets or the delivered levels needs (the most, on a 16-row level,
// is a few thousand).
inline constexpr std::int64_t kToolBudget = 4'000'000;
inline constexpr std::int64_t kNoBudget = std::numeric_limits<std::int64_t>::max();

struct CountRequest {
  int limit = 2;
  Grid* firstSolution = nullptr;  // as for countSolutions
  std::int64_t budget = kNoBudget;
  SearchOrder order = SearchOrder::quickest;
  // The quickest order's allowance of guesses for its first run, doubled at each restart: more
  // than any board of the public sets needs.
  std::int64_t firstRunGuesses = 1 << 14;
};

struct CountOutcome {
  int solutions = 0;     // when decided, the count stopped at the limit; else those found so far
  bool decided = true;   // false: the budget ran out first
  SolverEffort effort;
};

CountOutcome countWithin(const Grid& givens, int rowCount, bool diagonal, const CountRequest& request);

// The search is built for three levels of x86-64 processors; countWithin takes the best one this
// processor runs (only the baseline elsewhere). Every build gives the same outcomes.
enum class SolverBuild { baseline, v2, v3 };  // v2: POPCNT and SSE4.2; v3: AVX2, BMI1/2 and FMA too
bool processorRuns(SolverBuild build);
SolverBuild chosenBuild();
// countWithin in that build; an empty outcome when the processor does not run it.
CountOutcome countWithBuild(SolverBuild build, const Grid& givens, int rowCount, bool diagonal, const CountRequest& request);

}  // namespace qubrix
