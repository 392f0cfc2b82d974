// Board text: the stored form of a grid. Rows joined by ";", cells by ",", each field the
// cell's number 1..N or "0" for an empty cell; the text carries no size of its own.
#pragma once

#include <string>
#include <string_view>

#include "engine/Board.h"

namespace qubrix {

// Fills target(r, c) for r, c in 1..rowCount from the text. A field that is not a number
// 1..rowCount gives 0. Fails (false) at the first missing row or field, or at a field whose
// number lies outside the 16-bit range; entries written before the failure keep their new
// values. Pieces after the rowCount-th are ignored. A size outside 1..16 reads nothing and fails.
bool parseBoardText(std::string_view text, Grid& target, int rowCount);

// The board text of rows and columns 1..rowCount of a grid; a value outside 1..rowCount
// is written "0".
std::string writeBoardText(const Grid& grid, int rowCount);

}  // namespace qubrix
