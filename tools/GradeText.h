// How the tool writes a grade, and the technique table of its help.
#pragma once

#include <string>

#include "engine/Grader.h"

namespace qubrix::tools {

// "LEVEL SCORE TECHNIQUE" (TECHNIQUE "guessing" when the techniques stall, "none" for a full
// board) or "count C", as grade prints it.
std::string gradeText(const GradeResult& grade);

// One line per technique, easiest first: its rating, level and name, indented for the usage text.
std::string techniqueTable();

}  // namespace qubrix::tools
