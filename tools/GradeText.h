// How the tool writes a grade, and the technique table of its help.
#pragma once

#include <string>

#include "engine/Grader.h"

namespace qubrix::tools {

// "LEVEL SCORE TECHNIQUE" (TECHNIQUE "guessing" when the techniques stall, "none" for a full
// board), "count C" or "undecided", as grade prints it.
std::string gradeText(const GradeResult& grade);

// The steps of a grade kept with its steps, one line each after two blanks: its number from 1,
// the technique's English and Chinese names, the unit a hidden single rests on, then the numbers
// placed ("r2c3=4") and the candidates taken ("r2c5-4"), rows and columns from 1:
//   "  3 hidden single (摒除法) in column 2: r4c2=1"
std::string stepsText(const GradeResult& grade, int rowCount);

// One line per technique, easiest first: its rating, level and name, indented for the usage text.
std::string techniqueTable();

}  // namespace qubrix::tools
