// The next hint on a board as it stands, against the level's solution: the first wrong number in
// reading order, else the next number the techniques place with every technique on the way to it,
// else that the board is solved.
// Words: the board as it stands is the numbers in the cells, the player's included (anything that
// is no number of the size counts as empty); a wrong number differs from the solution's; the
// placing step is the first step that places a number, the steps before it only take candidates
// away; the techniques stall when no step is left before the next placement.
#pragma once

#include <optional>
#include <vector>

#include "engine/Board.h"
#include "engine/Techniques.h"

namespace qubrix {

enum class HintKind { WrongNumber, Placement, Solved };

struct HintFinding {
  HintKind kind = HintKind::Solved;
  int row = 0;          // the cell named, rows and columns from 1
  int column = 0;
  int number = 0;       // the solution's number for that cell
  int wrongNumber = 0;  // what the board holds there, for a wrong number
  // For a placement: each technique used on the way, once, the hardest first; empty when the
  // techniques stall and the number comes from the solution alone.
  std::vector<grading::Technique> techniques;
  std::optional<grading::Step> placing;
};

// The solution must be one the level can stand on (see solutionFits).
HintFinding findHint(const Grid& board, const Grid& solution, int rowCount, bool diagonal);

// True when the solution holds a number of the size in every cell, repeats none in any unit and
// agrees with every given.
bool solutionFits(const Grid& solution, const Grid& givens, int rowCount, bool diagonal);

}  // namespace qubrix
