// Whether a line can still be completed from the committed board, decided before any attempt:
// its empty cells must each take a number of their own among their candidates, so the line is
// completable exactly when the cells can be matched to distinct numbers.
// Words: a candidate set holds bit v for each number v a cell may take; the committed board is
// the grid the line's attempts start from.
#pragma once

#include <cstdint>
#include <span>

#include "engine/Board.h"

namespace qubrix {

using CandidateSet = std::uint32_t;

// Whether each set can be given a number of its own, no number given twice (at most 16 sets).
bool hasDistinctNumbers(std::span<const CandidateSet> sets);

// The numbers 1..rowCount missing from the row, the column, the block and, under the diagonal
// rule, the diagonals through (r, c) of the grid: the pool collectCandidates gathers there.
CandidateSet candidatesOf(const Grid& grid, int rowCount, bool diagonalRule, int r, int c);

// Whether the empty cells of the line (rows[i], cols[i]), i = 1..length, can all be drawn in
// one attempt from the grid. Every attempt draws distinct numbers along a column or a diagonal,
// each among the cell's candidates on the grid, so a false answer means no attempt can succeed.
// A size without a block shape always answers true: its attempts decide.
bool lineCanBeCompleted(const Grid& grid, int rowCount, bool diagonalRule, const Line& rows, const Line& cols,
                        int length);

}  // namespace qubrix
