// Forcing chains, the last techniques before guessing: each number a cell could hold (a cell
// forcing chain), or each place a number could take in a unit (a unit forcing chain), is tried in
// turn on a copy of the grid and its consequences followed. A try that breaks the board rules its
// number out; a number placed, or a candidate taken, by every try holds on the board.
// Words: a try is one number put in one cell and followed; its depth says how it is followed:
// depth 1 by singles alone, depth 2 also by the locked candidates, the pairs and the X-wing, depth
// 3 also by forcing chains of depth 1 (nested); a broken grid has a cell without a candidate or a
// unit without a place for a number it lacks.
#pragma once

#include "engine/CandidateGrid.h"

namespace qubrix::grading {

bool forcingChainStep(CandidateGrid& grid, int depth);
// How the tries followed by singles alone are made: Quickest on the places and values a try
// changes, Plain on a copy of the grid through the singles techniques, the plain way the quick
// one is checked against. Both find the same step.
enum class ForcingTries { Quickest, Plain };
bool forcingChainStep(CandidateGrid& grid, int depth, ForcingTries how);

// A step follows no more than this many tries (counting those made inside nested tries) and then
// gives up as if it had found nothing: it bounds a step on large sparse boards.
inline constexpr long kForcingTryBudget = 4000;

}  // namespace qubrix::grading
