// qubrix-levels grade --size N [--diagonal] [--budget G]: the grade of each board text read from standard
// input, one a line, one answer a line in input order:
//   "SCORE TECHNIQUE"  the score and the hardest technique of a logical solve ("0 none" when full)
//   "guessing G"       the techniques stall; the exact solver made G guesses
//   "count C"          the board has C solutions (0, or 2 for more than one), so no grade
//   "undecided"        the exact solver's budget ran out before it knew the solutions (exit 1)
//   "-1"               the line is empty or not board text of the size (exit 2 at the end)
#include <string>

#include "engine/Grader.h"
#include "tools/Commands.h"
#include "tools/GradeText.h"
#include "tools/InputLines.h"

namespace qubrix::tools {

int runGrade(const Args& args) {
  return runBoardLineCommand(args, "grade", [](const ToolOptions& options, const Grid& givens, std::string& answers) {
    const GradeResult grade = gradeBoard(givens, options.size, options.diagonal, options.budget);
    answers += gradeText(grade);
    return grade.decided;
  });
}

}  // namespace qubrix::tools
