// qubrix-levels count --size N [--diagonal] [--budget G]: the number of solutions of each board
// text read from standard input, one a line, counting stops at 2. It is how the solver is
// measured against other solvers, so it reads the input in large blocks and writes its answers
// once.
// Words: an unreadable line is empty or not board text of the size; it is answered -1; a board
// the exact solver gave up on within its budget is answered "undecided".
#include <string>

#include "engine/Solver.h"
#include "tools/Commands.h"
#include "tools/InputLines.h"

namespace qubrix::tools {

int runCount(const Args& args) {
  return runBoardLineCommand(args, "count", [](const ToolOptions& options, const Grid& givens, PuzzleFormat, std::string& answers) {
    const CountOutcome count = countWithin(givens, options.size, options.diagonal, {.limit = 2, .budget = options.budget});
    if (!count.decided) {
      answers += "undecided";
      return false;
    }
    answers += static_cast<char>('0' + count.solutions);
    return true;
  });
}

}  // namespace qubrix::tools
