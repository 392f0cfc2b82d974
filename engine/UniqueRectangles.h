// Unique rectangles of types 1, 2 and 4, which hold only on a board known to have one solution.
// Type 1: three corners hold only a and b; the fourth loses a and b. Type 2: two corners hold
// only a and b, the other two a, b and the same c; a cell seeing both of those loses c. Type 4:
// two corners hold only a and b; the other two share a unit in which a has no other place; both
// lose b.
#pragma once

#include "engine/CandidateGrid.h"

namespace qubrix::grading {

enum class UniqueRectangle { Type1, Type2, Type4 };

bool uniqueRectangleStep(CandidateGrid& grid, UniqueRectangle type);

}  // namespace qubrix::grading
