// An exact solver: counts the solutions of a board's givens, up to a limit, for every size
// and with or without the diagonal rule. The level maker and the authors' tool use it.
// Words: a branching is a point where the search must guess, a cell with two or more
// candidates left after every single has been placed; it is how the maker grades levels.
#pragma once

#include <cstdint>

#include "engine/Board.h"

namespace qubrix {

// The number of solutions of the givens in rows and columns 1..rowCount of the grid (0 an
// empty cell), counting stops at limit. Givens that already break a rule have 0 solutions,
// and so has a given outside 1..rowCount; a size that is not one of the seven has 0. When
// firstSolution is given, it receives the first solution found (all other entries 0); it is
// left alone when there is none.
int countSolutions(const Grid& givens, int rowCount, bool diagonal, int limit = 2, Grid* firstSolution = nullptr);

// How much work one count took.
struct SolverEffort {
  std::int64_t branchings = 0;  // cells where the search guessed
  std::int64_t guesses = 0;     // candidates tried at those cells
};

// countSolutions, also reporting its effort.
int countSolutionsMeasured(const Grid& givens, int rowCount, bool diagonal, int limit, Grid* firstSolution,
                           SolverEffort& effort);

}  // namespace qubrix
