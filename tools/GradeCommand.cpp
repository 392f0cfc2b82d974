// qubrix-levels grade --size N [--diagonal] [--steps] [--budget G]: the grade of each board read
// from standard input, in any format import reads, one answer a board in input order:
//   "LEVEL SCORE TECHNIQUE"  the difficulty level, the score and the hardest technique of a
//                      logical solve ("1 0 none" when full, TECHNIQUE "guessing" when they stall)
//   "count C"          the board has C solutions (0, or 2 for more than one), so no grade
//   "undecided"        the exact solver's budget ran out before it knew the solutions (exit 1)
//   "-1"               the line is empty or no board of the size (exit 2 at the end)
// With --steps a graded board's line is followed by its steps, one a line, as stepsText writes them.
#include <string>

#include "engine/Grader.h"
#include "tools/Commands.h"
#include "tools/GradeText.h"
#include "tools/InputLines.h"

namespace qubrix::tools {

int runGrade(const Args& args) {
  return runBoardLineCommand(
      args, "grade",
      [](const ToolOptions& options, const Grid& givens, PuzzleFormat, std::string& answers) {
        const bool steps = options.flags.contains("--steps");
        const GradeResult grade = gradeBoard(givens, options.size, options.diagonal, {.budget = options.budget, .keepSteps = steps});
        answers += gradeText(grade);
        if (!steps || grade.steps.empty()) return grade.decided;
        answers += '\n' + stepsText(grade, options.size);
        answers.pop_back();  // the board's answer ends where the others do, before its line break
        return true;
      },
      {"--steps"});
}

}  // namespace qubrix::tools
