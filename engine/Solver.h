// An exact solver: counts the solutions of a board's givens, up to a limit, for every size
// and with or without the diagonal rule. The level maker and the authors' tool use it.
#pragma once

#include "engine/Board.h"

namespace qubrix {

// The number of solutions of the givens in rows and columns 1..rowCount of the grid (0 an
// empty cell), counting stops at limit. Givens that already break a rule have 0 solutions;
// a size that is not one of the seven has 0. When firstSolution is given, it receives the
// first solution found.
int countSolutions(const Grid& givens, int rowCount, bool diagonal, int limit = 2, Grid* firstSolution = nullptr);

}  // namespace qubrix
