// How the tool writes a grade, and the technique table of its help.
#pragma once

#include <string>

#include "engine/Grader.h"

namespace qubrix::tools {

// "SCORE TECHNIQUE", "guessing G", "count C" or "undecided", as grade prints it.
std::string gradeText(const GradeResult& grade);

// One line per technique, easiest first: its weight and name, indented for the usage text.
std::string techniqueTable();

}  // namespace qubrix::tools
